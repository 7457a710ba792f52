// The frame-configuration view: support and hinge symbols, load symbols, reactions and the
// grid, drawn on a recording canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "core/capacity.h"
#include "view/diagram_scales.h"
#include "view/diagrams.h"
#include "view/frame_view.h"
#include "view/symbols.h"
#include "view_fixtures.h"

using platform::Primitive;
using viewtest::LinesOf;
using viewtest::TextsAt;

namespace {

// One member from joint 1 at (0, 0) to joint 2 at (dx, dy), a support of `code` at joint 1;
// the view puts joint 1 at (1000, 4200).
model::FrameModel OneMember(double dx, double dy, double code, double ends = 11) {
    model::FrameModel m;
    model::ResetModel(m);
    m.NJoints = 2;
    m.JointX[2] = dx, m.JointY[2] = dy;
    m.NMembers = 1;
    m.MemberJ1[1] = 1, m.MemberJ2[1] = 2, m.MemberEnds[1] = ends;
    m.MemberAngle[1] = model::MemberDirection(dx, dy, 0);
    m.MemberLength[1] = std::hypot(dx, dy);
    m.NSupports = 1;
    m.SupportJoint[1] = 1, m.SupportRestraint[1] = code;
    return m;
}

using viewtest::Transform;

struct Seg {
    double x1, y1, x2, y2;
    int color, width;
};

// Each support code draws the segments of its symbol at the offsets from the joint; a fixed
// support is a bar across its member.
TEST(SupportSymbols, EachCodeDrawsItsSegments) {
    struct Case {
        double code, dx, dy;
        std::vector<Seg> expected;
    } cases[] = {
        {111, 6, 0, {{0, 100, 0, -100, 12, 3}, {0, 100, 0, -100, 0, 2}}},
        {111, 0, 6, {{100, 0, -100, 0, 12, 3}, {100, 0, -100, 0, 0, 2}}},
        {110, 6, 0,
         {{0, 0, -100, 100, 12, 2}, {0, 0, 100, 100, 12, 2}, {-150, 100, 150, 100, 12, 2}, {-160, 130, 140, 130, 0, 3}}},
        {10, 6, 0,
         {{0, 0, -100, 100, 12, 2},
          {0, 0, 100, 100, 12, 2},
          {-100, 100, 100, 100, 12, 2},
          {-150, 160, 150, 160, 12, 2},
          {-160, 180, 140, 180, 0, 3}}},
        {100, 6, 0,
         {{0, 0, -100, 100, 12, 2},
          {0, 0, -100, -100, 12, 2},
          {-100, 100, -100, -100, 12, 2},
          {-160, 150, -160, -150, 12, 2},
          {-180, 160, -180, -140, 0, 3}}},
        {101, 6, 0, {}},
        {11, 6, 0, {}},
        {1, 6, 0, {}},
        {0, 6, 0, {}},
    };
    for (const auto& t : cases) {
        const auto m = OneMember(t.dx, t.dy, t.code);
        platform::RecordingCanvas c;
        view::DrawSupportsAndHinges(c, m, Transform());
        const auto lines = c.OfKind(Primitive::Kind::Line);
        ASSERT_EQ(lines.size(), t.expected.size()) << t.code;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const Seg& e = t.expected[n];
            EXPECT_NEAR(lines[n].x1, 1000 + e.x1, 1e-3) << t.code << " #" << n;
            EXPECT_NEAR(lines[n].y1, 4200 + e.y1, 1e-3) << t.code << " #" << n;
            EXPECT_NEAR(lines[n].x2, 1000 + e.x2, 1e-3) << t.code << " #" << n;
            EXPECT_NEAR(lines[n].y2, 4200 + e.y2, 1e-3) << t.code << " #" << n;
            EXPECT_EQ(lines[n].color, platform::QBColor(e.color));
            EXPECT_EQ(lines[n].drawWidth, e.width);
        }
    }
}

// Hinge circles lie 100 twips inside each hinged end, radius 40, in the width the last
// symbol left.
TEST(SupportSymbols, HingeCirclesByEndCode) {
    struct Case {
        double ends, code;
        std::vector<double> centresX;
        int width;
    } cases[] = {
        {0, 111, {1100, 3900}, 2}, {1, 110, {1100}, 3}, {10, 0, {3900}, 1}, {11, 111, {}, 0},
    };
    for (const auto& t : cases) {
        const auto m = OneMember(6, 0, t.code, t.ends);
        platform::RecordingCanvas c;
        view::DrawSupportsAndHinges(c, m, Transform());
        const auto circles = c.OfKind(Primitive::Kind::Circle);
        ASSERT_EQ(circles.size(), t.centresX.size()) << t.ends;
        for (std::size_t n = 0; n < circles.size(); ++n) {
            EXPECT_NEAR(circles[n].x1, t.centresX[n], 1e-6);
            EXPECT_NEAR(circles[n].y1, 4200, 1e-6);
            EXPECT_EQ(circles[n].radius, view::HingeRadius);
            EXPECT_EQ(circles[n].color, platform::QBColor(12));
            EXPECT_EQ(circles[n].drawWidth, t.width);
        }
    }
}

// A support where two members meet is drawn once per member; one no member touches, never.
TEST(SupportSymbols, DrawnOncePerMemberAtTheJoint) {
    auto m = OneMember(6, 0, 110);
    m.NMembers = 2;
    m.MemberJ1[2] = 1, m.MemberJ2[2] = 2;
    m.NSupports = 2;
    m.NJoints = 3;
    m.SupportJoint[2] = 3, m.SupportRestraint[2] = 110;
    platform::RecordingCanvas c;
    view::DrawSupportsAndHinges(c, m, Transform());
    EXPECT_EQ(c.OfKind(Primitive::Kind::Line).size(), 8u);
}

// Mid-span forces, member load blocks and joint forces, with their labels and units.
TEST(LoadSymbols, EveryLoadKind) {
    auto m = OneMember(6, 0, 0);
    m.Py[1][1] = -5;
    m.WyTotal[1][1] = -2;
    m.UorT[1][1] = 11;
    platform::RecordingCanvas c;
    const auto v = Transform();
    view::DrawMidSpanForces(c, m, v);
    view::DrawMemberLoadBlocks(c, m, v);
    // The arrow: from the mid-point (2500, 4200) straight down 400 twips; label at the tip.
    const auto blue = LinesOf(c, 1);
    ASSERT_EQ(blue.size(), 3u);
    EXPECT_DOUBLE_EQ(blue[0].x1, 2500);
    EXPECT_DOUBLE_EQ(blue[0].y2, 4600);
    EXPECT_DOUBLE_EQ(blue[1].x2, 2500 - 100);
    EXPECT_NEAR(blue[1].y2, 4600 - 400.0 / 3, 1e-9);
    EXPECT_EQ(TextsAt(c, 2500, 4600).at(0).text, " 5 t");
    // The uniform block: load line 100 twips above, seven lines, label in blue.
    const auto black = LinesOf(c, 0);
    ASSERT_EQ(black.size(), 7u);
    EXPECT_DOUBLE_EQ(black[0].y1, 4100);
    EXPECT_DOUBLE_EQ(black[0].y2, 4100);
    const auto label = TextsAt(c, 2500, 4100 - 200);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].text, "-2 t/m'");
    EXPECT_EQ(label[0].color, platform::QBColor(1));

    // Upward force: label 150 twips above the tip. Triangle rising to J2: six lines.
    m.Py[1][1] = 5;
    m.UorT[1][1] = 1;
    platform::RecordingCanvas c2;
    view::DrawMidSpanForces(c2, m, v);
    view::DrawMemberLoadBlocks(c2, m, v);
    EXPECT_EQ(TextsAt(c2, 2500, 3800 - 150).at(0).text, " 5 t");
    const auto tri = LinesOf(c2, 0);
    ASSERT_EQ(tri.size(), 6u);
    EXPECT_DOUBLE_EQ(tri[0].y1, 4200);
    EXPECT_DOUBLE_EQ(tri[0].y2, 4100);
    EXPECT_EQ(TextsAt(c2, 1000 + 5 * 3000.0 / 6, 4150 - 200).size(), 1u);

    // A horizontal load on a column stands 50 twips to its left, label 100 above mid-height.
    auto col = OneMember(0, 6, 0);
    col.Wx[1][1] = 1;
    col.UorT[1][1] = 11;
    platform::RecordingCanvas c3;
    view::DrawMemberLoadBlocks(c3, col, v);
    EXPECT_DOUBLE_EQ(LinesOf(c3, 0).at(0).x1, 950);
    EXPECT_EQ(TextsAt(c3, 950, (4200 + 1200) / 2.0 - 100).at(0).text, " 1 t/m'");

    // Code 0 draws no block.
    col.UorT[1][1] = 0;
    platform::RecordingCanvas c4;
    view::DrawMemberLoadBlocks(c4, col, v);
    EXPECT_TRUE(c4.primitives.empty());
}

TEST(LoadSymbols, JointForcesAndMoment) {
    auto m = OneMember(6, 0, 0);
    m.JointLoad[model::Dof(2, 1)][1] = -1;
    m.JointLoad[model::Dof(2, 2)][1] = 2;
    m.JointLoad[model::Dof(2, 3)][1] = 3;
    platform::RecordingCanvas c;
    view::DrawJointForces(c, m, Transform());
    const double x = 4000, y = 4200;
    EXPECT_EQ(TextsAt(c, x - 400 - 300, y).at(0).text, " 1 t");
    EXPECT_EQ(TextsAt(c, x + 50, y - 400 - 100).at(0).text, " 2 t");
    EXPECT_EQ(TextsAt(c, x + 200, y - 250).at(0).text, " 3 m.t");
    const auto arcs = c.OfKind(Primitive::Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].radius, 250);
    EXPECT_DOUBLE_EQ(arcs[0].endAngle, 3.14);
    // Counter-clockwise: the head at the left end of the arc.
    const auto lines = LinesOf(c, 1);
    EXPECT_DOUBLE_EQ(lines.back().x1, x - 250);
    for (const auto& p : lines) EXPECT_EQ(p.drawWidth, 2);
}

// Reaction labels are rounded to one decimal, ties to even; the table shows the value.
TEST(Reactions, ArrowsLabelsAndTable) {
    EXPECT_DOUBLE_EQ(view::ReactionLabelValue(12.25), 12.2);
    EXPECT_DOUBLE_EQ(view::ReactionLabelValue(0.25), 0.2);
    EXPECT_DOUBLE_EQ(view::ReactionLabelValue(0.75), 0.8);
    EXPECT_DOUBLE_EQ(view::ReactionLabelValue(-4), 4);

    auto m = OneMember(6, 0, 111);
    m.NSupports = 2;
    m.SupportJoint[2] = 2, m.SupportRestraint[2] = 110;
    analysis::AnalysisResults r;
    r.Reaction(1, 1, 1) = -4;
    r.Reaction(1, 2, 1) = 12.25;
    r.Reaction(1, 3, 1) = -3.456;
    r.Reaction(2, 2, 1) = 0.001;
    platform::RecordingCanvas c;
    view::DrawReactions(c, m, r, Transform());
    EXPECT_EQ(TextsAt(c, 5100, 200).at(0).text, view::ReactionsTitle);
    EXPECT_EQ(TextsAt(c, 1000 - 500 - 300, 4200 + 50).at(0).text, " 4 t");
    EXPECT_EQ(TextsAt(c, 1000, 4200 - 500).at(0).text, " 12.2 t");
    EXPECT_EQ(TextsAt(c, 1300, 4200 - 190).at(0).text, " 3.5 m.t");
    EXPECT_EQ(TextsAt(c, 6400, 600).at(0).text, "12.25");
    EXPECT_EQ(TextsAt(c, 7300, 600).at(0).text, "-3.456");
    EXPECT_EQ(TextsAt(c, 5200, 800).at(0).text, " 2 ");
    EXPECT_EQ(TextsAt(c, 6400, 800).at(0).text, "0.001");
    // 0.001 draws nothing at joint 2; joint 1 draws three arrows and one arc.
    EXPECT_EQ(LinesOf(c, 9).size(), 3u + 3u + 2u);
    EXPECT_EQ(c.OfKind(Primitive::Kind::Arc).size(), 1u);
    // A clockwise moment has its head at the right end.
    EXPECT_DOUBLE_EQ(LinesOf(c, 9).back().x1, 1000 + 300);
}

// The grid: nine by nine dots for a 4 m grid of 1 m; no dots for a spacing of 0 or less or
// for one too fine to draw dot by dot.
TEST(FrameView, GridDotsAndSpacingGuards) {
    auto m = OneMember(6, 0, 0);
    struct Case {
        double spacing;
        std::size_t dots;
    } cases[] = {{1, 81}, {0, 0}, {-1, 0}, {1e-6, 0}};
    for (const auto& t : cases) {
        model::EditorGrid g;
        g.GridMaxX = g.GridMaxY = 4;
        g.GridSpacingX = g.GridSpacingY = t.spacing;
        platform::RecordingCanvas c;
        view::DrawFrameMembers(c, m, Transform(), g, 1e7, 1e7);
        const auto dots = c.OfKind(Primitive::Kind::Dot);
        EXPECT_EQ(dots.size(), t.dots) << t.spacing;
        if (!dots.empty()) {
            EXPECT_NEAR(dots.front().x1, 1000 - 0.8 / 0.002, 1e-9);
        }
    }
}

TEST(FrameView, MembersAndNumbersAndZeroScale) {
    auto m = OneMember(6, 0, 0);
    model::EditorGrid g;
    platform::RecordingCanvas c;
    view::DrawFrameMembers(c, m, Transform(), g, 5000, 5000);
    EXPECT_EQ(TextsAt(c, 1500, 0).at(0).text, view::FrameConfigurationTitle);
    EXPECT_EQ(TextsAt(c, 2400, 4100).at(0).text, " 1 ");
    EXPECT_EQ(TextsAt(c, 1000, 4100).at(0).color, platform::QBColor(5));
    EXPECT_EQ(TextsAt(c, 4000, 4100).at(0).text, " 2 ");
    // No scale: border and title only, nothing divided by it.
    view::ViewState none;
    platform::RecordingCanvas z;
    view::DrawFrameMembers(z, m, none, g, 5000, 5000);
    view::DrawFrameLoadsAndSupports(z, m, analysis::AnalysisResults{}, none);
    for (const auto& p : z.primitives) EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1));
    EXPECT_EQ(LinesOf(z, 12).size(), 0u);
}

// On the screen no label overprints another and every label stands inside its picture's box,
// wherever the view is panned: the frame view (box 0..5000) and the diagrams (box
// 100..6000 by 100..5000) of a portal with a load on its beam, a joint force and moment
// reactions at both feet.
// (The frame view cut the reaction "1.3 m.t" at its right edge, and wrote labels over each
// other where symbols met.)
TEST(ScreenLabels, OverprintNothingAndStayInsideTheBox) {
    auto a = viewtest::Portal();
    model::EditorGrid g;
    struct Pan {
        const char* name;
        double x, y;
    };
    const Pan pans[] = {{"default", 1000, 4200}, {"right edge", 1850, 4200}, {"left edge", 150, 4200},
                        {"top", 1000, 1300}};
    const std::pair<const char*, double> pictures[] = {{"frame view", 5000}, {"moment", 6000}, {"combined", 6000}};
    for (const Pan& pan : pans)
        for (const auto& [picture, right] : pictures) {
            SCOPED_TRACE(std::string(pan.name) + " " + picture);
            view::ViewState v = Transform();
            v.ViewOriginX = pan.x, v.ViewOriginY = pan.y;
            view::DiagramScales scales;
            platform::RecordingCanvas c(1000, 800);
            const std::string name = picture;
            if (name == "frame view") {
                view::DrawFrameMembers(c, *a.m, v, g, 5000, 5000);
                view::DrawFrameLoadsAndSupports(c, *a.m, *a.r, v);
            } else if (name == "moment") {
                view::DrawMomentDiagram(c, *a.m, *a.r, v, 200, scales);
            } else {
                view::DrawCombinedDiagram(c, *a.m, *a.r, v, 200, 200, 200, scales);
            }
            // Below the titles and table headings, which stand at their fixed places.
            std::vector<Primitive> texts;
            for (const auto& p : c.OfKind(Primitive::Kind::Text))
                if (p.y1 >= 400) texts.push_back(p);
            for (std::size_t i = 0; i < texts.size(); ++i)
                for (std::size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(c.BoxOf(texts[i]).Overlaps(c.BoxOf(texts[j])))
                        << "\"" << texts[i].text << "\" over \"" << texts[j].text << "\"";
            if (name == "frame view") {
                int moments = 0;  // the reaction moments at both feet, moved but written
                for (const auto& p : texts) moments += p.text.find("m.t") != std::string::npos;
                EXPECT_EQ(moments, 2);
            }
            // The labels: every text inside the box's height but the tables and the legend.
            const double pixels = 15;  // twips per pixel at 96 dpi
            for (const auto& p : texts) {
                if ((p.x1 >= right - 2100 && p.y1 < 4000) || p.y1 >= 4500) continue;
                const auto box = c.BoxOf(p);
                EXPECT_GE(box.left * pixels, name == "frame view" ? 0 : 100) << p.text;
                EXPECT_LE(box.right * pixels, right) << p.text;
            }
        }
}

}  // namespace
