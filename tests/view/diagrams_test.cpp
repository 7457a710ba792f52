// The result diagrams drawn on a recording canvas: ordinates, sides, tables, titles and the
// station values they store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/stations.h"
#include "view/diagrams.h"
#include "view_fixtures.h"

using platform::Primitive;
using viewtest::LinesOf;
using viewtest::TextsAt;

namespace {

using viewtest::Transform;

// The texts printed at height y, left to right.
std::vector<Primitive> RowAt(const platform::RecordingCanvas& c, double y) {
    std::vector<Primitive> row;
    for (const auto& p : c.OfKind(Primitive::Kind::Text))
        if (p.y1 == y) row.push_back(p);
    std::sort(row.begin(), row.end(), [](const Primitive& a, const Primitive& b) { return a.x1 < b.x1; });
    return row;
}

// The texts of a row, left to right.
std::vector<std::string> TextsOf(const std::vector<Primitive>& row) {
    std::vector<std::string> t;
    for (const auto& p : row) t.push_back(p.text);
    return t;
}

// A text at height y that starts at x at the latest and ends inside the box's right edge.
void ExpectInsideRight(const platform::RecordingCanvas& c, double x, double y, double right, const std::string& text) {
    bool found = false;
    for (const auto& p : RowAt(c, y))
        if (p.text == text) {
            found = true;
            EXPECT_LE(p.x1, x) << text;
            EXPECT_LE(p.x1 + c.TextWidth(text), right) << text;
        }
    EXPECT_TRUE(found) << text;
}

// The hatch ordinates of the moment diagram are m x (625 / 6) x (v / 200) twips below a beam
// drawn left to right (the largest moment, 6 m.t at the ends, drawn an eighth of the 5000-twip
// box at the start value), for the closed-form moments of a fixed-fixed beam, at both slider
// values: linear in the value and in the slider.
TEST(MomentDiagram, FixedBeamHatchIsLinearInMomentAndSlider) {
    auto a = viewtest::FixedBeam(6, -2, 0);
    ASSERT_NEAR(a.r->MemberEndForce(1, 3, 1), 6, 1e-9);
    ASSERT_NEAR(a.r->MemberEndForce(1, 6, 1), -6, 1e-9);
    for (int slider : {200, 100}) {
        platform::RecordingCanvas c;
        auto v = Transform();
        view::DiagramScales scales;
        view::DrawMomentDiagram(c, *a.m, *a.r, v, slider, scales);
        EXPECT_EQ(v.ViewMode, "Moment");
        EXPECT_NEAR(scales.MomentScale, 625.0 / 6 * slider / 200, 1e-9);
        const auto hatch = LinesOf(c, 7);
        ASSERT_EQ(hatch.size(), 21u);
        const double factor = 625.0 / 6 * slider / 200;
        for (int k = 1; k <= 21; ++k) {
            const double x = (k - 1) * 0.3;
            const Primitive& h = hatch[k - 1];
            EXPECT_NEAR(h.x1, 1000 + x / 0.002, 1e-6);
            EXPECT_NEAR(h.y1, 4200, 1e-9);
            EXPECT_NEAR(h.x2 - h.x1, 0, 1e-9);
            EXPECT_NEAR(h.y2 - h.y1, viewtest::FixedBeamMoment(x) * factor, 1e-4) << "station " << k;
            EXPECT_NEAR(a.r->SecMoment(1, k, 1), viewtest::FixedBeamMoment(x), 1e-9);
            EXPECT_EQ(h.drawWidth, 1);
        }
        // A loaded member's outline is the polyline through the 21 ordinate points.
        const auto black = LinesOf(c, 0);
        int outline = 0;
        for (const auto& p : black) outline += p.drawWidth == 2;
        EXPECT_EQ(outline, 21 + 2);  // and the black bars of the two fixed supports
    }
}

TEST(MomentDiagram, TitleLegendAndEndMomentTable) {
    auto a = viewtest::FixedBeam(6, -2, 0);
    platform::RecordingCanvas c;
    auto v = Transform();
    v.BoxFactor = 2.0;  // stored back as 1.8
    view::DiagramScales scales;
    view::DrawMomentDiagram(c, *a.m, *a.r, v, 200, scales);
    EXPECT_DOUBLE_EQ(v.BoxFactor, 1.8);
    const double F = 1.8;
    ExpectInsideRight(c, 6000 * F - 1950, 200, 6000 * F, "Mem. Moment at Ends, m.t");
    EXPECT_EQ(TextsAt(c, 200, 5100).at(0).text, view::MomentLegend);
    // The table reads as the diagram: the fixed beam hogs wL^2/12 = 6 m.t at both ends.
    // (The start column showed the stored end moment M1 = +6, of the opposite sign.) The
    // columns stand where the box puts them, moved left only when their numbers need it: the
    // member column holds numbers up to 501 clear of the next column.
    const auto row = RowAt(c, 500);
    EXPECT_EQ(TextsOf(row), (std::vector<std::string>{" 1 ", "-6.", "-6."}));
    ASSERT_EQ(row.size(), 3u);
    EXPECT_LE(row[0].x1, 6000 * F - 1800);
    EXPECT_LT(row[0].x1 + c.TextWidth(" 501 "), row[1].x1);
    EXPECT_DOUBLE_EQ(row[1].x1, 6000 * F - 1400);
    EXPECT_DOUBLE_EQ(row[2].x1, 6000 * F - 600);
    // The box follows the factor.
    const auto box = c.OfKind(Primitive::Kind::Line);
    bool found = false;
    for (const auto& p : box) found |= p.x1 == 100 && p.y1 == 5000 * F && p.x2 == 6000 * F && p.y2 == 5000 * F;
    EXPECT_TRUE(found);
}

// On every member of a portal the ordinate is P + (sin a, cos a) m / D with the analysis's
// station moments; a column running upwards shows a positive moment to its right.
TEST(MomentDiagram, PortalOrdinatesFollowMemberDirection) {
    auto a = viewtest::Portal();
    platform::RecordingCanvas c;
    auto v = Transform();
    view::DiagramScales scales;
    view::DrawMomentDiagram(c, *a.m, *a.r, v, 150, scales);
    const double K = scales.MomentScale;
    ASSERT_GT(K, 0);
    const auto hatch = LinesOf(c, 7);
    ASSERT_EQ(hatch.size(), 63u);
    for (int i = 1; i <= 3; ++i) {
        const double s = std::sin(a.m->MemberAngle[i]), co = std::cos(a.m->MemberAngle[i]);
        for (int k = 1; k <= 21; ++k) {
            const double mk = analysis::MemberStation(*a.m, *a.r, i, k, 1).Moment;
            const Primitive& h = hatch[(i - 1) * 21 + k - 1];
            EXPECT_NEAR(h.x2 - h.x1, s * mk * K, 1e-6);
            EXPECT_NEAR(h.y2 - h.y1, co * mk * K, 1e-6);
            EXPECT_DOUBLE_EQ(a.r->SecMoment(i, k, 1), mk);
        }
    }
    // Column 1 runs upwards from (0, 0): a positive moment lies at a larger screen x.
    const double m1 = a.r->SecMoment(1, 1, 1);
    ASSERT_NE(m1, 0);
    EXPECT_GT((hatch[0].x2 - hatch[0].x1) * m1, 0);
}

// Station 11 of a 6 m member lies at exactly L/2 and carries the jump of the mid-span force.
TEST(ShearDiagram, Station11OfSixMetreBeamHoldsShearAfterJump) {
    auto a = viewtest::FixedBeam(6, 0, -10);
    platform::RecordingCanvas c;
    auto v = Transform();
    view::DiagramScales scales;
    view::DrawShearDiagram(c, *a.m, *a.r, v, 200, scales);
    EXPECT_EQ(v.ViewMode, "Shear");
    EXPECT_NEAR(a.r->SecShear(1, 10, 1), 5, 1e-9);
    EXPECT_NEAR(a.r->SecShear(1, 11, 1), -5, 1e-9);
    EXPECT_NEAR(a.r->SecShear(1, 21, 1), -5, 1e-9);
    // The largest shear, 5 t, is drawn 625 twips; positive shear lies above the beam.
    EXPECT_NEAR(scales.ShearScale, 625.0 / 5, 1e-9);
    const auto hatch = LinesOf(c, 7);
    ASSERT_EQ(hatch.size(), 21u);
    EXPECT_NEAR(hatch[0].y2 - hatch[0].y1, -625, 1e-6);
    EXPECT_NEAR(hatch[20].y2 - hatch[20].y1, 625, 1e-6);
    ExpectInsideRight(c, 6000 - 1950, 200, 6000, "Mem. Shear at Ends, ton");
    EXPECT_EQ(TextsOf(RowAt(c, 500)), (std::vector<std::string>{" 1 ", "5.", "-5."}));
}

// The normal-force diagram is linear in the slider, 20 hatch lines per member, none at J1.
TEST(NormalDiagram, LinearScaleAndTwentyHatchLines) {
    auto a = viewtest::Portal();
    for (int slider : {100, 200}) {
        platform::RecordingCanvas c;
        auto v = Transform();
        view::DiagramScales scales;
        view::DrawNormalDiagram(c, *a.m, *a.r, v, slider, scales);
        double largest = 0;
        for (int i = 1; i <= 3; ++i)
            for (int k = 1; k <= 21; ++k)
                largest = std::max(largest, std::fabs(analysis::MemberStation(*a.m, *a.r, i, k, 1).Normal));
        ASSERT_GT(largest, 0);
        EXPECT_NEAR(scales.NormalScale, 625 / largest * slider / 200, 1e-9);
        const auto hatch = LinesOf(c, 7);
        ASSERT_EQ(hatch.size(), 60u);
        // Column 1 (angle pi/2): the ordinate lies at -sin a . N . K along x.
        const double N = a.r->SecNormal(1, 2, 1);
        EXPECT_NEAR(hatch[0].x2 - hatch[0].x1, -N * scales.NormalScale, 1e-6);
        EXPECT_NEAR(a.r->SecNormal(1, 1, 1), a.r->NormalStart(1, 1), 1e-12);
        ExpectInsideRight(c, 6000 - 1950, 200, 6000, "Mem. Normal at Ends, ton");
    }
}

// The normal-force outline runs through the station ordinates: on a column with a load at
// mid-height it steps from -12 t to -8 t between stations 10 and 11. It used to be the
// straight line between the end ordinates, over hatch lines that followed the stations.
TEST(NormalDiagram, OutlineRunsThroughTheStationOrdinates) {
    auto a = viewtest::Column();
    platform::RecordingCanvas c;
    auto v = Transform();
    view::DiagramScales scales;
    view::DrawNormalDiagram(c, *a.m, *a.r, v, 200, scales);
    const double K = scales.NormalScale;
    EXPECT_NEAR(K, 625.0 / 12, 1e-9);  // the largest normal force, 12 t, an eighth of the box
    const auto hatch = LinesOf(c, 7);
    ASSERT_EQ(hatch.size(), 20u);
    // The column runs upwards: a compression lies to its right (within what the angle's
    // Pi of 8 digits gives, a thousandth of a twip).
    constexpr double Twip = 1e-3;
    for (int k = 2; k <= 21; ++k) {
        const Primitive& h = hatch[k - 2];
        EXPECT_NEAR(h.x2 - h.x1, (k < 11 ? 12 : 8) * K, Twip) << "station " << k;
        EXPECT_NEAR(h.y2 - h.y1, 0, Twip) << "station " << k;
        EXPECT_DOUBLE_EQ(a.r->SecNormal(1, k, 1), analysis::MemberStation(*a.m, *a.r, 1, k, 1).Normal);
    }
    EXPECT_NEAR(a.r->SecNormal(1, 1, 1), -12, 1e-9);
    EXPECT_NEAR(a.r->SecNormal(1, 21, 1), -8, 1e-9);
    const auto black = LinesOf(c, 0);
    auto drawn = [&](double x1, double y1, double x2, double y2) {
        for (const auto& p : black)
            if (p.drawWidth == 2 && std::fabs(p.x1 - x1) < Twip && std::fabs(p.y1 - y1) < Twip &&
                std::fabs(p.x2 - x2) < Twip && std::fabs(p.y2 - y2) < Twip)
                return true;
        return false;
    };
    const double footX = hatch[0].x1, footY = hatch[0].y1 + a.m->MemberLength[1] / 20 / v.ViewScale;
    const double S[2] = {footX + 12 * K, footY}, E[2] = {hatch[19].x2, hatch[19].y2};
    EXPECT_TRUE(drawn(S[0], S[1], hatch[0].x2, hatch[0].y2));
    for (int k = 1; k < 20; ++k)
        EXPECT_TRUE(drawn(hatch[k - 1].x2, hatch[k - 1].y2, hatch[k].x2, hatch[k].y2)) << "station " << k + 2;
    EXPECT_FALSE(drawn(S[0], S[1], E[0], E[1]));
}

// The combined diagram puts the frame once into each of three bands of its 6000 x 7000 box,
// centred in the band's height, and scales each band on its height, whether or not the shear
// diagram has been drawn before: the largest moment and shear, 6 m.t and 6 t, are drawn an
// eighth of the 2300-twip band, inside it.
TEST(CombinedDiagram, EveryBandInsideItsBandWithoutShearDiagram) {
    auto a = viewtest::FixedBeam(6, -2, 0);
    platform::RecordingCanvas c;
    auto v = Transform();
    v.BoxFactor = 2.0;
    view::DiagramScales scales;
    view::DrawCombinedDiagram(c, *a.m, *a.r, v, 200, 200, 200, scales);
    EXPECT_EQ(v.ViewMode, "MQN");
    EXPECT_DOUBLE_EQ(v.BoxFactor, 2.0);
    EXPECT_DOUBLE_EQ(v.ViewOriginY, 4200);  // the view itself stays
    const double band = 6900.0 / 3;
    const auto members = LinesOf(c, 12);
    std::vector<double> ys;
    for (const auto& p : members)
        if (p.drawWidth == 2 && p.y1 == p.y2 && p.x1 == 1000 && p.x2 == 4000) ys.push_back(p.y1);
    ASSERT_EQ(ys.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(ys[k], 100 + band * (k + 0.5));
    const auto hatch = LinesOf(c, 7);
    ASSERT_EQ(hatch.size(), 21u + 20u + 20u);
    EXPECT_NEAR(std::fabs(hatch[0].y2 - hatch[0].y1), band / 8, 1e-9);
    // Shear band, first hatch at station 2: V = 6 - 2 x 0.3 drawn above the beam.
    EXPECT_NEAR(hatch[21].y1, ys[1], 1e-9);
    EXPECT_NEAR(hatch[21].y2 - hatch[21].y1, -(6 - 0.6) * band / 8 / 6, 1e-9);
    for (std::size_t k = 0; k < hatch.size(); ++k) {
        const double top = 100 + band * (k < 21 ? 0 : k < 41 ? 1 : 2);
        EXPECT_GE(std::min(hatch[k].y1, hatch[k].y2), top) << k;
        EXPECT_LE(std::max(hatch[k].y1, hatch[k].y2), top + band) << k;
    }
    const auto texts = c.Texts();
    EXPECT_TRUE(std::find(texts.begin(), texts.end(), view::MomentTitle) == texts.end());
    EXPECT_TRUE(std::find(texts.begin(), texts.end(), view::MomentLegend) == texts.end());
}

// In each band of the combined diagram all hatch lines come first and every black line (end
// ordinates and outlines) after them, so that no hatch line covers an outline; the portal's
// three members give 3 x 21 moment, 3 x 20 shear and 3 x 20 normal hatch lines, and an
// outline that runs straight is one line. Guards the hatch and outline that took turns line
// by line, each drawn over the one before.
TEST(CombinedDiagram, OutlinesDrawnOverAllHatchLines) {
    auto a = viewtest::Portal();
    platform::RecordingCanvas c;
    auto v = Transform();
    view::DiagramScales scales;
    view::DrawCombinedDiagram(c, *a.m, *a.r, v, 200, 200, 200, scales);
    const platform::Color grey = platform::QBColor(7), black = platform::QBColor(0);
    const int hatchPerMember[3] = {21, 20, 20};
    for (int band = 0; band < 3; ++band) {
        SCOPED_TRACE(band);
        const platform::ClipRect b = view::CombinedBand(band);
        // The ordinates follow the band's supports and member lines (light red).
        std::size_t members = 0;
        for (std::size_t k = 0; k < c.primitives.size(); ++k) {
            const Primitive& p = c.primitives[k];
            if (p.kind == Primitive::Kind::Line && p.clip && *p.clip == b && p.color == platform::QBColor(12)) members = k;
        }
        std::vector<std::size_t> hatch, outline;
        for (std::size_t k = members + 1; k < c.primitives.size(); ++k) {
            const Primitive& p = c.primitives[k];
            if (p.kind != Primitive::Kind::Line || !p.clip || !(*p.clip == b)) continue;
            if (p.color == grey) hatch.push_back(k);
            if (p.color == black) outline.push_back(k);
        }
        ASSERT_EQ(hatch.size(), std::size_t(3 * hatchPerMember[band]));
        ASSERT_FALSE(outline.empty());
        // The portal's shears and normal forces are constant or linear along each member:
        // two end lines and one straight outline a member.
        if (band > 0) { EXPECT_EQ(outline.size(), 9u); }
        EXPECT_LT(hatch.back(), outline.front());
        for (std::size_t k : hatch) EXPECT_EQ(c.primitives[k].drawWidth, 1);
    }
}

// A frame too tall for a band is drawn smaller there, so that no band runs off the box.
TEST(CombinedDiagram, TallFrameMadeSmallerToFitItsBand) {
    auto a = viewtest::Portal();
    platform::RecordingCanvas c;
    view::ViewState v;
    v.ViewScale = 0.001;  // the 4 m columns would be 4000 twips high
    view::DiagramScales scales;
    view::DrawCombinedDiagram(c, *a.m, *a.r, v, 200, 200, 200, scales);
    for (const auto& p : c.OfKind(Primitive::Kind::Line)) {
        EXPECT_GE(std::min(p.y1, p.y2), 100 - 1e-9);
        EXPECT_LE(std::max(p.y1, p.y2), 7000 + 1e-9);
        EXPECT_GE(std::min(p.x1, p.x2), 100 - 1e-9);
        EXPECT_LE(std::max(p.x1, p.x2), 6000 + 1e-9);
    }
}

TEST(DeformedShape, ThirteenFramesEndingAtNinetySixHundredths) {
    const auto f = view::DeformFrameFactors();
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f.front(), 0);
    EXPECT_NEAR(f.back(), 0.96, 1e-12);
}

// The deformed beam's mid-point lies w L^4 / (384 E I) below its chord, times f K; at the
// start value the largest displacement, the mid-span one, is drawn 625 twips.
TEST(DeformedShape, MidSpanDeflectionOfFixedBeam) {
    auto a = viewtest::FixedBeam(6, -2, 0);
    platform::RecordingCanvas c;
    auto v = Transform();
    const double K = view::DeformTwipsPerMetre(*a.m, *a.r, v, 100), f = 0.96;
    view::DrawDeformedFrame(c, *a.m, *a.r, v, f, K);
    EXPECT_EQ(v.ViewMode, "Deflection");
    const double EI = 2e6 * 30 * 60 * 60 * 60 / 1.2e9;
    const double vmid = -2 * std::pow(6, 4) / (384 * EI);
    EXPECT_NEAR(a.r->SecDeflY(1, 11, 1), vmid, 1e-12);
    EXPECT_NEAR(a.r->SecDeflX(1, 11, 1), 0, 1e-15);
    const auto blue = LinesOf(c, 9);
    ASSERT_EQ(blue.size(), 21u);
    // Segment k ends at point k; the ends of the fixed beam do not move.
    EXPECT_NEAR(blue[10].x2, 1000 + 3 / 0.002, 1e-6);
    EXPECT_NEAR(K * std::fabs(vmid), 625, 1e-6);
    EXPECT_NEAR(blue[10].y2, 4200 - f * vmid * K, 1e-6);
    EXPECT_NEAR(blue[20].y2, 4200, 1e-6);
    ExpectInsideRight(c, 6000 - 1950, 150, 6000, view::DeformHeading1);
    const auto row = RowAt(c, 500);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0].text, " 1 ");
    EXPECT_EQ(row[3].text, "0.");
    for (const auto& p : row) EXPECT_LE(p.x1 + c.TextWidth(p.text), 6000);
}

// A table longer than its box ends inside it with a line that counts the rest: 60 members
// of a chain of beams, and the numbers that need more room push their columns left instead
// of running into the next one or out of the box.
TEST(DiagramTables, LongTableEndsWithCountOfTheRestInsideTheBox) {
    auto a = viewtest::FixedBeam(6, -2, 0);
    auto& m = *a.m;
    m.NMembers = 60;
    for (int i = 2; i <= 60; ++i) {
        m.MemberJ1[i] = 1, m.MemberJ2[i] = 2, m.MemberAngle[i] = 0, m.MemberLength[i] = 6;
        a.r->MemberEndForce(i, 3, 1) = -1234567.25, a.r->MemberEndForce(i, 6, 1) = 7654321.5;
    }
    platform::RecordingCanvas c;
    auto v = Transform();
    view::DiagramScales scales;
    view::DrawMomentDiagram(c, m, *a.r, v, 200, scales);
    // Rows from y = 500 in steps of 200 that end above the box's bottom at 5000 - 50: 22,
    // the last of them the count.
    EXPECT_EQ(TextsOf(RowAt(c, 500 + 200 * 20))[0], " 21 ");
    EXPECT_EQ(TextsOf(RowAt(c, 500 + 200 * 21)), (std::vector<std::string>{"... and 39 more members"}));
    EXPECT_TRUE(RowAt(c, 500 + 200 * 22).empty());
    for (int k = 0; k <= 21; ++k) {
        std::vector<Primitive> row;  // the table's texts, not the member numbers of the frame
        for (const auto& p : RowAt(c, 500 + 200.0 * k))
            if (p.x1 > 2500) row.push_back(p);
        for (std::size_t j = 0; j < row.size(); ++j) {
            const double end = row[j].x1 + c.TextWidth(row[j].text);
            EXPECT_LE(end, 6000) << row[j].text;
            if (j + 1 < row.size()) {
                EXPECT_LT(end, row[j + 1].x1) << row[j].text;
            }
        }
    }
}

}  // namespace
