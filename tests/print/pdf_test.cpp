// Every page printed to a PDF file through the test platform's printer and read back with
// pdftotext and pdfinfo, the independent readers of poppler.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <regex>
#include <string>
#include <utility>

#include "analysis/stations.h"
#include "core/textfile.h"
#include "platform/fake_platform.h"
#include "print/diagram_pages.h"
#include "print/frame_page.h"
#include "pdf_reader.h"
#include "print_fixtures.h"

namespace {

namespace fs = std::filesystem;
using printtest::Analysed;

// Where the files go: a print folder for all tests of this program.
const fs::path& Folder() {
    static const printtest::PrintFolder dir("ostravelin-pdf");
    return dir.path();
}

struct Printed {
    platform::PrintOutcome outcome;
    std::string text;  // pdftotext -layout
    int pages = -1;    // pdfinfo
};

Printed PrintToPdf(const std::string& name, const std::function<void(platform::Canvas&)>& page) {
    platform::FakePlatform p;
    const fs::path file = Folder() / (name + ".pdf");
    fs::remove(file);
    p.printAnswers.push_back(file.string());
    Printed out;
    out.outcome = p.PrintDocument(name, page);
    if (!fs::exists(file)) return out;
    out.text = printtest::PdfText(file);
    out.pages = printtest::PdfPages(file);
    return out;
}

// The text holds `words` in this order on one line, separated by blanks only.
bool HasLine(const std::string& text, const std::string& words) {
    std::string pattern;
    for (char ch : words) {
        if (ch == ' ') pattern += "\\s+";
        else if (std::string("\\^$.|?*+()[]{}").find(ch) != std::string::npos) pattern += std::string("\\") + ch;
        else pattern += ch;
    }
    return std::regex_search(text, std::regex(pattern));
}

class PdfPages : public ::testing::Test {
protected:
    static void SetUpTestSuite() { portal_ = new Analysed(printtest::TwoBayPortal()); }
    static void TearDownTestSuite() {
        delete portal_;
        portal_ = nullptr;
    }
    static Analysed* portal_;
};
Analysed* PdfPages::portal_ = nullptr;

TEST_F(PdfPages, FramePageReadsBack) {
    auto& a = *portal_;
    const auto p = PrintToPdf("frame", [&](platform::Canvas& c) { print::PrintFramePage(c, *a.m, *a.r, a.v, a.grid, {}); });
    ASSERT_EQ(p.outcome.status, platform::PrintOutcome::Status::Printed) << p.outcome.error;
    EXPECT_EQ(p.pages, 1);
    for (const char* t : {"Ostravelin Program", "Project No.", "Frame Configuration", "Reactions at Supports",
                          "J Rx Ry M", "1.5 t", "2 t", "3 m.t", "4 t", "-2 t/m'", "-1.5 t/m'", ".5 t/m'"})
        EXPECT_TRUE(HasLine(p.text, t)) << t << "\n" << p.text;
    // The reaction rows: joint, Rx, Ry, M in "##0.##" (reactions as the analysis stored them).
    for (int k = 1; k <= 3; ++k) {
        const int j = static_cast<int>(a.m->SupportJoint[k]);
        std::string row = std::to_string(j);
        for (int c = 1; c <= 3; ++c) row += " " + core::FormatNumber(a.r->Reaction(j, c, 1), "##0.##");
        EXPECT_TRUE(HasLine(p.text, row)) << row << "\n" << p.text;
    }
}

// Member 2's row as a page prints it: the number, then each value in its pattern.
std::string Row2(std::initializer_list<std::pair<double, const char*>> values) {
    std::string row = "2";
    for (const auto& [value, pattern] : values) row += " " + core::FormatNumber(value, pattern);
    return row;
}

// The moment of the station routine, sagging positive: the moment tables read as the
// diagram at J1 (station 1) and J2 (station 21).
double StationMoment(const Analysed& a, int member, int station) {
    return analysis::MemberStation(*a.m, *a.r, member, station, 1).Moment;
}

struct DiagramCase {
    const char* name;
    std::function<void(platform::Canvas&, Analysed&)> print;
    std::vector<std::string> texts;
    // Row values of member 2 as the page formats them.
    std::function<std::string(const Analysed&)> row2;
};

TEST_F(PdfPages, DiagramPagesReadBack) {
    const print::Sliders s;
    const DiagramCase cases[] = {
        {"shear", [&](platform::Canvas& c, Analysed& a) { print::PrintShearPage(c, *a.m, *a.r, a.v, s); },
         {"Mem. Shear at Ends, ton", "Shearing Force Diagram (Units: ton)"},
         [](const Analysed& a) {
             return Row2({{a.r->ShearStart(2, 1), "#####0.###"}, {a.r->ShearEnd(2, 1), "#####0.###"}});
         }},
        {"moment", [&](platform::Canvas& c, Analysed& a) { print::PrintMomentPage(c, *a.m, *a.r, a.v, s); },
         {"Mem. Moment at Ends, m.t", "Bending Moment Diagram for Dead Load (Units: meter, ton)"},
         [](const Analysed& a) {
             return Row2({{StationMoment(a, 2, 1), "#####0.##"}, {StationMoment(a, 2, 21), "#####0.##"}});
         }},
        {"normal", [&](platform::Canvas& c, Analysed& a) { print::PrintNormalPage(c, *a.m, *a.r, a.v, s); },
         {"Mem. Normal at ends, ton", "Normal Force Diagram for Dead Load (Units: ton)"},
         [](const Analysed& a) {
             return Row2({{a.r->NormalStart(2, 1), "#####0.##"}, {a.r->NormalEnd(2, 1), "#####0.##"}});
         }},
        {"deform", [&](platform::Canvas& c, Analysed& a) { print::PrintDeformPage(c, *a.m, *a.r, a.v, s); },
         {"J DeltaX DeltaY Theta", "Deformation Shape for Dead Load (Units: mm, rad.)",
          "Note: This deformation shape is based on the initial (not the final) X-Section dimensions."},
         [](const Analysed& a) {
             return Row2({{1000 * a.r->Disp(model::Dof(2, 1), 1), "##0.#"},
                          {1000 * a.r->Disp(model::Dof(2, 2), 1), "##0.#"},
                          {a.r->Disp(model::Dof(2, 3), 1), "#0.####"}});
         }},
        {"combined", [&](platform::Canvas& c, Analysed& a) { print::PrintCombinedPage(c, *a.m, *a.r, a.v, s); },
         {"Mem. Moment at Ends, m.t", "(Bending Moment Diagram for Dead Load", "Mem. Shear at Ends, ton",
          "(Shearing force diagram)", "Mem. Normal at Ends, ton", "(Normal Force Diagram)"},
         [](const Analysed& a) {
             return Row2({{StationMoment(a, 2, 1), "#####0.###"}, {StationMoment(a, 2, 21), "#####0.###"}});
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Analysed a = printtest::TwoBayPortal();
        const auto p = PrintToPdf(k.name, [&](platform::Canvas& c) { k.print(c, a); });
        ASSERT_EQ(p.outcome.status, platform::PrintOutcome::Status::Printed) << p.outcome.error;
        EXPECT_EQ(p.pages, 1);
        EXPECT_TRUE(HasLine(p.text, "Ostravelin Program"));
        EXPECT_TRUE(HasLine(p.text, "Project No."));
        for (const auto& t : k.texts) EXPECT_TRUE(HasLine(p.text, t)) << t << "\n" << p.text;
        const std::string row = k.row2(a);
        EXPECT_TRUE(HasLine(p.text, row)) << row << "\n" << p.text;
    }
}

TEST_F(PdfPages, LargeFramePagesSayHowManyRowsAreLeftOut) {
    Analysed a = printtest::Frame483();
    const print::Sliders s;
    const auto shear = PrintToPdf("shear483", [&](platform::Canvas& c) { print::PrintShearPage(c, *a.m, *a.r, a.v, s); });
    EXPECT_EQ(shear.pages, 1);
    std::smatch match;
    ASSERT_TRUE(std::regex_search(shear.text, match, std::regex("and (\\d+) more members"))) << shear.text;
    const int leftOut = std::stoi(match[1]);
    // The last row printed is member 483 - leftOut, and it is on the sheet.
    EXPECT_TRUE(HasLine(shear.text, std::to_string(483 - leftOut) + " ")) << shear.text;
    EXPECT_GT(leftOut, 400);
    for (const char* page : {"moment483", "normal483", "deform483", "combined483"}) {
        const auto p = PrintToPdf(page, [&](platform::Canvas& c) {
            const std::string n = page;
            if (n == "moment483") print::PrintMomentPage(c, *a.m, *a.r, a.v, s);
            if (n == "normal483") print::PrintNormalPage(c, *a.m, *a.r, a.v, s);
            if (n == "deform483") print::PrintDeformPage(c, *a.m, *a.r, a.v, s);
            if (n == "combined483") print::PrintCombinedPage(c, *a.m, *a.r, a.v, s);
        });
        EXPECT_EQ(p.pages, 1) << page;
        EXPECT_TRUE(std::regex_search(p.text, std::regex("and \\d+ more (members|joints)"))) << page;
    }
}

// The frame lines of a page in twips: x1, y1, x2, y2.
struct FrameLine {
    double x1, y1, x2, y2;
};

std::vector<FrameLine> BoxLines(double left, double top, double right, double bottom) {
    return {{left, top, left, bottom}, {left, bottom, right, bottom}, {right, top, right, bottom}, {left, top, right, top}};
}

// What two words of a page, or a word and a frame line, must not do: overlap by more than
// `Slack` points (the rounding of the boxes pdftotext reports).
constexpr double Slack = 0.3;

bool Overlap(const printtest::Word& a, const printtest::Word& b) {
    return std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin) > Slack &&
           std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin) > Slack;
}

// No word of a printed page overprints another or crosses a line of its page frame (or its
// panel's frame), for every page of a portal with every kind of load, a 100-span beam (101
// joints, numbers of three digits) and a frame of 264 joints and 483 members, read back with
// pdftotext -bbox. The twips of the page are found from the title block's two texts, which
// stand 400 twips apart at a known place on every page.
// (Pages printed ".8 t/m'" beside member number 5 as "5.8 t/m'", joint 121 into its Rx as
// "12175.", an M of 1234.57 across the page frame, the numbers of a long beam over each other,
// and a panel's table rows across the next panel.)
TEST(PdfLayout, NoWordOverprintsAnotherOrCrossesItsFrame) {
    std::vector<FrameLine> panels;
    for (int p = 0; p < 3; ++p)
        for (const FrameLine& l : BoxLines(500, print::PanelTops[p], 11000, print::PanelBottoms[p])) panels.push_back(l);
    const auto pages = printtest::AllPages();
    const std::pair<const char*, std::function<Analysed()>> frames[] = {
        {"portal", [] { return printtest::TwoBayPortal(); }},
        {"beam100", [] { return printtest::Beam(100); }},
        {"frame483", [] { return printtest::Frame483(); }},
    };
    for (const auto& [frameName, make] : frames)
        for (const printtest::PageCase& k : pages) {
            const std::string name = std::string("layout_") + frameName + "_" + k.name;
            // The page frame; on the combined page, the frames of its three panels.
            const std::vector<FrameLine> frame =
                std::string(k.name) == "combined" ? panels : BoxLines(k.left, k.top, k.right, k.bottom);
            SCOPED_TRACE(name);
            Analysed a = make();
            const auto printed = PrintToPdf(name, [&](platform::Canvas& c) { k.print(c, a); });
            ASSERT_EQ(printed.outcome.status, platform::PrintOutcome::Status::Printed) << printed.outcome.error;
            const auto words = printtest::PdfBoxes(Folder() / (name + ".pdf")).words;
            const auto twips = printtest::TitleBlockTwips(words, k.TitleX());
            ASSERT_TRUE(twips);
            const auto [pt, ox, oy] = *twips;
            ASSERT_GT(pt, 0);
            for (std::size_t i = 0; i < words.size(); ++i) {
                const auto& w = words[i];
                for (std::size_t j = i + 1; j < words.size(); ++j)
                    EXPECT_FALSE(Overlap(w, words[j])) << "\"" << w.text << "\" over \"" << words[j].text << "\" at "
                                                       << (w.xMin - ox) / pt << ", " << (w.yMin - oy) / pt;
                for (const FrameLine& l : frame) {
                    const double x1 = ox + pt * l.x1, y1 = oy + pt * l.y1, x2 = ox + pt * l.x2, y2 = oy + pt * l.y2;
                    const printtest::Word line{"", x1 - Slack, y1 - Slack, x2 + Slack, y2 + Slack};
                    EXPECT_FALSE(Overlap(w, line)) << "\"" << w.text << "\" crosses the frame line " << l.x1 << ", "
                                                   << l.y1 << " - " << l.x2 << ", " << l.y2;
                }
            }
        }
}

}  // namespace
