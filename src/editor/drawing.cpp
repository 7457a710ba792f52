/*
 * Takes the frame editor from mouse positions and tool choices to a numbered model. Members are
 * kept as end coordinates in EditorState; NumberJoints derives the joints from them and carries
 * supports, joint forces and end codes over to the new numbers. The band tools write loads,
 * supports and hinges for what lies inside a rectangle, and Undo and Redo move the count of active
 * members without erasing any. ConvertDrawing runs last, on copies, and replaces the caller's
 * state once its checks have passed. Canvas positions include the pan, stored coordinates do not,
 * and the member and joint tables count from 1.
 */
#include "editor/drawing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/rounding.h"
#include "core/textfile.h"
#include "design/section.h"

namespace editor {

namespace {

using model::FrameModel;

// Exact, without a tolerance: ends that differ in the last digit become two joints. SnapPoint
// hands out stored joint and grid coordinates, so two clicks on one node compare equal here.
bool Same(Point a, double x, double y) { return a.x == x && a.y == y; }

// A negative count becomes 0, so a loop from 1 to the result does not run.
int Clamp(int v, int hi) { return std::clamp(v, 0, hi); }

// The joints of members 1..n numbered in member order: member 1 gives joints 1 and 2, every
// further member matches its ends exactly against the joints before it (the highest match
// wins) and appends the ends without a match, first end first.
struct Numbering {
    std::vector<int> j1, j2;       // by member, index 1..n
    std::vector<Point> joints;     // by joint, index 1..count
    // Entry 0 of joints is a filler, so the list must hold at least that one element before Count
    // is called.
    int Count() const { return static_cast<int>(joints.size()) - 1; }
};

// For members (0,0)-(0,3) and (0,3)-(4,3) the first gives joints 1 and 2; the second finds its
// first end at joint 2 and appends (4,3) as joint 3. Nothing in the editor or the model is
// changed, so DrawingClick can use this to try out a member.
Numbering NumberEnds(const EditorState& ed, int n) {
    Numbering r;
    r.j1.assign(n + 1, 0);
    r.j2.assign(n + 1, 0);
    r.joints.assign(1, Point{});
    for (int i = 1; i <= n; ++i) {
        const Point a{ed.EdX1[i], ed.EdY1[i]}, b{ed.EdX2[i], ed.EdY2[i]};
        if (i == 1) {
            r.joints.push_back(a);
            r.joints.push_back(b);
            r.j1[i] = 1;
            r.j2[i] = 2;
            continue;
        }
        // Both ends are matched against the joints of earlier members before either is appended,
        // so the two ends of one member are not compared with each other.
        const int count = r.Count();
        int ma = 0, mb = 0;
        for (int j = 1; j <= count; ++j) {
            if (Same(r.joints[j], a.x, a.y)) ma = j;
            if (Same(r.joints[j], b.x, b.y)) mb = j;
        }
        if (ma == 0) {
            r.joints.push_back(a);
            ma = r.Count();
        }
        if (mb == 0) {
            r.joints.push_back(b);
            mb = r.Count();
        }
        r.j1[i] = ma;
        r.j2[i] = mb;
    }
    return r;
}

// The highest-numbered joint 1..count at exactly (x, y), 0 when none.
int JointAt(const std::vector<Point>& joints, int count, double x, double y) {
    int found = 0;
    for (int j = 1; j <= count; ++j)
        if (Same(joints[j], x, y)) found = j;
    return found;
}

// Mirrors a code for a member whose start and end change places; a symmetrical code comes back as
// it is. NumberJoints passes load shapes through here as well as end codes, so both must use the
// same two values for their one-sided forms.
double Exchanged(double code) {
    if (code == model::Ends::FixedHinged) return model::Ends::HingedFixed;
    if (code == model::Ends::HingedFixed) return model::Ends::FixedHinged;
    return code;
}

// Removes the entries of code 0 from the support list, the rest closing up in order.
void CompactSupports(FrameModel& m) {
    // Works in place: kept never runs ahead of k, so no entry is overwritten before it has been
    // read. Codes 111, 0, 10 become 111, 10 and NSupports goes from 3 to 2.
    int kept = 0;
    for (int k = 1; k <= m.NSupports; ++k) {
        if (m.SupportRestraint[k] == 0) continue;
        ++kept;
        m.SupportJoint[kept] = m.SupportJoint[k];
        m.SupportRestraint[kept] = m.SupportRestraint[k];
    }
    m.NSupports = kept;
}

// A later entry of a joint already in the list gets code 0: the first entry wins.
void ClearDuplicateSupports(FrameModel& m) {
    for (int a = 1; a <= m.NSupports; ++a)
        for (int b = a + 1; b <= m.NSupports; ++b)
            if (m.SupportJoint[b] == m.SupportJoint[a]) m.SupportRestraint[b] = 0;
}

// The member loads of member i in every load case: none, the shape uniform.
void ClearMemberLoads(FrameModel& m, int i) {
    // Runs over all rows of the load tables, row 0 and load cases not in use included, so a case
    // added later does not bring an old load to light.
    for (int c = 0; c < core::LoadCaseRows; ++c) {
        m.Wx[i][c] = m.Wy[i][c] = m.Py[i][c] = m.WyTotal[i][c] = 0;
        m.UorT[i][c] = model::Shape::Uniform;
    }
}

}  // namespace

// --- Grid -----------------------------------------------------------------------------------------

std::string TakeGridBoxes(const EditorState& ed, model::EditorGrid& grid) {
    const auto sx = core::ToNumber(ed.Xspas), sy = core::ToNumber(ed.Yspas);
    const auto mx = core::ToNumber(ed.XGmax), my = core::ToNumber(ed.YGmax);
    // All four boxes are tested before the first value is written, so a refused entry leaves the
    // old grid whole. An optional without a number is caught first, which makes the dereferences
    // after it valid.
    if (!sx || !sy || !mx || !my || *sx <= 0 || *sy <= 0 || *mx <= 0 || *my <= 0)
        return "The grid needs numbers above 0 for the largest X and Y and for both spacings. The grid was not "
               "changed.";
    // The lines run from -0.2 to 1.2 times the maximum, hence 1.4 times the maximum divided by the
    // spacing. ComputeGridNodes applies the same limit.
    if (1.4 * *mx / *sx >= MaxGridLines || 1.4 * *my / *sy >= MaxGridLines)
        return "The grid would have more than 599 columns or rows. Choose a larger spacing or a smaller grid. The "
               "grid was not changed.";
    grid.GridSpacingX = *sx;
    grid.GridSpacingY = *sy;
    grid.GridMaxX = *mx;
    grid.GridMaxY = *my;
    grid.GridExtent = *my > *mx ? *my : *mx;
    return {};
}

// Must run again after the spacing or the maximum changes, because SnapPoint reads the stored
// lists and not the grid values they came from.
void ComputeGridNodes(EditorState& ed, const model::EditorGrid& g) {
    // Each node is k times the step, never a sum of steps, so no node drifts off its multiple.
    // An end of the range that lies within a billionth of a step of a multiple takes that
    // multiple in, so 1.2 max = k step is not lost to the rounding of the quotient.
    auto lines = [](double max, double step, std::vector<double>& out) {
        out.clear();
        // The list is emptied first, so a step or maximum that is not above 0 leaves no lines;
        // SnapPoint then finds none and returns the origin. Written as negations, the tests also
        // turn away a NaN.
        if (!(step > 0) || !(max > 0) || 1.4 * max / step >= MaxGridLines) return;
        constexpr double slack = 1e-9;
        // With a maximum of 10 and a step of 3 the quotients are about -0.67 and 4, so k runs from
        // 0 to 4 and the lines lie at 0, 3, 6, 9 and 12.
        const double first = std::ceil(-0.2 * max / step - slack), last = std::floor(1.2 * max / step + slack);
        for (double k = first; k <= last && static_cast<int>(out.size()) < MaxGridLines; ++k)
            out.push_back(k == 0 ? 0.0 : k * step);  // the ceiling of a small negative quotient is -0
    };
    lines(g.GridMaxX, g.GridSpacingX, ed.GridColumnX);
    lines(g.GridMaxY, g.GridSpacingY, ed.GridRowY);
}

void ZoomIn(model::EditorGrid& g) {
    // Goes down in steps of 5 and stops at 5: an extent of 12 becomes 7, then 5.
    g.GridExtent -= 5;
    if (g.GridExtent < 5) g.GridExtent = 5;
}

void ZoomOut(model::EditorGrid& g) {
    g.GridExtent += 5;
    if (g.GridExtent > 100) g.GridExtent = 100;
}

// The pan moves by half a unit per call in the direction of the mouse, however far it went. The
// last position is overwritten at the end; DrawingClick reads the same two fields as the start of
// a member and BandUpdate as the fixed corner of the band.
void DragOver(EditorState& ed, double x, double y) {
    if (x - ed.LastMouseX > 0) ed.EdPanX += 0.5;
    if (x - ed.LastMouseX < 0) ed.EdPanX -= 0.5;
    if (y - ed.LastMouseY > 0) ed.EdPanY += 0.5;
    if (y - ed.LastMouseY < 0) ed.EdPanY -= 0.5;
    ed.LastMouseX = x;
    ed.LastMouseY = y;
}

double ReadOut(double value) { return core::RoundDecimals(value, 2); }

// --- Drawing members ---------------------------------------------------------------------------

Point SnapPoint(const EditorState& ed, const FrameModel& m, const model::EditorGrid& g, double x, double y) {
    // A joint goes before the grid. It catches the point within a fifth of the spacing, so within
    // 0.2 for a spacing of 1, and of several joints in reach the highest-numbered one is taken.
    // The position given includes the pan, the point returned does not, and it carries the joint's
    // stored coordinates so that the exact match in NumberEnds finds it.
    int joint = 0;
    for (int j = 1; j <= Clamp(m.NJoints, core::MaxJoints); ++j)
        if (std::fabs(x - (m.JointX[j] + ed.EdPanX)) < g.GridSpacingX / 5 &&
            std::fabs(y - (m.JointY[j] + ed.EdPanY)) < g.GridSpacingY / 5)
            joint = j;
    if (joint > 0) return {m.JointX[joint], m.JointY[joint]};

    // The nearer of the two lines whose canvas positions enclose v; midway the lower one.
    auto nearest = [](const std::vector<double>& lines, double pan, double v, double& out) {
        if (lines.empty() || v < lines.front() + pan || v > lines.back() + pan) return false;
        std::size_t c = 0;
        while (c + 1 < lines.size() && lines[c + 1] + pan <= v) ++c;
        // Reached only when v lies exactly on the last line, since a larger v was turned away
        // above; there is no next line to compare with.
        if (c + 1 == lines.size()) {
            out = lines[c];
            return true;
        }
        const double below = v - (lines[c] + pan), above = lines[c + 1] + pan - v;
        out = above < below ? lines[c + 1] : lines[c];
        return true;
    };
    Point p;
    // A position outside the lines in either direction gives the origin for both coordinates, not
    // just for the one that failed.
    if (!nearest(ed.GridColumnX, ed.EdPanX, x, p.x) || !nearest(ed.GridRowY, ed.EdPanY, y, p.y)) return {0, 0};
    return p;
}

// The phase changes sign with each click: from -1 to 1 for a first end, back to -1 for the second,
// which closes a member from the last point to p. The sign changes before any check, so after a
// click that adds no member the next one starts a new first end.
ClickResult DrawingClick(EditorState& ed, FrameModel& m, Point p, std::string& message) {
    ed.EdClickPhase = -ed.EdClickPhase;
    ClickResult result = ClickResult::FirstEnd;
    if (ed.EdClickPhase <= 0) {
        const double x1 = ed.LastMouseX, y1 = ed.LastMouseY;
        const double dx = p.x - x1, dy = p.y - y1;
        const double length = std::sqrt(dx * dx + dy * dy);
        if (length == 0) {
            result = ClickResult::NoMember;
        } else if (ed.EdNMembers >= core::MaxMembers) {
            message = "The drawing holds 501 members, as many as the tables hold. No member was added.";
            result = ClickResult::Refused;
        } else {
            const int n = ed.EdNMembers + 1;
            // NumberEnds reads the ends from the tables, so the new member has to stand in place n
            // before its joints can be counted. It may add none, one or two joints, so the number
            // is not known beforehand. The old ends are kept to be put back when the limit is
            // passed.
            const double keep[4] = {ed.EdX1[n], ed.EdY1[n], ed.EdX2[n], ed.EdY2[n]};
            ed.EdX1[n] = x1, ed.EdY1[n] = y1, ed.EdX2[n] = p.x, ed.EdY2[n] = p.y;
            if (NumberEnds(ed, n).Count() > core::MaxJoints) {
                ed.EdX1[n] = keep[0], ed.EdY1[n] = keep[1], ed.EdX2[n] = keep[2], ed.EdY2[n] = keep[3];
                message = "The drawing would hold more than 501 joints, as many as the tables hold. No member was "
                          "added.";
                result = ClickResult::Refused;
            } else {
                ed.EdNMembers = n;
                // Place n may still carry the flag of an opened frame's member that Undo took
                // away.
                ed.KeepSection[n] = false;  // drawn here: its section comes from its span
                m.MemberEnds[n] = model::Ends::FixedFixed;
                // A new member carries no load: what an undone member left at this number
                // went with it (the click has closed the way back to it).
                ClearMemberLoads(m, n);
                // Not numbered yet: the next numbering has no earlier orientation to keep.
                m.MemberJ1[n] = 0;
                m.MemberJ2[n] = 0;
                m.MemberDX[n] = dx;
                m.MemberDY[n] = dy;
                m.MemberLc[n] = length;
                m.MemberLength[n] = length;
                m.MemberAngle[n] = model::MemberDirection(dx, dy, m.MemberAngle[n]);
                result = ClickResult::MemberAdded;
            }
        }
    }
    // Stored after the member has been built, since x1 and y1 above come from these fields. The
    // point then serves as the start for the next click that closes a member.
    ed.LastMouseX = p.x;
    ed.LastMouseY = p.y;
    // Runs for a first end and a refused member too, so any click closes the way back for Redo:
    // with 5 members drawn and 2 undone, the drawn count drops from 5 to 3.
    ed.EdNMembersDrawn = ed.EdNMembers;
    return result;
}

// Numbers the drawing afresh and then moves what hung on the old joint numbers to the new ones by
// way of the points. The old points and starts must be taken before the tables are overwritten.
// The joint limit is tested before the first write, so a refusal leaves the model and the editor
// as they were.
bool NumberJoints(EditorState& ed, FrameModel& m, std::string& message) {
    const int n = Clamp(ed.EdNMembers, core::MaxMembers);
    // Without members the lists hold just their filler entry 0, so the count is 0 and the loops
    // below do nothing.
    const Numbering num = n > 0 ? NumberEnds(ed, n) : Numbering{{0}, {0}, {Point{}}};
    const int count = num.Count();
    if (count > core::MaxJoints) {
        message = "The drawing holds more than 501 joints, as many as the tables hold. It was not numbered.";
        return false;
    }

    // The last numbering, to carry supports, joint forces and end codes over.
    const int oldCount = Clamp(std::max(ed.EdNJoints, m.NJoints), core::MaxJoints);
    // A copy, because EdJointX and EdJointY receive the new numbering below while supports and
    // forces are still looked up by their old points.
    std::vector<Point> old(oldCount + 1);
    for (int j = 1; j <= oldCount; ++j) old[j] = {m.EdJointX[j], m.EdJointY[j]};
    // +1: the last J1 stood at the member's first drawn end, -1: at its second, 0: unknown.
    std::vector<int> oldStart(n + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const double a = m.MemberJ1[i];
        // DrawingClick sets the joint numbers of a new member to 0, which ends here and leaves its
        // start unknown, so its codes are not exchanged. The negated form also skips a NaN.
        if (!(a >= 1 && a <= oldCount)) continue;
        const Point p = old[static_cast<int>(a)];
        if (Same(p, ed.EdX1[i], ed.EdY1[i]))
            oldStart[i] = 1;
        else if (Same(p, ed.EdX2[i], ed.EdY2[i]))
            oldStart[i] = -1;
    }

    m.NMembers = n;
    for (int i = 1; i <= n; ++i) {
        m.MemberJ1[i] = num.j1[i];
        m.MemberJ2[i] = num.j2[i];
    }
    for (int j = 1; j <= count; ++j) {
        m.EdJointX[j] = num.joints[j].x;
        m.EdJointY[j] = num.joints[j].y;
    }
    ed.EdNJoints = count;
    m.NJoints = count;
    ed.EdNMembersDrawn = n;

    // The joint numbers are stored as floating-point values and have to be converted before they
    // can index a table.
    auto jy = [&](double j) { return m.EdJointY[static_cast<int>(j)]; };
    auto jx = [&](double j) { return m.EdJointX[static_cast<int>(j)]; };
    for (int i = 1; i <= n; ++i)
        if (jy(m.MemberJ1[i]) > jy(m.MemberJ2[i])) std::swap(m.MemberJ1[i], m.MemberJ2[i]);
    // This pass comes after the one by height and so has the last word wherever the x differ: a
    // member from (0, 3) to (4, 0) is swapped above and swapped back here.
    for (int i = 1; i <= n; ++i)
        if (jx(m.MemberJ1[i]) > jx(m.MemberJ2[i])) std::swap(m.MemberJ1[i], m.MemberJ2[i]);

    for (int i = 1; i <= n; ++i) {
        if (oldStart[i] == 0) continue;
        // Comparing with the numbers before the swaps shows whether the member still starts at its
        // first drawn end. If a member (0,0)-(4,0) has its first end moved to (6,0), the start
        // passes to (4,0): FixedHinged then becomes HingedFixed, and the hinge stays at the same
        // physical end.
        const int newStart = m.MemberJ1[i] == num.j1[i] && m.MemberJ2[i] == num.j2[i] ? 1 : -1;
        if (newStart == oldStart[i]) continue;
        m.MemberEnds[i] = Exchanged(m.MemberEnds[i]);
        for (auto& code : m.UorT[i]) code = Exchanged(code);
    }

    for (int j = 1; j <= count; ++j) {
        m.JointX[j] = m.EdJointX[j];
        m.JointY[j] = m.EdJointY[j];
    }
    for (int i = 1; i <= n; ++i) {
        model::ComputeMemberGeometry(m, i);
        ed.MaxMemberLength = std::max(ed.MaxMemberLength, m.MemberLength[i]);
    }

    // Supports and joint forces follow the points they were applied to.
    for (int k = 1; k <= Clamp(m.NSupports, core::MaxSupports); ++k) {
        // Goes from the old number to its point and from the point to the new number. A support
        // whose point has no joint any more gets code 0, which CompactSupports takes out below.
        const double j = m.SupportJoint[k];
        const int to = j >= 1 && j <= oldCount ? JointAt(num.joints, count, old[static_cast<int>(j)].x,
                                                         old[static_cast<int>(j)].y)
                                               : 0;
        if (to == 0)
            m.SupportRestraint[k] = 0;
        else
            m.SupportJoint[k] = to;
    }
    m.NSupports = Clamp(m.NSupports, core::MaxSupports);
    // Must come before CompactSupports: a duplicate is merely marked with code 0 here, and the
    // compaction removes it.
    ClearDuplicateSupports(m);
    CompactSupports(m);

    // Copied because the rows are cleared and refilled in place: new joint 3 may take the forces
    // of old joint 5, whose row is empty by then.
    auto loads = std::make_unique<model::DofLoadTable>(m.JointLoad);
    // The larger of both counts, so that rows past the new last joint are emptied as well: with 8
    // joints before and 6 now, the forces of 7 and 8 go too.
    const int cleared = std::max(count, oldCount);
    for (int j = 1; j <= cleared; ++j)
        for (int k = 1; k <= core::DofPerJoint; ++k) m.JointLoad[model::Dof(j, k)] = {};
    for (int j = 1; j <= count; ++j) {
        const int from = JointAt(old, oldCount, num.joints[j].x, num.joints[j].y);
        if (from == 0) continue;
        for (int k = 1; k <= core::DofPerJoint; ++k) m.JointLoad[model::Dof(j, k)] = (*loads)[model::Dof(from, k)];
    }
    return true;
}

double EditorViewScale(const FrameModel& m) {
    // Starting from 0 leaves negative coordinates out of account. A frame whose largest coordinate
    // is 8 gives 0.002; without a joint at a positive coordinate the result is 0.
    double largest = 0;
    for (int j = 1; j <= Clamp(m.NJoints, core::MaxJoints); ++j) largest = std::max({largest, m.JointX[j], m.JointY[j]});
    return largest / 4000;
}

void DropPendingMember(EditorState& ed) {
    // At -1 the next drawing click turns the phase to 1 and counts as a first end.
    ed.EdClickPhase = -1;
    ed.RubberShown = false;
}

// Fills the editor's ends from EdJointX and EdJointY, so these and the joint numbers of the
// members must be in place before the call.
void TakeOpenedFrame(EditorState& ed, const FrameModel& m) {
    const int n = Clamp(m.NMembers, core::MaxMembers);
    for (int i = 1; i <= n; ++i) {
        const int j1 = model::JointIndex(m.MemberJ1[i], m.NJoints), j2 = model::JointIndex(m.MemberJ2[i], m.NJoints);
        ed.EdX1[i] = m.EdJointX[j1];
        ed.EdY1[i] = m.EdJointY[j1];
        ed.EdX2[i] = m.EdJointX[j2];
        ed.EdY2[i] = m.EdJointY[j2];
        ed.KeepSection[i] = true;
        // The ends as opened, which ConvertDrawing compares with the current ones: the section
        // from the file is kept as long as the member has not moved.
        ed.KeptEnds[i] = {ed.EdX1[i], ed.EdY1[i], ed.EdX2[i], ed.EdY2[i]};
    }
    // Clears flags left by a larger frame opened before, which would otherwise pass to places
    // beyond the new one.
    for (int i = n + 1; i <= core::MaxMembers; ++i) ed.KeepSection[i] = false;
    ed.EdNMembers = n;
    ed.EdNMembersDrawn = n;
    ed.EdNJoints = Clamp(m.NJoints, core::MaxJoints);
}

namespace {

// A pending first end of a member stays only while the drawing tool stays in force.
void DropPendingOnToolChange(EditorState& ed, bool wasDrawing) {
    // Choosing the drawing tool again while it is in force keeps the first end, provided that no
    // band tool is on.
    if (!(wasDrawing && ed.EdModeDrawMember == 1) || BandToolOn(ed)) DropPendingMember(ed);
}

void ChooseDrawingTool(EditorState& ed) {
    ed.EdModeDrawMember = 1;
    ed.EdModeLoads = ed.EdSubModeMemberLoads = ed.EdSubModeJointLoads = 0;
    ed.EdModeSupports = ed.EdModeHinges = 0;
}

// Takes the highest joint number in use, so it can count a joint that no active member meets;
// ConvertDrawing clears supports and forces there. A member not numbered yet has joint numbers 0
// and adds nothing.
void JointsOfActiveMembers(const EditorState& ed, FrameModel& m) {
    double highest = 0;
    for (int i = 1; i <= ed.EdNMembers; ++i) highest = std::max({highest, m.MemberJ1[i], m.MemberJ2[i]});
    m.NJoints = Clamp(static_cast<int>(highest), core::MaxJoints);
}

}  // namespace

// Undo and Redo leave the tool the user chose, and a first end waiting for its second.
void Undo(EditorState& ed, FrameModel& m) {
    if (ed.EdNMembers != 0) {
        // Lowers the count and nothing else: the member's ends, loads and section stay in the
        // tables for Redo.
        --ed.EdNMembers;
        if (ed.EdNMembersDrawn < ed.EdNMembers) ed.EdNMembersDrawn = ed.EdNMembers;
        m.NMembers = ed.EdNMembers;
    }
    JointsOfActiveMembers(ed, m);
}

void Redo(EditorState& ed, FrameModel& m) {
    ++ed.EdNMembers;
    // The drawn count is the ceiling: with 3 active of 5 drawn the count becomes 4, with 5 of 5 it
    // goes to 6 and straight back to 5.
    if (ed.EdNMembersDrawn < ed.EdNMembers) ed.EdNMembers = ed.EdNMembersDrawn;
    m.NMembers = ed.EdNMembers;
    JointsOfActiveMembers(ed, m);
}

// --- Band ------------------------------------------------------------------------------------

void BandStart(EditorState& ed, double x, double y) {
    // The band moves the anchor: a member waiting for its second end would start at the
    // band's corner.
    DropPendingMember(ed);
    // This corner stays fixed while the band is drawn; BandUpdate measures from it on every call.
    ed.LastMouseX = x;
    ed.LastMouseY = y;
    ed.BandLeft = x;
    ed.BandTop = y;
    ed.BandWidth = 0;
    ed.BandHeight = 0;
    ed.BandShown = true;
}

void BandUpdate(EditorState& ed, double x, double y) {
    ed.BandLeft = std::min(x, ed.LastMouseX);
    // The top is the larger y, as y grows upwards, and the band reaches down from it by its
    // height. From (2, 1) to (5, 4) it gets left 2, top 4, width 3 and height 3, whichever corner
    // came first.
    ed.BandTop = std::max(y, ed.LastMouseY);
    ed.BandWidth = std::fabs(ed.LastMouseX - x);
    ed.BandHeight = std::fabs(ed.LastMouseY - y);
}

Band WorldBand(const EditorState& ed) {
    Band b;
    b.left = ed.BandLeft - ed.EdPanX;
    b.right = ed.BandLeft + ed.BandWidth - ed.EdPanX;
    b.top = ed.BandTop - ed.EdPanY;
    b.bottom = ed.BandTop - ed.BandHeight - ed.EdPanY;
    return b;
}

void ApplyMemberLoads(const EditorState& ed, FrameModel& m, const Band& band) {
    const int c = FrameModel::LoadCase;
    const double shape = ed.EdLoadShape;
    const bool distributed = shape == 11 || shape == 10 || shape == 1;
    for (int i = 1; i <= Clamp(ed.EdNMembersDrawn, core::MaxMembers); ++i) {
        // Both ends have to lie inside; a member that merely crosses the band keeps its loads.
        if (!band.Inside(ed.EdX1[i], ed.EdY1[i]) || !band.Inside(ed.EdX2[i], ed.EdY2[i])) continue;
        // EdPickWy, the value times the load factor, decides whether there is a load to set; the
        // value without the factor is what gets stored.
        if (std::fabs(ed.EdPickWy) > 0 && distributed) {
            m.Wy[i][c] = ed.EdPickWyValue;
            m.UorT[i][c] = shape;
        }
        if (std::fabs(ed.EdPickWx) > 0 && distributed) {
            m.Wx[i][c] = ed.EdPickWxValue;
            m.UorT[i][c] = shape;
        }
        // A pick with all three loads at zero works as an eraser. The shape code is left as it
        // was.
        if (ed.EdPickWy == 0 && ed.EdPickWx == 0 && ed.EdPickPy == 0) m.Wy[i][c] = m.Wx[i][c] = m.Py[i][c] = 0;
        if (std::fabs(ed.EdPickPy) > 0) m.Py[i][c] = ed.EdPickPyValue;
    }
}

// A component of zero leaves the one already there, so loads can be added in turns: Fx = 5 with Fy
// = 0 sets Fx and keeps an earlier Fy. All three at zero clear the joint in this load case.
void ApplyJointLoads(const EditorState& ed, FrameModel& m, const Band& band) {
    const int c = FrameModel::LoadCase;
    for (int j = 1; j <= Clamp(m.NJoints, core::MaxJoints); ++j) {
        if (!band.Inside(m.JointX[j], m.JointY[j])) continue;
        if (std::fabs(ed.EdJointFx) > 0) m.JointLoad[model::Dof(j, 1)][c] = ed.EdJointFx;
        if (std::fabs(ed.EdJointFy) > 0) m.JointLoad[model::Dof(j, 2)][c] = ed.EdJointFy;
        if (std::fabs(ed.EdJointM) > 0) m.JointLoad[model::Dof(j, 3)][c] = ed.EdJointM;
        if (ed.EdJointFx == 0 && ed.EdJointFy == 0 && ed.EdJointM == 0)
            for (int k = 1; k <= 3; ++k) m.JointLoad[model::Dof(j, k)][c] = 0;
    }
}

// Code 0 removes supports: a listed joint gets restraint 0 and CompactSupports drops the entry at
// the end. With any other code a listed joint has its code replaced in place and keeps its
// position in the list.
void ApplySupports(const EditorState& ed, FrameModel& m, const Band& band) {
    if (m.NSupports < 1) m.NSupports = 0;
    m.NSupports = Clamp(m.NSupports, core::MaxSupports);
    std::vector<int> added;
    for (int j = 1; j <= Clamp(m.NJoints, core::MaxJoints); ++j) {
        if (!band.Inside(m.JointX[j], m.JointY[j])) continue;
        bool listed = false;
        for (int k = 1; k <= m.NSupports; ++k)
            if (m.SupportJoint[k] == j) {
                m.SupportRestraint[k] = ed.EdSupportCode;
                listed = true;
            }
        if (!listed) added.push_back(j);
    }
    for (int j : added) {
        if (m.NSupports >= core::MaxSupports) break;
        ++m.NSupports;
        m.SupportJoint[m.NSupports] = j;
        m.SupportRestraint[m.NSupports] = ed.EdSupportCode;
    }
    ClearDuplicateSupports(m);
    CompactSupports(m);
}

// As with member loads, a member with one end outside the band is passed over and keeps its end
// code.
void ApplyHinges(const EditorState& ed, FrameModel& m, const Band& band) {
    for (int i = 1; i <= Clamp(ed.EdNMembersDrawn, core::MaxMembers); ++i)
        if (band.Inside(ed.EdX1[i], ed.EdY1[i]) && band.Inside(ed.EdX2[i], ed.EdY2[i]))
            m.MemberEnds[i] = ed.EdHingeEndCode;
}

// --- Tools -----------------------------------------------------------------------------------

void SelectTool(EditorState& ed, Tool tool, double fx, double fy, double moment) {
    auto unchoose = [&](int first, int last) {
        if (ed.ChosenSymbol >= first && ed.ChosenSymbol <= last) ed.ChosenSymbol = -1;
    };
    // Has to be read before the switch, whose cases overwrite EdModeDrawMember;
    // DropPendingOnToolChange needs the mode as it was.
    const bool wasDrawing = ed.EdModeDrawMember == 1;
    switch (tool) {
        case Tool::DrawMember:
            ed.DragPan = false;
            ChooseDrawingTool(ed);
            break;
        case Tool::MemberLoads:
            ed.DragPan = false;
            ed.EdModeLoads = ed.EdSubModeMemberLoads = 1;
            ed.EdSubModeJointLoads = ed.EdModeSupports = ed.EdModeDrawMember = ed.EdModeHinges = 0;
            unchoose(0, 7);
            break;
        // Sets the two sub-modes and relies on EdModeLoads having been set when the load tool was
        // chosen.
        case Tool::MemberLoadsOk:
            ed.EdSubModeMemberLoads = 1;
            ed.EdSubModeJointLoads = 0;
            break;
        case Tool::JointLoads:
            ed.DragPan = false;
            ed.EdModeLoads = 1;
            // The joint sub-mode stays 0 at this step; JointLoadsOk turns it on together with the
            // forces it takes over.
            ed.EdSubModeJointLoads = ed.EdModeSupports = ed.EdModeDrawMember = ed.EdModeHinges = 0;
            break;
        case Tool::JointLoadsOk:
            ed.EdModeLoads = ed.EdSubModeJointLoads = 1;
            ed.EdSubModeMemberLoads = ed.EdModeSupports = ed.EdModeDrawMember = ed.EdModeHinges = 0;
            ed.EdJointFx = fx;
            ed.EdJointFy = fy;
            ed.EdJointM = moment;
            break;
        case Tool::Supports:
            ed.DragPan = false;
            ed.EdModeSupports = 1;
            ed.EdModeLoads = ed.EdModeDrawMember = ed.EdModeHinges = 0;
            unchoose(8, 12);
            break;
        case Tool::Hinges:
            ed.DragPan = false;
            ed.EdModeHinges = 1;
            ed.EdModeSupports = ed.EdModeLoads = ed.EdSubModeMemberLoads = ed.EdSubModeJointLoads = 0;
            ed.EdModeDrawMember = 0;
            break;
    }
    DropPendingOnToolChange(ed, wasDrawing);
}

// Symbols 0 to 2 choose Wy and 3 to 5 Wx, both with the shapes 11, 10 and 1; 6 chooses Py, 7 no
// load at all, 8 to 12 a support and 13 to 16 an end code. With i = 4, v = 2 and a factor of 1.5,
// EdPickWx is 3, EdPickWxValue 2 and the shape 10.
void PaletteClick(EditorState& ed, int i, double v) {
    if (i < 0 || i > 16) return;
    // Every symbol chooses a band tool.
    DropPendingMember(ed);
    if (i <= 7) {
        ed.EdModeLoads = ed.EdSubModeMemberLoads = 1;
        ed.EdSubModeJointLoads = ed.EdModeSupports = ed.EdModeDrawMember = ed.EdModeHinges = 0;
    }
    const double f = ed.EdLoadFactor1;
    if (i <= 7) {
        // All picks go to zero before one is set, so loads of an earlier symbol are not applied
        // along with the new one. Symbol 7 sets none afterwards, which ApplyMemberLoads takes as
        // the order to clear.
        ed.EdPickWy = ed.EdPickWyValue = ed.EdPickWx = ed.EdPickWxValue = ed.EdPickPy = ed.EdPickPyValue = 0;
        if (i <= 2) ed.EdPickWy = v * f, ed.EdPickWyValue = v;
        else if (i <= 5) ed.EdPickWx = v * f, ed.EdPickWxValue = v;
        else if (i == 6) ed.EdPickPy = v * f, ed.EdPickPyValue = v;
    }
    static constexpr double shapes[6] = {11, 10, 1, 11, 10, 1};
    ed.EdLoadShape = i <= 5 ? shapes[i] : 0;
    if (i >= 8 && i <= 12) {
        // Symbol 12 gives code 0, with which ApplySupports takes supports away.
        static constexpr double codes[5] = {111, 110, 10, 100, 0};
        ed.EdModeSupports = 1;
        ed.EdModeLoads = ed.EdSubModeMemberLoads = ed.EdSubModeJointLoads = ed.EdModeDrawMember = ed.EdModeHinges = 0;
        ed.EdSupportCode = codes[i - 8];
    }
    if (i >= 13) {
        static constexpr double codes[4] = {11, 0, 10, 1};
        ed.EdModeHinges = 1;
        ed.EdModeLoads = ed.EdSubModeMemberLoads = ed.EdSubModeJointLoads = ed.EdModeDrawMember = ed.EdModeSupports = 0;
        ed.EdHingeEndCode = codes[i - 13];
    }
    ed.ChosenSymbol = i;
}

// --- Change x, y ------------------------------------------------------------------------------

double RoundedLength(double x1, double y1, double x2, double y2) {
    const double l = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    return core::RoundDecimals(l, 4);
}

// Moves the two joints of one member together with all drawn ends that lie on them, so
// neighbouring members stay connected. The checks come before the first write, so a refusal moves
// nothing. A joint moved onto another keeps its own number here; the next NumberJoints gives both
// points one number.
bool ChangeMemberJoints(EditorState& ed, FrameModel& m, int member, double x1, double y1, double x2, double y2,
                        std::string& message) {
    const int last = std::max(ed.EdNMembersDrawn, m.NMembers);
    if (member < 1 || member > std::min(last, core::MaxMembers)) {
        message = "There is no member " + std::to_string(member) + " in the drawing. No joint was moved.";
        return false;
    }
    const double a = m.MemberJ1[member], b = m.MemberJ2[member];
    const int joints = Clamp(std::max(ed.EdNJoints, m.NJoints), core::MaxJoints);
    if (!(a >= 1 && a <= joints && b >= 1 && b <= joints)) {
        message = "Member " + std::to_string(member) + " has not been numbered yet. No joint was moved.";
        return false;
    }
    if (x1 == x2 && y1 == y2) {
        message = "The start and the end joint of member " + std::to_string(member) +
                  " would lie on one point. No joint was moved.";
        return false;
    }
    const int j1 = static_cast<int>(a), j2 = static_cast<int>(b);
    // Taken before anything moves, since the ends are recognised by the old points.
    const Point old1{m.EdJointX[j1], m.EdJointY[j1]}, old2{m.EdJointX[j2], m.EdJointY[j2]};
    // An end is moved once at most. When the two points trade places, an end at the old first
    // point goes to the second and returns; going on to the next test would carry it back again.
    // The result is false when the new point equals the old one, so the member keeps its section.
    auto follow = [&](double& x, double& y) {
        if (Same(old1, x, y)) {
            const bool changed = !(x == x1 && y == y1);
            x = x1, y = y1;
            return changed;
        }
        if (Same(old2, x, y)) {
            const bool changed = !(x == x2 && y == y2);
            x = x2, y = y2;
            return changed;
        }
        return false;
    };
    for (int i = 1; i <= Clamp(last, core::MaxMembers); ++i) {
        const bool moved1 = follow(ed.EdX1[i], ed.EdY1[i]);
        const bool moved2 = follow(ed.EdX2[i], ed.EdY2[i]);
        // A member whose end moved has a new span: its section comes from that span.
        if (moved1 || moved2) ed.KeepSection[i] = false;
    }
    // Both sets of coordinates are written: NumberJoints later takes the old points from EdJointX
    // and EdJointY, and supports and forces would lose their joint if these lagged behind the
    // members' ends.
    m.JointX[j1] = m.EdJointX[j1] = x1;
    m.JointY[j1] = m.EdJointY[j1] = y1;
    m.JointX[j2] = m.EdJointX[j2] = x2;
    m.JointY[j2] = m.EdJointY[j2] = y2;
    for (int i = 1; i <= Clamp(m.NMembers, core::MaxMembers); ++i)
        if (m.MemberJ1[i] == a || m.MemberJ1[i] == b || m.MemberJ2[i] == a || m.MemberJ2[i] == b)
            model::ComputeMemberGeometry(m, i);
    return true;
}

// --- Conversion --------------------------------------------------------------------------------

double DefaultSection(double length, double perMetre, double minimum) {
    // A length of 5 at 100/12 gives 41.67, which RoundDepth turns into 45: 43.67 / 5 is 8.73,
    // rounded to 9 steps of 5. The minimum is applied before the rounding.
    double s = length * perMetre;
    if (s < minimum) s = minimum;
    return design::RoundDepth(s);
}

namespace {

// The supports of the model with a restraint, at the points of the numbering in use: that
// of the editor's joints up to the larger of EdNJoints and NJoints.
std::vector<DroppedSupport> SupportPoints(const EditorState& ed, const FrameModel& m) {
    // ConvertDrawing calls this before numbering, while the support numbers still belong to the
    // old joints; afterwards the points are all that can be compared.
    const int joints = std::max(ed.EdNJoints, m.NJoints);
    std::vector<DroppedSupport> list;
    for (int k = 1; k <= Clamp(m.NSupports, core::MaxSupports); ++k) {
        const int at = model::JointIndex(m.SupportJoint[k], joints);
        if (m.SupportRestraint[k] == 0 || at == 0) continue;
        list.push_back({m.SupportRestraint[k], m.EdJointX[at], m.EdJointY[at]});
    }
    return list;
}

std::string SupportName(double code) {
    if (code == model::Restraint::Fixed) return "fixed support";
    if (code == model::Restraint::Hinged) return "hinged support";
    if (code == model::Restraint::RollerX) return "roller held in X";
    if (code == model::Restraint::RollerY) return "roller held in Y";
    return "support " + core::GeneralForm(code);
}

std::string SupportPlace(const DroppedSupport& s) {
    return SupportName(s.code) + " at x = " + core::GeneralForm(s.x) + " m, y = " + core::GeneralForm(s.y) + " m";
}

}  // namespace

std::string DroppedSupportsMessage(const std::vector<DroppedSupport>& dropped) {
    if (dropped.empty()) return "";
    if (dropped.size() == 1)
        return "The " + SupportPlace(dropped[0]) +
               " stands at a joint that no member meets: it was left out of the frame.";
    std::string text = std::to_string(dropped.size()) +
                       " supports stand at joints that no member meets: they were left out of the frame.";
    const int named = std::min(static_cast<int>(dropped.size()), MaxDroppedSupportsNamed);
    for (int k = 0; k < named; ++k) text += "\nThe " + SupportPlace(dropped[static_cast<std::size_t>(k)]) + ".";
    // Keeps the message short: supports beyond the limit are counted here instead of being named.
    if (static_cast<int>(dropped.size()) > named)
        text += "\n... and " + std::to_string(dropped.size() - static_cast<std::size_t>(named)) + " more.";
    return text;
}

// Numbers, checks and sizes the drawing on copies, so a false result leaves the editor, the model
// and the list of dropped supports as they were. On success the model no longer counts as coming
// from a file, and the next conversion numbers the drawing anew.
bool ConvertDrawing(EditorState& edOut, FrameModel& mOut, const ConversionBoxes& boxes, std::string& message,
                    std::vector<DroppedSupport>* dropped) {
    if (edOut.EdNMembers < 1) {
        message = "Draw the frame or open a file.";
        return false;
    }
    const std::vector<DroppedSupport> supportsBefore = SupportPoints(edOut, mOut);
    auto work = std::make_unique<FrameModel>(mOut);
    auto edWork = std::make_unique<EditorState>(edOut);
    FrameModel& m = *work;
    EditorState& ed = *edWork;
    const bool fromFile = m.ModelFromFile == 1;
    m.NMembers = Clamp(ed.EdNMembers, core::MaxMembers);
    // A model from a file keeps its own joint numbers; numbering in member order would change
    // them.
    if (!fromFile && !NumberJoints(ed, m, message)) return false;
    m.NJoints = Clamp(m.NJoints, core::MaxJoints);

    for (int i = 1; i <= m.NMembers; ++i) {
        const double a = m.MemberJ1[i], b = m.MemberJ2[i];
        // Needed above all for a model from a file, which NumberJoints has not gone through: the
        // numbers index the joint tables from here on.
        if (!(a >= 1 && a <= m.NJoints && b >= 1 && b <= m.NJoints)) {
            message = "Member " + std::to_string(i) + " does not end at joints of the frame. Nothing was converted.";
            return false;
        }
        const int j1 = static_cast<int>(a), j2 = static_cast<int>(b);
        if (m.EdJointX[j1] == m.EdJointX[j2] && m.EdJointY[j1] == m.EdJointY[j2]) {
            message = "Member " + std::to_string(i) +
                      " has zero length: both its ends lie on one point. Move an end with \"Change x, y\" or undo "
                      "the member. Nothing was converted.";
            return false;
        }
    }

    for (int j = 1; j <= m.NJoints; ++j) {
        m.JointX[j] = m.EdJointX[j];
        m.JointY[j] = m.EdJointY[j];
    }
    m.BMin = boxes.BMin;
    m.TMin = boxes.TMin;
    for (int i = 1; i <= m.NMembers; ++i) {
        model::ComputeMemberGeometry(m, i);
        const double l = m.MemberLength[i];
        const bool kept = ed.KeepSection[i] &&
                          ed.KeptEnds[i] == std::array<double, 4>{ed.EdX1[i], ed.EdY1[i], ed.EdX2[i], ed.EdY2[i]};
        if (!kept) {
            m.MemberB[i] = DefaultSection(l, 60.0 / 40.0, m.BMin);
            m.MemberT[i] = DefaultSection(l, 100.0 / 12.0, m.TMin);
        }
        model::ComputeSectionProperties(m, i);
        const double values[] = {l, m.MemberAngle[i], m.MemberB[i], m.MemberT[i], m.MemberA[i], m.MemberI[i],
                                 m.MemberOwnWeight[i]};
        // Finite coordinates can still overflow when squared or multiplied, so the results are
        // tested and not the input.
        if (!std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); })) {
            message = "Member " + std::to_string(i) +
                      ": its span or its section is not a finite number, its joints lie too far apart. Move its "
                      "joints nearer to the origin. Nothing was converted.";
            return false;
        }
    }
    if (!fromFile)
        for (int i = 1; i <= m.NMembers; ++i)
            for (int c = 1; c <= m.NLoadCases && c < core::LoadCaseRows; ++c) model::ComputeWyTotal(m, i, c);
    m.EModulus = boxes.EModulus;
    // Supports and joint forces at joints that no member meets (a joint not in use, or one
    // whose members Undo took away) are no part of the model.
    std::vector<bool> met(m.NJoints + 1, false);
    for (int i = 1; i <= m.NMembers; ++i) {
        met[model::JointIndex(m.MemberJ1[i], m.NJoints)] = true;
        met[model::JointIndex(m.MemberJ2[i], m.NJoints)] = true;
    }
    // Numbers that name no joint all mark entry 0. Clearing it makes the supports with such a
    // number fall out below.
    met[0] = false;  // a number that names no joint
    m.NSupports = Clamp(m.NSupports, core::MaxSupports);
    // Code 0 marks the support and CompactSupports removes it, so the list is not shortened while
    // it is being walked.
    for (int k = 1; k <= m.NSupports; ++k)
        if (!met[model::JointIndex(m.SupportJoint[k], m.NJoints)]) m.SupportRestraint[k] = 0;
    CompactSupports(m);
    for (int j = 1; j <= m.NJoints; ++j)
        if (!met[j])
            for (int k = 1; k <= core::DofPerJoint; ++k) m.JointLoad[model::Dof(j, k)] = {};
    m.ModelFromFile = 0;
    if (dropped != nullptr) {
        // A support is dropped when no support of the model stands at its point any more:
        // the numbering found no joint there, or no member meets the joint there.
        dropped->clear();
        for (const DroppedSupport& s : supportsBefore) {
            bool kept = false;
            for (int k = 1; k <= m.NSupports && !kept; ++k) {
                const int j = model::JointIndex(m.SupportJoint[k], m.NJoints);
                // Compared by point, because the numbers in supportsBefore may belong to an
                // earlier numbering.
                kept = j > 0 && m.JointX[j] == s.x && m.JointY[j] == s.y;
            }
            const bool listed = std::any_of(dropped->begin(), dropped->end(),
                                            [&](const DroppedSupport& d) { return d.x == s.x && d.y == s.y; });
            // Several supports at one lost point are reported once, with the code of the first.
            if (!kept && !listed) dropped->push_back(s);
        }
    }
    // m and ed refer to the copies, so up to this line the caller's objects have not been touched.
    mOut = std::move(m);
    edOut = std::move(ed);
    return true;
}

}  // namespace editor
