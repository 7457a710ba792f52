// The exact lines of the four reports for a frame whose numbers are derived by hand.
//
// The frame: a cantilever of 4 m along X, fixed at joint 1 (b = 30, t = 60 cm, E = 200 t/cm2,
// so EI = 10800 t m2), under a uniform load of -2 t/m and a joint force of -1 t at its tip,
// with a second support of code 0 at the tip. Closed form:
//   end forces at J1: Fy = 2 x 4 + 1 = 9 t, M = 2 x 16 / 2 + 1 x 4 = 20 m.t;
//   M(x) = -20 + 9x - x^2, V(x) = 9 - 2x, N = 0;
//   dy(x) = -x^2 (96 - 16x + x^2) / (24 EI) - x^2 (12 - x) / (6 EI) = -x^2 (120 - 18x + x^2) / 129600,
//   so the tip moves -1024/129600 = -0.0079012 m and turns -0.0019753 - 0.00074074 rad.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_frames.h"

namespace {

using analysis::RunOutcome;

std::vector<std::string> Lines(const std::string& content) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        const size_t end = content.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(content.substr(start) + "<no CRLF>");
            break;
        }
        lines.push_back(content.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string S(char c, int n) { return std::string(static_cast<size_t>(n), c); }

class Reports : public ::testing::Test {
protected:
    void SetUp() override {
        f.Joint(0, 0);
        f.Joint(4, 0);
        f.Member(1, 2);
        f.Support(1, 111);
        f.Support(2, 0);
        f.Load(1, 0, -2);
        f.Force(2, 0, -1);
        run = testing_frames::Run(f);
        ASSERT_EQ(run->outcome, RunOutcome::Completed);
        ASSERT_TRUE(run->sink.messages.empty());
    }
    testing_frames::Frame f;
    std::unique_ptr<testing_frames::RunResult> run;
};

const std::string EndBanner = S('@', 28) + "         End         " + S('@', 39);

// Every section of "vorOutput.txt", line by line.
TEST_F(Reports, AnalysisReportLines) {
    const std::vector<std::string> expected = {
        // A: header and model
        S('@', 88),
        "@@@@@@@@@       Ostravelin      [Output Results]         30 December, 2026",
        S('@', 88),
        " Modulus of Elasticity = 200  t/cm2",
        " No. of Members = 1 ",
        " No. of Joints = 2 ",
        " -------   COORDINATES OF JOINTS     -------",
        "Joint No.      X-Coordinate  Y-Coordinate",
        " 1             0             0 ",
        " 2             4             0 ",
        " No. of Supports = 2 ",
        "",
        " The following Joints are supports",
        " 1  is a Fixed Support.",
        "",
        "         -------   MEMBERS DETAILS   -------",
        " Ends = End condition of members",
        "         11 means Fixed - Fixed member",
        "         10 means Fixed - Hinged member",
        "         01 means Hinged - Fixed member",
        "         00 means Hinged - Hinged member",
        " J1   = Start Joint",
        " J2   = End Joint",
        " A    = Cross-sectional Area (m2)",
        " I    = Moment of Inertia (m4) ",
        " Dist.= Uniformly distributed load in Global X and Y Directions (ton per meter)",
        " Conc.= Concentrated load at the mid-span of the member (ton)",
        " No. Ends   J1   J2         A             I ",
        " 1    11    1    2          0.18          0.0054",
        "",
        // B: loads
        S('*', 70),
        "******** L o a d   C a s e   No. 1 Dead Load",
        " Mem. No. Dist.(X)   Dist.(Y)+ Own Wt.   Py(at Middle)   TEM",
        " 1    0       -2             0 ",
        "",
        "       ------  FORCES AT JOINTS   -------",
        "Joint      Fx(t)          Fy(t)        Moment(m.t)",
        " 1             0             0             0 ",
        " 2             0            -1             0 ",
        // C: displacements
        S('*', 70),
        "******** L o a d   C a s e   No. 1 Dead Load",
        "           The Deformations at Joints (m, rad) ",
        "JOINT        DELTA X       DELTA Y       THETA",
        " 1            0.            0.            0.",
        " 2            0.            -0.00790123   -0.00271605",
        " ",
        // D: end forces
        S('*', 70),
        "******** L o a d   C a s e   No. 1 Dead Load",
        "           The Internal Forces at Joints (Global) ,(ton, meter)",
        "Member       Fx(1)         Fy(1)       Moment(1)       Fx(2)       Fy(2)       Moment(2)",
        " 1            .             9.            20.           .             -1.           .",
        "********   The Internal Forces at Joints (Local) ,(ton, meter)",
        "Member     Normal(1)     Shear(1)      Moment(1)     Normal(2)    Shear(2)     Moment(2)",
        " 1            .             9.            20.           .             1.            .",
        // E: reactions; the code-0 support at the loaded tip gives nothing
        " L O A D   C A S E   NO. ( 1 )",
        "********           The Reactions At Supports (ton, meter)",
        "Joint No.      Rx(t)        Ry(t)        M(m.t)",
        "  1           .             9.            20.",
        "  2           .             .             .",
        S('-', 70),
    };
    EXPECT_EQ(Lines(run->dir.Read("vorOutput.txt")), expected);
}

const std::vector<std::string> StationLines = {
    " 1             1             0            -20            9             0 ",
    " 1             2             0.2          -18.24         8.6           0 ",
    " 1             3             0.4          -16.56         8.2           0 ",
    " 1             4             0.6          -14.96         7.8           0 ",
    " 1             5             0.8          -13.44         7.4           0 ",
    " 1             6             1            -12            7             0 ",
    " 1             7             1.2          -10.64         6.6           0 ",
    " 1             8             1.4          -9.36          6.2           0 ",
    " 1             9             1.6          -8.16          5.8           0 ",
    " 1             10            1.8          -7.04          5.4           0 ",
    " 1             11            2            -6             5             0 ",
    " 1             12            2.2          -5.04          4.6           0 ",
    " 1             13            2.4          -4.16          4.2           0 ",
    " 1             14            2.6          -3.36          3.8           0 ",
    " 1             15            2.8          -2.64          3.4           0 ",
    " 1             16            3            -2             3             0 ",
    " 1             17            3.2          -1.44          2.6           0 ",
    " 1             18            3.4          -0.96          2.2           0 ",
    " 1             19            3.6          -0.56          1.8           0 ",
    " 1             20            3.8          -0.24          1.4           0 ",
    " 1             21            4             0             1             0 ",
};

const std::string ForcesHeader = "@@@@@@@@@     Ostravelin  [Internal Forces (ton, meter)]  30 December, 2026";

// "VorMQN.txt": 3 header lines, 2 blank lines, the member's block of 23 lines, the banner.
TEST_F(Reports, StationValueFileLines) {
    std::vector<std::string> expected = {
        S('@', 88),
        ForcesHeader,
        S('@', 88),
        " ",
        " ",
        "Member No.  Section   Dis. From End (m)   Moment (m.t}  Shear (t)   Normal (t)",
        S('-', 78),
    };
    expected.insert(expected.end(), StationLines.begin(), StationLines.end());
    expected.push_back(EndBanner);
    EXPECT_EQ(Lines(run->dir.Read("VorMQN.txt")), expected);
}

// "VorDeform.txt": the station displacements in mm and the two maxima.
TEST_F(Reports, DeformationFileLines) {
    const std::vector<std::string> expected = {
        S('@', 88),
        "@@@@@@@@@@@@@@@      Ostravelin  [Displacement (mm)]   30 December, 2026",
        S('@', 88),
        "",
        "",
        S('-', 88),
        "Member No.   Section    Dis. From End (m)   Displacement (mm}",
        "                                           X-Dir.       Y-Dir.",
        S('-', 88),
        " 1             1             0             0             0 ",
        " 1             2             0.2           0            -0.04 ",
        " 1             3             0.4           0            -0.14 ",
        " 1             4             0.6           0            -0.3 ",
        " 1             5             0.8           0            -0.52 ",
        " 1             6             1             0            -0.79 ",
        " 1             7             1.2           0            -1.11 ",
        " 1             8             1.4           0            -1.46 ",
        " 1             9             1.6           0            -1.85 ",
        " 1             10            1.8           0            -2.27 ",
        " 1             11            2             0            -2.72 ",
        " 1             12            2.2           0            -3.18 ",
        " 1             13            2.4           0            -3.67 ",
        " 1             14            2.6           0            -4.17 ",
        " 1             15            2.8           0            -4.68 ",
        " 1             16            3             0            -5.21 ",
        " 1             17            3.2           0            -5.74 ",
        " 1             18            3.4           0            -6.28 ",
        " 1             19            3.6           0            -6.82 ",
        " 1             20            3.8           0            -7.36 ",
        " 1             21            4             0            -7.9 ",
        "Dead Load" + S('-', 88),
        "- Max Deformation in X-Dir of Member  1  =  0 mm",
        "at Section  1 , distance = 0 m  from Joint  1 ",
        " ",
        "- Max Deformation in Y-Dir of Member  1  = -7.9 mm",
        "at Section  21 , Distance = 4 m  from Joint  1 ",
        EndBanner,
    };
    EXPECT_EQ(Lines(run->dir.Read("VorDeform.txt")), expected);
    EXPECT_DOUBLE_EQ(run->r->MaxDeflection(1, 1, 1), 0);
    EXPECT_DOUBLE_EQ(run->r->MaxDeflection(1, 2, 1), -7.9);
}

// "VorMaxMQN.txt": the lists of critical sections. The moment rises from -20 to 0, so the
// member has no positive moment to list; its normal force is 0, so (d) and (e) are empty.
TEST_F(Reports, CriticalSectionFileLines) {
    const std::string columns = "Member    Section No.   d from S Joint   Moment(m.t)     Shear(t)      Normal(t)";
    const std::vector<std::string> expected = {
        S('@', 88),
        ForcesHeader,
        S('@', 88),
        S('_', 87),
        " ",
        "*************    T H E   C R I T I C A L   S E C T I O N S    *************************",
        " ",
        S('_', 87),
        " ",
        " ",
        "(a) Sections of Maximum Positive Bending Moment. ",
        " ",
        columns,
        S('-', 87),
        "(b) Sections of Maximum Negative Bending Moment. ",
        " ",
        columns,
        " 1             1             0            (-20 )         9             0 ",
        S('-', 87),
        "(c) Sections of Maximum Shearing Force. ",
        " ",
        columns,
        " 1             1             0            -20           ( 9 )          0 ",
        S('-', 87),
        "(d) Sections of Maximum Positive Normal Force. ",
        " ",
        columns,
        S('-', 87),
        "(e) Sections of Maximum Negative Normal Force. ",
        " ",
        columns,
        EndBanner,
    };
    EXPECT_EQ(Lines(run->dir.Read("VorMaxMQN.txt")), expected);
    EXPECT_EQ(expected[5].size(), 87u);
    EXPECT_EQ(EndBanner.size(), 88u);
    using namespace analysis::CritRow;
    EXPECT_EQ(run->r->CritMaxMoment(1, Station, 1), 21);
    EXPECT_EQ(run->r->CritMaxMoment(1, Distance, 1), 4);
    EXPECT_EQ(run->r->CritMinMoment(1, Moment, 1), -20);
    EXPECT_EQ(run->r->CritMaxShear(1, Shear, 1), 9);
    EXPECT_EQ(run->r->CritMaxNormal(1, Station, 1), 21);
}

// A report directory that cannot be written gives a message, not a crash.
TEST(ReportFiles, UnwritableDirectoryGivesMessage) {
    testing_frames::Frame f;
    f.Joint(0, 0);
    f.Joint(4, 0);
    f.Member(1, 2);
    f.Support(1, 111);
    auto r = std::make_unique<analysis::AnalysisResults>();
    core::MessageRecorder sink;
    const auto outcome =
        analysis::RunAnalysis(f.m, *r, 200, testing_frames::TestDate, sink, "/nonexistent-directory/for/reports");
    EXPECT_EQ(outcome, RunOutcome::ReportNotWritten);
    ASSERT_EQ(sink.messages.size(), 4u);
    EXPECT_NE(sink.messages[0].find("vorOutput.txt"), std::string::npos);
}

// A Run that could not write a report once ended "completed". It keeps its results, but its
// outcome and the written flags say which reports are its own.
TEST(ReportFiles, RunThatCannotWriteReportSaysWhichReportFailed) {
    testing_frames::Frame f;
    f.Joint(0, 0);
    f.Joint(4, 0);
    f.Member(1, 2);
    f.Support(1, 111);
    f.Force(2, 0, -1);
    testsupport::ScratchDir dir;
    std::filesystem::create_directory(dir.File("VorDeform.txt"));  // a directory takes its name
    auto r = std::make_unique<analysis::AnalysisResults>();
    core::MessageRecorder sink;
    analysis::ReportsWritten written;
    written.Deform = true;  // whatever it held before
    const auto outcome =
        analysis::RunAnalysis(f.m, *r, 200, testing_frames::TestDate, sink, dir.path(), {}, &written);
    EXPECT_EQ(outcome, RunOutcome::ReportNotWritten);
    EXPECT_TRUE(written.Output);
    EXPECT_TRUE(written.Mqn);
    EXPECT_FALSE(written.Deform);
    EXPECT_TRUE(written.MaxMqn);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].find("VorDeform.txt"), std::string::npos);
    EXPECT_NE(r->Disp(model::Dof(2, 2), 1), 0.0);  // the results are kept

    // A stopped Run wrote its analysis report and nothing else.
    f.m.SupportRestraint[1] = 110;  // now the cantilever swings about a hinge
    analysis::ReportsWritten stopped;
    stopped.Mqn = stopped.Deform = stopped.MaxMqn = true;
    EXPECT_EQ(analysis::RunAnalysis(f.m, *r, 200, testing_frames::TestDate, sink, dir.path(), {}, &stopped),
              RunOutcome::Unstable);
    EXPECT_TRUE(stopped.Output);
    EXPECT_FALSE(stopped.Mqn || stopped.Deform || stopped.MaxMqn);
}

// The deformed-shape view runs after the analysis report is complete, and the result files
// report the station deflections it leaves.
TEST_F(Reports, DeformedShapeViewRunsAfterReportIsClosed) {
    bool reportWasComplete = false;
    auto r = std::make_unique<analysis::AnalysisResults>();
    core::MessageRecorder sink;
    testsupport::ScratchDir dir;
    const auto outcome = analysis::RunAnalysis(
        f.m, *r, 200, testing_frames::TestDate, sink, dir.path(),
        [&](model::FrameModel& m, analysis::AnalysisResults& results) {
            const std::string report = dir.Read("vorOutput.txt");
            reportWasComplete = report.size() > 72 && report.substr(report.size() - 72) == S('-', 70) + "\r\n";
            EXPECT_EQ(m.LoadCase, 1);
            results.SecDeflY(1, 11, 1) = 0.5;  // what the view left: -0.0079012 / 2 + 0.5 m at mid-span
        });
    ASSERT_EQ(outcome, RunOutcome::Completed);
    EXPECT_TRUE(reportWasComplete);
    EXPECT_NE(dir.Read("VorDeform.txt").find(" 1             11            2             0             496.05 \r\n"),
              std::string::npos);
}

// An empty model runs through every stage and writes its reports with no rows.
TEST(ReportFiles, EmptyModelRuns) {
    testing_frames::Frame f;
    auto r = std::make_unique<analysis::AnalysisResults>();
    core::MessageRecorder sink;
    testsupport::ScratchDir dir;
    EXPECT_EQ(analysis::RunAnalysis(f.m, *r, 200, testing_frames::TestDate, sink, dir.path()), RunOutcome::Completed);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(Lines(dir.Read("VorDeform.txt")).size(), 6u);
}

}  // namespace
