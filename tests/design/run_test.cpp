// The design run over a frame: the member loop with its restarts, the critical-station
// steel, the bar groups and the two reports; and the faults the run must not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/rounding.h"
#include "design/design_report.h"
#include "design/design_run.h"
#include "design/section.h"
#include "design_fixture.h"

namespace {

using design_testing::DesignFixture;
using design_testing::Pad;

std::string Dashes(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

std::vector<std::string> Header(const std::string& line2) {
    return {Dashes('@', 88),
            line2 + "30 December, 2026",
            Dashes('@', 88),
            " Strength of Concrete  -  fc' =  300  kg/cm2",
            " Yield Strength of Steel - fy =  3600  kg/cm2",
            " Concrete Covering of Steel:",
            "                            At Bottom =  4  cm",
            "                            At Top    =  4  cm",
            "                            At Sides  =  2.5  cm",
            " Max. Spacing of Stirrups - s =  20  cm",
            "",
            Dashes('*', 87),
            "*****                      Design Results",
            Dashes('*', 87),
            ""};
}
const std::string SectionLine2 = "@@@@@@@@@    Ostravelin  [Results of Design of Sections]  ";
const std::string MemberLine2 = "@@@@@@@@@     Ostravelin  [Results of Design of Members]  ";
const std::string EndBanner = Dashes('@', 28) + "         End         " + Dashes('@', 39);

std::string Row(int k, const std::string& M, const std::string& Q, const std::string& bt, const std::string& asPos,
                const std::string& asNeg) {
    return Pad("1    " + std::to_string(k)) + Pad(M) + Pad("0.") + Pad(Q) + Pad(bt) + Pad(asPos) + asNeg;
}

// One member, 25 x 40: M = 10 m.t everywhere but 20 m.t at station 7, Q = 12 t at station
// 20. Station 7 fails the steel ratio at 40 cm (r = 2.27 %), so the member restarts at
// 45 cm: there M = 10 gives As = 7.96 cm2 (r = 0.0077705 x 25 x 41), M = 20 gives
// 17.06 cm2, and station 20 needs 8 mm stirrups at 20 cm (Av = 0.266 cm2 per leg, 0.85 Vc =
// 7998 kg).
struct RestartedMember : DesignFixture {
    RestartedMember() {
        Member(25, 40, 10, 0, 0);
        At(1, 7, 20, 0, 0);
        At(1, 20, 10, 0, 12);
        Critical(1, 7, 21);
    }
};

TEST(DesignRun, SectionReportOfAMemberRestartedForTheSteelRatio) {
    RestartedMember f;
    const auto result = f.Run();
    ASSERT_TRUE(result.Ran);
    EXPECT_TRUE(result.MemberReportWritten);
    EXPECT_TRUE(result.SectionReportWritten);
    EXPECT_TRUE(f.sink.messages.empty());

    auto expected = Header(SectionLine2);
    expected.push_back(Dashes('-', 81));
    expected.push_back(
        "Mem  Sec    Moment(m.t)    Normal(t)     Shear(t)      Dimensions  +ve Steel   -ve Steel(cm2)");
    expected.push_back(
        "                                                         cm x cm  (Note:One is 20% of the other)");
    expected.push_back(Dashes('-', 81));
    for (int k = 2; k <= 6; ++k) expected.push_back(Row(k, "10.", "0.", " 25 x 40 ", " 9.24 ", " 1.85 "));
    expected.push_back("<<<--- Restart because Ro calculated > Ro max. (Ro calculated = 2.27 %)");
    expected.push_back("<<<---                                   Increase the section depth by 5 cm.");
    for (int k = 2; k <= 20; ++k) {
        if (k == 7)
            expected.push_back(Row(k, "20.", "0.", " 25 x 45 ", " 17.06 ", " 3.41 "));
        else
            expected.push_back(Row(k, "10.", k == 20 ? "12." : "0.", " 25 x 45 ", " 7.96 ", " 1.59 "));
    }
    expected.push_back("Use Fai 8 mm @ 20 cm.");
    expected.push_back("Additional Shear Reinforcement is needed at  1  sections (Shear > 8.ton)");
    expected.push_back("Use Fai 8 mm @ 20 cm. at these sections.");
    expected.push_back(Dashes('-', 86));
    expected.push_back(EndBanner);
    EXPECT_EQ(f.Lines("VorSDesign.txt"), expected);
}

TEST(DesignRun, MemberReportHasNoTraceOfTheRestart) {
    RestartedMember f;
    f.Run();
    auto expected = Header(MemberLine2);
    for (const std::string& line :
         {std::string("----------------------------------Member No.  1  ----------------------------------"),
          std::string("Use Fai 8 mm @ 20 cm."),
          std::string("Additional Shear Reinforcement is needed at  1  sections (Shear > 8.ton)"),
          std::string("Use Fai 8 mm @ 20 cm. at these sections."), std::string(" "),
          std::string("Member     Beam Dimensions    Area of Steel(cm2)"),
          std::string("               (b x t)        +ve          -ve"), Dashes('-', 81),
          Pad(" 1 ") + Pad(" 25 x 45 ") + Pad(" 17.06 ") + " 1.59 ", std::string(" "), EndBanner})
        expected.push_back(line);
    EXPECT_EQ(f.Lines("VorMDesign.txt"), expected);
}

TEST(DesignRun, DesignArraysOfTheRestartedMember) {
    RestartedMember f;
    f.m.DesignDone = 0;
    f.m.LoadCase = 2;
    f.Run();
    EXPECT_EQ(f.m.DesignDone, 1);
    EXPECT_EQ(f.m.LoadCase, 1);
    EXPECT_EQ(f.m.MemberB[1], 25);
    EXPECT_EQ(f.m.MemberT[1], 45);
    const auto& d = *f.d;
    // Critical stations 7 and 21 -> 20.
    EXPECT_EQ(f.r->CritMinMoment(1, analysis::CritRow::Station, 1), 20);
    EXPECT_EQ(f.r->CritMaxMoment(1, analysis::CritRow::Station, 1), 7);
    EXPECT_EQ(d.AsMaxT[1], 17.06);
    EXPECT_EQ(d.AsMaxC[1], 3.41);
    EXPECT_EQ(d.AsMinT[1], 1.59);
    EXPECT_EQ(d.AsMinC[1], 7.96);
    // 17.06 / 5 = 3.41: 22 mm; 3.41 / 2 = 1.705: 16 mm; 1.59 / 4: 12 mm; 7.96 needs 8 bars
    // of 12 mm, the largest not above the 12 mm tension bars.
    EXPECT_EQ(d.NBarMaxT[1], 5);
    EXPECT_EQ(d.DiaMaxT[1], 22);
    EXPECT_EQ(d.NBarMaxC[1], 2);
    EXPECT_EQ(d.DiaMaxC[1], 16);
    EXPECT_EQ(d.NBarMinT[1], 4);
    EXPECT_EQ(d.DiaMinT[1], 12);
    EXPECT_EQ(d.NBarMinC[1], 8);
    EXPECT_EQ(d.DiaMinC[1], 12);
    EXPECT_EQ(d.StirDia[1], 8);
    EXPECT_EQ(d.StirSpacing[1], 20);  // nearest integer of 20 - 0.25
    EXPECT_EQ(d.SectionAsPos(1, 6), 7.96);
    EXPECT_EQ(d.NotDesigned[1], 0);
}

TEST(DesignRun, CriticalStationAtAJointTakesTheNextDesignedStation) {
    DesignFixture f;
    f.Member(20, 30, 10);  // raised to 25 x 40
    f.Critical(1, 1, 21);
    f.Run();
    EXPECT_EQ(f.r->CritMaxMoment(1, analysis::CritRow::Station, 1), 2);
    EXPECT_EQ(f.d->AsMaxT[1], 9.24);
    EXPECT_EQ(f.m.MemberB[1], 25);
    EXPECT_EQ(f.m.MemberT[1], 40);
    EXPECT_NEAR(design::SectionTickDistance(0, 4), 0.2, 1e-12);
    EXPECT_NEAR(design::SectionTickDistance(4, 4), 3.8, 1e-12);
    EXPECT_NEAR(design::SectionTickDistance(1.2, 4), 1.2, 1e-12);
}

TEST(DesignRun, NoMembersGivesHeadersAndBannersOnly) {
    DesignFixture f;
    ASSERT_TRUE(f.Run().Ran);
    auto sec = Header(SectionLine2);
    sec.push_back(EndBanner);
    EXPECT_EQ(f.Lines("VorSDesign.txt"), sec);
    auto mem = Header(MemberLine2);
    mem.push_back("Member     Beam Dimensions    Area of Steel(cm2)");
    mem.push_back("               (b x t)        +ve          -ve");
    mem.push_back(EndBanner);
    EXPECT_EQ(f.Lines("VorMDesign.txt"), mem);
}

// A simply supported beam of 6 m under 2 t/m analysed by the engine: wL^2/8 = 9 m.t at
// mid-span, where the bottom steel is r b d with Rn = 900000 / (0.9 x 25 x 36^2).
TEST(DesignRun, BeamAnalysedByTheEngine) {
    testing_frames::Frame frame;
    frame.Joint(0, 0);
    frame.Joint(6, 0);
    frame.Member(1, 2, 11, 25, 40);
    frame.Support(1, 110);
    frame.Support(2, 10);
    frame.Load(1, 0, -2);
    auto run = testing_frames::Run(frame);
    ASSERT_EQ(run->outcome, analysis::RunOutcome::Completed);
    ASSERT_NEAR(run->r->SecMoment(1, 11, 1), 9, 1e-6);
    ASSERT_EQ(run->r->CritMaxMoment(1, analysis::CritRow::Station, 1), 11);
    frame.m.BMin = 25;
    frame.m.TMin = 40;
    frame.m.MinSteelRatio = 0.0015;
    frame.m.MaxSteelRatio = 0.02;
    auto d = std::make_unique<design::DesignResults>();
    core::MessageRecorder sink;
    const auto result = design::DesignFrame(frame.m, *run->r, {}, *d, testing_frames::TestDate, run->dir.path(), sink);
    ASSERT_TRUE(result.Ran);
    const double Rn = 900000 / (0.9 * 25 * 36 * 36);
    const double rho = (1 - std::sqrt(1 - 2 * Rn / 255)) * 255 / 3600;
    EXPECT_EQ(d->AsMaxT[1], core::RoundDecimals(rho * 25 * 36, 2));
    EXPECT_EQ(d->AsMaxT[1], 8.25);
    EXPECT_EQ(frame.m.MemberT[1], 40);
    const std::string sec = run->dir.Read("VorSDesign.txt");
    EXPECT_NE(sec.find(Pad("1    11") + Pad("9.") + Pad("0.") + Pad("0.") + Pad(" 25 x 40 ") + Pad(" 8.25 ") +
                       " 1.65 \r\n"),
              std::string::npos);
}

// ---- Fault: a run must end; a bad parameter refuses the run -------------------------------

TEST(DesignFaults, InvalidParametersRefuseTheRunWithAMessage) {
    const struct {
        const char* name;
        void (*spoil)(DesignFixture&);
        const char* message;
    } cases[] = {
        {"min ratio 0", [](DesignFixture& f) { f.m.MinSteelRatio = 0; },
         "The minimum steel ratio must be above 0 and below the maximum steel ratio. No design is made."},
        {"min ratio above max", [](DesignFixture& f) { f.m.MinSteelRatio = 0.03; },
         "The minimum steel ratio must be above 0 and below the maximum steel ratio. No design is made."},
        {"fc 0", [](DesignFixture& f) { f.p.Fc = 0; },
         "The concrete strength fc' must be a number above 0. No design is made."},
        {"fc no number", [](DesignFixture& f) { design::TakeRunParameters({"abc", "4", "4", "2.5", "20"}, f.p); },
         "The concrete strength fc' must be a number above 0. No design is made."},
        {"fy 0", [](DesignFixture& f) { f.p.Fy = 0; },
         "The yield stress of steel fy must be a number above 0. No design is made."},
        {"cover below 0", [](DesignFixture& f) { f.p.CoverTop = -1; },
         "The concrete covers must be numbers of 0 cm or more. No design is made."},
        {"cover emptied", [](DesignFixture& f) { design::TakeRunParameters({"300", "", "4", "2.5", "20"}, f.p); },
         "The concrete covers must be numbers of 0 cm or more. No design is made."},
        {"spacing below 1", [](DesignFixture& f) { f.p.MaxStirrupSpacing = 0.5; },
         "The maximum stirrup spacing must be a number of 1 cm or more. No design is made."},
        {"width 0", [](DesignFixture& f) { f.m.BMin = 0, f.m.MemberB[2] = 0; },
         "Member 2 needs a width above 0. No design is made."},
        {"depth within the cover", [](DesignFixture& f) { f.m.TMin = 0, f.m.MemberT[2] = 4; },
         "Member 2 needs a depth larger than its concrete covers. No design is made."},
    };
    for (const auto& c : cases) {
        DesignFixture f;
        f.Member();
        f.Member();
        c.spoil(f);
        const auto result = f.Run();
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(result.Ran);
        EXPECT_EQ(f.sink.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(f.m.DesignDone, 0);
        EXPECT_TRUE(f.dir.Empty());
    }
}

// Forces that no section up to 500 x 500 cm carries: the member is named in one message
// and in both reports with what was tried, keeps its starting section and gets no steel;
// the next member is designed as usual. The moment widens the member 95 times (25 to 500
// cm), every search ending at 500 cm; the normal force and the shear first deepen it to
// 500 cm, then widen it, with t/b restarts in between while 500 cm is above 4 b.
TEST(DesignFaults, MemberBeyondTheLargestSectionIsReportedWithWhatWasTried) {
    const struct { const char* name; double M, N, Q; const char* restarts; } cases[] = {
        {"moment", 1e6, 0, 0, "95"}, {"normal force", 0, -1e6, 0, nullptr}, {"shear", 0, 0, 1e6, nullptr}};
    for (const auto& c : cases) {
        DesignFixture f;
        f.Member(25, 40, c.M, c.N, c.Q);
        f.Member(25, 40, 10);
        f.d->StirDia[1] = 10;
        const auto result = f.Run();
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(result.Ran);
        EXPECT_EQ(result.NotDesigned, std::vector<int>{1});
        ASSERT_EQ(f.sink.messages.size(), 1u);
        const std::string head = "Member 1 is not designed: no section up to 500 cm wide and 500 cm deep carries its "
                                 "forces (tried widths 25 to 500 cm and depths 40 to 500 cm in ";
        const std::string& text = f.sink.messages[0];
        EXPECT_EQ(text.substr(0, head.size()), head);
        const int restarts = std::atoi(text.c_str() + head.size());
        EXPECT_GE(restarts, 95);
        EXPECT_LE(restarts, design::LargestRestartCount);
        EXPECT_EQ(text.substr(head.size()), std::to_string(restarts) + " restarts).");
        if (c.restarts != nullptr) {
            EXPECT_EQ(std::to_string(restarts), c.restarts);
        }
        EXPECT_NE(f.dir.Read("VorSDesign.txt").find(text + "\r\n" + Dashes('-', 86) + "\r\n"), std::string::npos);
        EXPECT_NE(f.dir.Read("VorMDesign.txt").find(text), std::string::npos);
        EXPECT_EQ(f.m.MemberB[1], 25);
        EXPECT_EQ(f.m.MemberT[1], 40);
        EXPECT_EQ(f.d->NotDesigned[1], 1);
        EXPECT_EQ(f.d->AsMaxT[1], 0);
        EXPECT_EQ(f.d->NBarMaxT[1], 0);
        EXPECT_EQ(f.d->StirDia[1], 0);
        EXPECT_EQ(f.d->AsMaxT[2], 9.24);
        EXPECT_EQ(f.d->NBarMaxT[2], 4);
    }
}

// A moment of 2000 m.t needs far more than 4 b at b = 25 cm: the member widens by t/b
// restarts until its depth is within 4 b, and the run ends with it designed.
TEST(DesignFaults, WidthRestartsEndWithTheDepthWithinFourTimesTheWidth) {
    DesignFixture f;
    f.Member(25, 40, 2000);
    const auto result = f.Run();
    EXPECT_TRUE(result.NotDesigned.empty());
    EXPECT_LE(f.m.MemberT[1], 4 * f.m.MemberB[1]);
    EXPECT_GT(f.m.MemberB[1], 25);
    EXPECT_NE(f.dir.Read("VorSDesign.txt").find(
                  "<<<--- Restart because t/b ratio > 4 .     Increase the section width by 5 cm\r\n"),
              std::string::npos);
}

// ---- Fault: no non-finite value reaches the bars -------------------------------------------

TEST(DesignFaults, NonFiniteSectionValueStopsTheMemberWithAMessage) {
    const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (const double v : values) {
        DesignFixture f;
        f.Member(25, 40, 10);
        f.At(1, 5, 10, 0, v);
        f.Member(25, 40, 10);
        const auto result = f.Run();
        EXPECT_EQ(result.NotDesigned, std::vector<int>{1});
        EXPECT_EQ(f.sink.messages, std::vector<std::string>{
                                       "Member 1 is not designed: its section values at station 5 are not finite "
                                       "numbers."});
        for (const double a : {f.d->AsMaxT[1], f.d->AsMaxC[1], f.d->AsMinT[1], f.d->AsMinC[1]}) EXPECT_EQ(a, 0);
        for (int k = 2; k <= 20; ++k) EXPECT_EQ(f.d->SectionAsPos(1, k), 0);
        EXPECT_EQ(f.d->NBarMaxT[1], 0);
        EXPECT_EQ(f.d->AsMaxT[2], 9.24);
        EXPECT_EQ(f.dir.Read("VorSDesign.txt").find("nan"), std::string::npos);
    }
}

// ---- Fault: stirrups ------------------------------------------------------------------------

// Q = 7.5 t needs stirrups at 40 cm (7500 > 7022.6 kg) but not at 45 cm (0.85 Vc = 7998
// kg); the restart at station 7 abandons the first pass, and with it its stirrups and the
// values of an earlier run.
TEST(DesignFaults, AbandonedPassLeavesNoStirrups) {
    DesignFixture f;
    f.Member(25, 40, 10);
    f.At(1, 3, 10, 0, 7.5);
    f.At(1, 7, 20, 0, 0);
    f.d->StirDia[1] = 10;
    f.d->StirSpacing[1] = 5;
    f.Run();
    EXPECT_EQ(f.m.MemberT[1], 45);
    EXPECT_EQ(f.d->StirDia[1], 0);
    EXPECT_EQ(f.d->StirSpacing[1], 0);
    const auto lines = f.Lines("VorMDesign.txt");
    EXPECT_EQ(lines[16], "Use Minimum Shear Reinforcement. No need for Additional Shear Reinforcement in this Member.");
    EXPECT_EQ(lines[17], "Use Fai 8 mm @ 20 cm.");
    EXPECT_EQ(lines[18], " ");
}

// Q = 25 t at station 3 needs 10 mm at 10 cm, Q = 12 t at station 10 needs 8 mm at 18 cm:
// the member takes 10 mm at 10 cm.
TEST(DesignFaults, MemberStirrupIsTheLargestDiameterWithTheSmallestSpacing) {
    DesignFixture f;
    f.Member(25, 40, 0);
    f.At(1, 3, 0, 0, 25);
    f.At(1, 10, 0, 0, 12);
    f.Run();
    EXPECT_EQ(f.m.MemberT[1], 40);
    EXPECT_EQ(f.d->StirDia[1], 10);
    EXPECT_EQ(f.d->StirSpacing[1], 10);
    const auto lines = f.Lines("VorSDesign.txt");
    // Station 20 of 25 x 40 with cover 4: 0.85 Vc / 1000 = 7.02 t.
    const std::vector<std::string> summary(lines.end() - 5, lines.end() - 2);
    EXPECT_EQ(summary, (std::vector<std::string>{
                           "Use Fai 8 mm @ 18 cm.",
                           "Additional Shear Reinforcement is needed at  2  sections (Shear > 7.02ton)",
                           "Use Fai 10 mm @ 10 cm. at these sections."}));
}

// ---- Fault: a report that cannot be created ------------------------------------------------

TEST(DesignFaults, ReportThatCannotBeCreatedGivesAMessage) {
    {
        DesignFixture f;
        f.Member(25, 40, 10);
        // A directory in the way of the section report.
        std::filesystem::create_directory(f.dir.File("VorSDesign.txt"));
        std::filesystem::create_directory(f.dir.File("VorSDesign.txt") + "/x");
        const auto result = f.Run();
        EXPECT_TRUE(result.Ran);
        EXPECT_TRUE(result.MemberReportWritten);
        EXPECT_FALSE(result.SectionReportWritten);
        ASSERT_EQ(f.sink.messages.size(), 1u);
        EXPECT_NE(f.sink.messages[0].find("VorSDesign.txt"), std::string::npos);
        EXPECT_EQ(f.d->AsMaxT[1], 9.24);  // the design itself is done
    }
    {
        DesignFixture f;
        f.Member(25, 40, 10);
        const auto result = design::DesignFrame(f.m, *f.r, f.p, *f.d, testing_frames::TestDate,
                                                f.dir.File("no-such-directory"), f.sink);
        EXPECT_FALSE(result.MemberReportWritten);
        EXPECT_FALSE(result.SectionReportWritten);
        ASSERT_EQ(f.sink.messages.size(), 2u);
        EXPECT_NE(f.sink.messages[0].find("VorMDesign.txt"), std::string::npos);
        EXPECT_NE(f.sink.messages[1].find("VorSDesign.txt"), std::string::npos);
    }
}

// A report file that is read-only is kept as it was, with a message that says so; the
// other report is written.
TEST(DesignFaults, ReadOnlyReportIsKeptWithAMessage) {
    namespace fs = std::filesystem;
    DesignFixture f;
    f.Member(25, 40, 10);
    const std::string path = f.dir.File("VorSDesign.txt");
    { std::ofstream(path, std::ios::binary) << "old\r\n"; }
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    const auto result = f.Run();
    EXPECT_TRUE(result.MemberReportWritten);
    EXPECT_FALSE(result.SectionReportWritten);
    EXPECT_EQ(f.sink.messages, std::vector<std::string>{"The file \"" + path + "\" is read-only: it is not replaced."});
    EXPECT_EQ(f.dir.Read("VorSDesign.txt"), "old\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
}

// ---- Fault: the depth search stopped at 500 cm before it tried a wider section -------------

// 4500 m.t on 25 x 40 at fc' 300: no depth up to 500 cm carries it at 25 cm, so the member
// widens (t/b restarts) and is designed. Its steel is that of the section formulas at the
// final section, within the steel ratios, and carries the moment.
TEST(DesignFaults, DepthSearchWidensBeforeGivingUp) {
    DesignFixture f;
    f.Member(25, 40, 4500);
    const auto result = f.Run();
    EXPECT_TRUE(result.NotDesigned.empty());
    EXPECT_TRUE(f.sink.messages.empty());
    const double b = f.m.MemberB[1], t = f.m.MemberT[1], d = t - 4;
    EXPECT_GT(b, 25);
    EXPECT_LE(t, 4 * b);
    EXPECT_LE(t, 500);
    EXPECT_EQ(std::fmod(t, 5.0), 0);
    const double Mu = 4500e5;
    const double Rn = Mu / (0.9 * b * d * d);
    const double rho = (1 - std::sqrt(1 - 2 * Rn / 255)) * 255 / 3600;
    EXPECT_LE(rho, 0.02);
    const double As = f.d->SectionAsPos(1, 10);
    EXPECT_EQ(As, core::RoundDecimals(rho * b * d, 2));
    const double a = As * 3600 / (255 * b);
    EXPECT_GE(0.9 * 255 * b * a * (d - a / 2) + 1, Mu * (1 - 1e-4));
    EXPECT_EQ(f.d->AsMaxT[1], As);
    const auto lines = f.Lines("VorSDesign.txt");
    const auto first =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("<<<---", 0) == 0; });
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(*first, "<<<--- Restart because t/b ratio > 4 .     Increase the section width by 5 cm");
}

// A member 200 cm wide that no depth up to 500 cm carries widens with a line that says why
// (500 cm is within 4 x 200 cm, so the t/b line would not be true).
TEST(DesignFaults, WideSectionThatNoDepthCarriesSaysWhyItWidens) {
    DesignFixture f;
    f.Member(200, 40, 40000);
    const auto result = f.Run();
    EXPECT_TRUE(result.NotDesigned.empty());
    EXPECT_GT(f.m.MemberB[1], 200);
    const std::string sec = f.dir.Read("VorSDesign.txt");
    EXPECT_NE(sec.find("<<<--- Restart because no depth up to 500 cm carries the moment.     Increase the section "
                       "width by 5 cm\r\n"),
              std::string::npos);
}

// ---- Fault: a member in axial tension was designed with the compression formula ------------

// N = +500 t on 25 x 40 (M = 0): each face holds half of 500000 / (0.9 x 3600) = 154.32 cm2
// on top of its bending steel (1.7955 and 0.3591 cm2), the depth stays 40 cm, and the
// section report names the member as a tension member; a member without tension is not.
TEST(DesignFaults, TensionMemberGetsTieSteelAndIsNamedInTheSectionReport) {
    DesignFixture f;
    f.Member(25, 40, 0, 500, 0);
    f.Member(25, 40, 10, -5, 0);
    const auto result = f.Run();
    EXPECT_TRUE(result.NotDesigned.empty());
    EXPECT_EQ(f.m.MemberT[1], 40);
    EXPECT_EQ(f.d->SectionAsPos(1, 2), 78.96);
    EXPECT_EQ(f.d->SectionAsNeg(1, 2), 77.52);
    EXPECT_EQ(f.d->AsMaxT[1], 78.96);
    EXPECT_EQ(f.d->AsMaxT[2], 9.24);
    const auto lines = f.Lines("VorSDesign.txt");
    const auto named = std::find(
        lines.begin(), lines.end(),
        "Member 1 is a tension member: As = N/(0.9 fy) is added at 19 sections, half to each face.");
    ASSERT_NE(named, lines.end());
    EXPECT_EQ(*(named - 1), Pad("1    20") + Pad("0.") + Pad("500.") + Pad("0.") + Pad(" 25 x 40 ") + Pad(" 78.96 ") +
                                " 77.52 ");
    EXPECT_EQ(*(named + 1),
              "Use Minimum Shear Reinforcement. No need for Additional Shear Reinforcement in this Member.");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("tension member") != std::string::npos; }),
              1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("<<<---", 0) == 0; }),
              0);
}

// ---- Fault: one message box listed every member that could not be designed -----------------

// Member 1 is designed; members 2 .. n + 1 carry 1e6 m.t, which no section carries. One
// message gives the count and the first ten numbers; the section report gives each one's
// reason and lists all of them before its end banner, in lines of at most 80 columns.
TEST(DesignFaults, ManyMembersNotDesignedGiveOneShortMessage) {
    const std::string pointer = " The section report \"VorSDesign.txt\" lists every one with its reason.";
    const struct { int n; std::string message; } cases[] = {
        {2, "2 members are not designed: 2 and 3." + pointer},
        {10, "10 members are not designed: 2, 3, 4, 5, 6, 7, 8, 9, 10 and 11." + pointer},
        {11, "11 members are not designed: 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 1 more." + pointer},
        {40, "40 members are not designed: 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 30 more." + pointer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        DesignFixture f;
        f.Member(25, 40, 10);
        for (int i = 0; i < c.n; ++i) f.Member(25, 40, 1e6);
        const auto result = f.Run();
        EXPECT_EQ(result.NotDesigned.size(), static_cast<std::size_t>(c.n));
        EXPECT_EQ(f.sink.messages, std::vector<std::string>{c.message});
        const auto lines = f.Lines("VorSDesign.txt");
        for (int i = 2; i <= c.n + 1; ++i)
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [&](const std::string& l) {
                                        return l.rfind("Member " + std::to_string(i) + " is not designed: ", 0) == 0;
                                    }),
                      1);
        const auto head = std::find(lines.begin(), lines.end(), "Members not designed (" + std::to_string(c.n) + "):");
        ASSERT_NE(head, lines.end());
        std::string listed;
        for (auto l = head + 1; l != lines.end() - 1; ++l) {
            EXPECT_LE(l->size(), 80u);
            listed += *l;
        }
        std::string expected;
        for (int i = 2; i <= c.n + 1; ++i) expected += " " + std::to_string(i) + (i <= c.n ? "," : "");
        EXPECT_EQ(listed, expected);
        EXPECT_EQ(lines.back(), EndBanner);
    }
    // Without the section report the message does not point to it.
    DesignFixture f;
    f.Member(25, 40, 1e6);
    f.Member(25, 40, 1e6);
    std::filesystem::create_directory(f.dir.File("VorSDesign.txt"));
    f.Run();
    ASSERT_EQ(f.sink.messages.size(), 2u);
    EXPECT_EQ(f.sink.messages[0], "2 members are not designed: 1 and 2.");
}

}  // namespace
