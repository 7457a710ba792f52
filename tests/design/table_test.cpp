// The paged design table: 20 members a page, Next and Back, edits stored back, Restore
// Min. b, t, OK, Redesign and the slide of the frame.
#include <gtest/gtest.h>

#include <cmath>

#include "core/rounding.h"
#include "design/design_table.h"
#include "design_fixture.h"

namespace {

using design::DesignTableState;
using design_testing::DesignFixture;

int VisibleRows(const DesignTableState& s) {
    int n = 0;
    for (int k = 1; k <= 20; ++k) n += s.Rows[k].Visible ? 1 : 0;
    return n;
}

// n members of 25 x 40 whose bar arrays hold 100 + member number.
void Members(DesignFixture& f, int n) {
    for (int i = 0; i < n; ++i) f.Member(25 + i % 3, 40 + i);
    for (int i = 1; i <= n; ++i) f.d->NBarMaxT[i] = 100 + i;
}

TEST(DesignTable, TwentyFiveMembersOnTwoPages) {
    DesignFixture f;
    Members(f, 25);
    DesignTableState s;
    design::ShowDesignTableAfterRun(s, f.m, *f.d);
    EXPECT_EQ(s.DesignPageFirst, 1);
    EXPECT_EQ(s.DesignPageLast, 20);
    EXPECT_TRUE(s.NextVisible);
    EXPECT_FALSE(s.BackVisible);
    EXPECT_TRUE(s.FrameVisible);
    EXPECT_EQ(s.FrameLeft, 6300);
    EXPECT_EQ(s.FrameTop, 50);
    EXPECT_EQ(VisibleRows(s), 20);
    EXPECT_EQ(s.Rows[3].No, "3");
    EXPECT_EQ(s.Rows[3].Cells[design::ColB], "27");
    EXPECT_EQ(s.Rows[3].Cells[design::ColT], "42");
    EXPECT_EQ(s.Rows[3].Cells[design::ColNBarMaxT], "103");

    // Edit b of member 3, then Next and Back.
    s.Rows[3].Cells[design::ColB] = "32.5";
    design::NextDesignPage(s, f.m, *f.d);
    EXPECT_EQ(f.m.MemberB[3], 32.5);
    EXPECT_EQ(s.DesignPageFirst, 21);
    EXPECT_EQ(s.DesignPageLast, 40);
    EXPECT_EQ(VisibleRows(s), 5);
    EXPECT_EQ(s.Rows[1].No, "21");
    EXPECT_EQ(s.Rows[5].No, "25");
    EXPECT_FALSE(s.NextVisible);
    EXPECT_TRUE(s.BackVisible);

    s.Rows[2].Cells[design::ColDiaMinC] = "16";  // member 22
    design::BackDesignPage(s, f.m, *f.d);
    EXPECT_EQ(f.d->DiaMinC[22], 16);
    EXPECT_EQ(s.DesignPageFirst, 1);
    EXPECT_EQ(s.DesignPageLast, 20);
    EXPECT_EQ(s.Rows[3].Cells[design::ColB], "32.5");
    EXPECT_EQ(VisibleRows(s), 20);
    EXPECT_TRUE(s.NextVisible);
    EXPECT_FALSE(s.BackVisible);
    // No array past NMembers was written.
    EXPECT_EQ(f.m.MemberB[26], 0);
    EXPECT_EQ(f.d->NBarMaxT[26], 0);
}

TEST(DesignTable, PageRangesByMemberCount) {
    const struct { int n, last; bool next; } cases[] = {{0, 0, false}, {20, 20, false}, {21, 20, true}, {45, 20, true}};
    for (const auto& c : cases) {
        DesignFixture f;
        Members(f, c.n);
        DesignTableState s;
        design::ShowFirstDesignPage(s, f.m, *f.d);
        EXPECT_EQ(s.DesignPageLast, c.last) << c.n;
        EXPECT_EQ(s.NextVisible, c.next) << c.n;
        EXPECT_EQ(VisibleRows(s), c.last) << c.n;
    }
    // 45 members: the third page is 41..60 with rows for 41 to 45 and Next hidden.
    DesignFixture f;
    Members(f, 45);
    DesignTableState s;
    design::ShowFirstDesignPage(s, f.m, *f.d);
    design::NextDesignPage(s, f.m, *f.d);
    EXPECT_TRUE(s.NextVisible);
    design::NextDesignPage(s, f.m, *f.d);
    EXPECT_EQ(s.DesignPageFirst, 41);
    EXPECT_EQ(s.DesignPageLast, 60);
    EXPECT_EQ(VisibleRows(s), 5);
    EXPECT_FALSE(s.NextVisible);
    EXPECT_TRUE(s.BackVisible);
}

TEST(DesignTable, RestoreMinSectionsKeepsTheBars) {
    DesignFixture f;
    Members(f, 25);
    DesignTableState s;
    design::ShowFirstDesignPage(s, f.m, *f.d);
    design::RestoreMinSections(s, f.m);
    for (int i = 1; i <= 25; ++i) {
        EXPECT_EQ(f.m.MemberB[i], 25);
        EXPECT_EQ(f.m.MemberT[i], 40);
    }
    EXPECT_EQ(s.Rows[7].Cells[design::ColB], "25");
    EXPECT_EQ(s.Rows[7].Cells[design::ColT], "40");
    EXPECT_EQ(s.Rows[7].Cells[design::ColNBarMaxT], "107");
    EXPECT_EQ(f.d->NBarMaxT[7], 107);
}

TEST(DesignTable, CellThatIsNoNumberKeepsItsValue) {
    DesignFixture f;
    Members(f, 2);
    DesignTableState s;
    design::ShowFirstDesignPage(s, f.m, *f.d);
    s.Rows[1].Cells[design::ColT] = "";
    s.Rows[2].Cells[design::ColB] = "-.";
    s.Rows[2].Cells[design::ColNBarMaxT] = "abc";
    design::StoreDesignPage(s, f.m, *f.d);
    EXPECT_EQ(f.m.MemberT[1], 40);
    EXPECT_EQ(f.m.MemberB[2], 26);
    EXPECT_EQ(f.d->NBarMaxT[2], 102);
}

TEST(DesignTable, OkStoresThePageAndTheBoxes) {
    DesignFixture f;
    Members(f, 25);
    DesignTableState s;
    design::ShowDesignTableAfterRun(s, f.m, *f.d);
    design::NextDesignPage(s, f.m, *f.d);
    s.Rows[1].Cells[design::ColT] = "70";  // member 21
    design::AcceptDesignTable(s, {"350", "0.2", "3"}, f.p, f.m, *f.d);
    EXPECT_FALSE(s.FrameVisible);
    EXPECT_EQ(f.m.MemberT[21], 70);
    EXPECT_EQ(f.p.Fc, 350);
    EXPECT_DOUBLE_EQ(f.m.MinSteelRatio, 0.002);
    EXPECT_DOUBLE_EQ(f.m.MaxSteelRatio, 0.03);
    // Texts that are no number keep what they would set.
    design::AcceptDesignTable(s, {"-", "", "x"}, f.p, f.m, *f.d);
    EXPECT_EQ(f.p.Fc, 350);
    EXPECT_DOUBLE_EQ(f.m.MinSteelRatio, 0.002);
    EXPECT_DOUBLE_EQ(f.m.MaxSteelRatio, 0.03);
}

// Redesign on page 2: the edits of page 2 are the starting sections of the run, and the
// table comes back on page 1.
TEST(DesignTable, RedesignStartsFromTheEditedSections) {
    DesignFixture f;
    for (int i = 0; i < 25; ++i) f.Member(25, 40, 10);
    ASSERT_TRUE(f.Run().Ran);
    DesignTableState s;
    design::ShowDesignTableAfterRun(s, f.m, *f.d);
    design::NextDesignPage(s, f.m, *f.d);
    s.Rows[2].Cells[design::ColB] = "30";  // member 22
    s.Rows[2].Cells[design::ColT] = "50";
    s.Rows[3].Cells[design::ColB] = "20";  // member 23: raised to BMin 25 by the run
    design::PrepareRedesign(s, {"300", "0.15", "2.0"}, f.p, f.m, *f.d);
    EXPECT_TRUE(s.FrameVisible);
    ASSERT_TRUE(f.Run().Ran);
    design::ShowDesignTableAfterRun(s, f.m, *f.d);
    EXPECT_EQ(f.m.MemberB[22], 30);
    EXPECT_EQ(f.m.MemberT[22], 50);
    EXPECT_EQ(f.m.MemberB[23], 25);
    EXPECT_EQ(s.DesignPageFirst, 1);
    EXPECT_FALSE(s.BackVisible);
    EXPECT_TRUE(s.NextVisible);
    // M = 10 on 30 x 50: d = 46, the bottom steel r b d with Rn = 1000000 / (0.9 x 30 x 46^2).
    const double Rn = 1000000 / (0.9 * 30 * 46 * 46);
    const double rho = (1 - std::sqrt(1 - 2 * Rn / 255)) * 255 / 3600;
    EXPECT_EQ(f.d->AsMaxT[22], core::RoundDecimals(rho * 30 * 46, 2));
}

TEST(DesignTable, DoubleClickSlidesTheFrame) {
    DesignTableState s;
    s.FrameLeft = 6300;
    design::SlideDesignFrame(s);
    EXPECT_EQ(s.FrameLeft, 0);
    design::SlideDesignFrame(s);
    EXPECT_EQ(s.FrameLeft, 6300);
    s.FrameLeft = 3000;
    design::SlideDesignFrame(s);
    EXPECT_EQ(s.FrameLeft, 6300);
}

}  // namespace
