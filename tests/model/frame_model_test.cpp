#include "model/frame_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using model::FrameModel;

std::unique_ptr<FrameModel> NewModel() {
    auto m = std::make_unique<FrameModel>();
    model::ResetModel(*m);
    return m;
}

// After start-up every member of load case 1 has shape code 11 and no load, the model is empty.
TEST(FrameModel, StartUpDefaults) {
    auto m = NewModel();
    EXPECT_EQ(m->NJoints, 0);
    EXPECT_EQ(m->NMembers, 0);
    EXPECT_EQ(m->NSupports, 0);
    EXPECT_EQ(m->NLoadCases, 1);
    EXPECT_EQ(m->OwnWeightFactor[1], 0);
    for (int i = 1; i <= core::MaxMembers; ++i) {
        EXPECT_EQ(m->UorT[i][1], 11);
        EXPECT_EQ(m->Wx[i][1], 0);
        EXPECT_EQ(m->Wy[i][1], 0);
        EXPECT_EQ(m->Py[i][1], 0);
    }
    EXPECT_EQ(m->JointLoad[1503][1], 0);
}

// b = 25, t = 40: A = 0.1 m2, I = 1/750 m4, own weight 0.25 t/m; factor -1 and Wy -2 give -2.25.
TEST(FrameModel, SectionPropertiesAndWyTotal) {
    auto m = NewModel();
    m->MemberB[1] = 25;
    m->MemberT[1] = 40;
    model::ComputeSectionProperties(*m, 1);
    EXPECT_DOUBLE_EQ(m->MemberA[1], 0.1);
    EXPECT_DOUBLE_EQ(m->MemberI[1], 1.0 / 750.0);
    EXPECT_DOUBLE_EQ(m->MemberOwnWeight[1], 0.25);
    m->OwnWeightFactor[1] = -1;
    m->Wy[1][1] = -2;
    model::ComputeWyTotal(*m, 1, 1);
    EXPECT_DOUBLE_EQ(m->WyTotal[1][1], -2.25);
}

TEST(FrameModel, JointForceEntriesOfLastJoint) {
    EXPECT_EQ(model::Dof(501, 1), 1501);
    EXPECT_EQ(model::Dof(501, 3), 1503);
    EXPECT_EQ(model::Dof(1, 1), 1);
}

// The angle is the direction from J1 to J2 over the full circle; coincident ends keep the old angle.
TEST(FrameModel, MemberAngleOverTheFullCircle) {
    const double Pi = 3.1415927;
    struct Case {
        double x1, y1, x2, y2, angle;
    } cases[] = {
        {0, 0, 0, 3, Pi / 2},
        {0, 3, 0, 0, -Pi / 2},
        {0, 0, 4, 3, std::atan(0.75)},
        {4, 3, 0, 0, std::atan(0.75) - Pi},
        {4, 0, 0, 3, std::atan(-0.75) + Pi},
        {5, 0, 0, 0, std::atan(0.0) + Pi},  // DX < 0, DY = 0 counts as DY >= 0
        {0, 0, -2, -2, std::atan(1.0) - Pi},
    };
    for (const auto& c : cases) {
        auto m = NewModel();
        m->NJoints = 2;
        m->JointX[1] = c.x1;
        m->JointY[1] = c.y1;
        m->JointX[2] = c.x2;
        m->JointY[2] = c.y2;
        m->MemberJ1[1] = 1;
        m->MemberJ2[1] = 2;
        model::ComputeMemberGeometry(*m, 1);
        EXPECT_DOUBLE_EQ(m->MemberAngle[1], c.angle) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
        EXPECT_DOUBLE_EQ(m->MemberLength[1], std::hypot(c.x2 - c.x1, c.y2 - c.y1));
        EXPECT_DOUBLE_EQ(m->MemberDX[1], c.x2 - c.x1);
    }
    EXPECT_EQ(model::MemberDirection(0, 0, 0.7), 0.7);
}

// A member whose joint numbers lie outside the tables is left alone instead of indexing them.
TEST(FrameModel, GeometryIgnoresJointNumbersOutsideTheTables) {
    auto m = NewModel();
    m->MemberJ1[1] = 1;
    m->MemberJ2[1] = 9999;
    m->MemberAngle[1] = 0.5;
    model::ComputeMemberGeometry(*m, 1);
    EXPECT_EQ(m->MemberAngle[1], 0.5);
    model::ComputeMemberGeometry(*m, 0);
    model::ComputeMemberGeometry(*m, 502);
}

}  // namespace
