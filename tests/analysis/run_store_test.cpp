// The store a Run leaves behind, and the station values of a whole member at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/stations.h"
#include "test_frames.h"

namespace {

using analysis::AnalysisResults;
using analysis::RunOutcome;
using testing_frames::Frame;

// A portal (two 4 m columns, a 6 m beam) and a leaning bar beside it, with every load shape
// and a mid-span force, so that each branch of the station routine is taken.
Frame LoadedFrame() {
    Frame f;
    f.Joint(0, 0);
    f.Joint(0, 4);
    f.Joint(6, 4);
    f.Joint(6, 0);
    f.Joint(9, 7);
    f.Member(1, 2);
    f.Member(2, 3);
    f.Member(3, 4, 10);
    f.Member(3, 5, 1);
    f.Member(2, 5);               // unloaded: it moves the envelope
    f.Load(1, 0.5, 0, 11);        // sideways on a column
    f.Load(2, 0, -2, 11, -5);     // uniform and mid-span force
    f.Load(3, 0.25, -1, 10);      // rising triangle
    f.Load(4, 0.3, -1.5, 1, 2);   // falling triangle, force upwards
    f.Support(1, 111);
    f.Support(4, 110);
    f.Force(2, 1, 0, 0.5);
    return f;
}

// Every station of a whole member is the number the station routine gives for that station
// alone, to the last bit: for each load shape, an unloaded bar, a member of length 0 and
// numbers that are no member.
TEST(MemberStations, EqualTheStationsOneByOne) {
    Frame f = LoadedFrame();
    auto run = testing_frames::Run(f);
    ASSERT_EQ(run->outcome, RunOutcome::Completed);
    f.m.MemberLength[5] = 0;
    for (int i : {0, 1, 2, 3, 4, 5, 6, core::MaxMembers, core::MaxMembers + 1, -3}) {
        analysis::MemberStationValues values;
        analysis::MemberDeflections deflections;
        analysis::MemberStations(f.m, *run->r, i, 1, values);
        analysis::MemberStationDeflections(f.m, *run->r, i, 1, deflections);
        for (int s = 1; s <= core::Stations; ++s) {
            const auto one = analysis::MemberStation(f.m, *run->r, i, s, 1);
            const auto& all = values[static_cast<std::size_t>(s - 1)];
            EXPECT_EQ(all.X, one.X) << i << " " << s;
            EXPECT_EQ(all.Normal, one.Normal) << i << " " << s;
            EXPECT_EQ(all.Shear, one.Shear) << i << " " << s;
            EXPECT_EQ(all.Moment, one.Moment) << i << " " << s;
            const auto d = analysis::MemberStationDeflection(f.m, *run->r, i, s, 1);
            const auto& dall = deflections[static_cast<std::size_t>(s - 1)];
            EXPECT_EQ(dall.V, d.V) << i << " " << s;
            EXPECT_EQ(dall.DeflX, d.DeflX) << i << " " << s;
            EXPECT_EQ(dall.DeflY, d.DeflY) << i << " " << s;
        }
    }
    // The loaded members do have values, so the comparison above compares something.
    analysis::MemberStationValues values;
    analysis::MemberStations(f.m, *run->r, 2, 1, values);
    EXPECT_NE(values[10].Moment, 0);
    EXPECT_EQ(analysis::MemberStation(f.m, *run->r, 2, 0, 1).Moment, 0);
    EXPECT_EQ(analysis::MemberStation(f.m, *run->r, 2, 22, 1).Moment, 0);
}

// Without a deformed-shape view the deflections of the store are the station routine's; a
// view is called once, after the report is closed, and what it leaves is what the
// deformation report shows.
TEST(RunStore, DeflectionsComeFromTheStationRoutineOrTheView) {
    Frame f = LoadedFrame();
    auto run = testing_frames::Run(f);
    ASSERT_EQ(run->outcome, RunOutcome::Completed);
    for (int i = 1; i <= f.m.NMembers; ++i)
        for (int s = 1; s <= core::Stations; ++s) {
            const auto d = analysis::MemberStationDeflection(f.m, *run->r, i, s, 1);
            EXPECT_EQ(run->r->SecDeflX(i, s, 1), d.DeflX);
            EXPECT_EQ(run->r->SecDeflY(i, s, 1), d.DeflY);
        }

    Frame g = LoadedFrame();
    testsupport::ScratchDir dir;
    core::MessageRecorder sink;
    auto r = std::make_unique<AnalysisResults>();
    int calls = 0;
    bool reportThere = false;
    const auto outcome = analysis::RunAnalysis(
        g.m, *r, testing_frames::Modulus, testing_frames::TestDate, sink, dir.path(),
        [&](model::FrameModel&, AnalysisResults& work) {
            ++calls;
            reportThere = dir.Has("vorOutput.txt");
            for (int s = 1; s <= core::Stations; ++s) work.SecDeflY(2, s, 1) = 0;  // a view that flattens the beam
        });
    ASSERT_EQ(outcome, RunOutcome::Completed);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(reportThere);
    for (int s = 1; s <= core::Stations; ++s) EXPECT_EQ(r->SecDeflY(2, s, 1), 0);
    EXPECT_NE(r->SecDeflY(1, 11, 1), 0);
}

// A Run used to start from a copy of the old store, so the numbers of a larger frame analysed
// before stayed in it beyond the new frame's members and joints (a reaction at a joint that
// is no longer a support, forces of members that are gone). Now the store holds this Run's
// numbers only, but for the moment envelope, which lives across Runs.
TEST(RunStore, ARunAfterALargerFrameKeepsNoNumbersOfIt) {
    Frame big = LoadedFrame();
    testsupport::ScratchDir dir;
    core::MessageRecorder sink;
    auto r = std::make_unique<AnalysisResults>();
    ASSERT_EQ(analysis::RunAnalysis(big.m, *r, testing_frames::Modulus, testing_frames::TestDate, sink, dir.path()),
              RunOutcome::Completed);
    ASSERT_NE(r->Reaction(4, 2, 1), 0);
    ASSERT_NE(r->SecMoment(3, 11, 1), 0);
    const double envelopeMax = r->MomentEnvMax(5, 1), envelopeMin = r->MomentEnvMin(5, 21);
    ASSERT_NE(envelopeMax + envelopeMin, 0);

    // A cantilever on joint 1 alone.
    Frame small;
    small.Joint(0, 0);
    small.Joint(4, 0);
    small.Member(1, 2);
    small.Support(1, 111);
    small.Force(2, 0, -1);
    ASSERT_EQ(analysis::RunAnalysis(small.m, *r, testing_frames::Modulus, testing_frames::TestDate, sink, dir.path()),
              RunOutcome::Completed);
    EXPECT_NEAR(r->Reaction(1, 2, 1), 1, 1e-9);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(r->Reaction(4, k, 1), 0) << k;
    for (int i = 2; i <= 5; ++i)
        for (int s = 1; s <= core::Stations; ++s) {
            EXPECT_EQ(r->SecMoment(i, s, 1), 0);
            EXPECT_EQ(r->SecDeflY(i, s, 1), 0);
        }
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(r->MemberEndForce(3, row, 1), 0);
    EXPECT_EQ(r->Disp(model::Dof(5, 2), 1), 0);
    // The envelope of the member that is gone stays; the cantilever, unloaded, adds its own.
    EXPECT_EQ(r->MomentEnvMax(5, 1), envelopeMax);
    EXPECT_EQ(r->MomentEnvMin(5, 21), envelopeMin);
    EXPECT_NEAR(std::min(r->MomentEnvMin(1, 1), r->MomentEnvMax(1, 1) * -1), -4, 1e-9);
    EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
