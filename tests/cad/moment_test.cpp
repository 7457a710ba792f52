// The moment diagram in the drawing: end ordinates, hatching, outline and title, checked
// against the closed-form values of a member.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "cad/moment_diagram.h"

using cad::CadDrawing;
using cad::CadPoint;
using cad::EntityKind;

namespace {

struct Case {
    const char* name;
    double x2, y2;          // J2; J1 at (0, 0)
    double M1, M2, V1;      // global end moments, shear at J1
    double wy, py, shape;   // WyTotal, Py, shape code
};

struct Drawn {
    std::unique_ptr<model::FrameModel> m = std::make_unique<model::FrameModel>();
    std::unique_ptr<analysis::AnalysisResults> r = std::make_unique<analysis::AnalysisResults>();
    CadDrawing d;
    std::string layer, message;
    bool ok = false;
};

std::unique_ptr<Drawn> Draw(const Case& c, double maxLength = 6) {
    auto out = std::make_unique<Drawn>();
    auto& m = *out->m;
    auto& r = *out->r;
    m.NJoints = 2;
    m.NMembers = 1;
    m.JointX[2] = c.x2;
    m.JointY[2] = c.y2;
    m.MemberJ1[1] = 1;
    m.MemberJ2[1] = 2;
    model::ComputeMemberGeometry(m, 1);
    m.WyTotal[1][1] = c.wy;
    m.Py[1][1] = c.py;
    m.UorT[1][1] = c.shape;
    r.MemberEndForce(1, 3, 1) = c.M1;
    r.MemberEndForce(1, 6, 1) = c.M2;
    r.ShearStart(1, 1) = c.V1;
    out->message = cad::DrawMomentDiagram(out->d, out->layer, m, r, maxLength);
    out->ok = out->message.empty();
    return out;
}

std::vector<cad::Entity> Lines(const CadDrawing& d) {
    std::vector<cad::Entity> v;
    for (const auto& e : d.Entities())
        if (e.kind == EntityKind::Line) v.push_back(e);
    return v;
}

// Member angles use the program's Pi (3.1415927), so a vertical member is off by 1e-8.
void ExpectPoint(const CadPoint& p, double x, double y, const char* what) {
    EXPECT_NEAR(p.x, x, 1e-7) << what;
    EXPECT_NEAR(p.y, y, 1e-7) << what;
}

}  // namespace

// Without span load: A' = (0, 0.3), B' = (6, 0.3), twenty hatching lines 0.3 long upwards,
// the outline straight from A' to B'.
TEST(MomentDiagram, HorizontalMemberWithoutSpanLoad) {
    const auto out = Draw({"end moments", 6, 0, 3, -3, 0, 0, 0, 11});
    ASSERT_TRUE(out->ok) << out->message;
    const auto lines = Lines(out->d);
    ASSERT_EQ(lines.size(), 2u + 20u + 1u);
    ExpectPoint(lines[0].p[1], 0, 0.3, "A'");
    ExpectPoint(lines[1].p[1], 6, 0.3, "B'");
    for (int s = 2; s <= 21; ++s) {
        const auto& h = lines[s];
        ExpectPoint(h.p[0], 0.3 * (s - 1), 0, "hatch foot");
        ExpectPoint(h.p[1], 0.3 * (s - 1), 0.3, "hatch end");
    }
    ExpectPoint(lines[22].p[0], 0, 0.3, "outline start");
    ExpectPoint(lines[22].p[1], 6, 0.3, "outline end");
    for (const auto& e : out->d.Entities()) EXPECT_EQ(e.layer, "Moment");
    EXPECT_EQ(out->d.FindLayer("Moment")->colour, 1);
    EXPECT_EQ(out->d.FindLayer("Moment")->lineweight, 5);
}

// Simply supported under WyTotal = -2 (uniform), V1 = 6: v(x) = x^2 - 6x, the ordinate at
// x = 3 ends at (3, -0.9); the outline runs from (0, 0) through the 20 ordinate ends.
TEST(MomentDiagram, UniformLoadOutlineThroughTheStations) {
    const auto out = Draw({"uniform", 6, 0, 0, 0, 6, -2, 0, 11});
    ASSERT_TRUE(out->ok) << out->message;
    const auto lines = Lines(out->d);
    ASSERT_EQ(lines.size(), 2u + 2u * 20u);
    // Station s: hatching at index 2 + 2 (s - 2), outline segment right after it.
    for (int s = 2; s <= 21; ++s) {
        const double x = 0.3 * (s - 1);
        const double v = x * x - 6 * x;
        ExpectPoint(lines[2 + 2 * (s - 2)].p[1], x, v / 10, "hatch");
        ExpectPoint(lines[3 + 2 * (s - 2)].p[1], x, v / 10, "outline");
    }
    ExpectPoint(lines[2 + 2 * 9].p[1], 3, -0.9, "mid-span");
    ExpectPoint(lines[3].p[0], 0, 0, "outline start A'");
    ExpectPoint(lines.back().p[1], 6, 0, "outline end");
}

// Only Py = -4 at mid-span: C = (3, -0.6), the outline (0, 0) -> C -> (6, 0), hatching in two
// runs with the mid-span ordinate twice.
TEST(MomentDiagram, MidSpanLoadOutlineBreaksAtC) {
    const auto out = Draw({"mid-span", 6, 0, 0, 0, 2, 0, -4, 11});
    ASSERT_TRUE(out->ok) << out->message;
    const auto lines = Lines(out->d);
    ASSERT_EQ(lines.size(), 2u + 2u + 10u + 11u);
    ExpectPoint(lines[2].p[0], 0, 0, "A'");
    ExpectPoint(lines[2].p[1], 3, -0.6, "C");
    ExpectPoint(lines[3].p[1], 6, 0, "B'");
    ExpectPoint(lines[4 + 9].p[1], 3, -0.6, "first run ends at mid-span");
    ExpectPoint(lines[4 + 10].p[1], 3, -0.6, "second run starts at mid-span");
    ExpectPoint(lines[4 + 4].p[1], 1.5, -0.3, "x = 1.5");
}

// A vertical member: the normal is (-1, 0), so M1 = 2 puts A' at (-0.2, 0).
TEST(MomentDiagram, VerticalMemberNormalPointsLeft) {
    const auto out = Draw({"vertical", 0, 4, 2, -2, 0, 0, 0, 11});
    ASSERT_TRUE(out->ok) << out->message;
    ExpectPoint(Lines(out->d)[0].p[1], -0.2, 0, "A'");
}

// The title 5 m below joint 1, a fifteenth of the longest member high.
TEST(MomentDiagram, TitleBelowJointOne) {
    const auto out = Draw({"title", 6, 0, 0, 0, 0, 0, 0, 11});
    ASSERT_TRUE(out->ok);
    const auto& t = out->d.EntityAt(0);
    ASSERT_EQ(t.kind, EntityKind::Text);
    EXPECT_EQ(t.text, "The Scale of Moment 1:10 m.t");
    ExpectPoint(t.p[0], 0, -5, "title");
    EXPECT_NEAR(t.height, 0.4, 1e-12);
    // A longest member longer than the one met by the numbering sets the height.
    EXPECT_NEAR(Draw({"title", 6, 0, 0, 0, 0, 0, 0, 11}, 0)->d.EntityAt(0).height, 0.4, 1e-12);
}

// A distributed load with a shape code other than 11, 10 and 1 has no moment function: its
// end ordinates are drawn, nothing else.
TEST(MomentDiagram, UnknownShapeCodeDrawsEndOrdinatesOnly) {
    const auto out = Draw({"shape 5", 6, 0, 1, -1, 3, -1, 0, 5});
    ASSERT_TRUE(out->ok) << out->message;
    EXPECT_EQ(Lines(out->d).size(), 2u);
}

// A member of zero length is passed over; no division by zero reaches the drawing.
TEST(MomentDiagram, ZeroLengthMemberSkipped) {
    const auto out = Draw({"zero", 0, 0, 1, 1, 0, -2, 0, 11});
    ASSERT_TRUE(out->ok) << out->message;
    EXPECT_EQ(Lines(out->d).size(), 0u);
    for (const auto& e : out->d.Entities())
        for (const auto& p : e.p) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(MomentDiagram, RefusesEmptyFrame) {
    CadDrawing d;
    std::string layer;
    auto m = std::make_unique<model::FrameModel>();
    auto r = std::make_unique<analysis::AnalysisResults>();
    EXPECT_NE(cad::DrawMomentDiagram(d, layer, *m, *r, 6), "");
    EXPECT_EQ(d.EntityCount(), 0u);
}
