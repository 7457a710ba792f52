// The footings drawn: whether the column stands on its RC footing, the warning and the table
// row of one that does not, and the table's texts read back by ezdxf (headings over their
// columns, no text over another).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cad/dxf_file.h"
#include "cad/footing_drawing.h"
#include "ezdxf_check.h"
#include "support/scratch.h"

namespace fs = std::filesystem;

namespace {

// A footing record with the sizes the placement uses.
cad::Footing Record(double B, double T, double L, double Lr, double Wr, double e) {
    cad::Footing f;
    f.ColumnB = B;
    f.ColumnT = T;
    f.PcLength = L;
    f.PcWidth = Wr + 60;
    f.RcLength = Lr;
    f.RcWidth = Wr;
    f.RcPlaceLength = (L - 60) - 200 * std::fabs(e);
    f.Ecc = e;
    f.RcThickness = 30;
    return f;
}

// Supports at the feet of vertical columns B x T cm (entered upward), one joint a support,
// 1 m apart, with the reactions N (t) and M (m.t) of load case 1.
struct Support {
    double code, B, T, N, M;
};
struct Frame {
    std::unique_ptr<model::FrameModel> m = std::make_unique<model::FrameModel>();
    std::unique_ptr<analysis::AnalysisResults> r = std::make_unique<analysis::AnalysisResults>();
};
Frame Supports(const std::vector<Support>& supports) {
    Frame f;
    model::FrameModel& m = *f.m;
    model::ResetModel(m);
    const int n = static_cast<int>(supports.size());
    m.NJoints = 2 * n;
    m.NMembers = n;
    m.NSupports = n;
    for (int k = 1; k <= n; ++k) {
        const Support& s = supports[k - 1];
        const int foot = 2 * k - 1, top = 2 * k;
        m.JointX[foot] = m.JointX[top] = k;
        m.JointY[top] = 4;
        m.MemberJ1[k] = foot;
        m.MemberJ2[k] = top;
        m.MemberAngle[k] = core::Pi / 2;
        m.MemberB[k] = s.B;
        m.MemberT[k] = s.T;
        m.SupportJoint[k] = foot;
        m.SupportRestraint[k] = s.code;
        f.r->Reaction(foot, 2, 1) = s.N;
        f.r->Reaction(foot, 3, 1) = s.M;
    }
    return f;
}

// The portal of the fixture editor_portal.Vor as analysed: fixed at joint 1, hinged at
// joint 2 here, columns 25 x 40.
std::vector<Support> Portal() { return {{111, 25, 40, 5.3791, 5.2746}, {110, 25, 40, 3.6209, 0}}; }
// A column 50 x 50 under 245 t: a PC block of 5 m by 5 m.
std::vector<Support> HeavyFooting() { return {{111, 50, 50, 245, 0}}; }

class FootingDrawing : public ::testing::Test {
protected:
    // The footings of `supports` drawn into a new drawing and written; its path.
    fs::path Draw(const std::vector<Support>& supports, double soil, std::vector<std::string>& warnings) {
        const Frame frame = Supports(supports);
        cad::CadDrawing d;
        std::string layer, message;
        EXPECT_TRUE(cad::DesignAndDrawFootings(d, layer, *frame.m, *frame.r, {soil, 300, 2000}, warnings, message))
            << message;
        const fs::path file = dir_ / "footings.dxf";
        EXPECT_EQ(cad::WriteDxf(d, file.string()), "");
        return file;
    }
    const testsupport::ScratchDir dir_;
};

// The box of a TEXT entity, read back by ezdxf: from its insertion (or alignment) point,
// height and rotation, with a generous glyph width of 0.9 times the height a character.
constexpr const char* TextBoxPython = R"PY(
import sys, math, ezdxf
def box(t):
    h = t.dxf.height
    w = 0.9 * h * len(t.dxf.text)
    hal = t.dxf.get('halign', 0)
    val = t.dxf.get('valign', 0)
    p = t.dxf.insert if hal == 0 and val == 0 else t.dxf.get('align_point', t.dxf.insert)
    dx = {1: -w / 2, 2: -w, 4: -w / 2}.get(hal, 0.0)
    dy = {2: -h / 2, 3: -h}.get(val, 0.0)
    a = math.radians(t.dxf.get('rotation', 0.0))
    xs, ys = [], []
    for u, v in ((dx, dy), (dx + w, dy), (dx + w, dy + h), (dx, dy + h)):
        xs.append(p.x + u * math.cos(a) - v * math.sin(a))
        ys.append(p.y + u * math.sin(a) + v * math.cos(a))
    return min(xs), min(ys), max(xs), max(ys)
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
)PY";

}  // namespace

// How far the column stands beyond its RC footing, worked out by hand from the record: along
// the length (T - Lr)/2 + 100|e| cm, in the plan and in a fixed footing's section; with an
// RC margin of 50 cm the plan of a footing with e > 0 starts 5 cm further right, so its
// column stands 5 cm more beyond; across (B - Wr)/2. (The RC footing of a large eccentricity
// was placed so that the column hung over its edge, with no word of it.)
TEST(FootingOverhang, ColumnStandsOnFootingOnlyWithinItsEdges) {
    const double e = 0.89143;  // the portal's fixed support at 1 kg/cm2
    const struct Case {
        const char* name;
        cad::Footing f;
        double code, overhang;
    } cases[] = {
        {"concentric 30 x 60", Record(30, 60, 245, 185, 155, 0), 111, 0},
        {"portal, e > 0", Record(25, 40, 270, 210, 80, e), 111, (40 - 210) / 2.0 + 100 * e},
        {"portal, e < 0", Record(25, 40, 270, 210, 80, -e), 111, (40 - 210) / 2.0 + 100 * e},
        {"portal at 2.5 kg/cm2, e > 0", Record(25, 40, 245, 195, 90, e), 111, (40 - 195) / 2.0 + 100 * e + 5},
        {"portal at 2.5 kg/cm2, e < 0", Record(25, 40, 245, 195, 90, -e), 111, (40 - 195) / 2.0 + 100 * e},
        {"face on the edge", Record(25, 40, 150, 90, 80, 0.25), 111, 0},
        {"eccentric worked example", Record(30, 60, 335, 275, 185, 12 / 88.0), 111, 0},
        {"column wider than the RC footing", Record(100, 60, 140, 80, 80, 0), 111, (100 - 80) / 2.0},
        {"hinged under a deep column", Record(25, 100, 140, 80, 80, 0), 110, (100 - 80) / 2.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(cad::ColumnOverhang(c.f, c.code), c.overhang, 1e-9) << c.name;
        EXPECT_EQ(cad::ColumnStandsOnFooting(c.f, c.code), c.overhang == 0) << c.name;
    }
}

// A column that overhangs its footing: one warning naming its joint, the eccentricity and a
// combined or strap footing; the footing still drawn as designed, its row marked, and the
// mark explained under the table. The hinged support beside it stands and gets none.
TEST_F(FootingDrawing, OverhangingColumnWarnsNamingJointAndMarksItsRow) {
    const Frame frame = Supports(Portal());
    cad::CadDrawing d;
    std::string layer, message;
    std::vector<std::string> warnings;
    ASSERT_TRUE(cad::DesignAndDrawFootings(d, layer, *frame.m, *frame.r, {1.0, 300, 2000}, warnings, message));
    ASSERT_EQ(warnings.size(), 1u);
    // PC 140 x 270, RC 80 x 210, e = 5.2746 / (1.1 x 5.3791) = 0.891 m: 4.14 cm.
    EXPECT_EQ(warnings[0],
              "Warning: the column at joint 1 overhangs its RC footing by 4.1 cm: the eccentricity of its load, "
              "0.89 m, is beyond what an isolated footing takes, and a combined or strap footing is needed. The "
              "footing is drawn as designed.");
    int marks = 0, notes = 0, rcLines = 0;
    for (const auto& ent : d.Entities()) {
        if (ent.kind == cad::EntityKind::Text && ent.text == "*") {
            ++marks;
            EXPECT_NEAR(ent.p[0].y, -4.5 - 0.3 * 1, 1e-9);  // row of support 1
            EXPECT_GT(ent.p[0].x, cad::TableX0 + 1.3);
            EXPECT_LT(ent.p[0].x, cad::TableX0 + 2.9);
        }
        if (ent.kind == cad::EntityKind::Text && ent.text.rfind("* The column overhangs its RC footing", 0) == 0) {
            ++notes;
            EXPECT_LT(ent.p[0].y, -4.6 - 0.3 * 2);  // under the table
        }
        rcLines += ent.layer == "FoundationR" && ent.kind == cad::EntityKind::Line;
    }
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(notes, 1);
    // Both footings drawn: the fixed one with its plan (4 lines) and section (3 + 2 + 2), the
    // hinged one with its plan (4) and section (3 + 2 + 4 + 2).
    EXPECT_EQ(rcLines, 4 + 7 + 4 + 11);
}

// Every heading of the foundations table lies between the lines of its column, and "Long"
// and "Short" over the long and the short bars of the rows. (One text "cm x cm x cm    Long
// Short" relied on a fixed-width font: in other fonts "Long" stood in the RC column and
// "Short" over the long bars.)
TEST_F(FootingDrawing, FoundationsTableHeadingsLieBetweenTheirColumnLines) {
    if (!cadtest::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
    std::vector<std::string> warnings;
    const fs::path file = Draw(Portal(), 1.0, warnings);
    const std::string script = std::string(TextBoxPython) + R"PY(
lines = [l for l in msp.query('LINE[layer=="FoundationT"]') if abs(l.dxf.start.x - l.dxf.end.x) < 1e-9]
cols = sorted({round(l.dxf.start.x, 9) for l in lines})
top = max(max(l.dxf.start.y, l.dxf.end.y) for l in lines)
texts = list(msp.query('TEXT[layer=="FoundationT"]'))
heads = [t for t in texts if top - 0.6 < t.dxf.insert.y < top]
row = sorted((t for t in texts if abs(t.dxf.insert.y - (top - 0.8)) < 1e-9), key=lambda t: t.dxf.insert.x)
signs = [t.dxf.insert.x for t in row if t.dxf.text == "0"]
longCount = max(t.dxf.insert.x for t in row if t.dxf.insert.x < signs[0])
shortCount = max(t.dxf.insert.x for t in row if t.dxf.insert.x < signs[1])
def column(x):
    left = max(c for c in cols if c <= x + 1e-9)
    return left, min(c for c in cols if c > left)
for t in heads:
    x1, y1, x2, y2 = box(t)
    left, right = column(x1)
    ok = left <= x1 and x2 <= right and top - 0.6 <= y1 and y2 <= top
    # The bars' headings in the column of the bars, each over its own counts.
    if t.dxf.text == "Long": ok = ok and column(longCount) == (left, right) and x2 < shortCount
    if t.dxf.text == "Short": ok = ok and column(shortCount) == (left, right) and x1 >= shortCount
    print("%s %s|%.3f..%.3f in %.3f..%.3f" % ("heading" if ok else "fail", t.dxf.text, x1, x2, left, right))
)PY";
    std::string out;
    ASSERT_EQ(cadtest::RunPython(script, file, out), 0) << out;
    EXPECT_TRUE(cadtest::OutputLines(out, "fail").empty()) << out;
    const auto headings = cadtest::OutputLines(out, "heading");
    ASSERT_EQ(headings.size(), 8u) << out;
    for (const char* h : {"Foundation No.|", "PC Dimensions|", "RC Dimensions|", "Reinforcement/m'|", "Long|", "Short|"})
        EXPECT_NE(out.find(std::string("heading ") + h), std::string::npos) << h << "\n" << out;
}

// No text of the foundations drawing lies over another, for the portal and for a heavy
// footing of 5 m, the dimensions' texts included. (The label "Fixed Foundation at Joint No.
// 1" of a 5 m footing lay over the title "Foundations Table"; the title now goes above it.)
TEST_F(FootingDrawing, FootingTextsDoNotOverprint) {
    if (!cadtest::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
    const struct Case {
        const char* name;
        std::vector<Support> supports;
        std::size_t texts;  // TEXT entities in model space
    } cases[] = {
        // Title, 8 headings; a row of 17 texts and a label a footing; the mark and its note
        // for the fixed support of the portal.
        {"portal", Portal(), 1 + 8 + 2 * (17 + 1) + 2},
        {"heavy footing", HeavyFooting(), 1 + 8 + 17 + 1},
        // Its plan and label shifted 2e = 0.74 m to the right by a moment of 100 m.t.
        {"heavy eccentric footing", {{111, 50, 50, 245, 100}}, 1 + 8 + 17 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> warnings;
        const fs::path file = Draw(c.supports, 1.0, warnings);
        const std::string script = std::string(TextBoxPython) + R"PY(
items = [(t.dxf.text, box(t)) for t in msp.query('TEXT')]
print("texts %d" % len(items))
for d in msp.query('DIMENSION'):
    for v in d.virtual_entities():
        if v.dxftype() == 'TEXT': items.append((v.dxf.text, box(v)))
for i in range(len(items)):
    for j in range(i + 1, len(items)):
        a, b = items[i][1], items[j][1]
        if a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]:
            print("overlap %s | %s" % (items[i][0], items[j][0]))
title = [b for s, b in items if s == "Foundations Table"][0]
print("title %.4f %.4f" % (title[1], title[3]))
)PY";
        std::string out;
        ASSERT_EQ(cadtest::RunPython(script, file, out), 0) << out;
        EXPECT_NE(out.find("texts " + std::to_string(c.texts) + "\n"), std::string::npos) << out;
        EXPECT_TRUE(cadtest::OutputLines(out, "overlap").empty()) << out;
    }
}

// The title keeps its place above the table where no label meets it, and stays clear of the
// table's top line when it goes above the label of the 5 m footing: that label's baseline
// is at -2.5 - 1.2 = -3.7 m, the title's own baseline.
TEST_F(FootingDrawing, TableTitleGoesAboveTheLabelOfAWideFooting) {
    const struct Case {
        const char* name;
        std::vector<Support> supports;
        double titleY;
    } cases[] = {
        {"portal", Portal(), -3.7},
        {"heavy footing", HeavyFooting(), -3.7 + 0.15 + 0.1},
    };
    for (const Case& c : cases) {
        const Frame frame = Supports(c.supports);
        cad::CadDrawing d;
        std::string layer, message;
        std::vector<std::string> warnings;
        ASSERT_TRUE(cad::DesignAndDrawFootings(d, layer, *frame.m, *frame.r, {1.0, 300, 2000}, warnings, message));
        int titles = 0;
        for (const auto& ent : d.Entities())
            if (ent.kind == cad::EntityKind::Text && ent.text == "Foundations Table") {
                ++titles;
                EXPECT_NEAR(ent.p[0].y, c.titleY, 1e-9) << c.name;
                EXPECT_NEAR(ent.p[0].x, cad::TableX0 + 1.5, 1e-12) << c.name;
            }
        EXPECT_EQ(titles, 1) << c.name;
    }
}
