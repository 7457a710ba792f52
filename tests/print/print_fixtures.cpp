/*
 * Builds plane frames in memory, analyses them, and gives tests the paper, pages and lookups to
 * check what a printed page draws. Each builder resets the model, adds joints and members with
 * their loads, computes section properties and load totals, adds supports, runs the analysis and
 * then sets the view scale. Joints and members are numbered from 1 in the order they are added,
 * and later calls rely on those numbers, so reordering the calls changes the frame.
 */
#include "print_fixtures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "print/diagram_pages.h"
#include "print/frame_page.h"
#include "view_fixtures.h"

namespace printtest {

namespace {

// $OSTRAVELIN_PRINT_DIR, made when it is set; else empty.
std::filesystem::path KeptFolder() {
    const char* kept = std::getenv("OSTRAVELIN_PRINT_DIR");
    if (kept == nullptr) return {};
    // An existing folder is left as it is; a failure to make one throws.
    std::filesystem::create_directories(kept);
    return kept;
}

// Writes the same coordinates to both pairs of arrays, so they start out equal, and returns the
// new joint's number.
int Joint(model::FrameModel& m, double x, double y) {
    const int j = ++m.NJoints;
    m.JointX[j] = m.EdJointX[j] = x;
    m.JointY[j] = m.EdJointY[j] = y;
    return j;
}

// Stores the inputs only: the caller must still run ComputeSectionProperties and ComputeWyTotal,
// after the member's loads are set.
int Member(model::FrameModel& m, int j1, int j2, double ends = 11, double b = 30, double t = 60) {
    const int i = ++m.NMembers;
    m.MemberJ1[i] = j1, m.MemberJ2[i] = j2, m.MemberEnds[i] = ends, m.MemberB[i] = b, m.MemberT[i] = t;
    return i;
}

// The decimal digits of the code hold X, Y and rotation in turn: 111 is fixed, 110 a pin, and 10 a
// roller held in Y. Write 10 without a leading zero, as 010 is octal 8 in C++.
void Support(model::FrameModel& m, int joint, double code) {
    const int k = ++m.NSupports;
    m.SupportJoint[k] = joint;
    m.SupportRestraint[k] = code;
}

// Runs the analysis and shows the frame 12 m across 4000 twips, on a grid of 12 m.
void RunInTwelveMetreView(Analysed& a) {
    Run(a);
    // 0.003 m per twip, so a 6 m bay spans 2000 twips.
    a.v.ViewScale = 12.0 / 4000;
    a.grid.GridExtent = 12;
}

}  // namespace

void Run(Analysed& a) { viewtest::Run(*a.m, *a.r); }

Analysed TwoBayPortal() {
    Analysed a;
    auto& m = *a.m;
    model::ResetModel(m);
    Joint(m, 0, 0);   // 1
    Joint(m, 0, 4);   // 2
    Joint(m, 6, 4);   // 3
    Joint(m, 6, 0);   // 4
    Joint(m, 12, 4);  // 5
    Joint(m, 12, 0);  // 6
    Member(m, 1, 2);
    // The left column took number 1, so this beam is member 2.
    const int beam1 = Member(m, 2, 3);
    Member(m, 3, 4);
    const int beam2 = Member(m, 3, 5, 10);
    const int column = Member(m, 6, 5);
    m.Wy[beam1][1] = -2, m.UorT[beam1][1] = 11, m.Py[beam1][1] = -4;
    m.Wy[beam2][1] = -1.5, m.UorT[beam2][1] = 10;
    m.Wx[column][1] = 0.5, m.UorT[column][1] = 1;
    for (int i = 1; i <= m.NMembers; ++i) {
        model::ComputeSectionProperties(m, i);
        model::ComputeWyTotal(m, i, 1);
    }
    // The second argument of Dof is the direction: 1 horizontal, 2 vertical, 3 moment.
    m.JointLoad[model::Dof(2, 1)][1] = 1.5;
    m.JointLoad[model::Dof(5, 2)][1] = -2;
    m.JointLoad[model::Dof(5, 3)][1] = 3;
    Support(m, 1, 111);
    Support(m, 4, 10);
    Support(m, 6, 110);
    RunInTwelveMetreView(a);
    return a;
}

Analysed Frame483() {
    Analysed a;
    auto& m = *a.m;
    model::ResetModel(m);
    constexpr int Columns = 11, Levels = 24;
    // Must match the row-by-row order of the loop below: level 1, column 0 is joint 12, and level
    // 23, column 10 is joint 264.
    auto joint = [](int level, int column) { return level * Columns + column + 1; };
    for (int l = 0; l < Levels; ++l)
        for (int c = 0; c < Columns; ++c) Joint(m, 6.0 * c, 3.5 * l);
    // Level 0 holds only the feet. Each of the 23 levels above adds 11 columns and 10 beams, 23 *
    // 21 = 483 members.
    for (int l = 1; l < Levels; ++l) {
        for (int c = 0; c < Columns; ++c) Member(m, joint(l - 1, c), joint(l, c), 11, 40, 40);
        for (int c = 0; c + 1 < Columns; ++c) {
            const int i = Member(m, joint(l, c), joint(l, c + 1));
            m.Wy[i][1] = -3;
        }
        m.JointLoad[model::Dof(joint(l, 0), 1)][1] = 2;
    }
    for (int i = 1; i <= m.NMembers; ++i) {
        model::ComputeSectionProperties(m, i);
        model::ComputeWyTotal(m, i, 1);
    }
    for (int c = 0; c < Columns; ++c) Support(m, joint(0, c), 111);
    Run(a);
    // The full height, 80.5 m, takes 4000 twips; the 60 m width then takes about 2981.
    a.v.ViewScale = 3.5 * 23 / 4000;
    a.v.ViewOriginY = 4200 + 3000;  // panned down a little, as a user would to see it whole
    a.grid.GridExtent = 80;
    return a;
}

// Needs at least one member, as the view scale is proportional to the count. Three members give
// joints at 0, 2, 4 and 6 m and a scale of 0.0015.
Analysed Beam(int members) {
    Analysed a;
    auto& m = *a.m;
    model::ResetModel(m);
    for (int j = 0; j <= members; ++j) Joint(m, 2.0 * j, 0);
    for (int i = 1; i <= members; ++i) {
        Member(m, i, i + 1);
        m.Wy[i][1] = -1;
        model::ComputeSectionProperties(m, i);
        model::ComputeWyTotal(m, i, 1);
    }
    // The only support that holds X; the rollers alone would let the beam slide.
    Support(m, 1, 110);
    for (int j = 2; j <= members + 1; ++j) Support(m, j, 10);
    Run(a);
    a.v.ViewScale = 2.0 * members / 4000;
    return a;
}

Analysed HingedBeam() {
    Analysed a;
    auto& m = *a.m;
    model::ResetModel(m);
    Joint(m, 0, 0);
    Joint(m, 0, 4);
    Joint(m, 6, 4);
    Member(m, 1, 2, model::Ends::FixedFixed);
    // Only the beam's end is released at joint 2; the column's fixed end still gives that joint
    // rotational stiffness.
    Member(m, 2, 3, model::Ends::HingedFixed);
    for (int i = 1; i <= m.NMembers; ++i) {
        model::ComputeSectionProperties(m, i);
        model::ComputeWyTotal(m, i, 1);
    }
    Support(m, 1, 111);
    Support(m, 3, 110);
    RunInTwelveMetreView(a);
    return a;
}

// 768 pixels wide, and 1008 high unless tall.
platform::RecordingCanvas Paper(bool tall) { return platform::RecordingCanvas(8 * 96, tall ? 1300 : 10.5 * 96, 96); }

std::vector<platform::Primitive> Lines(const platform::RecordingCanvas& c) {
    return c.OfKind(platform::Primitive::Kind::Line);
}

std::vector<platform::Primitive> LinesOf(const platform::RecordingCanvas& c, int palette) {
    return viewtest::LinesOf(c, palette);
}

// Compares within 1e-6 because positions are computed in floating point; empty when nothing
// matches.
std::vector<std::string> TextsAt(const platform::RecordingCanvas& c, double x, double y) {
    std::vector<std::string> out;
    for (const auto& p : c.OfKind(platform::Primitive::Kind::Text))
        if (std::abs(p.x1 - x) < 1e-6 && std::abs(p.y1 - y) < 1e-6) out.push_back(p.text);
    return out;
}

// Matches a whole printed text, padding included, not a part of one.
bool HasText(const platform::RecordingCanvas& c, const std::string& text) {
    // Kept in a local so that begin and end belong to the same container.
    const auto texts = c.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<PageCase> AllPages() {
    // Captured by copy, so the returned printers stay valid after this function ends.
    const print::Sliders s;
    return {
        {"frame", [](platform::Canvas& c, Analysed& a) { print::PrintFramePage(c, *a.m, *a.r, a.v, a.grid, {}); }, 500,
         500, 11500, 8000, 2000},
        {"shear", [s](platform::Canvas& c, Analysed& a) { print::PrintShearPage(c, *a.m, *a.r, a.v, s); }, 500, 500,
         11500, 8000, 3000},
        {"moment", [s](platform::Canvas& c, Analysed& a) { print::PrintMomentPage(c, *a.m, *a.r, a.v, s); }, 500, 500,
         11500, 8000, 3000},
        {"normal", [s](platform::Canvas& c, Analysed& a) { print::PrintNormalPage(c, *a.m, *a.r, a.v, s); }, 500, 500,
         11500, 8000, 3000},
        {"deform", [s](platform::Canvas& c, Analysed& a) { print::PrintDeformPage(c, *a.m, *a.r, a.v, s); }, 500, 500,
         11500, 8000, 3000},
        {"combined", [s](platform::Canvas& c, Analysed& a) { print::PrintCombinedPage(c, *a.m, *a.r, a.v, s); }, 500,
         500, 11000, 5000, 2800},
    };
}

// KeptFolder runs before the base is built, so a requested parent folder already exists by then.
PrintFolder::PrintFolder(std::string_view prefix) : ScratchDir(prefix, KeptFolder()) {
    if (std::getenv("OSTRAVELIN_PRINT_DIR") != nullptr) Keep();
}

}  // namespace printtest
