/*
 * Turns the text typed into a design parameter box into the text to show, the messages and the
 * value to store. The cover and stirrup spacing checks share one range routine, while soil
 * pressure, concrete strength and the steel ratios follow rules of their own. Each check starts
 * from the typed text with no message and no value, so an early return leaves the box as typed. No
 * state is kept between calls.
 */
#include "design/parameter_boxes.h"

#include "core/textfile.h"
#include "design/design_results.h"

namespace design {

namespace {

// LowText and HighText must spell the same numbers as Low and High: the text shown comes from the
// one pair and the value stored from the other.
struct RangeBox {
    double Low, High;
    const char* LowText;
    const char* HighText;
    const char* Message;      // for "-" and negative values
    const char* HighMessage;  // above the high bound
    bool Stores;
};

// A negative value gets the message and is then raised as well: for a cover box "-3" gives
// Message, the text "1.5" and 1.5 stored. "0.5" is raised the same way without a message, and "12"
// gives HighMessage, "10" and 10.
BoxCheck CheckRange(const RangeBox& box, std::string_view text) {
    BoxCheck out{std::string(text), {}, std::nullopt};
    if (text.empty() || text == ".") return out;
    if (text == "-") {
        out.Messages.emplace_back(box.Message);
        return out;
    }
    const auto value = core::ToNumber(text);
    if (!value) return out;  // any other text that is no number: nothing happens
    double v = *value;
    if (v < 0) out.Messages.emplace_back(box.Message);
    if (v > box.High) {
        out.Messages.emplace_back(box.HighMessage);
        out.Text = box.HighText;
        v = box.High;
    }
    if (v < box.Low) {
        out.Text = box.LowText;
        v = box.Low;
    }
    // The stirrup spacing box passes false, so its text is corrected but Stored stays empty.
    if (box.Stores) out.Stored = v;
    return out;
}

}  // namespace

BoxCheck CheckCoverBox(CoverBox box, std::string_view text) {
    const char* message = box == CoverBox::Tension ? "Input positive number for the concrete cover of tension steel"
                          : box == CoverBox::Compression
                              ? "Input positive number for the concrete cover of Compression steel"
                              : "Input positive number for the side cover of steel";
    return CheckRange({1.5, 10, "1.5", "10", message, "Input positive number <= 10 cm", true}, text);
}

BoxCheck CheckStirrupSpacingBox(std::string_view text) {
    return CheckRange({1, 60, "1", "60", "Input positive number for max. space of stirrup",
                       "Input positive number <= 60 cm", false},
                      text);
}

BoxCheck CheckSoilPressureBox(std::string_view text) {
    BoxCheck out{std::string(text), {}, std::nullopt};
    if (text.empty() || text == ".") return out;
    static constexpr const char* Message = "Input positive number for net soil pressure";
    if (text == "-") {
        out.Messages.emplace_back(Message);
        return out;
    }
    const auto value = core::ToNumber(text);
    if (!value) return out;
    double v = *value;
    if (v < 0) out.Messages.emplace_back(Message);
    if (v < 0.1) {
        out.Text = "0.1";
        v = 0.1;
    }
    out.Stored = v;
    return out;
}

BoxCheck CheckConcreteStrengthBox(std::string_view text) {
    BoxCheck out{std::string(text), {}, std::nullopt};
    if (text.empty()) {
        out.Text = "2";
        out.Stored = 2;
        return out;
    }
    if (text == "-" || text == "." || text == "-.") {
        out.Messages.emplace_back("Input positive number.");
        return out;
    }
    if (const auto value = core::ToNumber(text)) out.Stored = *value;
    return out;
}

// With the minimum box "0.05" becomes "0.1" and "2" becomes "1"; a number inside the range keeps
// its typed spelling.
BoxCheck CheckSteelRatioBox(SteelRatioBox box, std::string_view text) {
    BoxCheck out{std::string(text), {}, std::nullopt};
    const auto value = core::ToNumber(text);
    if (!value) return out;
    const bool min = box == SteelRatioBox::Minimum;
    if (*value < (min ? 0.1 : 1.25)) out.Text = min ? "0.1" : "1.25";
    if (*value > (min ? 1.0 : 6.0)) out.Text = min ? "1" : "6";
    return out;
}

std::optional<double> SteelGradeForIndex(int index) {
    // Tested before the table is read, so an index of -1 gives no grade instead of an access
    // outside the array.
    if (index < 0 || index > 3) return std::nullopt;
    return SteelGrades[index];
}

double NumberOrKeep(std::string_view text, double previous) {
    const auto v = core::ToNumber(text);
    return v ? *v : previous;
}

}  // namespace design
