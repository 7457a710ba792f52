#include "core/textfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "support/scratch.h"

namespace {

using core::FieldReader;
using core::FormatNumber;
using core::GeneralForm;
using core::TextLine;
using core::ToNumber;

// General form: up to 15 significant digits, no trailing zeros, exponent only at the extremes.
TEST(GeneralForm, TableOfValues) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {25, "25"},
        {0.25, "0.25"},
        {0.5, "0.5"},
        {-2.5, "-2.5"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e-7, "1E-07"},
        {0.0001, "0.0001"},
        {2000000, "2000000"},
        {3.1415927 / 2, "1.57079635"},
    };
    for (const auto& c : cases) EXPECT_EQ(GeneralForm(c.value), c.text) << c.value;
}

// Patterns round at their last decimal, drop trailing zeros, always write the point, and
// write a digit before the point only for a non-zero integer part or a "0" place there.
TEST(FormatNumber, TableOfPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {2.675, "#####0.##", "2.68"},
        {-0.005, "#####0.##", "-0.01"},
        {-0.004, "#####0.##", "0."},
        {-0.005, "####.##", "-.01"},
        {0.1, "######0.########", "0.1"},
        {2, "######0.########", "2."},
        {0, "######0.########", "0."},
        {-12.5, "##0.########", "-12.5"},
        {-0.25, "##0.########", "-0.25"},
        {0.1, "####.####", ".1"},
        {2, "####.####", "2."},
        {0, "####.####", "."},
        {-0.25, "####.####", "-.25"},
        {-12.5, "####.####", "-12.5"},
        {0.123456789, "####.####", ".1235"},
        {9.99996, "####.####", "10."},
        {1234567.891, "#####0.##", "1234567.89"},
        {7.4, "##", "7"},
        {7.5, "##", "8"},
        {-7.5, "##", "-8"},
        {0.4, "##", ""},
        {0, "0", "0"},
        {3.14159, "0.00", "3.14"},
        {3, "0.00", "3.00"},
        {1e-9, "0.########", "0."},
        {123.456, "#####0.##", "123.46"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

// Strict conversion: empty or non-numeric text is no number.
TEST(ToNumber, AcceptsNumbersOnly) {
    struct Good {
        const char* text;
        double value;
    } good[] = {
        {"25", 25},    {" 25 ", 25},   {".5", 0.5},     {"0.5", 0.5},       {"5.", 5},     {"-2.5", -2.5},
        {"+3", 3},     {"1E-07", 1e-7}, {"1e+15", 1e15}, {"-1.5e2", -150},   {"0", 0},      {"1e-400", 0},
    };
    for (const auto& g : good) {
        auto v = ToNumber(g.text);
        ASSERT_TRUE(v.has_value()) << g.text;
        EXPECT_DOUBLE_EQ(*v, g.value) << g.text;
    }
    const char* bad[] = {"", " ", "-", ".", "abc", "1,5", "1.5.2", "1e", "e5", "inf", "nan", "0x10",
                         "1e400", "12abc", "- 2", "2 3"};
    for (const char* b : bad) EXPECT_FALSE(ToNumber(b).has_value()) << '"' << b << '"';
    EXPECT_TRUE(std::signbit(*ToNumber("-0")));
}

// A number item is the sign position, the general form and one blank; a zone move always
// goes forward to the next multiple of 14 columns.
TEST(TextLine, ItemsAndZones) {
    EXPECT_EQ(TextLine().Number(2).str(), " 2 ");
    EXPECT_EQ(TextLine().Number(-2.5).str(), "-2.5 ");
    EXPECT_EQ(TextLine().Number(-0.0).str(), " 0 ");
    EXPECT_EQ(TextLine(" No. of Members,").Number(3).str(), " No. of Members, 3 ");
    EXPECT_EQ(TextLine().Number(1).Zone().Number(0).Zone().Number(-4.5).str(),
              " 1 " + std::string(11, ' ') + " 0 " + std::string(11, ' ') + "-4.5 ");
    // An item that ends exactly at a zone boundary: the next item starts one zone later.
    EXPECT_EQ(TextLine("12345678901234").Zone().Text("x").str(), std::string("12345678901234") + std::string(14, ' ') + "x");
    // An item longer than its zone pushes the next one to the zone after its end.
    EXPECT_EQ(TextLine("12345678901234567").Zone().Text("x").str(), "12345678901234567" + std::string(11, ' ') + "x");
    EXPECT_EQ(TextLine().Zone().Text("x").str(), std::string(14, ' ') + "x");
}

// A line far longer than a report line keeps every item and zone, and copies of it are
// whole copies.
TEST(TextLine, LongLinesKeepEveryItem) {
    TextLine line;
    std::string expected;
    for (int i = 0; i < 40; ++i) {
        line.Number(-1.25 * i).Zone().Text("ab");
        expected += (i == 0 ? " 0 " : "-" + GeneralForm(1.25 * i) + " ");
        expected.append(14 - expected.size() % 14, ' ');
        expected += "ab";
    }
    EXPECT_EQ(line.str(), expected);
    EXPECT_GT(expected.size(), 500u);
    const TextLine copy = line;
    TextLine assigned(" short");
    assigned = copy;
    line.Text("x");
    EXPECT_EQ(copy.str(), expected);
    EXPECT_EQ(assigned.str(), expected);
    core::TextWriter w;
    w.Line(assigned);
    EXPECT_EQ(w.content(), expected + "\r\n");
}

TEST(TextWriter, EndsEveryLineWithCrLf) {
    core::TextWriter w;
    w.Line("a");
    w.EmptyLine();
    w.Line(TextLine().Number(1));
    EXPECT_EQ(w.content(), "a\r\n\r\n 1 \r\n");
}

// Number fields end at a blank, comma or line end; text fields at a comma or line end.
TEST(FieldReader, ReadsFieldsOfEveryLineForm) {
    FieldReader r(" Modulus, 200 \r\n 1             2.5          -3 \r\n\r\n \r\nlabel, 1e-3,.5\nlast");
    EXPECT_EQ(r.Text().value(), "Modulus");
    EXPECT_EQ(r.Number().value(), 200);
    EXPECT_EQ(r.LineNumber(), 2);
    EXPECT_EQ(r.Number().value(), 1);
    EXPECT_EQ(r.Number().value(), 2.5);
    EXPECT_EQ(r.Number().value(), -3);
    EXPECT_EQ(r.Text().value(), "");   // empty line
    EXPECT_EQ(r.Text().value(), "");   // line of one blank
    EXPECT_EQ(r.Text().value(), "label");
    EXPECT_EQ(r.Number().value(), 0.001);
    EXPECT_EQ(r.Number().value(), 0.5);
    EXPECT_EQ(r.LineNumber(), 6);
    EXPECT_EQ(r.Text().value(), "last");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.Text().has_value());
    EXPECT_FALSE(r.Number().has_value());
}

TEST(FieldReader, SkipLineTakesCommasWithIt) {
    FieldReader r("@@@ title, with, commas @@@\r\n 7 \r\n");
    EXPECT_TRUE(r.SkipLine());
    EXPECT_EQ(r.Number().value(), 7);
    EXPECT_FALSE(r.SkipLine());
}

TEST(FieldReader, NonNumericFieldIsNoNumber) {
    FieldReader r(" 12abc 3\r\n\r\n");
    EXPECT_FALSE(r.Number().has_value());
    EXPECT_EQ(r.Number().value(), 3);
    EXPECT_FALSE(r.Number().has_value());  // an empty line holds no number
}

TEST(Files, WriteReplacesWholeFileAndReadsBack) {
    const testsupport::ScratchDir dir;
    const std::string path = dir.File("textfile_test_out.txt");
    ASSERT_EQ(core::WriteTextFile(path, "first\r\n"), "");
    ASSERT_EQ(core::WriteTextFile(path, "second\r\n"), "");
    std::string content;
    ASSERT_EQ(core::ReadTextFile(path, content), "");
    EXPECT_EQ(content, "second\r\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp~"));
}

TEST(Files, UnwritableDirectoryGivesMessage) {
    const testsupport::ScratchDir dir;
    const std::string path = dir.File("no_such_dir_xyz/file.txt");
    const std::string msg = core::WriteTextFile(path, "x");
    EXPECT_NE(msg.find("cannot be written"), std::string::npos);
    std::string content = "kept";
    EXPECT_NE(core::ReadTextFile(path, content), "");
    EXPECT_EQ(content, "kept");
}

TEST(FormatDate, EnglishMonthNames) {
    EXPECT_EQ(core::FormatDate({2026, 12, 30}, true), "30 December, 2026");
    EXPECT_EQ(core::FormatDate({2027, 3, 5}, false), "05 March 2027");
}

}  // namespace
