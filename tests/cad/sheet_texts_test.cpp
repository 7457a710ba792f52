// The texts of the detail sheet of real frames, analysed and designed, read back by ezdxf:
// no text's box overlaps another's. A box runs from the insertion point along the text's
// rotation for 0.9 of its height per character (more than the Standard font takes) and up
// by its height.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "cad/detail_sheet.h"
#include "cad/dxf_file.h"
#include "design/design_results.h"
#include "design/design_run.h"
#include "ezdxf_check.h"
#include "model/frame_model.h"
#include "support/scratch.h"

namespace {

// Every pair of TEXT entities whose boxes overlap (separating axes, touching allowed), one
// "overlap ..." line each, and "texts <n>".
const char* const OverlapScript = R"PY(
import sys, math, ezdxf
doc = ezdxf.readfile(sys.argv[1])
boxes = []
for e in doc.modelspace().query("TEXT"):
    h = e.dxf.height
    w = 0.9 * h * len(e.dxf.text)
    a = math.radians(e.dxf.rotation)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    x, y = e.dxf.insert.x, e.dxf.insert.y
    corners = [(x, y), (x + w * ux, y + w * uy), (x + w * ux + h * vx, y + w * uy + h * vy), (x + h * vx, y + h * vy)]
    boxes.append(("%s@%.3f,%.3f" % (e.dxf.text, x, y), corners, [(ux, uy), (vx, vy)]))
def apart(p, q):
    for ax, ay in p[2] + q[2]:
        a = [cx * ax + cy * ay for cx, cy in p[1]]
        b = [cx * ax + cy * ay for cx, cy in q[1]]
        if min(a) >= max(b) - 1e-9 or min(b) >= max(a) - 1e-9:
            return True
    return False
print("texts %d" % len(boxes))
# Boxes sorted by their left edge; only those whose x ranges meet are compared.
order = sorted(boxes, key=lambda b: min(c[0] for c in b[1]))
for i, p in enumerate(order):
    right = max(c[0] for c in p[1])
    for q in order[i + 1:]:
        if min(c[0] for c in q[1]) >= right:
            break
        if not apart(p, q):
            print("overlap %s | %s" % (p[0], q[0]))
)PY";

class NullSink : public core::MessageSink {
public:
    void Message(std::string_view) override {}
};

struct Frame {
    std::unique_ptr<model::FrameModel> m = std::make_unique<model::FrameModel>();
    std::unique_ptr<analysis::AnalysisResults> r = std::make_unique<analysis::AnalysisResults>();
    std::unique_ptr<design::DesignResults> d = std::make_unique<design::DesignResults>();

    int Joint(double x, double y) {
        const int j = ++m->NJoints;
        m->JointX[j] = x, m->JointY[j] = y;
        return j;
    }
    int Member(int j1, int j2, double b, double t, double wy = 0) {
        const int i = ++m->NMembers;
        m->MemberJ1[i] = j1, m->MemberJ2[i] = j2, m->MemberEnds[i] = 11, m->MemberB[i] = b, m->MemberT[i] = t;
        m->Wy[i][1] = wy;
        return i;
    }
    void Fix(int j, double restraint = 111) {
        const int k = ++m->NSupports;
        m->SupportJoint[k] = j, m->SupportRestraint[k] = restraint;
    }
};

// A continuous beam of `spans` spans of 5 m under 3 t/m on hinges: the largest negative
// moments of the spans lie at their shared joints.
template <int spans>
void ContinuousBeam(Frame& f) {
    for (int j = 0; j <= spans; ++j) f.Fix(f.Joint(5.0 * j, 0), 110);
    for (int i = 1; i <= spans; ++i) f.Member(i, i + 1, 25, 50, -3);
}

// A portal 6 m wide and 4 m high under 4 t/m.
void Portal(Frame& f) {
    const int a = f.Joint(0, 0), b = f.Joint(0, 4), c = f.Joint(6, 4), d = f.Joint(6, 0);
    f.Fix(a), f.Fix(d);
    f.Member(a, b, 30, 40), f.Member(b, c, 30, 60, -4), f.Member(d, c, 30, 40);
}

// A tie 70 x 260 cm over 8 m between two columns, pulled by 30 t at each end, under 5 t/m:
// its negative section reaches up to the sheet's title.
void DeepTensionMember(Frame& f) {
    const int a = f.Joint(0, 0), b = f.Joint(0, 4), c = f.Joint(8, 4), d = f.Joint(8, 0);
    f.Fix(a), f.Fix(d);
    f.Member(b, c, 70, 260, -5), f.Member(a, b, 40, 40), f.Member(d, c, 40, 40);
    f.m->JointLoad[model::Dof(b, 1)][1] = -30;
    f.m->JointLoad[model::Dof(c, 1)][1] = 30;
}

// Four columns of six storeys of 3.5 m, bays of 6 m: 24 columns and 18 beams.
void FortyTwoMembers(Frame& f) {
    int j[7][4];
    for (int l = 0; l <= 6; ++l)
        for (int c = 0; c < 4; ++c) j[l][c] = f.Joint(6.0 * c, 3.5 * l);
    for (int c = 0; c < 4; ++c) f.Fix(j[0][c]);
    for (int l = 1; l <= 6; ++l) {
        for (int c = 0; c < 4; ++c) f.Member(j[l - 1][c], j[l][c], 40, 40);
        for (int c = 0; c < 3; ++c) f.Member(j[l][c], j[l][c + 1], 30, 60, -3);
        f.m->JointLoad[model::Dof(j[l][0], 1)][1] = 2;
    }
}

}  // namespace

// No two texts of the detail sheet overprint. (The cut marks of the members at a joint lay
// over each other, "|- 1" over "|- 2" at a continuous beam's shared joint; the stirrup note
// over a cut mark; the title over the bar labels of deep members and, from 11 members on,
// over the first row of negative sections.)
TEST(SheetTexts, NoTextOverprintsAnother) {
    if (!cadtest::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
    const struct {
        const char* name;
        void (*build)(Frame&);
        int members;
    } cases[] = {
        {"continuous beam", ContinuousBeam<3>, 3},
        {"continuous beam of 12 spans", ContinuousBeam<12>, 12},
        {"portal", Portal, 3},
        {"deep tension member", DeepTensionMember, 3},
        {"42 members", FortyTwoMembers, 42},
    };
    const testsupport::ScratchDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Frame f;
        model::ResetModel(*f.m);
        c.build(f);
        ASSERT_EQ(f.m->NMembers, c.members);
        f.m->BMin = 25, f.m->TMin = 40, f.m->MinSteelRatio = 0.0015, f.m->MaxSteelRatio = 0.02;
        NullSink sink;
        const core::Date today{2026, 12, 30};
        ASSERT_EQ(analysis::RunAnalysis(*f.m, *f.r, 200, today, sink, dir.path().string()),
                  analysis::RunOutcome::Completed);
        const auto run = design::DesignFrame(*f.m, *f.r, design::DesignParameters{}, *f.d, today,
                                             dir.path().string(), sink);
        ASSERT_TRUE(run.Ran);
        ASSERT_TRUE(run.NotDesigned.empty());
        cad::CadDrawing drawing;
        std::string layer, message;
        std::vector<std::string> notices;
        ASSERT_TRUE(cad::DrawDetailSheet(drawing, layer, *f.m, *f.r, *f.d, {}, message, notices)) << message;
        const auto file = dir / (std::string(c.name) + ".dxf");
        ASSERT_EQ(cad::WriteDxf(drawing, file.string()), "");
        if (const char* shots = std::getenv("OSTRAVELIN_SHOTS"))
            std::filesystem::copy_file(file, std::filesystem::path(shots) / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        std::string out;
        ASSERT_EQ(cadtest::RunPython(OverlapScript, file, out), 0) << out;
        EXPECT_EQ(cadtest::OutputLines(out, "texts ").size(), 1u) << out;
        const auto overlaps = cadtest::OutputLines(out, "overlap ");
        EXPECT_TRUE(overlaps.empty()) << overlaps.size() << " overlaps, the first: " << overlaps.front() << "\n"
                                      << out.substr(0, 3000);
    }
}
