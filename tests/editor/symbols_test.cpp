// The editor's symbols on a recording canvas: the grid, members, member loads, joint loads,
// hinges and supports, at their places in metres.
#include <gtest/gtest.h>

#include <memory>

#include "editor/drawing.h"
#include "editor/editor_view.h"
#include "platform/recording_canvas.h"

namespace {

using platform::Primitive;

struct Scene {
    std::unique_ptr<editor::EditorState> ed = std::make_unique<editor::EditorState>();
    std::unique_ptr<model::FrameModel> m = std::make_unique<model::FrameModel>();
    platform::RecordingCanvas canvas;

    // Member 1 from joint 1 at (x1, y1) to joint 2 at (x2, y2).
    Scene(double x1, double y1, double x2, double y2) {
        model::ResetModel(*m);
        m->NJoints = 2;
        m->JointX[1] = m->EdJointX[1] = x1, m->JointY[1] = m->EdJointY[1] = y1;
        m->JointX[2] = m->EdJointX[2] = x2, m->JointY[2] = m->EdJointY[2] = y2;
        m->NMembers = 1;
        m->MemberJ1[1] = 1, m->MemberJ2[1] = 2, m->MemberEnds[1] = 11;
        model::ComputeMemberGeometry(*m, 1);
        ed->EdNMembers = 1;
        // Metres, about 67 pixels each, as the editor's scale shows them.
        canvas.SetScale(-1.2, 8, 10.8, -1);
    }
    std::vector<Primitive> Lines() const { return canvas.OfKind(Primitive::Kind::Line); }
    const Primitive* Text(const std::string& t) const {
        for (const auto& p : canvas.primitives)
            if (p.kind == Primitive::Kind::Text && p.text == t) return &p;
        return nullptr;
    }
};

void ExpectLine(const Primitive& p, double x1, double y1, double x2, double y2) {
    // Pi is 3.1415927, so a quarter turn is off by a few 1e-8.
    EXPECT_NEAR(p.x1, x1, 1e-7);
    EXPECT_NEAR(p.y1, y1, 1e-7);
    EXPECT_NEAR(p.x2, x2, 1e-7);
    EXPECT_NEAR(p.y2, y2, 1e-7);
}

// A uniform downward load: the load line 0.4 m above, end strokes and four ordinates, the
// label at the middle raised by 0.7.
TEST(MemberLoadSymbols, UniformTriangleAndArrow) {
    Scene s(0, 0, 6, 0);
    s.m->Wy[1][1] = -2;
    editor::DrawEditorMemberLoads(s.canvas, *s.ed, *s.m);
    auto l = s.Lines();
    ASSERT_EQ(l.size(), 7u);
    ExpectLine(l[0], 0, 0.4, 6, 0.4);
    ExpectLine(l[1], 0, 0, 0, 0.4);
    ExpectLine(l[2], 1, 0, 1, 0.4);
    ExpectLine(l[5], 5, 0, 5, 0.4);
    ExpectLine(l[6], 6, 0, 6, 0.4);
    const auto* label = s.Text("-2 t/m'");
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->x1, 3, 1e-12);
    EXPECT_NEAR(label->y1, 1.1, 1e-12);
    EXPECT_TRUE(s.ed->KeepGridExtent);

    Scene t(0, 0, 6, 0);
    t.m->Wy[1][1] = 3, t.m->UorT[1][1] = 10, t.m->Py[1][1] = -5;
    editor::DrawEditorMemberLoads(t.canvas, *t.ed, *t.m);
    l = t.Lines();
    ASSERT_EQ(l.size(), 6u + 3u);
    ExpectLine(l[0], 0, -0.6, 6, 0);
    ExpectLine(l[1], 0, 0, 0, -0.6);
    ExpectLine(l[2], 1, 0, 1, -0.5);
    ExpectLine(l[5], 5, 0, 5, -0.1);
    ExpectLine(l[6], 3, 0, 3, -1.5);
    ExpectLine(l[7], 3, -1.5, 3.375, -1);
    ExpectLine(l[8], 3, -1.5, 2.625, -1);
    ASSERT_NE(t.Text("3 t/m'"), nullptr);
    EXPECT_NEAR(t.Text("3 t/m'")->y1, -0.3, 1e-12);
    ASSERT_NE(t.Text("-5 t"), nullptr);
    EXPECT_NEAR(t.Text("-5 t")->y1, -1.5, 1e-12);
}

// Loads along X on a vertical member; shape 1 labels in printed-number form and keeps the
// grid's extent free; a shape other than 11, 10, 1 draws no diagram.
TEST(MemberLoadSymbols, AlongXAndUnknownShape) {
    Scene s(0, 0, 0, 4);
    s.m->Wx[1][1] = 1.5;
    editor::DrawEditorMemberLoads(s.canvas, *s.ed, *s.m);
    auto l = s.Lines();
    ASSERT_EQ(l.size(), 7u);
    ExpectLine(l[0], -0.3, 0, -0.3, 4);
    ExpectLine(l[3], 0, 4.0 / 3, -0.3, 4.0 / 3);
    ASSERT_NE(s.Text("1.5 t/m'"), nullptr);
    EXPECT_NEAR(s.Text("1.5 t/m'")->x1, -0.8, 1e-12);

    Scene p(0, 0, 0, 4);
    p.m->Wx[1][1] = 1.5, p.m->UorT[1][1] = 1;
    editor::DrawEditorMemberLoads(p.canvas, *p.ed, *p.m);
    ASSERT_NE(p.Text(" 1.5 t/m'"), nullptr);
    EXPECT_NEAR(p.Text(" 1.5 t/m'")->x1, -0.15, 1e-12);
    EXPECT_FALSE(p.ed->KeepGridExtent);

    Scene u(0, 0, 6, 0);
    u.m->Wy[1][1] = -2, u.m->UorT[1][1] = 0;
    u.ed->EdPanX = 2, u.ed->EdPanY = -3;
    editor::DrawEditorMemberLoads(u.canvas, *u.ed, *u.m);
    EXPECT_TRUE(u.Lines().empty());
}

// Joint loads: arrows 1 m long pointing with the force, labels of the absolute values.
TEST(JointLoadSymbols, ForcesAndMoment) {
    Scene s(0, 0, 6, 0);
    s.m->JointLoad[model::Dof(2, 1)][1] = -2;
    s.m->JointLoad[model::Dof(2, 3)][1] = 3;
    s.m->JointLoad[model::Dof(1, 2)][1] = -5;
    editor::DrawEditorJointLoads(s.canvas, *s.ed, *s.m);
    auto l = s.Lines();
    ASSERT_EQ(l.size(), 3u + 3u + 2u);
    ExpectLine(l[0], 0, 0, 0, -1);  // joint 1: downward
    ExpectLine(l[3], 6, 0, 5, 0);   // joint 2: leftward
    ExpectLine(l[6], 5, 0, 5 - 0.2 + 0.15, 0.4);
    const auto* f = s.Text("2 t");
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->x1, 4.5, 1e-12);
    EXPECT_NEAR(f->y1, -0.1, 1e-12);
    ASSERT_NE(s.Text("5 t"), nullptr);
    EXPECT_NEAR(s.Text("5 t")->y1, -1, 1e-12);
    ASSERT_NE(s.Text("3 m.t"), nullptr);
    ASSERT_EQ(s.canvas.OfKind(Primitive::Kind::Arc).size(), 1u);
    EXPECT_TRUE(s.ed->KeepGridExtent);
}

// Hinges 0.4 m in from the hinged ends; supports at member ends only; the grid of the
// default boxes from -4 to 24 with its axes.
TEST(Symbols, HingesSupportsAndGrid) {
    Scene s(0, 0, 0, 4);
    s.m->MemberEnds[1] = 0;
    editor::DrawEditorHinges(s.canvas, *s.ed, *s.m);
    auto c = s.canvas.OfKind(Primitive::Kind::Circle);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[0].y1, 0.4, 1e-6);
    EXPECT_NEAR(c[1].y1, 3.6, 1e-6);
    EXPECT_NEAR(c[0].radius, 0.2, 1e-12);

    Scene f(0, 0, 0, 4);
    f.m->NSupports = 2;
    f.m->SupportJoint[1] = 1, f.m->SupportRestraint[1] = 111;
    f.m->SupportJoint[2] = 2, f.m->SupportRestraint[2] = 1;  // not a support code
    editor::DrawEditorSupports(f.canvas, *f.ed, *f.m);
    auto l = f.Lines();
    ASSERT_EQ(l.size(), 2u);
    ExpectLine(l[0], 0.3, 0, -0.3, 0);  // across the vertical member
    EXPECT_EQ(l[0].drawWidth, 3);
    EXPECT_EQ(l[1].drawWidth, 2);

    Scene g(0, 0, 1, 0);
    model::EditorGrid grid;
    editor::DrawEditorGrid(g.canvas, *g.ed, grid);
    const auto dots = g.canvas.OfKind(Primitive::Kind::Dot);
    ASSERT_EQ(dots.size(), 29u * 29u);
    EXPECT_EQ(dots.front().x1, -4);
    EXPECT_EQ(dots.back().y1, 24);
    ASSERT_NE(g.Text(" Y"), nullptr);
    EXPECT_NEAR(g.Text(" X")->x1, 1.008 * 20, 1e-9);
    EXPECT_EQ(g.canvas.ForeColor(), platform::QBColor(12));
}

// The editor's labels overprint no other text: a portal of 6 m by 3 m on a grid of 10 m, each
// load kind in turn on its beam (member 2) and at its top left joint (joint 2), where the
// load labels meet the member numbers.
// (The editor showed "1 t/m6" where a load label met a member number.)
TEST(EditorLabels, OverprintNoOtherText) {
    struct Load {
        const char* name;
        void (*set)(model::FrameModel&);
    };
    const Load loads[] = {
        {"Wy down", [](model::FrameModel& m) { m.Wy[2][1] = -1; }},
        {"Wy up", [](model::FrameModel& m) { m.Wy[2][1] = 1; }},
        {"Wx on the column", [](model::FrameModel& m) { m.Wx[1][1] = 1.5, m.UorT[1][1] = 1; }},
        {"Py", [](model::FrameModel& m) { m.Py[2][1] = -2; }},
        {"joint loads", [](model::FrameModel& m) {
             m.JointLoad[model::Dof(2, 1)][1] = 1;
             m.JointLoad[model::Dof(2, 2)][1] = -1;
             m.JointLoad[model::Dof(2, 3)][1] = 1;
         }},
        {"all", [](model::FrameModel& m) {
             m.Wy[2][1] = -1, m.Py[2][1] = -2, m.Wx[1][1] = 1.5;
             m.JointLoad[model::Dof(2, 1)][1] = 1;
             m.JointLoad[model::Dof(2, 3)][1] = 1;
         }},
    };
    for (const Load& load : loads) {
        SCOPED_TRACE(load.name);
        Scene s(0, 0, 0, 3);
        auto& m = *s.m;
        m.NJoints = 4;
        m.JointX[3] = m.EdJointX[3] = 6, m.JointY[3] = m.EdJointY[3] = 3;
        m.JointX[4] = m.EdJointX[4] = 6, m.JointY[4] = m.EdJointY[4] = 0;
        m.NMembers = 3;
        m.MemberJ1[2] = 2, m.MemberJ2[2] = 3, m.MemberEnds[2] = 11;
        m.MemberJ1[3] = 4, m.MemberJ2[3] = 3, m.MemberEnds[3] = 11;
        for (int i = 1; i <= 3; ++i) model::ComputeMemberGeometry(m, i);
        s.ed->EdNMembers = 3;
        load.set(m);
        model::EditorGrid grid;
        grid.GridMaxX = grid.GridMaxY = grid.GridExtent = 10;
        editor::RedrawEditor(s.canvas, *s.ed, m, grid);
        const auto overlaps = s.canvas.OverlappingTexts();
        EXPECT_TRUE(overlaps.empty()) << overlaps.front();
        int values = 0;  // every load value is written
        for (const auto& t : s.canvas.Texts()) values += t.find(" t") != std::string::npos;
        EXPECT_GT(values, 0);
    }
}

}  // namespace
