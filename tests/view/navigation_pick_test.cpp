// Navigation of the view transform and the rubber-band pick.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "view/diagrams.h"
#include "view/frame_view.h"
#include "view/navigation.h"
#include "view/pick.h"
#include "view_fixtures.h"

namespace {

struct Expect {
    double scale, ox, oy, box;
};

TEST(Navigation, HandlersChangeTheTransform) {
    struct Case {
        const char* name;
        void (*act)(view::ViewState&);
        Expect e;
    } cases[] = {
        {"zoom in", [](view::ViewState& v) { view::ZoomIn(v); }, {0.008, 1000, 4200, 1.25}},
        {"zoom out", [](view::ViewState& v) { view::ZoomOut(v); }, {0.0125, 1000, 4200, 0.8}},
        {"in and out", [](view::ViewState& v) { view::ZoomIn(v), view::ZoomOut(v); }, {0.01, 1000, 4200, 1}},
        {"bar x 0", [](view::ViewState& v) { view::PanHorizontal(v, 0); }, {0.01, 1000, 4200, 1}},
        {"bar x 20000", [](view::ViewState& v) { view::PanHorizontal(v, 20000); }, {0.01, -19000, 4200, 1}},
        {"bar y 0", [](view::ViewState& v) { view::PanVertical(v, 0); }, {0.01, 1000, 24000, 1}},
        {"bar y 20000", [](view::ViewState& v) { view::PanVertical(v, 20000); }, {0.01, 1000, 4000, 1}},
        {"drag right", [](view::ViewState& v) { view::DragOver(v, 150, 100); }, {0.01, 1200, 4200, 1}},
        {"drag up left", [](view::ViewState& v) { view::DragOver(v, 50, 20); }, {0.01, 800, 4000, 1}},
        {"drag down", [](view::ViewState& v) { view::DragOver(v, 100, 101); }, {0.01, 1000, 4400, 1}},
        {"drag still", [](view::ViewState& v) { view::DragOver(v, 100, 100); }, {0.01, 1000, 4200, 1}},
    };
    for (const auto& t : cases) {
        view::ViewState v;
        v.ViewScale = 0.01;
        v.LastMouseX = v.LastMouseY = 100;
        t.act(v);
        EXPECT_NEAR(v.ViewScale, t.e.scale, 1e-15) << t.name;
        EXPECT_DOUBLE_EQ(v.ViewOriginX, t.e.ox) << t.name;
        EXPECT_DOUBLE_EQ(v.ViewOriginY, t.e.oy) << t.name;
        EXPECT_NEAR(v.BoxFactor, t.e.box, 1e-15) << t.name;
    }
}

// The member zoom draws the larger extent of a 5 m member 1600 twips long, its start joint
// at (1500, 4000); member numbers are clamped and rounded half to even.
TEST(Navigation, MemberZoomAndWholeFrame) {
    auto a = viewtest::Portal();
    auto& m = *a.m;
    view::ViewState v;
    ASSERT_TRUE(view::ZoomOntoMember(m, v, 2));  // the 6 m beam from (0, 4)
    EXPECT_DOUBLE_EQ(v.ViewScale, 6.0 * 6 / 8000);
    EXPECT_DOUBLE_EQ(view::ScreenX(v, 0), 1500);
    EXPECT_DOUBLE_EQ(view::ScreenY(v, 4), 4000);
    EXPECT_EQ(view::MemberOfZoomValue(0, 3), 1);
    EXPECT_EQ(view::MemberOfZoomValue(3.5, 3), 3);
    EXPECT_EQ(view::MemberOfZoomValue(2.5, 3), 2);
    EXPECT_EQ(view::MemberOfZoomValue(1.5, 3), 2);
    EXPECT_EQ(view::MemberOfZoomValue(99, 3), 3);
    // A member whose drawing coordinates coincide would give scale 0: refused.
    m.EdJointX[3] = m.EdJointX[2], m.EdJointY[3] = m.EdJointY[2];
    const auto before = v;
    EXPECT_FALSE(view::ZoomOntoMember(m, v, 2));
    EXPECT_DOUBLE_EQ(v.ViewScale, before.ViewScale);
    EXPECT_FALSE(view::ZoomOntoMember(m, v, 0));
    view::ZoomWholeFrame(m, v);
    // The 6 m wide frame fills the fit area's width.
    EXPECT_DOUBLE_EQ(v.ViewScale, 6.0 / (view::FitRight - view::FitLeft));
    EXPECT_DOUBLE_EQ(v.ViewOriginX, view::FitLeft);
    EXPECT_DOUBLE_EQ(m.JointX[3], m.EdJointX[2]);
}

// The go-to boxes' zoom draws the larger extent of a member 3000 twips long from its start
// joint at (1000, 4200): a 6 m beam from (4, 3) at 0.002 m a twip, a 4 m column from (0, 0) at
// 4 / 3000. A member whose ends coincide takes the whole frame's scale, its largest
// coordinate 10 m over 4000 twips.
TEST(Navigation, GoToMemberZoomDrawsTheMemberFromItsStartJoint) {
    model::FrameModel m;
    model::ResetModel(m);
    const double xy[][2] = {{0, 0}, {4, 3}, {10, 3}, {0, 0}, {0, 4}, {4, 3}};
    m.NJoints = 5;
    for (int j = 1; j <= 5; ++j) m.JointX[j] = m.EdJointX[j] = xy[j][0], m.JointY[j] = m.EdJointY[j] = xy[j][1];
    const int ends[][2] = {{1, 2}, {3, 4}, {1, 5}};
    for (const auto& e : ends) {
        const int i = ++m.NMembers;
        m.MemberJ1[i] = e[0], m.MemberJ2[i] = e[1];
    }
    const struct {
        int member;
        double scale, x2, y2;
    } cases[] = {{1, 0.002, 4000, 4200}, {2, 4.0 / 3000, 1000, 1200}, {3, 10.0 / 4000, 1000, 4200}};
    for (const auto& k : cases) {
        view::ViewState v;
        view::GoToMemberZoom(m, v, k.member);
        EXPECT_DOUBLE_EQ(v.ViewScale, k.scale) << k.member;
        platform::RecordingCanvas c(1000, 1000);
        view::DrawFrameMembers(c, m, v, model::EditorGrid{}, 12000, 8000);
        // The members in light red 2 wide, in their order.
        std::vector<platform::Primitive> members;
        for (const auto& p : viewtest::LinesOf(c, 12))
            if (p.drawWidth == 2) members.push_back(p);
        ASSERT_EQ(members.size(), 3u);
        const platform::Primitive* drawn = &members[k.member - 1];
        EXPECT_NEAR(drawn->x1, 1000, 1e-9) << k.member;
        EXPECT_NEAR(drawn->y1, 4200, 1e-9) << k.member;
        EXPECT_NEAR(drawn->x2, k.x2, 1e-9) << k.member;
        EXPECT_NEAR(drawn->y2, k.y2, 1e-9) << k.member;
    }
    // A member that names no joint leaves the view as it was.
    m.MemberJ2[1] = 0;
    view::ViewState v;
    view::GoToMemberZoom(m, v, 1);
    EXPECT_EQ(v.ViewScale, 0);
    EXPECT_EQ(v.ViewOriginX, 1000);
}

// The whole frame fits inside the frame view's scroll bars with a margin, in both
// directions, wide or tall (its right-hand column used to lie under the vertical bar).
TEST(Navigation, WholeFrameFitsInsideScrollBarsWithMargin) {
    struct Case {
        double w, h, x0, y0;
    } cases[] = {{24, 3, 0, 0}, {4, 30, 0, 0}, {10, 10, -5, 2}, {0, 8, 3, 0}};
    for (const auto& t : cases) {
        model::JointTable x{}, y{};
        x[1] = t.x0, y[1] = t.y0, x[2] = t.x0 + t.w, y[2] = t.y0 + t.h;
        view::ViewState v;
        view::FitWholeFrame(x, y, 2, v);
        ASSERT_GT(v.ViewScale, 0);
        for (int j : {1, 2}) {
            EXPECT_GE(view::ScreenX(v, x[j]), view::FitLeft - 1e-9) << t.w << "x" << t.h;
            EXPECT_LE(view::ScreenX(v, x[j]), view::FitRight + 1e-9) << t.w << "x" << t.h;
            EXPECT_GE(view::ScreenY(v, y[j]), view::FitTop - 1e-9) << t.w << "x" << t.h;
            EXPECT_LE(view::ScreenY(v, y[j]), view::FitBottom + 1e-9) << t.w << "x" << t.h;
        }
        // One direction is filled.
        const double filled = std::max(t.w / (view::FitRight - view::FitLeft), t.h / (view::FitBottom - view::FitTop));
        EXPECT_DOUBLE_EQ(v.ViewScale, filled);
    }
    // Room for the labels between the frame and the scroll bars of the 5020 x 5130 picture.
    EXPECT_GE(4725 - view::FitRight, 500);
    EXPECT_GE(4830 - view::FitBottom, 500);
}

// A slider changes only its diagram's scale; the transform stays.
TEST(Navigation, SliderChangesScaleNotTransform) {
    auto a = viewtest::Portal();
    view::ViewState v;
    v.ViewScale = 0.002;
    const view::ViewState before = v;
    view::DiagramScales s;
    platform::RecordingCanvas c;
    view::DrawMomentDiagram(c, *a.m, *a.r, v, 50, s);
    view::DrawShearDiagram(c, *a.m, *a.r, v, 50, s);
    view::DrawNormalDiagram(c, *a.m, *a.r, v, 50, s);
    using view::DiagramKind;
    for (auto kind : {DiagramKind::Moment, DiagramKind::Shear, DiagramKind::Normal})
        EXPECT_DOUBLE_EQ(s.Of(kind), view::DiagramScales::TwipsPerUnit(*a.m, *a.r, kind, 5000, 50.0 / 200));
    EXPECT_DOUBLE_EQ(view::DeformTwipsPerMetre(*a.m, *a.r, v, 50),
                     view::DiagramScales::TwipsPerUnit(*a.m, *a.r, DiagramKind::Deformation, 5000, 0.5));
    EXPECT_EQ(v.ViewScale, before.ViewScale);
    EXPECT_EQ(v.ViewOriginX, before.ViewOriginX);
    EXPECT_EQ(v.ViewOriginY, before.ViewOriginY);
}

class Pick : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetModel(m);
        m.NJoints = 2;
        m.JointX[2] = 4.123456;  // screen 1000 .. 1000 + 4.123456 / 0.002
        m.NMembers = 1;
        m.MemberJ1[1] = 1, m.MemberJ2[1] = 2;
        m.MemberLength[1] = 4.123456;
        v.ViewScale = 0.002;
        r.SecMoment(1, 1, 1) = -1.23456;
        r.SecMoment(1, 21, 1) = -12.34567;
        r.SecMoment(1, 6, 1) = 0.5;
        r.SecMoment(1, 11, 1) = 2.25;
        r.SecMoment(1, 16, 1) = 0.12345;
        r.CritMaxMoment(1, 1, 1) = 2.5, r.CritMaxMoment(1, 4, 1) = 2.0618;
        r.CritMinMoment(1, 1, 1) = -12.34567, r.CritMinMoment(1, 4, 1) = 4.123456;
        r.CritMaxShear(1, 2, 1) = 7.5, r.CritMaxShear(1, 4, 1) = 0;
        r.CritMaxNormal(1, 3, 1) = 3, r.CritMaxNormal(1, 4, 1) = 0;
        r.CritMinNormal(1, 3, 1) = -3.25, r.CritMinNormal(1, 4, 1) = 4.123456;
        r.MaxDeflection(1, 1, 1) = 0, r.MaxDeflection(1, 2, 1) = -4.5;
    }
    std::vector<view::PickReport> PickIn(const std::string& mode, view::Band band) {
        v.ViewMode = mode;
        return view::PickMembers(m, r, v, band);
    }
    model::FrameModel m;
    analysis::AnalysisResults r;
    view::ViewState v;
    const view::Band around{900, 4100, 3300, 200};
};

TEST_F(Pick, ReportTextsByViewMode) {
    struct Case {
        const char* mode;
        const char* text;
    } cases[] = {
        {"Moment",
         "@@@@@@@   Moment on Member No. 1   @@@@@@@\rMoment at ends= -1.2346 m.t,  -12.3457 m.t\r"
         "Max. +ve Moment= 2.5 m.t  at 2.0618 m from Start Joint. \r"
         "Max. -ve Moment= -12.34567 m.t  at 4.123456 m from Start Joint. \r"
         "Moment at 0.25 L= 0.5 m.t \rMoment at 0.50 L= 2.25 m.t \rMoment at 0.75 L= 0.1234 m.t \r"
         "(Length of Member= 4.1235 m .) "},
        {"Shear",
         "@@@@@@@   Shear Force on Member No. 1   @@@@@@@\rMaximum Shear= 7.5 t  at 0 m from Start Joint. \r"
         "(Length of Member= 4.1235 m .) "},
        {"Normal",
         "@@@@@@@   Normal Force on Member No. 1   @@@@@@@\r"
         "Maximum +ve Normal= 3 t  at 0 m from Start Joint. \r"
         "Maximum -ve Normal= -3.25 t  at 4.123456 m from Start Joint. \r(Length of Member= 4.1235 m .) "},
        {"Deflection",
         "@@@@@@@   Deformation of Member No. 1   @@@@@@@\r Maximum Deflection in X-Direction = 0 mm \r"
         " Maximum Deflection in Y-Direction = -4.5 mm \r (Length of Member= 4.1235 m .) "},
    };
    for (const auto& t : cases) {
        const auto reports = PickIn(t.mode, around);
        ASSERT_EQ(reports.size(), 1u) << t.mode;
        EXPECT_EQ(reports[0].title, "Member No. 1");
        EXPECT_EQ(reports[0].text, t.text);
    }
    EXPECT_TRUE(PickIn("MQN", around).empty());
    EXPECT_TRUE(PickIn("DrawGrid", around).empty());
}

TEST_F(Pick, BandEdges) {
    EXPECT_TRUE(PickIn("Moment", {1000, 4100, 1000, 0}).empty());      // zero size
    EXPECT_TRUE(PickIn("Moment", {1000, 4100, 3100, 200}).empty());    // J1 exactly on the left edge
    EXPECT_TRUE(PickIn("Moment", {900, 4100, 1000, 200}).empty());     // J2 outside
    const view::Band reversed = view::BandBetween(4200, 4300, 900, 4100);
    EXPECT_DOUBLE_EQ(reversed.left, 900);
    EXPECT_DOUBLE_EQ(reversed.top, 4100);
    EXPECT_DOUBLE_EQ(reversed.width, 3300);
    EXPECT_DOUBLE_EQ(reversed.height, 200);
    EXPECT_EQ(PickIn("Moment", reversed).size(), 1u);
    // Members beyond NMembers are never reported.
    m.MemberJ1[2] = 1, m.MemberJ2[2] = 2;
    EXPECT_EQ(PickIn("Moment", around).size(), 1u);
}

}  // namespace
