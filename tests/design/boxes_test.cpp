// The design parameter boxes: typed text -> the box's text afterwards, the messages and
// the stored value.
#include <gtest/gtest.h>

#include <optional>

#include "design/parameter_boxes.h"

namespace {

using design::BoxCheck;
using design::CoverBox;

// Expect compares messages character for character, so even the capital C of "Compression" is part
// of what is checked.
const char* const TensionMsg = "Input positive number for the concrete cover of tension steel";
const char* const CompressionMsg = "Input positive number for the concrete cover of Compression steel";
const char* const SideMsg = "Input positive number for the side cover of steel";
const char* const SpacingMsg = "Input positive number for max. space of stirrup";
const char* const SoilMsg = "Input positive number for net soil pressure";

// An empty messages list means the box stays silent. A stored value of nullopt means nothing is
// stored, which is not the same as storing 0: "0" in the strength box stores 0.
struct Case {
    const char* typed;
    const char* text;
    std::vector<std::string> messages;
    std::optional<double> stored;
};

// The trace puts the typed text into each failure, since all rows of a table fail on the same
// three lines.
void Expect(const BoxCheck& got, const Case& c) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(got.Text, c.text);
    EXPECT_EQ(got.Messages, c.messages);
    EXPECT_EQ(got.Stored, c.stored);
}

// Numbers are held to 1.5 to 10 cm: "12" becomes 10 with a message, "1" becomes 1.5 silently, "-2"
// becomes 1.5 with a message. Text that is not a number stays as typed and stores nothing; among
// such rows only the lone minus gives a message.
TEST(ParameterBoxes, CoverBoxes) {
    const Case tension[] = {
        {"", "", {}, std::nullopt},
        {"-", "-", {TensionMsg}, std::nullopt},
        {".", ".", {}, std::nullopt},
        {"12", "10", {"Input positive number <= 10 cm"}, 10},
        {"10", "10", {}, 10},
        {"1.5", "1.5", {}, 1.5},
        {"1", "1.5", {}, 1.5},
        {"4", "4", {}, 4},
        {"-2", "1.5", {TensionMsg}, 1.5},
        {"-20", "1.5", {TensionMsg}, 1.5},
        {"abc", "abc", {}, std::nullopt},
        {"-.", "-.", {}, std::nullopt},
    };
    for (const auto& c : tension) Expect(design::CheckCoverBox(CoverBox::Tension, c.typed), c);
    Expect(design::CheckCoverBox(CoverBox::Compression, "-"), {"-", "-", {CompressionMsg}, std::nullopt});
    Expect(design::CheckCoverBox(CoverBox::Compression, "-2"), {"-2", "1.5", {CompressionMsg}, 1.5});
    Expect(design::CheckCoverBox(CoverBox::Side, "-"), {"-", "-", {SideMsg}, std::nullopt});
}

// Even a valid "60" leaves Stored empty. Numbers are still limited in the text, "75" to 60 with a
// message and "0" to 1 without one.
TEST(ParameterBoxes, StirrupSpacingBoxStoresNothing) {
    const Case cases[] = {
        {"75", "60", {"Input positive number <= 60 cm"}, std::nullopt},
        {"60", "60", {}, std::nullopt},
        {"0", "1", {}, std::nullopt},  // the first keystroke of 0.8
        {"1", "1", {}, std::nullopt},
        {"-", "-", {SpacingMsg}, std::nullopt},
        {"", "", {}, std::nullopt},
    };
    for (const auto& c : cases) Expect(design::CheckStirrupSpacingBox(c.typed), c);
}

TEST(ParameterBoxes, SoilPressureBox) {
    const Case cases[] = {
        {"0.05", "0.1", {}, 0.1}, {"25", "25", {}, 25},           {"-", "-", {SoilMsg}, std::nullopt},
        {"-3", "0.1", {SoilMsg}, 0.1}, {"", "", {}, std::nullopt}, {".", ".", {}, std::nullopt},
    };
    for (const auto& c : cases) Expect(design::CheckSoilPressureBox(c.typed), c);
}

// An empty box turns into 2 and stores it, and a lone "." gives a message, both unlike the cover
// boxes. Negative numbers are kept and stored without a message.
TEST(ParameterBoxes, ConcreteStrengthBox) {
    const Case cases[] = {
        {"", "2", {}, 2},
        {"-", "-", {"Input positive number."}, std::nullopt},
        {".", ".", {"Input positive number."}, std::nullopt},
        {"-.", "-.", {"Input positive number."}, std::nullopt},
        {"-300", "-300", {}, -300},
        {"0", "0", {}, 0},
        {"350", "350", {}, 350},
        {"x", "x", {}, std::nullopt},
    };
    for (const auto& c : cases) Expect(design::CheckConcreteStrengthBox(c.typed), c);
}

// The minimum is held to 0.1 to 1 and the maximum to 1.25 to 6. A value in range keeps its typed
// form, so "2.0" does not become "2".
TEST(ParameterBoxes, SteelRatioBoxesOnLeaving) {
    using design::SteelRatioBox;
    const struct { SteelRatioBox box; const char* typed; const char* text; } cases[] = {
        {SteelRatioBox::Minimum, "0.05", "0.1"}, {SteelRatioBox::Minimum, "1.5", "1"},
        {SteelRatioBox::Minimum, "", ""},        {SteelRatioBox::Minimum, "0.15", "0.15"},
        {SteelRatioBox::Maximum, "1", "1.25"},   {SteelRatioBox::Maximum, "7", "6"},
        {SteelRatioBox::Maximum, "2.0", "2.0"},  {SteelRatioBox::Maximum, "zz", "zz"},
    };
    for (const auto& c : cases) {
        const auto got = design::CheckSteelRatioBox(c.box, c.typed);
        EXPECT_EQ(got.Text, c.text) << c.typed;
        // Corrections here are silent and visible only in the text.
        EXPECT_TRUE(got.Messages.empty());
        EXPECT_FALSE(got.Stored.has_value());
    }
}

// Indexes count from 0. One below the list gives an empty optional, so a caller has to test the
// result before reading a grade.
TEST(ParameterBoxes, SteelGradeList) {
    EXPECT_EQ(design::SteelGradeForIndex(0), 2400);
    EXPECT_EQ(design::SteelGradeForIndex(1), 2800);
    EXPECT_EQ(design::SteelGradeForIndex(2), 3600);
    EXPECT_EQ(design::SteelGradeForIndex(3), 4000);
    EXPECT_FALSE(design::SteelGradeForIndex(-1).has_value());
}

}  // namespace
