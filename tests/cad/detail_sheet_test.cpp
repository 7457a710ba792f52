// The pieces of the detail sheet: cells, section positions and origins, bar layout, side
// bars, elevation corners and stirrup zones, against the values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "cad/detail_sheet.h"
#include "cad/dxf_file.h"
#include "core/capacity.h"
#include "ezdxf_check.h"
#include "support/scratch.h"

using cad::CadPoint;
using cad::Cell;

namespace {

void ExpectPoint(const CadPoint& p, double x, double y, const std::string& what) {
    EXPECT_NEAR(p.x, x, 1e-6) << what;
    EXPECT_NEAR(p.y, y, 1e-6) << what;
}

}  // namespace

// Ten cells a row; the negative sections from y = -21 for up to 20 members.
TEST(DetailSheet, SectionCells) {
    struct Row {
        int member;
        double firstRow;
        Cell cell;
    } rows[] = {{1, -7, {1, -7}},    {10, -7, {64, -7}}, {11, -7, {7, -14}}, {20, -7, {70, -14}},
                {21, -7, {7, -21}},  {1, -21, {1, -21}}, {11, -21, {7, -28}}};
    for (const auto& r : rows) EXPECT_EQ(cad::SectionCell(r.member, r.firstRow), r.cell) << r.member;
    EXPECT_EQ(cad::NegativeFirstRowY(1), -21);
    EXPECT_EQ(cad::NegativeFirstRowY(10), -21);
}

// The negative sections begin one clear row below the last row of positive sections, which
// holds the scale note and the title. (From 11 to 20 members they began at y = -21, into the
// title at y = -19; from 21 on the positive sections reached that row.)
TEST(DetailSheet, NegativeSectionsStartOneClearRowBelowThePositiveOnes) {
    const struct {
        int n;
        double y;
    } cases[] = {{10, -21}, {11, -28}, {20, -28}, {21, -35}, {31, -42}};
    for (const auto& c : cases) EXPECT_EQ(cad::NegativeFirstRowY(c.n), c.y) << c.n;
    for (int n : {1, 10, 11, 20, 21, 30, 31, 45}) EXPECT_EQ(cad::NegativeFirstRowY(n), cad::SectionCell(n, -7).y - 14) << n;
}

TEST(DetailSheet, SectionPositions) {
    struct Row {
        double p0, L, pos;
    } rows[] = {{0, 6, 0.3}, {6, 6, 5.7}, {0.05, 6, 0.05}, {0.049, 6, 0.049 + 0.3}, {0.04, 0.08, 0.036}};
    for (const auto& r : rows) EXPECT_NEAR(cad::SectionPosition(r.p0, r.L), r.pos, 1e-12) << r.p0;
}

TEST(DetailSheet, SectionOrigins) {
    const Cell c{8, -7};
    ExpectPoint(cad::SectionOrigin(c, -M_PI / 2), 8, -4, "-pi/2");
    ExpectPoint(cad::SectionOrigin(c, M_PI / 2), 11, -7, "pi/2");
    ExpectPoint(cad::SectionOrigin(c, -1.2), 8, -7, "-1.2");
    ExpectPoint(cad::SectionOrigin(c, 0.5), 8, -7, "0.5");
}

// Bar fitting: bars per row, centres, bands and extra rows.
TEST(DetailSheet, BarLayout) {
    struct Row {
        const char* name;
        double N, d, b;
        int perRow, extraRows;
        std::vector<double> xFromSx0;  // centres less sx0
        int bands;
    } rows[] = {
        {"3 x 16 in 30", 3, 16, 30, 3, 0, {0.032, 0.5, 0.968}, 0},
        {"6 x 22 in 25", 6, 22, 25, 5, 1, {0.044, 0.222, 0.4, 0.578, 0.756, 0.044}, 2},
        {"7 x 20 in 25", 7, 20, 25, 5, 1, {0.04, 0.22, 0.4, 0.58, 0.76, 0.04, 0.76}, 2},
        {"one bar", 1, 16, 15, 1, 0, {0.032}, 0},
        {"two bars in a narrow member", 2, 22, 12, 2, 0, {0.044, 0.044 + 4 * (0.022 + (0.12 - 0.044 - 0.05))}, 0},
    };
    for (const auto& r : rows) {
        const auto lay = cad::LayoutBarGroup(r.N, r.d, r.b, 2.5, 10, -5, true);
        EXPECT_EQ(lay.perRow, r.perRow) << r.name;
        EXPECT_EQ(lay.extraRows, r.extraRows) << r.name;
        ASSERT_EQ(lay.centres.size(), r.xFromSx0.size()) << r.name;
        for (std::size_t k = 0; k < lay.centres.size(); ++k)
            EXPECT_NEAR(lay.centres[k].x - 10, r.xFromSx0[k], 1e-9) << r.name << " bar " << k;
        EXPECT_EQ(static_cast<int>(lay.bandY.size()), r.bands) << r.name;
    }
    // 3 x 16 in 30: s = 0.101, p = 0.117.
    EXPECT_NEAR(cad::LayoutBarGroup(3, 16, 30, 2.5, 0, 0, true).gap, 0.101, 1e-12);
    // The second row of 6 x 22 lies 2D above the first; the band between them.
    const auto six = cad::LayoutBarGroup(6, 22, 25, 2.5, 0, 0, true);
    EXPECT_NEAR(six.centres[5].y - six.centres[0].y, 2 * 0.088, 1e-12);
    EXPECT_NEAR(six.bandY[0], 0.044 + 0.176 - 0.132, 1e-12);
    EXPECT_NEAR(six.bandY[1], 0.176, 1e-12);
    // A top group goes downwards from its face.
    EXPECT_NEAR(cad::LayoutBarGroup(6, 22, 25, 2.5, 0, 0, false).centres[5].y, -0.044 - 0.176, 1e-12);
}

// A group of fewer than one bar draws nothing; a narrow member never divides by n - 1 = 0.
TEST(DetailSheet, BarGroupBelowOneBarDrawsNothingAndNeverDividesByZero) {
    EXPECT_TRUE(cad::LayoutBarGroup(0, 16, 30, 2.5, 0, 0, true).centres.empty());
    EXPECT_TRUE(cad::LayoutBarGroup(0.5, 16, 30, 2.5, 0, 0, true).centres.empty());
    EXPECT_TRUE(cad::LayoutBarGroup(4, 0, 30, 2.5, 0, 0, true).centres.empty());
    const auto narrow = cad::LayoutBarGroup(5, 22, 8, 2.5, 0, 0, true);
    EXPECT_EQ(narrow.perRow, 2);
    EXPECT_EQ(narrow.centres.size(), 5u);
    for (const auto& c : narrow.centres) EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y));
}

TEST(DetailSheet, SideBarLevels) {
    struct Row {
        double t;
        std::vector<double> offsets, elevation;
    } rows[] = {{69, {}, {}},
                {70, {1.3}, {-0.025}},
                {75, {1.4}, {0.375 - 0.05 - 0.35}},
                {89, {1.68}, {0.445 - 0.05 - 0.42}},
                {90, {3.4 / 3, 6.8 / 3}, {0.35 / 3, -0.5 / 3}}};
    for (const auto& r : rows) {
        const auto s = cad::SideBars(r.t);
        ASSERT_EQ(s.offsets.size(), r.offsets.size()) << r.t;
        for (std::size_t k = 0; k < s.offsets.size(); ++k) {
            EXPECT_NEAR(s.offsets[k], r.offsets[k], 1e-12) << r.t;
            EXPECT_NEAR(s.elevation[k], r.elevation[k], 1e-12) << r.t;
        }
    }
}

namespace {

// A model of members {j1, j2, t} on the joints given.
std::unique_ptr<model::FrameModel> Frame(std::vector<std::pair<double, double>> joints,
                                         std::vector<std::array<double, 3>> members) {
    auto m = std::make_unique<model::FrameModel>();
    m->NJoints = static_cast<int>(joints.size());
    for (int j = 1; j <= m->NJoints; ++j) {
        m->JointX[j] = joints[j - 1].first;
        m->JointY[j] = joints[j - 1].second;
    }
    m->NMembers = static_cast<int>(members.size());
    for (int i = 1; i <= m->NMembers; ++i) {
        m->MemberJ1[i] = members[i - 1][0];
        m->MemberJ2[i] = members[i - 1][1];
        m->MemberT[i] = members[i - 1][2];
        m->MemberB[i] = 25;
        model::ComputeMemberGeometry(*m, i);
    }
    return m;
}

void ExpectCorners(const cad::ElevationCorners& c, std::array<double, 8> v, const std::string& what) {
    ExpectPoint(c.L1, v[0], v[1], what + " L1");
    ExpectPoint(c.R1, v[2], v[3], what + " R1");
    ExpectPoint(c.L2, v[4], v[5], what + " L2");
    ExpectPoint(c.R2, v[6], v[7], what + " R2");
}

}  // namespace

TEST(DetailSheet, ElevationCorners) {
    // A single beam: open ends straight across.
    auto beam = Frame({{0, 0}, {6, 0}}, {{1, 2, 50}});
    ExpectCorners(cad::MemberElevationCorners(*beam, 1), {0, 0.25, 0, -0.25, 6, 0.25, 6, -0.25}, "beam");
    // Two members in line of different depths: corners on the perpendicular through the joint.
    auto line = Frame({{0, 0}, {4, 0}, {8, 0}}, {{1, 2, 50}, {2, 3, 60}});
    ExpectCorners(cad::MemberElevationCorners(*line, 1), {0, 0.25, 0, -0.25, 4, 0.25, 4, -0.25}, "in line 1");
    ExpectCorners(cad::MemberElevationCorners(*line, 2), {4, 0.3, 4, -0.3, 8, 0.3, 8, -0.3}, "in line 2");
    // The top corner of a portal: column 40 deep, beam 60 deep.
    auto portal = Frame({{0, 0}, {0, 4}, {6, 4}}, {{1, 2, 40}, {2, 3, 60}});
    ExpectCorners(cad::MemberElevationCorners(*portal, 1), {-0.2, 0, 0.2, 0, -0.2, 4.3, 0.2, 3.7}, "column");
    ExpectCorners(cad::MemberElevationCorners(*portal, 2), {-0.2, 4.3, 0.2, 3.7, 6, 4.3, 6, 3.7}, "beam");
    // The interior joint of a continuous beam on a column below.
    auto tee = Frame({{0, 4}, {6, 4}, {12, 4}, {6, 0}}, {{1, 2, 60}, {2, 3, 60}, {4, 2, 40}});
    ExpectCorners(cad::MemberElevationCorners(*tee, 1), {0, 4.3, 0, 3.7, 6, 4.3, 5.8, 3.7}, "left beam");
    ExpectCorners(cad::MemberElevationCorners(*tee, 2), {6, 4.3, 6.2, 3.7, 12, 4.3, 12, 3.7}, "right beam");
    ExpectCorners(cad::MemberElevationCorners(*tee, 3), {5.8, 0, 6.2, 0, 5.8, 3.7, 6.2, 3.7}, "column");
}

namespace {

std::array<int, 22> Flags(std::initializer_list<int> on) {
    std::array<int, 22> f{};
    for (int k : on) f[k] = 1;
    return f;
}

}  // namespace

TEST(DetailSheet, StirrupZones) {
    const double L = 4;
    struct Row {
        const char* name;
        std::array<int, 22> flags;
        std::vector<cad::StirrupZone> zones;
    } rows[] = {
        {"all 0", Flags({}), {{0, 4, false}}},
        {"all 1", Flags({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}), {{0, 4, true}}},
        {"2 to 5", Flags({2, 3, 4, 5}), {{0, 1.0, true}, {1.0, 4, false}}},
        {"ending at 19", Flags({19, 20}), {{0, 3.6, false}, {3.6, 4, true}}},
        {"single flagged station", Flags({8}), {{0, 1.4, false}, {1.4, 1.6, true}, {1.6, 4, false}}},
    };
    for (const auto& r : rows) {
        const auto zones = cad::StirrupZones(r.flags, L);
        ASSERT_EQ(zones.size(), r.zones.size()) << r.name;
        for (std::size_t k = 0; k < zones.size(); ++k) {
            EXPECT_NEAR(zones[k].x0, r.zones[k].x0, 1e-12) << r.name << " " << k;
            EXPECT_NEAR(zones[k].x1, r.zones[k].x1, 1e-12) << r.name << " " << k;
            EXPECT_EQ(zones[k].designed, r.zones[k].designed) << r.name << " " << k;
        }
    }
}

// A single flagged station between unflagged ones carries Vu > Vc and gets its stirrups.
TEST(DetailSheet, SingleFlaggedStationGetsDesignedStirrups) {
    const auto zones = cad::StirrupZones(Flags({8}), 4);
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_TRUE(zones[1].designed);
    EXPECT_EQ(cad::StirrupPositions(zones[1], 10).size(), 2u);
}

TEST(DetailSheet, StirrupPositions) {
    // 10 cm in a designed zone of 0.5 m: five stirrups, the last at the zone's end.
    const auto designed = cad::StirrupPositions({1.0, 1.5, true}, 10);
    ASSERT_EQ(designed.size(), 5u);
    EXPECT_NEAR(designed.back(), 1.5, 1e-12);
    // A minimum zone has no tolerance at its end.
    const auto minimum = cad::StirrupPositions({0, 0.5, false}, 10);
    EXPECT_LE(minimum.size(), 5u);
    EXPECT_TRUE(cad::StirrupPositions({0, 0.5, true}, 0).empty());
}

// A bar count below 1 or a diameter of 0 or less in a cell is refused naming the member and
// the cell; the cell gets the stored value back.
TEST(DetailSheet, ReadBackRefusesCountBelowOneOrDiameterNotAboveZero) {
    auto m = std::make_unique<model::FrameModel>();
    m->NMembers = 3;
    auto d = std::make_unique<design::DesignResults>();
    d->NBarMaxT[2] = 4;
    d->DiaMinC[3] = 16;
    design::DesignTableState s;
    s.DesignPageFirst = 1;
    for (int k = 1; k <= 3; ++k)
        for (auto& c : s.Rows[k].Cells) c = "20";
    s.Rows[2].Cells[design::ColNBarMaxT] = "0";
    s.Rows[3].Cells[design::ColDiaMinC] = "-12";
    const auto messages = cad::RefuseBadBarCells(s, *m, *d);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("Member 2"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("NBarMaxT"), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("Member 3"), std::string::npos) << messages[1];
    EXPECT_NE(messages[1].find("DiaMinC"), std::string::npos) << messages[1];
    EXPECT_EQ(s.Rows[2].Cells[design::ColNBarMaxT], "4");
    EXPECT_EQ(s.Rows[3].Cells[design::ColDiaMinC], "16");
    EXPECT_EQ(s.Rows[1].Cells[design::ColNBarMaxT], "20");
}

// The bar cells of a member the design could not size hold its 0 bars: they are left out with
// the member, not refused one message box each; a value typed wrong into them still is.
TEST(DetailSheet, ReadBackLeavesOutCellsOfMemberNotDesigned) {
    auto m = std::make_unique<model::FrameModel>();
    m->NMembers = 2;
    auto d = std::make_unique<design::DesignResults>();
    d->NotDesigned[2] = 1;
    design::DesignTableState s;
    s.DesignPageFirst = 1;
    for (auto& c : s.Rows[1].Cells) c = "16";
    for (auto& c : s.Rows[2].Cells) c = "0";
    EXPECT_TRUE(cad::RefuseBadBarCells(s, *m, *d).empty());
    s.Rows[2].Cells[design::ColDiaMaxC] = "-3";
    const auto messages = cad::RefuseBadBarCells(s, *m, *d);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Member 2: the cell DiaMaxC holds -3"), std::string::npos) << messages[0];
    EXPECT_EQ(s.Rows[2].Cells[design::ColDiaMaxC], "0");
}

// One message names the members left out, as the design names them: the count and the
// first ten numbers, and what can help.
TEST(DetailSheet, LeftOutMembersNamedInOneMessage) {
    const std::string help = "; a larger section or a smaller load can.";
    std::vector<int> twelve;
    for (int i = 3; i <= 14; ++i) twelve.push_back(i);
    const struct {
        std::vector<int> members;
        std::string message;
    } cases[] = {
        {{}, ""},
        {{2}, "Member 2 is not designed, so it is left out of the detail sheet. Designing the frame again cannot "
              "size it" + help},
        {{2, 5, 7}, "3 members are not designed, so they are left out of the detail sheet: 2, 5 and 7. Designing "
                    "the frame again cannot size them" + help},
        {twelve, "12 members are not designed, so they are left out of the detail sheet: 3, 4, 5, 6, 7, 8, 9, 10, "
                 "11, 12 and 2 more. Designing the frame again cannot size them" + help},
    };
    for (const auto& c : cases) EXPECT_EQ(cad::LeftOutOfSheetMessage(c.members), c.message);
}

namespace {

struct Sheet {
    std::unique_ptr<model::FrameModel> m;
    std::unique_ptr<analysis::AnalysisResults> r = std::make_unique<analysis::AnalysisResults>();
    std::unique_ptr<design::DesignResults> d = std::make_unique<design::DesignResults>();
    cad::CadDrawing drawing;
    std::string layer, message;
    std::vector<std::string> notices;
};

// One beam of 6 m, 25 x 50, with 4 + 2 bars of 16 and a shear of `shear` t at every station.
std::unique_ptr<Sheet> Beam(double shear, double spacing) {
    auto s = std::make_unique<Sheet>();
    s->m = Frame({{0, 0}, {6, 0}}, {{1, 2, 50}});
    for (int k = 1; k <= 21; ++k) s->r->SecShear(1, k, 1) = shear;
    s->r->CritMaxMoment(1, analysis::CritRow::Distance, 1) = 3;
    auto& d = *s->d;
    d.NBarMaxT[1] = d.NBarMinT[1] = 4;
    d.NBarMaxC[1] = d.NBarMinC[1] = 2;
    d.DiaMaxT[1] = d.DiaMaxC[1] = d.DiaMinT[1] = d.DiaMinC[1] = 16;
    d.StirDia[1] = 8;
    d.StirSpacing[1] = spacing;
    return s;
}

}  // namespace

// A member that needs designed stirrups but has a spacing of 0 or less, or a stirrup box
// without a number, is refused naming the member before anything is drawn.
TEST(DetailSheet, RefusesStirrupSpacingNotAboveZero) {
    for (double spacing : {0.0, -3.0}) {
        auto s = Beam(30, spacing);
        EXPECT_FALSE(cad::DrawDetailSheet(s->drawing, s->layer, *s->m, *s->r, *s->d, {}, s->message, s->notices));
        EXPECT_NE(s->message.find("Member 1"), std::string::npos) << s->message;
        EXPECT_EQ(s->drawing.EntityCount(), 0u);
    }
    auto s = Beam(0, 0);
    cad::SheetParameters p;
    p.MaxStirrupSpacing = std::nullopt;
    EXPECT_FALSE(cad::DrawDetailSheet(s->drawing, s->layer, *s->m, *s->r, *s->d, p, s->message, s->notices));
    EXPECT_EQ(s->drawing.EntityCount(), 0u);
}

// A member the design could not size (no bars, no stirrup spacing, a shear its concrete does
// not carry) is left out of the sheet: no section, cut mark or elevation of it; the other
// members, the scale note and the title are drawn, and the member is named. (The sheet was
// refused whole for that member's stirrup spacing of 0.)
TEST(DetailSheet, MemberNotDesignedIsLeftOut) {
    auto s = Beam(30, 15);
    s->m = Frame({{0, 0}, {6, 0}, {12, 0}}, {{1, 2, 50}, {2, 3, 50}});
    for (int k = 1; k <= 21; ++k) s->r->SecShear(2, k, 1) = 30;
    s->r->CritMaxMoment(2, analysis::CritRow::Distance, 1) = 3;
    s->d->NotDesigned[2] = 1;
    ASSERT_TRUE(cad::DrawDetailSheet(s->drawing, s->layer, *s->m, *s->r, *s->d, {}, s->message, s->notices))
        << s->message;
    EXPECT_EQ(s->notices, std::vector<std::string>{cad::LeftOutOfSheetMessage({2})});
    std::size_t faces = 0;
    int sec1 = 0, marks1 = 0, titles = 0;
    for (const auto& e : s->drawing.Entities()) {
        faces += e.layer == "ConcFrame";
        if (e.kind != cad::EntityKind::Text) continue;
        EXPECT_NE(e.text, "Sec. 2-2");
        EXPECT_TRUE(e.text.find('|') == std::string::npos || e.text.find('2') == std::string::npos) << e.text;
        sec1 += e.text == "Sec. 1-1";
        marks1 += e.text.find("1") != std::string::npos && e.text.find("|") != std::string::npos;
        titles += e.text == cad::SheetTitle;
    }
    EXPECT_EQ(faces, 2u);
    EXPECT_EQ(sec1, 2);
    EXPECT_EQ(marks1, 4);
    EXPECT_EQ(titles, 1);
}

// The sheet of one beam: two face lines, one bar line a face, stirrups at the spacing drawn
// and its note, the texts on "StirrupF" below the section row.
TEST(DetailSheet, BeamSheet) {
    auto s = Beam(30, 15);  // Vu = 30 t > Vc = 0.53 sqrt(300) 25 46 = 10.6 t everywhere
    ASSERT_TRUE(cad::DrawDetailSheet(s->drawing, s->layer, *s->m, *s->r, *s->d, {}, s->message, s->notices)) << s->message;
    std::size_t faces = 0, bars = 0, stirrups = 0;
    const cad::Entity* note = nullptr;
    const cad::Entity* title = nullptr;
    for (const auto& e : s->drawing.Entities()) {
        faces += e.layer == "ConcFrame";
        bars += e.layer == "RftF";
        if (e.layer == "StirrupF" && e.kind == cad::EntityKind::Line) ++stirrups;
        if (e.kind == cad::EntityKind::Text && e.text.rfind("Fai ", 0) == 0) note = &e;
        if (e.kind == cad::EntityKind::Text && e.text == cad::SheetTitle) title = &e;
    }
    EXPECT_EQ(faces, 2u);
    EXPECT_EQ(bars, 2u);
    // One designed zone over 6 m at 15 cm: 40 stirrups, a mark line and two ticks.
    EXPECT_EQ(stirrups, 40u + 3u);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "Fai 8 mm @ 15 cm.");
    EXPECT_EQ(note->layer, "StirrupF");
    ASSERT_NE(title, nullptr);
    ExpectPoint(title->p[0], 1, -12, "title");
    EXPECT_EQ(title->layer, "StirrupF");
    EXPECT_EQ(s->drawing.CountOnLayer("ConcreteN"), 4u + 2u + 3u);
}

namespace {

// A text of a drawing as ezdxf reads it back; its rotation in radians within (-pi, pi].
struct ReadText {
    std::string layer, text;
    double x = 0, y = 0, turn = 0;
};

// The texts of `drawing`, written to `file` and read back by ezdxf ("text <layer>
// <string>|x|y|height|rotation" lines of AuditScript).
std::vector<ReadText> TextsReadBack(const cad::CadDrawing& drawing, const std::filesystem::path& file) {
    std::vector<ReadText> texts;
    EXPECT_EQ(cad::WriteDxf(drawing, file.string()), "");
    std::string out;
    EXPECT_EQ(cadtest::RunPython(cadtest::AuditScript, file, out), 0) << out;
    for (std::string line : cadtest::OutputLines(out, "text ")) {
        ReadText t;
        double f[4];
        for (int k = 3; k >= 0; --k) {
            const auto bar = line.rfind('|');
            f[k] = std::stod(line.substr(bar + 1));
            line.resize(bar);
        }
        const auto space = line.find(' ', 5);
        t.layer = line.substr(5, space - 5);
        t.text = line.substr(space + 1);
        t.x = f[0], t.y = f[1];
        t.turn = std::round(std::remainder(f[3] * M_PI / 180, 2 * M_PI) * 1e6) / 1e6;
        texts.push_back(t);
    }
    return texts;
}

}  // namespace

TEST(DetailSheet, ReadingAngles) {
    const struct {
        double a, reading;
        bool reversed;
    } cases[] = {{0, 0, false},         {0.5, 0.5, false},          {core::Pi, 0, true},
                 {-core::Pi, 0, true},  {M_PI / 2, M_PI / 2, false}, {-M_PI / 2, M_PI / 2, true},
                 {2.5, 2.5 - core::Pi, true}, {-2.5, core::Pi - 2.5, true}, {-1.3, -1.3, false}};
    for (const auto& c : cases) {
        EXPECT_NEAR(cad::ReadingAngle(c.a), c.reading, 1e-6) << c.a;
        EXPECT_EQ(cad::ReadsReversed(c.a), c.reversed) << c.a;
    }
}

// A member stored right to left (or a column stored downwards) draws its sections, cut marks
// and stirrup notes the same way up as the member stored the other way, as ezdxf reads them
// back: as many texts at each turn, the notes above the beam (left of a column) and the
// bottom steel of the reversed member's sections, its right face, on the upper side. (It drew
// them upside down, the notes under the beam.)
TEST(DetailSheet, SheetReadsTheSameWayUpWhicheverWayTheMemberIsStored) {
    if (!cadtest::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
    const testsupport::ScratchDir dir;
    const struct {
        const char* name;
        std::pair<double, double> from, to;  // stored from -> to, and then to -> from
    } cases[] = {
        {"beam", {0, 0}, {6, 0}},
        {"column", {0, 0}, {0, 6}},
        {"sloping", {0, 0}, {6, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> turns[2];
        for (int reversed = 0; reversed < 2; ++reversed) {
            auto s = Beam(30, 15);
            s->m = reversed ? Frame({c.to, c.from}, {{1, 2, 50}}) : Frame({c.from, c.to}, {{1, 2, 50}});
            ASSERT_TRUE(cad::DrawDetailSheet(s->drawing, s->layer, *s->m, *s->r, *s->d, {}, s->message,
                                             s->notices))
                << s->message;
            const auto texts = TextsReadBack(s->drawing, dir / (std::string(c.name) + std::to_string(reversed) + ".dxf"));
            ASSERT_FALSE(texts.empty());
            const double dx = c.to.first - c.from.first, dy = c.to.second - c.from.second;
            const double len = std::hypot(dx, dy);
            // Across the section, upwards as it reads: the labels of the bottom steel (4 bars)
            // and of the top steel (2 bars) of the positive section.
            std::optional<double> bottomLabel, topLabel;
            int notes = 0;
            for (const ReadText& t : texts) {
                turns[reversed].push_back(t.turn);
                EXPECT_TRUE(t.turn > -M_PI / 2 && t.turn <= M_PI / 2 + 1e-6) << t.text << " " << t.turn;
                if (t.text.rfind("Fai ", 0) == 0) {
                    ++notes;
                    // Above a beam, left of a column: on the left of the direction from -> to.
                    const double left = (-(t.x - c.from.first) * dy + (t.y - c.from.second) * dx) / len;
                    EXPECT_GT(left, 0) << t.x << " " << t.y;
                }
                const double up = t.y * std::cos(t.turn) - t.x * std::sin(t.turn);
                if (t.layer == "RftP" && t.text == "4") bottomLabel = up;
                if (t.layer == "RftP" && t.text == "2") topLabel = up;
            }
            EXPECT_EQ(notes, 1);
            ASSERT_TRUE(bottomLabel && topLabel);
            // The bottom steel lies along the right face: below for the member stored from ->
            // to, above when stored to -> from.
            if (reversed) EXPECT_GT(*bottomLabel, *topLabel);
            else EXPECT_LT(*bottomLabel, *topLabel);
            std::sort(turns[reversed].begin(), turns[reversed].end());
        }
        EXPECT_EQ(turns[0], turns[1]);
    }
}
