// The editor's logic on its state structs: grid, snap, numbering and orientation, undo and
// redo, the band tools, the palette, moving joints and the conversion into the model.
#include "editor/drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "analysis/analysis.h"
#include "core/textfile.h"
#include "editor/editor_view.h"
#include "platform/recording_canvas.h"
#include "support/scratch.h"

namespace fs = std::filesystem;

namespace {

using editor::Point;

// An editor with the default grid (20 m, spacing 1 m) drawn, and an empty model.
struct Drawing {
    std::unique_ptr<editor::EditorState> ed = std::make_unique<editor::EditorState>();
    std::unique_ptr<model::FrameModel> m = std::make_unique<model::FrameModel>();
    model::EditorGrid grid;

    Drawing() {
        model::ResetModel(*m);
        EXPECT_EQ(editor::TakeGridBoxes(*ed, grid), "");
        editor::ComputeGridNodes(*ed, grid);
        ed->EdModeDrawMember = 1;
    }
    // Two drawing clicks and the mouse-up after each.
    void Member(Point a, Point b) {
        std::string message;
        editor::DrawingClick(*ed, *m, a, message);
        MouseUp();
        editor::DrawingClick(*ed, *m, b, message);
        MouseUp();
        EXPECT_EQ(message, "");
    }
    void MouseUp() {
        std::string message;
        EXPECT_TRUE(editor::NumberJoints(*ed, *m, message)) << message;
    }
    // A band from (x1, y1) to (x2, y2) with the tools in force, as the mouse-up applies it.
    void Band(double x1, double y1, double x2, double y2) {
        editor::BandStart(*ed, x1, y1);
        editor::BandUpdate(*ed, x2, y2);
        const auto band = editor::WorldBand(*ed);
        if (ed->EdModeLoads && ed->EdSubModeMemberLoads) editor::ApplyMemberLoads(*ed, *m, band);
        MouseUp();
        if (ed->EdModeLoads && ed->EdSubModeJointLoads) editor::ApplyJointLoads(*ed, *m, band);
        if (ed->EdModeSupports) editor::ApplySupports(*ed, *m, band);
        if (ed->EdModeHinges) editor::ApplyHinges(*ed, *m, band);
    }
    int JointAt(double x, double y) const {
        for (int j = 1; j <= m->NJoints; ++j)
            if (m->JointX[j] == x && m->JointY[j] == y) return j;
        return 0;
    }
};

// Joint numbers follow the order of drawing, the ends of every member are oriented from its
// lower, then from its left end, whatever the direction in which it was drawn.
TEST(Numbering, PortalDrawnInDifferentOrdersAndDirections) {
    struct Case {
        const char* name;
        Point ends[3][2];
        Point joints[4];
        int j1j2[3][2];
    } cases[] = {
        {"up, right, down", {{{0, 0}, {0, 4}}, {{0, 4}, {6, 4}}, {{6, 4}, {6, 0}}},
         {{0, 0}, {0, 4}, {6, 4}, {6, 0}}, {{1, 2}, {2, 3}, {4, 3}}},
        {"down, left, up", {{{0, 4}, {0, 0}}, {{6, 4}, {0, 4}}, {{6, 0}, {6, 4}}},
         {{0, 4}, {0, 0}, {6, 4}, {6, 0}}, {{2, 1}, {1, 3}, {4, 3}}},
        {"beam first", {{{6, 4}, {0, 4}}, {{6, 0}, {6, 4}}, {{0, 4}, {0, 0}}},
         {{6, 4}, {0, 4}, {6, 0}, {0, 0}}, {{2, 1}, {3, 1}, {4, 2}}},
    };
    for (const auto& c : cases) {
        Drawing d;
        for (const auto& e : c.ends) d.Member(e[0], e[1]);
        ASSERT_EQ(d.m->NJoints, 4) << c.name;
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(d.m->JointX[j], c.joints[j - 1].x) << c.name << " joint " << j;
            EXPECT_EQ(d.m->JointY[j], c.joints[j - 1].y) << c.name << " joint " << j;
        }
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(d.m->MemberJ1[i], c.j1j2[i - 1][0]) << c.name << " member " << i;
            EXPECT_EQ(d.m->MemberJ2[i], c.j1j2[i - 1][1]) << c.name << " member " << i;
            EXPECT_EQ(d.m->MemberEnds[i], 11) << c.name;
        }
        // The angle points from J1 to J2: up for the columns, along +x for the beam.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(d.m->MemberAngle[i], d.m->MemberDX[i] == 0 ? core::Pi / 2 : 0) << c.name << " member " << i;
        EXPECT_DOUBLE_EQ(d.ed->MaxMemberLength, 6);
    }
}

// Ends that differ by any amount are different joints; the first member's ends are never
// searched; a mouse-up with no member leaves no joints.
TEST(Numbering, ExactEqualityAndEmptyDrawing) {
    Drawing d;
    d.MouseUp();
    EXPECT_EQ(d.m->NJoints, 0);
    EXPECT_EQ(editor::EditorViewScale(*d.m), 0.0);
    d.Member({0, 0}, {4, 0});
    d.Member({4 + 1e-12, 0}, {4, 3});
    EXPECT_EQ(d.m->NJoints, 4);  // (4+1e-12, 0) is a joint of its own
    EXPECT_EQ(d.m->MemberJ1[2], 4);
    EXPECT_EQ(d.m->MemberJ2[2], 3);
    EXPECT_NEAR(editor::EditorViewScale(*d.m), 4.0 / 4000, 1e-15);
}

// A frame read from a file whose joints are numbered otherwise and whose members run from
// right to left: the first renumbering carries supports and joint forces over by their
// points and exchanges the codes 10 and 1 of a member whose ends it exchanges.
TEST(Numbering, RenumberingKeepsSupportsLoadsAndEndCodes) {
    Drawing d;
    auto& m = *d.m;
    const double xy[][2] = {{0, 0}, {6, 0}, {0, 0}, {0, 4}, {6, 4}};
    m.NJoints = 4;
    for (int j = 1; j <= 4; ++j) m.JointX[j] = m.EdJointX[j] = xy[j][0], m.JointY[j] = m.EdJointY[j] = xy[j][1];
    const int ends[][2] = {{2, 3}, {4, 3}, {1, 4}};  // (0,0)-(0,4), (6,4)-(0,4), (6,0)-(6,4)
    m.NMembers = 3;
    for (int i = 1; i <= 3; ++i) {
        m.MemberJ1[i] = ends[i - 1][0], m.MemberJ2[i] = ends[i - 1][1], m.MemberEnds[i] = 11;
        auto& e = *d.ed;
        e.EdX1[i] = m.EdJointX[ends[i - 1][0]], e.EdY1[i] = m.EdJointY[ends[i - 1][0]];
        e.EdX2[i] = m.EdJointX[ends[i - 1][1]], e.EdY2[i] = m.EdJointY[ends[i - 1][1]];
    }
    m.MemberEnds[2] = 10;  // hinged at J2: the beam's left end
    m.UorT[2][1] = 1;      // full at J2: the left end
    m.Wy[2][1] = -2;
    m.NSupports = 2;
    m.SupportJoint[1] = 1, m.SupportRestraint[1] = 110;  // (6, 0)
    m.SupportJoint[2] = 2, m.SupportRestraint[2] = 111;  // (0, 0)
    m.JointLoad[model::Dof(3, 1)][1] = 1.5;             // (0, 4)
    m.JointLoad[model::Dof(1, 2)][1] = -4;              // (6, 0)
    d.ed->EdNMembers = d.ed->EdNMembersDrawn = 3;
    d.ed->EdNJoints = 4;
    m.ModelFromFile = 1;

    d.MouseUp();
    ASSERT_EQ(d.JointAt(0, 0), 1);
    ASSERT_EQ(d.JointAt(0, 4), 2);
    ASSERT_EQ(d.JointAt(6, 4), 3);
    ASSERT_EQ(d.JointAt(6, 0), 4);
    EXPECT_EQ(m.MemberJ1[2], 2);
    EXPECT_EQ(m.MemberJ2[2], 3);
    EXPECT_EQ(m.MemberEnds[2], 1);  // still hinged at the left end, now J1
    EXPECT_EQ(m.UorT[2][1], 10);    // still full at the left end
    ASSERT_EQ(m.NSupports, 2);
    EXPECT_EQ(m.SupportJoint[1], 4);
    EXPECT_EQ(m.SupportRestraint[1], 110);
    EXPECT_EQ(m.SupportJoint[2], 1);
    EXPECT_EQ(m.SupportRestraint[2], 111);
    EXPECT_EQ(m.JointLoad[model::Dof(2, 1)][1], 1.5);
    EXPECT_EQ(m.JointLoad[model::Dof(4, 2)][1], -4);
    EXPECT_EQ(m.JointLoad[model::Dof(1, 2)][1], 0);
    EXPECT_EQ(m.JointLoad[model::Dof(3, 1)][1], 0);
    // A second numbering changes nothing more.
    d.MouseUp();
    EXPECT_EQ(m.MemberEnds[2], 1);
    EXPECT_EQ(m.SupportJoint[1], 4);
}

// Snap: a joint within a fifth of the spacing (strict), the highest-numbered one on a tie;
// else the nearest grid node, midway the lower one; outside the grid the origin.
TEST(Snap, JointGridNodeAndOutside) {
    Drawing d;
    auto& m = *d.m;
    m.NJoints = 3;
    m.JointX[1] = 2.5, m.JointY[1] = 2;
    m.JointX[2] = 7, m.JointY[2] = 1;
    m.JointX[3] = 7.3, m.JointY[3] = 1;
    struct Case {
        double x, y, panX, panY;
        Point expected;
    } cases[] = {
        {2.65, 2.1, 0, 0, {2.5, 2}},   // within 0.2 m of joint 1
        {2.75, 2.1, 0, 0, {3, 2}},     // misses it: grid node
        {2.7, 2.0, 0, 0, {3, 2}},      // exactly 0.2 m off: not strict, so the grid
        {7.15, 1.1, 0, 0, {7.3, 1}},   // within reach of joints 2 and 3: the higher one
        {3.5, 4.5, 0, 0, {3, 4}},      // midway: the lower column and row
        {3.0, 5.0, 0, 0, {3, 5}},      // on a grid line
        {5.51, 5.49, 0, 0, {6, 5}},
        {-4.0, 24.0, 0, 0, {-4, 24}},  // the first column and the last row
        {-4.01, 3, 0, 0, {0, 0}},      // left of the grid
        {3, 25, 0, 0, {0, 0}},         // above it
        {-28, 1.2, -30, 0, {2, 1}},    // panned: canvas -28 is world 2
        {-25, -25, -30, -30, {5, 5}},
    };
    for (const auto& c : cases) {
        d.ed->EdPanX = c.panX;
        d.ed->EdPanY = c.panY;
        const Point p = editor::SnapPoint(*d.ed, m, d.grid, c.x, c.y);
        EXPECT_EQ(p.x, c.expected.x) << c.x << ", " << c.y;
        EXPECT_EQ(p.y, c.expected.y) << c.x << ", " << c.y;
    }
}

// Grid boxes: the default grid has 29 columns from -4 to 24; values that are no numbers,
// 0 or less, or too many nodes are refused and the grid stays.
TEST(Grid, DefaultNodesAndRefusedBoxes) {
    Drawing d;
    ASSERT_EQ(d.ed->GridColumnX.size(), 29u);
    EXPECT_EQ(d.ed->GridColumnX.front(), -4);
    EXPECT_EQ(d.ed->GridColumnX.back(), 24);
    EXPECT_EQ(d.grid.GridExtent, 20);
    d.ed->XGmax = "100";
    EXPECT_EQ(editor::TakeGridBoxes(*d.ed, d.grid), "");
    EXPECT_EQ(d.grid.GridExtent, 100);
    struct Bad {
        const char *xg, *yg, *xs, *ys;
    } bad[] = {{"x", "20", "1", "1"}, {"20", "-1", "1", "1"}, {"20", "20", "0", "1"},
               {"20", "20", "1", ""}, {"500", "20", "1", "1"}, {"20", "20", "1", "0.01"}};
    for (const auto& b : bad) {
        auto before = d.grid;
        d.ed->XGmax = b.xg, d.ed->YGmax = b.yg, d.ed->Xspas = b.xs, d.ed->Yspas = b.ys;
        EXPECT_NE(editor::TakeGridBoxes(*d.ed, d.grid), "") << b.xg << " " << b.yg << " " << b.xs << " " << b.ys;
        EXPECT_EQ(d.grid.GridMaxX, before.GridMaxX);
        EXPECT_EQ(d.grid.GridSpacingY, before.GridSpacingY);
        EXPECT_EQ(d.grid.GridExtent, before.GridExtent);
    }
    // Zoom keeps the extent within 5..100.
    model::EditorGrid g;
    g.GridExtent = 20;
    for (double e : {15.0, 10.0, 5.0, 5.0}) {
        editor::ZoomIn(g);
        EXPECT_EQ(g.GridExtent, e);
    }
    g.GridExtent = 100;
    editor::ZoomOut(g);
    EXPECT_EQ(g.GridExtent, 100);
}

// Two clicks make a member; a second click on the first end adds none; the 502nd member
// and a 502nd joint are refused with a message and nothing is written past the tables.
TEST(DrawingClick, MembersAndCapacities) {
    Drawing d;
    std::string message;
    EXPECT_EQ(editor::DrawingClick(*d.ed, *d.m, {1, 1}, message), editor::ClickResult::FirstEnd);
    EXPECT_EQ(editor::DrawingClick(*d.ed, *d.m, {1, 1}, message), editor::ClickResult::NoMember);
    EXPECT_EQ(d.ed->EdNMembers, 0);
    EXPECT_EQ(d.ed->EdClickPhase, -1);
    // A vertical member drawn downwards.
    d.Member({2, 5}, {2, 1});
    EXPECT_EQ(d.m->MemberJ1[1], 2);  // its lower end
    EXPECT_NEAR(d.m->MemberAngle[1], core::Pi / 2, 1e-12);

    // 501 members between 502 ... joints: a chain of 250 members gives 251 joints, then
    // unconnected members add two joints each.
    Drawing big;
    for (int i = 0; i < 249; ++i) {
        editor::DrawingClick(*big.ed, *big.m, {double(i), 0}, message);
        editor::DrawingClick(*big.ed, *big.m, {double(i + 1), 0}, message);
    }
    for (int i = 0; i < 125; ++i) {
        editor::DrawingClick(*big.ed, *big.m, {double(i), 1}, message);
        editor::DrawingClick(*big.ed, *big.m, {double(i), 2}, message);
    }
    big.MouseUp();
    EXPECT_EQ(big.m->NJoints, 250 + 250);
    EXPECT_EQ(message, "");
    editor::DrawingClick(*big.ed, *big.m, {200, 1}, message);
    EXPECT_EQ(editor::DrawingClick(*big.ed, *big.m, {200, 2}, message), editor::ClickResult::Refused);
    EXPECT_NE(message.find("501 joints"), std::string::npos);
    EXPECT_EQ(big.ed->EdNMembers, 374);
    // A member to an existing joint still fits.
    message.clear();
    editor::DrawingClick(*big.ed, *big.m, {0, 0}, message);
    EXPECT_EQ(editor::DrawingClick(*big.ed, *big.m, {300, 0}, message), editor::ClickResult::MemberAdded);
    big.MouseUp();
    EXPECT_EQ(big.m->NJoints, 501);

    Drawing full;
    full.ed->EdNMembers = core::MaxMembers;
    editor::DrawingClick(*full.ed, *full.m, {0, 0}, message);
    EXPECT_EQ(editor::DrawingClick(*full.ed, *full.m, {1, 0}, message), editor::ClickResult::Refused);
    EXPECT_NE(message.find("501 members"), std::string::npos);
    EXPECT_EQ(full.ed->EdNMembers, core::MaxMembers);
}

// Undo and Redo step the member count; NJoints follows the highest joint of the active
// members; supports and loads stay on their joints and members; the tool in force stays
// (once Undo chose the drawing tool); a mouse-up closes the redo window and drops what
// stood only at undone joints.
TEST(UndoRedo, SequencesWithSupportsAndLoads) {
    Drawing d;
    d.Member({0, 0}, {0, 4});
    d.Member({0, 4}, {6, 4});
    d.Member({6, 4}, {6, 0});
    d.ed->EdModeDrawMember = 0;
    d.ed->EdModeSupports = 1;
    d.ed->EdSupportCode = 111;
    d.Band(-1, -1, 7, 1);  // joints 1 (0,0) and 4 (6,0)
    ASSERT_EQ(d.m->NSupports, 2);
    d.ed->EdModeSupports = 0;
    editor::SelectTool(*d.ed, editor::Tool::JointLoadsOk, 0, -5, 0);
    d.Band(5, 3, 7, 5);  // joint 3 (6,4)
    EXPECT_EQ(d.m->JointLoad[model::Dof(3, 2)][1], -5);

    editor::Undo(*d.ed, *d.m);
    editor::Undo(*d.ed, *d.m);
    EXPECT_EQ(d.ed->EdModeDrawMember, 0);
    EXPECT_EQ(d.ed->EdModeLoads, 1);
    EXPECT_EQ(d.ed->EdSubModeJointLoads, 1);
    EXPECT_EQ(d.ed->EdNMembers, 1);
    EXPECT_EQ(d.m->NJoints, 2);
    EXPECT_EQ(d.m->NSupports, 2);  // nothing renumbered yet
    editor::Redo(*d.ed, *d.m);
    EXPECT_EQ(d.ed->EdNMembers, 2);
    EXPECT_EQ(d.m->NJoints, 3);
    editor::Redo(*d.ed, *d.m);
    editor::Redo(*d.ed, *d.m);
    EXPECT_EQ(d.ed->EdNMembers, 3);  // the redo limit
    EXPECT_EQ(d.m->NJoints, 4);
    EXPECT_EQ(d.m->SupportJoint[2], 4);
    EXPECT_EQ(d.m->JointLoad[model::Dof(3, 2)][1], -5);

    editor::Undo(*d.ed, *d.m);
    d.MouseUp();  // the click that closes the redo window
    editor::Redo(*d.ed, *d.m);
    EXPECT_EQ(d.ed->EdNMembers, 2);
    EXPECT_EQ(d.m->NJoints, 3);
    ASSERT_EQ(d.m->NSupports, 1);  // the support at (6, 0) had no joint left
    EXPECT_EQ(d.m->SupportJoint[1], 1);
    EXPECT_EQ(d.m->JointLoad[model::Dof(3, 2)][1], -5);  // (6, 4) is still joint 3
    EXPECT_EQ(d.m->JointLoad[model::Dof(4, 2)][1], 0);
    // Undo with nothing left changes no count.
    editor::Undo(*d.ed, *d.m);
    editor::Undo(*d.ed, *d.m);
    editor::Undo(*d.ed, *d.m);
    EXPECT_EQ(d.ed->EdNMembers, 0);
    EXPECT_EQ(d.m->NJoints, 0);
}

// Each band tool applies to what lies strictly inside the band.
TEST(Band, ToolsApplyStrictlyInside) {
    Drawing d;
    d.Member({0, 0}, {0, 4});
    d.Member({0, 4}, {6, 4});
    d.Member({6, 4}, {6, 0});
    auto& m = *d.m;
    auto& ed = *d.ed;
    ed.EdModeDrawMember = 0;

    // Member loads: the beam only (the columns have an end outside).
    editor::PaletteClick(ed, 0, -2);
    d.Band(-1, 3, 7, 5);
    EXPECT_EQ(m.Wy[2][1], -2);
    EXPECT_EQ(m.UorT[2][1], 11);
    EXPECT_EQ(m.Wy[1][1], 0);
    editor::PaletteClick(ed, 4, 1.5);  // triangle along X, full at J1
    d.Band(-1, 3, 7, 5);
    EXPECT_EQ(m.Wy[2][1], -2);
    EXPECT_EQ(m.Wx[2][1], 1.5);
    EXPECT_EQ(m.UorT[2][1], 10);
    editor::PaletteClick(ed, 6, -5);
    d.Band(-1, 3, 7, 5);
    EXPECT_EQ(m.Py[2][1], -5);
    editor::PaletteClick(ed, 7, -2);  // "None"
    d.Band(-1, 3, 7, 5);
    EXPECT_EQ(m.Wy[2][1], 0);
    EXPECT_EQ(m.Wx[2][1], 0);
    EXPECT_EQ(m.Py[2][1], 0);
    EXPECT_EQ(m.UorT[2][1], 10);
    // A band whose edge passes through an end selects nothing.
    editor::PaletteClick(ed, 0, -3);
    d.Band(0, 3, 7, 5);
    EXPECT_EQ(m.Wy[2][1], 0);

    // Joint loads: a zero component keeps the joint's value; three zeros clear it.
    m.JointLoad[model::Dof(2, 1)][1] = 2, m.JointLoad[model::Dof(2, 2)][1] = 3, m.JointLoad[model::Dof(2, 3)][1] = 1;
    editor::SelectTool(ed, editor::Tool::JointLoadsOk, 0, -5, 0);
    d.Band(-1, 3, 1, 5);
    EXPECT_EQ(m.JointLoad[model::Dof(2, 1)][1], 2);
    EXPECT_EQ(m.JointLoad[model::Dof(2, 2)][1], -5);
    EXPECT_EQ(m.JointLoad[model::Dof(2, 3)][1], 1);
    editor::SelectTool(ed, editor::Tool::JointLoadsOk, 0, 0, 0);
    d.Band(-1, 3, 1, 5);
    EXPECT_EQ(m.JointLoad[model::Dof(2, 1)][1], 0);
    EXPECT_EQ(m.JointLoad[model::Dof(2, 2)][1], 0);

    // Supports: update in place, append in joint order, the first entry of a joint wins,
    // code 0 removes.
    m.NSupports = 3;
    m.SupportJoint[1] = 4, m.SupportRestraint[1] = 111;
    m.SupportJoint[2] = 3, m.SupportRestraint[2] = 10;
    m.SupportJoint[3] = 4, m.SupportRestraint[3] = 100;  // a duplicate, as a file may hold
    editor::PaletteClick(ed, 9, 0);                      // hinged
    d.Band(-1, -1, 7, 1);                                // joints 1 and 4
    ASSERT_EQ(m.NSupports, 3);
    EXPECT_EQ(m.SupportJoint[1], 4);
    EXPECT_EQ(m.SupportRestraint[1], 110);
    EXPECT_EQ(m.SupportJoint[2], 3);
    EXPECT_EQ(m.SupportJoint[3], 1);
    EXPECT_EQ(m.SupportRestraint[3], 110);
    editor::PaletteClick(ed, 12, 0);  // none
    d.Band(-1, -1, 7, 1);
    ASSERT_EQ(m.NSupports, 1);
    EXPECT_EQ(m.SupportJoint[1], 3);
    d.Band(3, 3, 3, 3);  // no area: selects nothing
    EXPECT_EQ(m.NSupports, 1);

    // Hinges: the code refers to the oriented ends.
    editor::PaletteClick(ed, 16, 0);  // "Start"
    d.Band(-1, -1, 1, 5);
    EXPECT_EQ(m.MemberEnds[1], 1);
    EXPECT_EQ(m.MemberEnds[2], 11);
}

// The palette: the picked values, the shape and the codes, one symbol chosen.
TEST(Palette, PicksAndTools) {
    editor::EditorState ed;
    editor::PaletteClick(ed, 0, -2);
    EXPECT_EQ(ed.EdPickWy, -2);
    EXPECT_EQ(ed.EdPickWyValue, -2);
    EXPECT_EQ(ed.EdPickWx, 0);
    EXPECT_EQ(ed.EdPickPy, 0);
    EXPECT_EQ(ed.EdLoadShape, 11);
    EXPECT_EQ(ed.EdModeLoads, 1);
    EXPECT_EQ(ed.EdSubModeMemberLoads, 1);
    editor::PaletteClick(ed, 10, 0);
    EXPECT_EQ(ed.EdLoadShape, 0);
    EXPECT_EQ(ed.EdPickWy, -2);  // kept
    EXPECT_EQ(ed.EdSupportCode, 10);
    EXPECT_EQ(ed.EdModeSupports, 1);
    EXPECT_EQ(ed.EdModeLoads, 0);
    EXPECT_EQ(ed.ChosenSymbol, 10);
    editor::PaletteClick(ed, 15, 0);
    EXPECT_EQ(ed.EdHingeEndCode, 10);
    EXPECT_EQ(ed.EdModeHinges, 1);
    EXPECT_EQ(ed.EdModeSupports, 0);
    ed.DragPan = true;
    editor::SelectTool(ed, editor::Tool::JointLoads);
    EXPECT_FALSE(ed.DragPan);
    EXPECT_EQ(ed.EdModeLoads, 1);
    EXPECT_EQ(ed.EdSubModeJointLoads, 0);
    EXPECT_EQ(ed.EdModeHinges, 0);
    ed.EdLoadFactor1 = 2;
    editor::PaletteClick(ed, 6, -5);
    EXPECT_EQ(ed.EdPickPy, -10);
    EXPECT_EQ(ed.EdPickPyValue, -5);
}

// "Change x, y" moves every drawn end at the joint's old point, whichever way its member
// was drawn, and refuses an end onto the other end.
TEST(ChangeXY, MovesSharedEndsAndRefusesZeroLength) {
    Drawing d;
    d.Member({0, 0}, {0, 4});
    d.Member({6, 4}, {0, 4});  // drawn towards the shared joint
    d.Member({0, 4}, {-3, 7});
    std::string message;
    const int top = d.JointAt(0, 4);
    ASSERT_EQ(d.m->MemberJ2[1], top);
    EXPECT_FALSE(editor::ChangeMemberJoints(*d.ed, *d.m, 1, 0, 0, 0, 0, message));
    EXPECT_NE(message.find("one point"), std::string::npos);
    EXPECT_FALSE(editor::ChangeMemberJoints(*d.ed, *d.m, 9, 0, 0, 1, 1, message));
    EXPECT_TRUE(editor::ChangeMemberJoints(*d.ed, *d.m, 1, 0, 0, 0, 5, message));
    EXPECT_EQ(d.ed->EdY2[1], 5);
    EXPECT_EQ(d.ed->EdX2[2], 0);
    EXPECT_EQ(d.ed->EdY2[2], 5);  // the second end of member 2
    EXPECT_EQ(d.ed->EdY1[3], 5);  // the first end of member 3
    EXPECT_EQ(d.m->JointY[top], 5);
    d.MouseUp();
    EXPECT_EQ(d.m->NJoints, 4);
    EXPECT_NEAR(d.m->MemberLength[2], std::sqrt(36.0 + 1.0), 1e-12);
    EXPECT_DOUBLE_EQ(editor::RoundedLength(0, 0, 1, 1), 1.4142);
}

// Default sections: 60/40 cm of width and 100/12 cm of depth per metre of span, at least
// the minimums, to 5 n with n nearest to (size + 2)/5, halves to even.
TEST(Conversion, DefaultSections) {
    struct Case {
        double length, bmin, tmin, b, t;
    } cases[] = {
        {3, 25, 40, 25, 40}, {6, 25, 40, 25, 50}, {5.1, 25, 40, 25, 45}, {20, 25, 40, 30, 170},
        {1, 30.5, 40, 30, 40}, {1, 35.5, 40, 40, 40},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor::DefaultSection(c.length, 60.0 / 40.0, c.bmin), c.b) << c.length;
        EXPECT_EQ(editor::DefaultSection(c.length, 100.0 / 12.0, c.tmin), c.t) << c.length;
    }
    Drawing d;
    d.Member({0, 0}, {0, 3});
    d.Member({0, 3}, {20, 3});
    std::string message;
    ASSERT_TRUE(editor::ConvertDrawing(*d.ed, *d.m, {}, message)) << message;
    EXPECT_EQ(d.m->MemberB[1], 25);
    EXPECT_EQ(d.m->MemberT[1], 40);
    EXPECT_DOUBLE_EQ(d.m->MemberA[1], 0.1);
    EXPECT_DOUBLE_EQ(d.m->MemberI[1], 40.0 * 40 * 40 * 25 / 1.2e9);
    EXPECT_DOUBLE_EQ(d.m->MemberOwnWeight[1], 0.25);
    EXPECT_EQ(d.m->MemberB[2], 30);
    EXPECT_EQ(d.m->MemberT[2], 170);
    EXPECT_DOUBLE_EQ(d.m->MemberOwnWeight[2], 1.275);
    EXPECT_EQ(d.m->EModulus, 200);
}

// The conversion refuses an empty drawing and a member of zero length, naming it, and then
// changes nothing; supports of joints taken away by Undo are left out.
TEST(Conversion, RefusalsAndUndoneJoints) {
    std::string message;
    {
        Drawing d;
        EXPECT_FALSE(editor::ConvertDrawing(*d.ed, *d.m, {}, message));
        EXPECT_EQ(message, "Draw the frame or open a file.");
    }
    {
        // A file frame with a member whose two joints coincide.
        Drawing d;
        auto& m = *d.m;
        m.NJoints = 3;
        m.EdJointX[2] = m.JointX[2] = 4;
        m.EdJointX[3] = m.JointX[3] = 4;
        m.NMembers = 2;
        m.MemberJ1[1] = 1, m.MemberJ2[1] = 2, m.MemberJ1[2] = 2, m.MemberJ2[2] = 3;
        m.ModelFromFile = 1;
        d.ed->EdNMembers = 2;
        EXPECT_FALSE(editor::ConvertDrawing(*d.ed, m, {}, message));
        EXPECT_NE(message.find("Member 2 has zero length"), std::string::npos);
        EXPECT_EQ(m.ModelFromFile, 1);
        EXPECT_EQ(m.MemberB[1], 0);
        // Undo takes the member away; its joint 3 and the support there are left out.
        m.NSupports = 2;
        m.SupportJoint[1] = 1, m.SupportRestraint[1] = 111;
        m.SupportJoint[2] = 3, m.SupportRestraint[2] = 110;
        d.ed->EdNMembersDrawn = 2;
        editor::Undo(*d.ed, m);
        ASSERT_TRUE(editor::ConvertDrawing(*d.ed, m, {}, message)) << message;
        EXPECT_EQ(m.NMembers, 1);
        EXPECT_EQ(m.NJoints, 2);
        EXPECT_EQ(m.NSupports, 1);
        EXPECT_EQ(m.ModelFromFile, 0);
    }
}

// A portal drawn, loaded by bands and converted gives the results of the same frame read
// from a project file with the same sections and loads.
TEST(Conversion, DrawnFrameRunsLikeTheFileFrame) {
    const testsupport::ScratchDir dir;
    fs::create_directories(dir / "drawn");
    fs::create_directories(dir / "file");

    Drawing d;
    d.Member({0, 4}, {0, 0});  // drawn in another order and direction than the file
    d.Member({6, 4}, {0, 4});
    d.Member({6, 0}, {6, 4});
    auto& ed = *d.ed;
    editor::PaletteClick(ed, 8, 0);
    d.Band(-1, -1, 1, 1);
    editor::PaletteClick(ed, 9, 0);
    d.Band(5, -1, 7, 1);
    editor::PaletteClick(ed, 1, -2);  // triangle, full at J1 (the left end)
    d.Band(-1, 3, 7, 5);
    editor::PaletteClick(ed, 6, -3);
    d.Band(-1, 3, 7, 5);
    editor::SelectTool(ed, editor::Tool::JointLoadsOk, 1.5, 0, 0);
    d.Band(-1, 3, 1, 5);
    editor::PaletteClick(ed, 15, 0);  // hinge at J2 (the right end) of the beam
    d.Band(-1, 3, 7, 5);
    std::string message;
    ASSERT_TRUE(editor::ConvertDrawing(ed, *d.m, {}, message)) << message;

    std::string content, error;
    ASSERT_TRUE(core::ReadTextFile(std::string(OSTRAVELIN_FIXTURES) + "/editor_portal.Vor", content, error));
    auto current = std::make_unique<model::FrameModel>();
    model::ResetModel(*current);
    model::ProjectFileContents file;
    ASSERT_TRUE(model::ReadProjectFile(content, *current, file, error)) << error;
    model::DeriveOpenedModel(*file.Model);

    core::MessageRecorder sink;
    auto drawn = std::make_unique<analysis::AnalysisResults>();
    auto read = std::make_unique<analysis::AnalysisResults>();
    const core::Date date;
    ASSERT_EQ(analysis::RunAnalysis(*d.m, *drawn, 200, date, sink, (dir / "drawn").string()),
              analysis::RunOutcome::Completed);
    ASSERT_EQ(analysis::RunAnalysis(*file.Model, *read, 200, date, sink, (dir / "file").string()),
              analysis::RunOutcome::Completed);
    EXPECT_TRUE(sink.messages.empty());
    auto jointOf = [](const model::FrameModel& m, double x, double y) {
        for (int j = 1; j <= m.NJoints; ++j)
            if (m.JointX[j] == x && m.JointY[j] == y) return j;
        return 0;
    };
    const double points[][2] = {{0, 0}, {0, 4}, {6, 4}, {6, 0}};
    for (const auto& p : points) {
        const int a = jointOf(*d.m, p[0], p[1]), b = jointOf(*file.Model, p[0], p[1]);
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_NEAR(drawn->Disp(model::Dof(a, k), 1), read->Disp(model::Dof(b, k), 1), 1e-12)
                << p[0] << "," << p[1] << " dof " << k;
            EXPECT_NEAR(drawn->Reaction(a, k, 1), read->Reaction(b, k, 1), 1e-9) << p[0] << "," << p[1];
        }
    }
    // The horizontal reactions balance the joint force.
    EXPECT_NEAR(drawn->Reaction(jointOf(*d.m, 0, 0), 1, 1) + drawn->Reaction(jointOf(*d.m, 6, 0), 1, 1), -1.5, 1e-9);
}

// Grid nodes lie on whole multiples of the spacing over -0.2 max .. 1.2 max, so the origin
// is a node and a foot can be put at y = 0 whatever the maximum (once the nodes started at
// -0.2 max: with max 6 they lay at -1.2, -0.2, 0.8, ...).
TEST(Grid, OriginIsANodeWhateverTheMaximum) {
    struct Case {
        double max, spacing;
        int first, last;  // multiples k of the spacing: nodes k * spacing
    } cases[] = {
        {6, 1, -1, 7},     {20, 1, -4, 24},   {4, 0.3, -2, 16}, {7, 0.5, -2, 16},
        {13, 2.5, -1, 6},  {0.7, 0.1, -1, 8}, {10, 3, 0, 4},
    };
    for (const auto& c : cases) {
        auto ed = std::make_unique<editor::EditorState>();
        model::EditorGrid g;
        g.GridMaxX = g.GridMaxY = c.max;
        g.GridSpacingX = g.GridSpacingY = c.spacing;
        editor::ComputeGridNodes(*ed, g);
        ASSERT_EQ(ed->GridRowY.size(), static_cast<std::size_t>(c.last - c.first + 1)) << c.max << " " << c.spacing;
        for (int k = c.first; k <= c.last; ++k) EXPECT_EQ(ed->GridRowY[k - c.first], k * c.spacing) << c.max;
        EXPECT_EQ(ed->GridColumnX, ed->GridRowY);
        EXPECT_GE(ed->GridRowY.front(), -0.2 * c.max - 1e-12);
        EXPECT_LE(ed->GridRowY.back(), 1.2 * c.max + 1e-12);
        // A click near the origin snaps to it exactly.
        auto m = std::make_unique<model::FrameModel>();
        const Point p = editor::SnapPoint(*ed, *m, g, 0.3 * c.spacing, -0.3 * c.spacing);
        EXPECT_EQ(p.x, 0) << c.max;
        EXPECT_EQ(p.y, 0) << c.max;
    }
}

// A frame read from a file: 4 m columns of 30 x 60 and a 6 m beam of 35 x 70 cm.
struct OpenedPortal : Drawing {
    OpenedPortal() {
        auto& f = *m;
        f.NJoints = 4;
        const double xy[][2] = {{0, 0}, {0, 4}, {6, 4}, {6, 0}};
        for (int j = 1; j <= 4; ++j) {
            f.JointX[j] = f.EdJointX[j] = xy[j - 1][0];
            f.JointY[j] = f.EdJointY[j] = xy[j - 1][1];
        }
        f.NMembers = 3;
        const double members[][4] = {{1, 2, 30, 60}, {2, 3, 35, 70}, {4, 3, 30, 60}};
        for (int i = 1; i <= 3; ++i) {
            f.MemberJ1[i] = members[i - 1][0], f.MemberJ2[i] = members[i - 1][1];
            f.MemberB[i] = members[i - 1][2], f.MemberT[i] = members[i - 1][3];
            f.MemberEnds[i] = 11;
        }
        f.ModelFromFile = 1;
        editor::TakeOpenedFrame(*ed, f);
    }
};

// The OK keeps the b and t the file gave for every member the editor has neither drawn anew
// nor moved (once every section was replaced by the span's default, so a designed frame
// came back as 25 x 40); a member drawn or moved gets the default of its span.
TEST(Conversion, FileSectionsStayUnlessTheMemberIsDrawnOrMoved) {
    struct Case {
        const char* name;
        void (*edit)(OpenedPortal&);
        bool kept[3];
    } cases[] = {
        {"untouched", [](OpenedPortal&) {}, {true, true, true}},
        {"a band and a mouse-up renumbering",
         [](OpenedPortal& d) {
             editor::PaletteClick(*d.ed, 8, 0);
             d.Band(-1, -1, 7, 1);
         },
         {true, true, true}},
        {"undo and redo",
         [](OpenedPortal& d) {
             editor::Undo(*d.ed, *d.m);
             editor::Redo(*d.ed, *d.m);
         },
         {true, true, true}},
        {"last member undone and drawn again",
         [](OpenedPortal& d) {
             editor::Undo(*d.ed, *d.m);
             d.Member({6, 0}, {6, 4});
         },
         {true, true, false}},
        {"beam's right end moved: beam and right column",
         [](OpenedPortal& d) {
             std::string message;
             ASSERT_TRUE(editor::ChangeMemberJoints(*d.ed, *d.m, 2, 0, 4, 8, 4, message)) << message;
         },
         {true, false, false}},
        {"Change x, y to the same points", [](OpenedPortal& d) {
             std::string message;
             ASSERT_TRUE(editor::ChangeMemberJoints(*d.ed, *d.m, 2, 0, 4, 6, 4, message)) << message;
         },
         {true, true, true}},
    };
    for (const auto& c : cases) {
        OpenedPortal d;
        c.edit(d);
        std::string message;
        ASSERT_TRUE(editor::ConvertDrawing(*d.ed, *d.m, {}, message)) << c.name << ": " << message;
        const double fileB[] = {30, 35, 30}, fileT[] = {60, 70, 60};
        for (int i = 1; i <= 3; ++i) {
            const double length = d.m->MemberLength[i];
            const double b = c.kept[i - 1] ? fileB[i - 1] : editor::DefaultSection(length, 60.0 / 40.0, 25);
            const double t = c.kept[i - 1] ? fileT[i - 1] : editor::DefaultSection(length, 100.0 / 12.0, 40);
            EXPECT_EQ(d.m->MemberB[i], b) << c.name << ", member " << i;
            EXPECT_EQ(d.m->MemberT[i], t) << c.name << ", member " << i;
            EXPECT_DOUBLE_EQ(d.m->MemberI[i], t * t * t * b / 1.2e9) << c.name;
        }
    }
}

// Supports and joint forces at a joint that no member meets are dropped by the OK, on the
// path that keeps the file's numbering and on the path that numbers the drawing (once a
// support stayed at a joint whose only member Undo had taken away). The OK names the
// support it dropped (once it dropped it without a word, and the Run then reported a
// mechanism).
TEST(Conversion, SupportAtAJointWithoutMembersIsDroppedAndNamed) {
    for (const bool renumber : {false, true}) {
        Drawing d;
        auto& f = *d.m;
        // Members 2-3, 3-4 and 1-2; Undo takes 1-2 away, joint 1 keeps no member.
        f.NJoints = 4;
        for (int j = 1; j <= 4; ++j) f.JointX[j] = f.EdJointX[j] = 2.0 * (j - 1);
        f.NMembers = 3;
        const int ends[][2] = {{2, 3}, {3, 4}, {1, 2}};
        for (int i = 1; i <= 3; ++i) f.MemberJ1[i] = ends[i - 1][0], f.MemberJ2[i] = ends[i - 1][1];
        f.NSupports = 2;
        f.SupportJoint[1] = 1, f.SupportRestraint[1] = 111;
        f.SupportJoint[2] = 4, f.SupportRestraint[2] = 110;
        f.JointLoad[model::Dof(1, 1)][1] = 2;
        f.JointLoad[model::Dof(1, 3)][1] = -1;
        f.JointLoad[model::Dof(3, 2)][1] = -5;
        f.ModelFromFile = 1;
        editor::TakeOpenedFrame(*d.ed, f);
        editor::Undo(*d.ed, f);
        if (renumber) f.ModelFromFile = 0;
        std::string message;
        std::vector<editor::DroppedSupport> dropped;
        ASSERT_TRUE(editor::ConvertDrawing(*d.ed, f, {}, message, &dropped)) << message;
        ASSERT_EQ(f.NSupports, 1) << renumber;
        ASSERT_EQ(dropped.size(), 1u) << renumber;
        EXPECT_EQ(dropped[0].code, 111);
        EXPECT_EQ(dropped[0].x, 0);
        EXPECT_EQ(dropped[0].y, 0);
        const int right = d.JointAt(6, 0), middle = d.JointAt(4, 0);
        EXPECT_EQ(f.SupportJoint[1], right);
        EXPECT_EQ(f.SupportRestraint[1], 110);
        for (int j = 1; j <= f.NJoints; ++j)
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(f.JointLoad[model::Dof(j, k)][1], j == middle && k == 2 ? -5 : 0)
                    << renumber << " joint " << j << " " << k;
    }
}

// A conversion that keeps every support lists none.
TEST(Conversion, ListsNoDroppedSupportWhenEverySupportStays) {
    Drawing d;
    d.Member({0, 0}, {0, 4});
    d.Member({0, 4}, {6, 4});
    d.ed->EdModeDrawMember = 0;
    d.ed->EdModeSupports = 1;
    d.ed->EdSupportCode = 110;
    d.Band(-1, -1, 1, 1);  // joint 1 (0, 0)
    d.Band(-1, -1, 1, 1);  // once more: the same support, not a second one
    std::string message;
    std::vector<editor::DroppedSupport> dropped{{111, 5, 5}};  // stale
    ASSERT_TRUE(editor::ConvertDrawing(*d.ed, *d.m, {}, message, &dropped)) << message;
    EXPECT_EQ(d.m->NSupports, 1);
    EXPECT_TRUE(dropped.empty());
}

// The message names each dropped support by its kind and its point, one a line, the first
// ten of many.
TEST(Conversion, DroppedSupportsMessageNamesKindAndPoint) {
    using editor::DroppedSupport;
    std::vector<DroppedSupport> many;
    for (int k = 0; k < 12; ++k) many.push_back({111, 2.0 * k, 0});
    std::string manyText = "12 supports stand at joints that no member meets: they were left out of the frame.";
    for (int k = 0; k < 10; ++k) manyText += "\nThe fixed support at x = " + std::to_string(2 * k) + " m, y = 0 m.";
    manyText += "\n... and 2 more.";
    const struct {
        std::vector<DroppedSupport> dropped;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{{110, 4, 3}},
         "The hinged support at x = 4 m, y = 3 m stands at a joint that no member meets: it was left out of the "
         "frame."},
        {{{111, -2.5, 0}, {10, 6, 0}, {100, 6, 4.25}},
         "3 supports stand at joints that no member meets: they were left out of the frame.\nThe fixed support at "
         "x = -2.5 m, y = 0 m.\nThe roller held in Y at x = 6 m, y = 0 m.\nThe roller held in X at x = 6 m, y = "
         "4.25 m."},
        {many, manyText},
    };
    for (const auto& c : cases) EXPECT_EQ(editor::DroppedSupportsMessage(c.dropped), c.text);
}

// Joints so far apart that a span, or a section from it, is no finite number: the OK
// refuses with a message and changes nothing (once the cells read "Infinity").
TEST(Conversion, SpanThatIsNotFiniteIsRefusedAndChangesNothing) {
    const double far[][2] = {{1e300, 0}, {1e200, 1e200}, {1e154, 0}, {0, -1e300}};
    for (const auto& p : far) {
        for (const bool fromFile : {true, false}) {
            Drawing d;
            auto& f = *d.m;
            f.NJoints = 2;
            f.JointX[2] = f.EdJointX[2] = p[0];
            f.JointY[2] = f.EdJointY[2] = p[1];
            f.NMembers = 1;
            f.MemberJ1[1] = 1, f.MemberJ2[1] = 2;
            f.MemberB[1] = 25, f.MemberT[1] = 40;
            f.ModelFromFile = 1;
            editor::TakeOpenedFrame(*d.ed, f);
            d.ed->KeepSection[1] = false;
            if (!fromFile) f.ModelFromFile = 0;
            std::string message;
            EXPECT_FALSE(editor::ConvertDrawing(*d.ed, f, {}, message)) << p[0] << " " << p[1];
            EXPECT_NE(message.find("not a finite number"), std::string::npos) << message;
            EXPECT_EQ(f.MemberB[1], 25);
            EXPECT_EQ(f.MemberT[1], 40);
            EXPECT_EQ(f.ModelFromFile, fromFile ? 1 : 0);
        }
    }
}

// A first end waiting for its second is dropped when the tool changes or a band starts, so
// a later click never draws a member from a band's corner; it stays while the drawing tool
// stays in force (once it survived the change, and the next click ended a member there).
TEST(DrawingClick, PendingFirstEndGoesWithAToolChange) {
    using Step = std::function<void(editor::EditorState&, model::FrameModel&)>;
    auto tool = [](editor::Tool t) -> Step {
        return [t](editor::EditorState& ed, model::FrameModel&) { editor::SelectTool(ed, t); };
    };
    struct Case {
        const char* name;
        Step between;
        bool kept;
    } cases[] = {
        {"DrawMember again", tool(editor::Tool::DrawMember), true},
        {"Undo with nothing drawn", [](editor::EditorState& ed, model::FrameModel& m) { editor::Undo(ed, m); }, true},
        {"Supports", tool(editor::Tool::Supports), false},
        {"Load on Members", tool(editor::Tool::MemberLoads), false},
        {"Load at Joints", tool(editor::Tool::JointLoads), false},
        {"Inter. Hinge", tool(editor::Tool::Hinges), false},
        {"a symbol", [](editor::EditorState& ed, model::FrameModel&) { editor::PaletteClick(ed, 14, 0); }, false},
        {"a band", [](editor::EditorState& ed, model::FrameModel&) { editor::BandStart(ed, 9, 9); }, false},
    };
    for (const auto& c : cases) {
        Drawing d;
        std::string message;
        EXPECT_EQ(editor::DrawingClick(*d.ed, *d.m, {2, 2}, message), editor::ClickResult::FirstEnd);
        c.between(*d.ed, *d.m);
        editor::SelectTool(*d.ed, editor::Tool::DrawMember);
        const auto result = editor::DrawingClick(*d.ed, *d.m, {5, 5}, message);
        EXPECT_EQ(result, c.kept ? editor::ClickResult::MemberAdded : editor::ClickResult::FirstEnd) << c.name;
        if (c.kept) {
            EXPECT_EQ(d.ed->EdX1[1], 2) << c.name;
        }
    }
}

}  // namespace
