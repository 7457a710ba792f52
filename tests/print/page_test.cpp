// The printed pages on the recording canvas: what each page draws, where and in which
// colour and width, checked against the page layout and against the analysis's own station
// values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "analysis/stations.h"
#include "core/textfile.h"
#include "print/diagram_pages.h"
#include "print/frame_page.h"
#include "print/page.h"
#include "print_fixtures.h"
#include "view_fixtures.h"
#include "view/diagram_scales.h"

namespace {

using platform::Primitive;
using platform::QBColor;
using printtest::Analysed;

// Twips; the analysis's angles hold Pi to 8 digits.
bool Near(double a, double b) { return std::abs(a - b) < 1e-3; }

bool HasLine(const std::vector<Primitive>& lines, double x1, double y1, double x2, double y2) {
    for (const auto& p : lines)
        if (Near(p.x1, x1) && Near(p.y1, y1) && Near(p.x2, x2) && Near(p.y2, y2)) return true;
    return false;
}

using printtest::AllPages;
using printtest::PagePrinter;

// Every page: the page frame's four lines, the title box's two lines and its two texts.
TEST(PrintedPages, PageFrameAndTitleBlockOfEachPage) {
    for (const auto& k : AllPages()) {
        SCOPED_TRACE(k.name);
        Analysed a = printtest::TwoBayPortal();
        auto c = printtest::Paper();
        k.print(c, a);
        const auto lines = printtest::Lines(c);
        EXPECT_TRUE(HasLine(lines, k.left, k.top, k.left, k.bottom));
        EXPECT_TRUE(HasLine(lines, k.left, k.bottom, k.right, k.bottom));
        EXPECT_TRUE(HasLine(lines, k.right, k.bottom, k.right, k.top));
        EXPECT_TRUE(HasLine(lines, k.right, k.top, k.left, k.top));
        const double boxLeft = k.right - k.titleWidth;
        EXPECT_TRUE(HasLine(lines, boxLeft, k.top, boxLeft, k.top + 600));
        EXPECT_TRUE(HasLine(lines, boxLeft, k.top + 600, k.right, k.top + 600));
        EXPECT_EQ(printtest::TextsAt(c, boxLeft + 100, k.top), std::vector<std::string>{"Ostravelin Program"});
        EXPECT_EQ(printtest::TextsAt(c, boxLeft + 100, k.top + 400), std::vector<std::string>{"Project No."});
        // Every document starts black: the frame is drawn in the printer's default colour.
        for (const auto& p : lines)
            if (Near(p.x1, k.left) && Near(p.y1, k.top) && Near(p.x2, k.left)) {
                EXPECT_EQ(p.color, QBColor(0));
            }
    }
}

// The heading, the table header and the caption of each page, at their places.
TEST(PrintedPages, HeadingsAndCaptions) {
    struct Text {
        const char* page;
        double x, y;
        const char* text;
    };
    const Text texts[] = {
        {"frame", 700, 700, print::FramePageHeading},
        {"frame", 9500, 1300, print::ReactionsTitle},
        {"frame", 9500, 1500, print::ReactionsHeader},
        {"shear", 8550, 1200, print::ShearHeader},
        {"shear", 2000, 7800, print::ShearCaption},
        {"moment", 8550, 1200, print::MomentHeader},
        {"moment", 2000, 7800, print::MomentCaption},
        {"normal", 8550, 1200, print::NormalHeader},
        {"normal", 2000, 7800, print::NormalCaption},
        {"deform", 8500, 1200, print::DeformHeader},
        {"deform", 2000, 7600, print::DeformCaption},
        {"deform", 600, 7800, print::DeformNote},
        {"combined", 8200, 1200, print::CombinedMomentHeader},
        {"combined", 2000, 4800, print::CombinedMomentCaption},
        {"combined", 8200, 5800, print::CombinedShearHeader},
        {"combined", 2000, 9800, print::CombinedShearCaption},
        {"combined", 8200, 10800, print::CombinedNormalHeader},
        {"combined", 2000, 14800, print::CombinedNormalCaption},
    };
    for (const auto& k : AllPages()) {
        Analysed a = printtest::TwoBayPortal();
        auto c = printtest::Paper();
        k.print(c, a);
        for (const auto& t : texts)
            if (std::string(t.page) == k.name) {
                EXPECT_EQ(printtest::TextsAt(c, t.x, t.y), std::vector<std::string>{t.text}) << k.name << " " << t.text;
            }
    }
}

// A single fixed support at joint 1 whose paper y is `y`: symbols of the diagram pages are
// drawn down to y 15000, the frame page's down to 16000.
Analysed SupportAtPaperY(double y) {
    Analysed a = printtest::TwoBayPortal();
    a.v.ViewOriginY = y;  // joint 1 is the model's origin
    return a;
}

TEST(PrintedPages, ClipRuleOfTheSymbolsAndTheMembers) {
    struct Case {
        double y;
        bool diagramSymbol, frameSymbol;
    };
    const Case cases[] = {{15000, true, true}, {15001, false, true}, {16000, false, true}, {16001, false, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.y);
        {
            Analysed a = SupportAtPaperY(k.y);
            auto c = printtest::Paper(true);
            print::PrintSupportsAndHinges(c, *a.m, a.v);
            // The fixed support's red bar across column 1 (a = pi/2): (x + 100, y) to (x - 100, y).
            EXPECT_EQ(HasLine(printtest::LinesOf(c, 12), 1100, k.y, 900, k.y), k.diagramSymbol);
        }
        {
            Analysed a = SupportAtPaperY(k.y);
            auto c = printtest::Paper(true);
            print::PrintFrameSupportsAndHinges(c, *a.m, a.v);
            EXPECT_EQ(HasLine(printtest::LinesOf(c, 12), 1100, k.y, 900, k.y), k.frameSymbol);
            EXPECT_EQ(printtest::TextsAt(c, 1000, k.y).size(), k.frameSymbol ? 1u : 0u);
        }
    }
}

// The symbol table on paper, for every support code, on a horizontal member (a = 0) at the
// paper point (x, y) = (1000, 4200): the rows of the table in order, with colour and width.
TEST(PrintedPages, SymbolTableOnPaperForEverySupportCode) {
    struct Row {
        double x1, y1, x2, y2;
        int color, width;
    };
    struct Case {
        double code;
        bool framePage;
        std::vector<Row> rows;
    };
    const double x = 1000, y = 4200;
    const Case cases[] = {
        {111, false, {{x, y + 100, x, y - 100, 12, 3}, {x, y + 105, x, y - 95, 0, 2}}},
        {111, true, {{x, y + 100, x, y - 100, 12, 3}, {x, y + 100, x, y - 100, 0, 2}}},
        {110, false,
         {{x, y, x - 100, y + 100, 12, 2},
          {x, y, x + 100, y + 100, 12, 2},
          {x - 150, y + 100, x + 150, y + 100, 12, 2},
          {x - 160, y + 105, x + 140, y + 105, 0, 3}}},
        {100, false,
         {{x, y, x - 100, y + 100, 12, 2},
          {x, y, x - 100, y - 100, 12, 2},
          {x - 100, y + 100, x - 100, y - 100, 12, 2},
          {x - 160, y + 150, x - 160, y - 150, 12, 2},
          {x - 180, y + 160, x - 180, y - 140, 0, 3}}},
        {10, false,
         {{x, y, x - 100, y + 100, 12, 2},
          {x, y, x + 100, y + 100, 12, 2},
          {x - 100, y + 100, x + 100, y + 100, 12, 2},
          {x - 150, y + 160, x + 150, y + 160, 12, 2},
          {x - 160, y + 180, x + 140, y + 180, 0, 3}}},
        {0, false, {}},
        {101, false, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        model::FrameModel m;
        model::ResetModel(m);
        m.NJoints = 2;
        m.JointX[2] = 4;
        m.NMembers = 1;
        m.MemberJ1[1] = 1, m.MemberJ2[1] = 2, m.MemberEnds[1] = 11, m.MemberAngle[1] = 0, m.MemberLength[1] = 4;
        m.NSupports = 1;
        m.SupportJoint[1] = 1, m.SupportRestraint[1] = k.code;
        view::ViewState v;
        v.ViewScale = 0.001;
        auto c = printtest::Paper();
        if (k.framePage) print::PrintFrameSupportsAndHinges(c, m, v);
        else print::PrintSupportsAndHinges(c, m, v);
        const auto lines = printtest::Lines(c);
        ASSERT_EQ(lines.size(), k.rows.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_TRUE(Near(lines[i].x1, k.rows[i].x1) && Near(lines[i].y1, k.rows[i].y1) &&
                        Near(lines[i].x2, k.rows[i].x2) && Near(lines[i].y2, k.rows[i].y2))
                << "row " << i + 1 << ": " << lines[i].x1 << "," << lines[i].y1 << " " << lines[i].x2 << ","
                << lines[i].y2;
            EXPECT_EQ(lines[i].color, QBColor(k.rows[i].color));
            EXPECT_EQ(lines[i].drawWidth, k.rows[i].width);
        }
        // The frame page prints the joint number at the label point of every symbol drawn.
        if (k.framePage) {
            EXPECT_EQ(printtest::TextsAt(c, x, y), std::vector<std::string>{" 1 "});
        }
    }
}

// The hinge circles by end code, 100 twips inside the member from the released end; also on
// a member typed from right to left, whose circles stay on the member.
TEST(PrintedPages, HingeCirclesForEveryEndCode) {
    struct Case {
        double ends;
        bool reversed;
        std::vector<double> xs;  // circle centres, in order
    };
    // Joints at paper x 1000 and 5000 (y 4200); J1 is the left one unless reversed.
    const Case cases[] = {
        {11, false, {}},          {1, false, {1100}},      {10, false, {4900}},
        {0, false, {1100, 4900}}, {1, true, {4900}},       {0, true, {4900, 1100}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.ends) + (k.reversed ? " reversed" : ""));
        model::FrameModel m;
        model::ResetModel(m);
        m.NJoints = 2;
        m.JointX[2] = 4;
        m.NMembers = 1;
        m.MemberJ1[1] = k.reversed ? 2 : 1, m.MemberJ2[1] = k.reversed ? 1 : 2, m.MemberEnds[1] = k.ends;
        model::ComputeMemberGeometry(m, 1);
        view::ViewState v;
        v.ViewScale = 0.001;
        auto c = printtest::Paper();
        print::PrintSupportsAndHinges(c, m, v);
        const auto circles = c.OfKind(Primitive::Kind::Circle);
        ASSERT_EQ(circles.size(), k.xs.size());
        for (std::size_t i = 0; i < circles.size(); ++i) {
            EXPECT_NEAR(circles[i].x1, k.xs[i], 1e-3);
            EXPECT_NEAR(circles[i].y1, 4200, 1e-3);
            EXPECT_EQ(circles[i].radius, 40);
            EXPECT_EQ(circles[i].color, QBColor(12));
        }
    }
}

// The moment page's hatch lines are the analysis's station moments times the page's scale,
// and the scale is the linear rule: the largest moment of the frame is drawn an eighth of
// 5000 twips at the slider's start value, twice as long at twice the slider value.
TEST(PrintedPages, MomentHatchIsTheStationValuesTimesTheScale) {
    for (int slider : {200, 400}) {
        SCOPED_TRACE(slider);
        Analysed a = printtest::TwoBayPortal();
        double largest = 0;
        for (int i = 1; i <= a.m->NMembers; ++i)
            for (int k = 1; k <= 21; ++k)
                largest = std::max(largest, std::abs(analysis::MemberStation(*a.m, *a.r, i, k, 1).Moment));
        const double K = 625.0 / largest * slider / 200;
        auto c = printtest::Paper();
        print::Sliders s;
        s.Moment = slider;
        print::PrintMomentPage(c, *a.m, *a.r, a.v, s);
        const auto hatch = printtest::LinesOf(c, 7);
        ASSERT_EQ(hatch.size(), 5u * 21u);
        double longest = 0;
        for (int i = 1; i <= 5; ++i)
            for (int k = 1; k <= 21; ++k) {
                const auto& h = hatch[(i - 1) * 21 + (k - 1)];
                const double length = std::hypot(h.x2 - h.x1, h.y2 - h.y1);
                const double M = analysis::MemberStation(*a.m, *a.r, i, k, 1).Moment;
                EXPECT_NEAR(length, std::abs(M) * K, 1e-3) << "member " << i << " station " << k;
                EXPECT_EQ(a.r->SecMoment(i, k, 1), M);
                longest = std::max(longest, length);
            }
        EXPECT_NEAR(longest, 625.0 * slider / 200, 1e-3);
    }
}

// Stations by index, also on a member whose J1 lies right of J2: the axis points run from J1
// to J2 on the member, and the moment hatch of the reversed beam is that of the beam typed
// from left to right, in the opposite order.
TEST(PrintedPages, ReversedMemberHasItsStationsOnTheMember) {
    auto beam = [](bool reversed) {
        Analysed a;
        auto& m = *a.m;
        model::ResetModel(m);
        m.NJoints = 2;
        m.JointX[2] = 6;
        m.NMembers = 1;
        m.MemberJ1[1] = reversed ? 2 : 1, m.MemberJ2[1] = reversed ? 1 : 2, m.MemberEnds[1] = 11;
        m.MemberB[1] = 30, m.MemberT[1] = 60;
        m.Wy[1][1] = -2;
        model::ComputeSectionProperties(m, 1);
        model::ComputeWyTotal(m, 1, 1);
        m.NSupports = 2;
        m.SupportJoint[1] = 1, m.SupportRestraint[1] = 111;
        m.SupportJoint[2] = 2, m.SupportRestraint[2] = 111;
        printtest::Run(a);
        a.v.ViewScale = 6.0 / 4000;
        return a;
    };
    Analysed left = beam(false), right = beam(true);
    auto c1 = printtest::Paper(), c2 = printtest::Paper();
    print::PrintMomentPage(c1, *left.m, *left.r, left.v, {});
    print::PrintMomentPage(c2, *right.m, *right.r, right.v, {});
    const auto h1 = printtest::LinesOf(c1, 7), h2 = printtest::LinesOf(c2, 7);
    ASSERT_EQ(h1.size(), 21u);
    ASSERT_EQ(h2.size(), 21u);
    for (int k = 0; k < 21; ++k) {
        EXPECT_GE(h2[k].x1, 1000 - 1e-6);
        EXPECT_LE(h2[k].x1, 5000 + 1e-6);
        EXPECT_NEAR(h2[k].x1, 5000 - 200.0 * k, 1e-3);
        EXPECT_NEAR(h2[k].x1, h1[20 - k].x1, 1e-3);
        EXPECT_NEAR(h2[k].y2, h1[20 - k].y2, 1e-3);
    }
}

// The combined page: three panels; its tables stop at 17, 19 and 18 members and say how many they left out, each
// above its own panel's bottom line; the view is as it was.
// (The middle table ran to member 21, its row struck through by the panel's bottom line and
// its "... and 4 more members" printed inside the bottom panel.)
TEST(PrintedPages, CombinedPagePanelsAndRowLimits) {
    Analysed a = printtest::Beam(25);
    const view::ViewState before = a.v;
    auto c = printtest::Paper();
    print::PrintCombinedPage(c, *a.m, *a.r, a.v, {});
    EXPECT_EQ(a.v.ViewOriginY, before.ViewOriginY);
    const auto lines = printtest::Lines(c);
    EXPECT_TRUE(HasLine(lines, 500, 5100, 500, 10000));
    EXPECT_TRUE(HasLine(lines, 500, 10100, 500, 15000));
    struct Panel {
        double headerY;
        int rows;
    };
    for (const Panel& p : {Panel{1200, 17}, Panel{5800, 19}, Panel{10800, 18}}) {
        SCOPED_TRACE(p.headerY);
        for (int i = 1; i <= 25; ++i) {
            const auto texts = printtest::TextsAt(c, 8200, p.headerY + 200 * i);
            const bool row = std::find(texts.begin(), texts.end(), print::Number(i)) != texts.end();
            EXPECT_EQ(row, i <= p.rows) << i;
        }
        const auto note = printtest::TextsAt(c, 8200, p.headerY + 200 * (p.rows + 1));
        EXPECT_NE(std::find(note.begin(), note.end(), print::LeftOutText(25 - p.rows, "members")), note.end());
    }
}

// The combined page's panels keep their copies of the frame: the middle one at origin 9200,
// the bottom one at 14200 whatever the screen's pan, the top one where the screen shows it
// while it stays inside its panel, fitted into the panel when the pan would take it out; the
// view is left as it was.
// (After a vertical pan the lower copies moved with it and left the sheet.)
TEST(PrintedPages, CombinedPanelsKeepTheirCopiesWhateverThePan) {
    for (double pan : {4200.0, 3000.0, 7200.0}) {
        SCOPED_TRACE(pan);
        Analysed a = printtest::TwoBayPortal();
        a.v.ViewOriginY = pan;
        const view::ViewState before = a.v;
        auto c = printtest::Paper();
        print::PrintCombinedPage(c, *a.m, *a.r, a.v, {});
        EXPECT_EQ(a.v.ViewOriginY, before.ViewOriginY);
        EXPECT_EQ(a.v.ViewScale, before.ViewScale);
        const auto lines = printtest::Lines(c);
        const double column = 4 / a.v.ViewScale;  // column 1, (0, 0) to (0, 4)
        for (double y : {9200.0, 14200.0}) EXPECT_TRUE(HasLine(lines, 1000, y, 1000, y - column)) << y;
        if (pan < 7000) { EXPECT_TRUE(HasLine(lines, 1000, pan, 1000, pan - column)); }
        // The top panel's member lines (light red, width 3, longer than a support's bar) inside
        // the top panel.
        int members = 0;
        for (const auto& l : printtest::LinesOf(c, 12)) {
            if (l.drawWidth != 3 || std::hypot(l.x2 - l.x1, l.y2 - l.y1) < 400) continue;
            ++members;
            for (double y : {l.y1, l.y2}) {
                EXPECT_GE(y, 500);
                EXPECT_LE(y, 5000);
            }
        }
        EXPECT_EQ(members, 5);
    }
}

// The frame stays inside its area on the frame page and the diagram pages: where the frame
// with its loads, reactions and diagram would cross the page frame, the heading or the table,
// the page fits it between them at the same aspect; otherwise it prints where it stands.
// (A tall frame printed across the heading "Frame Configuration" with its load labels above
// the page frame, and a left column's moment ordinates crossed the page's left edge.)
TEST(PrintedPages, FrameStaysInsideItsArea) {
    struct Case {
        const char* name;
        bool frame;  // the frame page, else the moment page
        double scale, originX, originY;
        bool fitted;
    };
    const Case cases[] = {
        {"frame page as the view has it", true, 12.0 / 4000, 1300, 4200, false},
        {"tall frame across the heading", true, 4.0 / 6000, 1000, 6000, true},
        {"frame below the page", true, 12.0 / 4000, 1000, 9000, true},
        {"moment page as the view has it", false, 12.0 / 4000, 1300, 4200, false},
        {"left column's moments across the left edge", false, 12.0 / 4000, 520, 4200, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Analysed a = printtest::TwoBayPortal();
        a.grid.GridExtent = 12;
        a.v.ViewScale = k.scale, a.v.ViewOriginX = k.originX, a.v.ViewOriginY = k.originY;
        auto c = printtest::Paper();
        if (k.frame) print::PrintFramePage(c, *a.m, *a.r, a.v, a.grid, {});
        else print::PrintMomentPage(c, *a.m, *a.r, a.v, {});
        // The member lines, light red; columns 1 (4 m) and beam 2 (6 m).
        std::vector<Primitive> members;  // longer than a support's bar
        for (const auto& l : printtest::LinesOf(c, 12))
            if (std::hypot(l.x2 - l.x1, l.y2 - l.y1) > 400) members.push_back(l);
        ASSERT_GE(members.size(), 5u);
        const double column = std::hypot(members[0].x2 - members[0].x1, members[0].y2 - members[0].y1);
        const double beam = std::hypot(members[1].x2 - members[1].x1, members[1].y2 - members[1].y1);
        EXPECT_NEAR(column / beam, 4.0 / 6, 1e-9) << "the same aspect";
        // Where it stands: column 1 from the view's origin, 4 m at the view's scale.
        const bool asViewed = std::abs(members[0].x1 - k.originX) < 1e-6 && std::abs(members[0].y1 - k.originY) < 1e-6 &&
                              std::abs(column - 4 / k.scale) < 1e-6;
        EXPECT_EQ(asViewed, !k.fitted);
        // Everything drawn but the page frame and title block stands inside the page frame,
        // below the heading (frame page) and left of the table.
        const double right = k.frame ? 9500 : 8500, top = k.frame ? 900 : 500;
        for (const auto& l : printtest::Lines(c)) {
            const bool decoration = (l.x1 == l.x2 && (l.x1 == 500 || l.x1 == 11500 || l.x1 == right)) ||
                                    (l.y1 == l.y2 && (l.y1 == 500 || l.y1 == 8000 || l.y1 == 1100));
            if (decoration) continue;
            for (auto [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
                EXPECT_GE(x, 500 - 1e-6);
                EXPECT_LE(x, right + 1e-6);
                EXPECT_GE(y, top - 1e-6);
                EXPECT_LE(y, 8000 + 1e-6);
            }
        }
    }
}

// The printed normal-force outline runs through the station ordinates, on the single page
// and in the combined page's panel: on a column with a load at mid-height it steps from
// -12 t to -8 t. It used to be the straight line between the end ordinates.
TEST(PrintedPages, NormalOutlineRunsThroughTheStationOrdinates) {
    const std::pair<const char*, PagePrinter> pages[] = {
        {"normal", [](platform::Canvas& c, Analysed& a) { print::PrintNormalPage(c, *a.m, *a.r, a.v, {}); }},
        {"combined", [](platform::Canvas& c, Analysed& a) { print::PrintCombinedPage(c, *a.m, *a.r, a.v, {}); }},
    };
    for (const auto& [name, print] : pages) {
        SCOPED_TRACE(name);
        Analysed a;
        auto column = viewtest::Column();
        a.m = std::move(column.m);
        a.r = std::move(column.r);
        a.v.ViewScale = 8.0 / 4000;
        auto c = printtest::Paper(true);
        print(c, a);
        // The normal-force hatch: the last 20 grey lines of width 1.
        std::vector<Primitive> hatch;
        for (const auto& p : printtest::LinesOf(c, 7))
            if (p.drawWidth == 1) hatch.push_back(p);
        ASSERT_GE(hatch.size(), 20u);
        hatch.erase(hatch.begin(), hatch.end() - 20);
        const double twelve = hatch[0].x2 - hatch[0].x1;
        ASSERT_GT(twelve, 0);  // a compression to the right of a column drawn upwards
        for (int k = 2; k <= 21; ++k)
            EXPECT_NEAR(hatch[k - 2].x2 - hatch[k - 2].x1, (k < 11 ? 12 : 8) * twelve / 12, 1e-6) << k;
        const auto black = printtest::LinesOf(c, 0);
        for (int k = 1; k < 20; ++k)
            EXPECT_TRUE(HasLine(black, hatch[k - 1].x2, hatch[k - 1].y2, hatch[k].x2, hatch[k].y2)) << k + 2;
        const double step = hatch[0].y1 - hatch[1].y1;
        EXPECT_FALSE(HasLine(black, hatch[0].x2, hatch[0].y2 + step, hatch[19].x2, hatch[19].y2));
    }
}

// A table ends above its page frame's bottom line (y 8000), with the line on the rows left
// out, even on a sheet taller than the page's lowest y.
// (Its rows ran on to y 16000, across the frame's bottom line and below it.)
TEST(PrintedPages, TableRowsStayAboveTheFramesBottomLine) {
    Analysed a = printtest::Beam(80);
    auto c = printtest::Paper(true);
    print::PrintShearPage(c, *a.m, *a.r, a.v, {});
    // Row i at 1200 + 200 i, the row and the line under it above 8000: member 32 at 7600.
    EXPECT_EQ(printtest::TextsAt(c, 8700, 7600), std::vector<std::string>{" 32 "});
    EXPECT_EQ(printtest::TextsAt(c, 8700, 7800), std::vector<std::string>{print::LeftOutText(80 - 32, "members")});
    EXPECT_TRUE(printtest::TextsAt(c, 8700, 8000).empty());
}

// Tables that reach the bottom of their frame end with a line on the rows left out, instead
// of running across it.
TEST(PrintedPages, CutOffTablesSayHowManyWereLeftOut) {
    Analysed a = printtest::Frame483();
    auto c = printtest::Paper();
    print::PrintNormalPage(c, *a.m, *a.r, a.v, {});
    EXPECT_EQ(printtest::TextsAt(c, 8700, 1200 + 200 * 32), std::vector<std::string>{" 32 "});
    EXPECT_EQ(printtest::TextsAt(c, 8700, 1200 + 200 * 33), std::vector<std::string>{print::LeftOutText(483 - 32, "members")});
    auto d = printtest::Paper();
    print::PrintDeformPage(d, *a.m, *a.r, a.v, {});
    EXPECT_EQ(printtest::TextsAt(d, 8500, 1200 + 200 * 33), std::vector<std::string>{print::LeftOutText(264 - 32, "joints")});
}

// A member of zero length, and a member with E I = 0, are skipped before any division: no
// station walk, no line that is not a number.
TEST(PrintedPages, ZeroLengthMemberAndZeroStiffnessAreSkipped) {
    Analysed a = printtest::TwoBayPortal();
    a.m->MemberLength[2] = 0;  // as if its joints had been moved together after the Run
    a.m->MemberI[4] = 0;
    for (const auto& k : AllPages()) {
        if (std::string(k.name) == "frame") continue;
        SCOPED_TRACE(k.name);
        Analysed b = printtest::TwoBayPortal();
        b.m->MemberLength[2] = 0;
        b.m->MemberI[4] = 0;
        auto c = printtest::Paper();
        k.print(c, b);
        for (const auto& p : c.primitives)
            EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) && std::isfinite(p.y2));
    }
    auto c = printtest::Paper();
    print::PrintMomentPage(c, *a.m, *a.r, a.v, {});
    EXPECT_EQ(printtest::LinesOf(c, 7).size(), 4u * 21u) << "no hatch on the member of no length";
    // The deformed curves of members 2 and 4 (21 segments each) are left out, the others stay.
    Analysed whole = printtest::TwoBayPortal();
    auto d = printtest::Paper(), e = printtest::Paper();
    print::PrintDeformPage(d, *a.m, *a.r, a.v, {});
    print::PrintDeformPage(e, *whole.m, *whole.r, whole.v, {});
    EXPECT_EQ(printtest::LinesOf(e, 0).size() - printtest::LinesOf(d, 0).size(), 2u * 21u);
}

// The frame page: members drawn before the store, loads after it; WyTotal recomputed for
// every member from the stored loads.
TEST(PrintedPages, FramePageStoresTheRowsBetweenMembersAndLoads) {
    Analysed a = printtest::TwoBayPortal();
    a.m->OwnWeightFactor[1] = 1;
    std::size_t linesWhenStored = 0;
    auto c = printtest::Paper();
    print::PrintFramePage(c, *a.m, *a.r, a.v, a.grid, [&] {
        linesWhenStored = printtest::LinesOf(c, 12).size();
        a.m->Wy[1][1] = -3;  // as if the table had held it
    });
    EXPECT_EQ(linesWhenStored, 5u) << "the five member lines are drawn before the store";
    EXPECT_NEAR(a.m->WyTotal[1][1], -3 + a.m->MemberOwnWeight[1], 1e-12);
    EXPECT_NEAR(a.m->WyTotal[2][1], -2 + a.m->MemberOwnWeight[2], 1e-12);
    EXPECT_TRUE(printtest::HasText(c, print::Number(-3 + a.m->MemberOwnWeight[1]) + "t/m'"));
}

// The reactions: arrows of 500 twips with labels rounded to one decimal, and the table's
// rows in "##0.##", each column clear of the next for joints up to 501 and the last one
// inside the page frame.
// (The columns stood 300 twips apart, so that joint 121 ran into its Rx as "12175.".)
TEST(PrintedPages, ReactionsTableAndLabels) {
    Analysed a = printtest::TwoBayPortal();
    auto c = printtest::Paper();
    print::PrintReactions(c, *a.m, *a.r, a.v);
    for (int k = 1; k <= 3; ++k) {
        const int j = static_cast<int>(a.m->SupportJoint[k]);
        const double y = 1500 + 200 * k;
        std::vector<Primitive> row;
        for (const auto& p : c.OfKind(Primitive::Kind::Text))
            if (p.y1 == y && p.x1 >= 9000) row.push_back(p);
        std::sort(row.begin(), row.end(), [](const Primitive& l, const Primitive& r) { return l.x1 < r.x1; });
        std::vector<std::string> texts;
        for (const auto& p : row) texts.push_back(p.text);
        EXPECT_EQ(texts, (std::vector<std::string>{print::Number(j), core::FormatNumber(a.r->Reaction(j, 1, 1), "##0.##"),
                                                   core::FormatNumber(a.r->Reaction(j, 2, 1), "##0.##"),
                                                   core::FormatNumber(a.r->Reaction(j, 3, 1), "##0.##")}));
        ASSERT_EQ(row.size(), 4u);
        EXPECT_LE(row[0].x1, 9500);  // left of its place only when the columns need the room
        EXPECT_GT(row[1].x1, row[0].x1 + c.TextWidth(print::Number(501)));
        for (std::size_t i = 1; i + 1 < row.size(); ++i) EXPECT_GT(row[i + 1].x1, row[i].x1 + c.TextWidth(row[i].text));
        EXPECT_LE(row[3].x1 + c.TextWidth(row[3].text), 11500);
    }
    // Joint 4 (paper point (3000, 4200)) carries only a vertical reaction: an arrow up.
    const double Ry = a.r->Reaction(4, 2, 1);
    ASSERT_GT(Ry, 0);
    EXPECT_TRUE(HasLine(printtest::LinesOf(c, 1), 3000, 4200, 3000, 3700));
    EXPECT_TRUE(printtest::HasText(c, print::Number(std::abs(std::nearbyint(10 * Ry) / 10)) + "t"));
}

// The mid-span force arrow points the way the force acts, as on the screen: down the page
// for a downward (negative) Py, up for an upward one, with its value at the head.
TEST(PrintedPages, PointLoadArrowPointsInTheDirectionOfTheForce) {
    for (double P : {-4.0, 4.0}) {
        SCOPED_TRACE(P);
        Analysed a = printtest::TwoBayPortal();
        a.m->Py[2][1] = P;
        auto c = printtest::Paper();
        print::PrintMemberLoads(c, *a.m, a.v);
        // Member 2 from joint 2 (1000, 2866.67) to joint 3 (3000, 2866.67): mid-span at x 2000.
        const double y = 4200 - 4 / a.v.ViewScale, tip = P < 0 ? y + 250 : y - 250;
        const auto blue = printtest::LinesOf(c, 1);
        EXPECT_TRUE(HasLine(blue, 2000, y, 2000, tip));
        const double back = P < 0 ? tip - 250.0 / 3 : tip + 250.0 / 3;
        EXPECT_TRUE(HasLine(blue, 2000, tip, P < 0 ? 2000 - 62.5 : 2000 + 62.5, back));
        EXPECT_EQ(printtest::TextsAt(c, 2000, P < 0 ? tip : tip - 200), std::vector<std::string>{" 4 t"});
    }
}

// The joint loads of the portal: an arrow of 250 twips per force, a half circle of radius
// 150 with its head for the moment, each with its value: shaft, head legs and label at their places.
TEST(PrintedPages, JointLoadSymbols) {
    Analysed a = printtest::TwoBayPortal();
    auto c = printtest::Paper();
    print::PrintJointLoads(c, *a.m, a.v);
    const double y = 4200 - 4 / a.v.ViewScale;  // joints 2 and 5
    const auto blue = printtest::LinesOf(c, 1);
    struct L {
        double x1, y1, x2, y2;
    };
    // Joint 2 (1000, y): Fx = 1.5. Joint 5 (5000, y): Fy = -2 and M = 3.
    for (const L& l : {L{1000, y, 1250, y}, L{1250, y, 1250 - 250.0 / 3, y - 62.5}, L{1250, y, 1250 - 250.0 / 3, y + 62.5},
                       L{5000, y, 5000, y + 250}, L{5000, y + 250, 5000 - 62.5, y + 250 - 250.0 / 3},
                       L{5000, y + 250, 5000 + 62.5, y + 250 - 250.0 / 3}, L{4850, y, 4840, y - 90}, L{4850, y, 4920, y - 90}})
        EXPECT_TRUE(HasLine(blue, l.x1, l.y1, l.x2, l.y2)) << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
    const auto arcs = c.OfKind(Primitive::Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].x1, 5000, 1e-3);
    EXPECT_EQ(arcs[0].radius, 150);
    EXPECT_EQ(arcs[0].color, platform::Rgb(1, 0, 0));
    EXPECT_EQ(printtest::TextsAt(c, 1250, y - 50), std::vector<std::string>{" 1.5 t"});
    EXPECT_EQ(printtest::TextsAt(c, 5000, y + 250), std::vector<std::string>{" 2 t"});
    EXPECT_EQ(printtest::TextsAt(c, 5150, y - 140), std::vector<std::string>{" 3 m.t"});
}

// The uniform load of beam 2 (-2 t/m): a band 100 twips above the member, closed at both
// ends, four inner ordinates and none at mid-span; its value in blue above the band.
TEST(PrintedPages, UniformLoadFigure) {
    Analysed a = printtest::TwoBayPortal();
    a.m->Py[2][1] = 0;
    auto c = printtest::Paper();
    print::PrintMemberLoads(c, *a.m, a.v);
    const double y = 4200 - 4 / a.v.ViewScale, q = y - 100;
    const auto black = printtest::LinesOf(c, 0);
    EXPECT_TRUE(HasLine(black, 1000, q, 3000, q));
    EXPECT_TRUE(HasLine(black, 1000, y, 1000, q));
    EXPECT_TRUE(HasLine(black, 3000, y, 3000, q));
    for (double f : {1.0 / 6, 1.0 / 3, 2.0 / 3, 5.0 / 6}) EXPECT_TRUE(HasLine(black, 1000 + 2000 * f, y, 1000 + 2000 * f, q));
    EXPECT_FALSE(HasLine(black, 2000, y, 2000, q));
    const auto label = printtest::TextsAt(c, 2000, q - 200);
    ASSERT_EQ(label, std::vector<std::string>{"-2 t/m'"});
    for (const auto& p : c.OfKind(Primitive::Kind::Text))
        if (p.text == "-2 t/m'") {
            EXPECT_EQ(p.color, QBColor(1));
        }
}

}  // namespace
