/*
 * Builds a frame from CAD lines in one pass over the entities, then orients the members, clears
 * loads and fills the joint and end tables in later passes. Line ends are matched by exact
 * coordinates against the joints found so far, so the order of the entities decides the numbers.
 * The work runs on copies of the model and the editor state, which replace the caller's at the
 * very end; a return with a message therefore changes nothing.
 */
#include "editor/cad_import.h"

#include <cmath>
#include <memory>
#include <utility>

namespace editor {

bool IsFrameLayer(const std::string& name) { return name == "Frame" || name == "frame" || name == "FRAME"; }

std::string ImportFrameLines(const cad::CadDrawing& drawing, model::FrameModel& m0, EditorState& ed0) {
    // Read into copies; they replace the model and the editor only at the end.
    auto m = std::make_unique<model::FrameModel>(m0);
    auto ed = std::make_unique<EditorState>(ed0);
    int n = 0;  // members
    // Starts at 2 because the first line takes joints 1 and 2 without a search; it is set back to
    // 0 below when no line was taken.
    int c = 2;  // joints
    for (std::size_t k = 0; k < drawing.EntityCount(); ++k) {
        const bool taken = IsFrameLayer(drawing.EntityLayer(k)) && drawing.EntityObjectName(k) == "AcDbLine";
        if (taken) {
            const cad::CadPoint a = *drawing.StartPoint(k), b = *drawing.EndPoint(k);
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            if (length >= MinImportLength) {
                if (n + 1 > core::MaxMembers) {
                    return "The drawing holds more than " + std::to_string(core::MaxMembers) +
                           " lines on the layer \"Frame\"; a frame has at most " + std::to_string(core::MaxMembers) +
                           " members. Nothing was taken.";
                }
                ++n;
                m->MemberLength[n] = length;
                if (length > ed->MaxMemberLength) ed->MaxMemberLength = length;
                int js = 1, je = 2;
                if (n > 1) {
                    int ms = 0, me = 0;
                    for (int j = 1; j <= c; ++j) {
                        if (m->EdJointX[j] == a.x && m->EdJointY[j] == a.y) ms = j;
                        if (m->EdJointX[j] == b.x && m->EdJointY[j] == b.y) me = j;
                    }
                    // The new ends are counted before c grows, so the limit is tested before a
                    // joint is written. With c = 5 and no match, added is 2, c becomes 7 and the
                    // ends get 6 and 7; with one match, c itself is the new joint.
                    const int added = (ms == 0) + (me == 0);
                    if (c + added > core::MaxJoints) {
                        return "The lines on the layer \"Frame\" have more than " + std::to_string(core::MaxJoints) +
                               " end points; a frame has at most " + std::to_string(core::MaxJoints) +
                               " joints. Nothing was taken.";
                    }
                    c += added;
                    if (ms && me) {
                        js = ms;
                        je = me;
                    } else if (ms) {
                        js = ms;
                        je = c;
                    } else if (me) {
                        js = c;
                        je = me;
                    } else {
                        js = c - 1;
                        je = c;
                    }
                }
                m->MemberJ1[n] = js;
                m->MemberJ2[n] = je;
                m->EdJointX[js] = a.x;
                m->EdJointY[js] = a.y;
                m->EdJointX[je] = b.x;
                m->EdJointY[je] = b.y;
            }
        }
    }
    if (n == 0) c = 0;
    // The drawn and the active count are equal, so Redo finds no further member to bring back.
    ed->EdNMembersDrawn = n;
    ed->EdNJoints = c;
    ed->EdNMembers = n;
    m->NMembers = n;
    m->NJoints = c;
    // Orientation: from the lower end, then from the left end.
    for (int i = 1; i <= n; ++i) {
        const int j1 = static_cast<int>(m->MemberJ1[i]), j2 = static_cast<int>(m->MemberJ2[i]);
        if (m->EdJointY[j1] > m->EdJointY[j2]) std::swap(m->MemberJ1[i], m->MemberJ2[i]);
    }
    // Runs second and so decides wherever the x differ: a line from (0, 3) to (4, 0) is swapped
    // above and swapped back here. The lower end stays first where both x are equal.
    for (int i = 1; i <= n; ++i) {
        const int j1 = static_cast<int>(m->MemberJ1[i]), j2 = static_cast<int>(m->MemberJ2[i]);
        if (m->EdJointX[j1] > m->EdJointX[j2]) std::swap(m->MemberJ1[i], m->MemberJ2[i]);
    }
    for (int j = 1; j <= c; ++j) {
        m->JointX[j] = m->EdJointX[j];
        m->JointY[j] = m->EdJointY[j];
    }
    // The second test keeps lc inside the load tables should NLoadCases be larger than they are.
    for (int lc = 1; lc <= m->NLoadCases && lc < core::LoadCaseRows; ++lc) {
        for (int i = 1; i <= n; ++i) {
            m->Wy[i][lc] = 0;
            m->Wx[i][lc] = 0;
            m->UorT[i][lc] = model::Shape::Uniform;
            m->Py[i][lc] = 0;
        }
        for (int j = 1; j <= c; ++j)
            for (int d = 1; d <= core::DofPerJoint; ++d) m->JointLoad[model::Dof(j, d)][lc] = 0;
    }
    for (int i = 1; i <= n; ++i) {
        m->MemberEnds[i] = model::Ends::FixedFixed;
        const int j1 = static_cast<int>(m->MemberJ1[i]), j2 = static_cast<int>(m->MemberJ2[i]);
        // Read through the joint numbers after the swaps, so the editor's first end is the
        // oriented start and not the start of the CAD line.
        ed->EdX1[i] = m->EdJointX[j1];
        ed->EdY1[i] = m->EdJointY[j1];
        ed->EdX2[i] = m->EdJointX[j2];
        ed->EdY2[i] = m->EdJointY[j2];
    }
    m0 = *m;
    ed0 = std::move(*ed);
    return {};
}

}  // namespace editor
