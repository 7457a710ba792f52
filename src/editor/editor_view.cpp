/*
 * Paints the drawing editor's canvas from the frame model and the editor state. RedrawEditor
 * clears the canvas and runs the drawing functions in turn; the grid comes first, because it sets
 * the scale and the line width and colour that the members then use. Members and member loads are
 * placed from EdJointX and EdJointY, but hinges, supports and joint forces from JointX and JointY,
 * so the two sets must agree for the figures to meet. The pan offsets are added only while
 * drawing, and the load functions also set KeepGridExtent in the state.
 */
#include "editor/editor_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/textfile.h"
#include "editor/drawing.h"
#include "view/figures.h"

namespace editor {

namespace {

using platform::QBColor;

// Guards the tables before a stored joint number is used as an index. Both 0 and NaN fail the
// test. A fraction passes and is cut by the callers' cast, so 2.5 reads joint 2.
bool ValidJoint(double j) { return j >= 1 && j <= core::MaxJoints; }

// A load's value, moved off the texts written before it.
void LoadLabel(platform::Canvas& c, double x, double y, const std::string& text) { c.PlaceLabel(x, y, text); }

// A member's number, left out where it finds no room.
void MemberNumber(platform::Canvas& c, double x, double y, int i) {
    c.PlaceLabel(x, y, core::GeneralForm(i), platform::LabelNeed::IfRoom);
}

// Zero counts as positive, so callers test that there is a load before they ask for its sign.
double Sign(double v) { return v < 0 ? -1 : 1; }

// The arc of a joint's moment, in metres with y up: 1 m across, its head 0.4 m above.
constexpr view::MomentArcSize JointArc{1, 0.2, 0.15, 0.4};

}  // namespace

void DrawEditorGrid(platform::Canvas& c, EditorState& ed, const model::EditorGrid& g) {
    // An extent of zero or less would collapse the scale, so 1 m stands in for it. With an extent
    // of 20 the canvas runs from -2 to 22 across and from 20 down to -4, which gives the width 24
    // and the height -24 kept in the state; the negative height means y points up.
    const double e = g.GridExtent > 0 ? g.GridExtent : 1;
    c.SetScale(-0.1 * e, e, 1.1 * e, -0.2 * e);
    c.SetLabelArea(-0.1 * e, e, 1.1 * e, -0.2 * e);
    ed.ScaleLeft = -0.1 * e;
    ed.ScaleTop = e;
    ed.ScaleWidth = 1.2 * e;
    ed.ScaleHeight = -1.2 * e;
    // Must come before the loop below, which reads GridColumnX and GridRowY. The nodes are held
    // without the pan offsets.
    ComputeGridNodes(ed, g);
    c.SetDrawWidth(1);
    c.SetForeColor(QBColor(9));
    for (double x : ed.GridColumnX)
        for (double y : ed.GridRowY) c.Dot(x + ed.EdPanX, y + ed.EdPanY);
    c.Line(ed.EdPanX, ed.EdPanY - 0.1 * e, ed.EdPanX, ed.EdPanY + 0.8 * e);
    c.PlaceLabel(ed.EdPanX, ed.EdPanY + 0.8 * e, " Y", platform::LabelNeed::IfRoom);
    c.Line(ed.EdPanX - 0.1 * e, ed.EdPanY, ed.EdPanX + 1.1 * e, ed.EdPanY);
    c.PlaceLabel(0.84 * 1.2 * e, ed.EdPanY, " X", platform::LabelNeed::IfRoom);
    // DrawEditorMembers draws its first line with the width and colour it finds, so these two must
    // be left set.
    c.SetDrawWidth(1);
    c.SetForeColor(QBColor(12));
}

void DrawEditorMembers(platform::Canvas& c, const EditorState& ed, const model::FrameModel& m) {
    // EdNMembers is the undo cursor, so members beyond it are left out even when they can still be
    // redone.
    for (int i = 1; i <= ed.EdNMembers && i <= core::MaxMembers; ++i) {
        if (!ValidJoint(m.MemberJ1[i]) || !ValidJoint(m.MemberJ2[i])) continue;
        const int a = static_cast<int>(m.MemberJ1[i]), b = static_cast<int>(m.MemberJ2[i]);
        const double ax = m.EdJointX[a] + ed.EdPanX, ay = m.EdJointY[a] + ed.EdPanY;
        const double bx = m.EdJointX[b] + ed.EdPanX, by = m.EdJointY[b] + ed.EdPanY;
        c.Line(ax, ay, bx, by);
        MemberNumber(c, (ax + bx) / 2, (ay + by) / 2, i);
        // The end dots change the width and colour; both are put back afterwards because the next
        // member's line names neither.
        c.SetDrawWidth(2);
        c.SetForeColor(QBColor(9));
        c.Dot(ax, ay);
        c.Dot(bx, by);
        c.SetDrawWidth(1);
        c.SetForeColor(QBColor(12));
    }
}

void DrawClickPoint(platform::Canvas& c, const EditorState& ed, double x, double y) {
    c.SetDrawWidth(3);
    c.SetForeColor(QBColor(9));
    c.Dot(x + ed.EdPanX, y + ed.EdPanY);
    c.SetDrawWidth(1);
    c.SetForeColor(QBColor(12));
}

// Works from the drawn ends and not from joint numbers, so it can show a member whose joints are
// not numbered yet. An index outside the tables draws nothing.
void DrawNewMember(platform::Canvas& c, const EditorState& ed, int i) {
    if (i < 1 || i > core::MaxMembers) return;
    const double x1 = ed.EdX1[i] + ed.EdPanX, y1 = ed.EdY1[i] + ed.EdPanY;
    const double x2 = ed.EdX2[i] + ed.EdPanX, y2 = ed.EdY2[i] + ed.EdPanY;
    c.SetDrawWidth(1);
    c.SetForeColor(QBColor(12));
    c.Line(x1, y1, x2, y2);
    MemberNumber(c, (x1 + x2) / 2, (y1 + y2) / 2, i);
}

void DrawEditorHinges(platform::Canvas& c, const EditorState& ed, const model::FrameModel& m) {
    c.SetDrawWidth(2);
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
        if (!ValidJoint(m.MemberJ1[i]) || !ValidJoint(m.MemberJ2[i])) continue;
        const double code = m.MemberEnds[i];
        // Code 11, rigid at both ends, has no circle to draw.
        if (code != 1 && code != 10 && code != 0) continue;
        const int a = static_cast<int>(m.MemberJ1[i]), b = static_cast<int>(m.MemberJ2[i]);
        // MemberAngle must already fit the present joints. It points from J1 to J2, so the offset
        // is added at J1 and subtracted at J2 to keep both circles on the member: one going
        // straight up, angle Pi/2, has them 0.4 m above J1 and 0.4 m below J2.
        const double ca = std::cos(m.MemberAngle[i]), sa = std::sin(m.MemberAngle[i]);
        const double x1 = m.JointX[a] + ed.EdPanX, y1 = m.JointY[a] + ed.EdPanY;
        const double x2 = m.JointX[b] + ed.EdPanX, y2 = m.JointY[b] + ed.EdPanY;
        // A digit 0 is a hinge: code 1 has it in the tens, for J1, code 10 in the units, for J2,
        // and code 0 gets both circles.
        if (code == 1 || code == 0) c.Circle(x1 + 0.4 * ca, y1 + 0.4 * sa, 0.2, QBColor(12));
        if (code == 10 || code == 0) c.Circle(x2 - 0.4 * ca, y2 - 0.4 * sa, 0.2, QBColor(12));
    }
}

void DrawEditorSupports(platform::Canvas& c, const EditorState& ed, const model::FrameModel& m) {
    struct Segment {
        double x1, y1, x2, y2;
        int width, color;
    };
    // Going through the members supplies the angle that turns the fixed symbol. A support whose
    // joint no member meets gets no symbol, and one where three members meet is drawn three times.
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i)
        for (int k = 1; k <= m.NSupports && k <= core::MaxSupports; ++k) {
            const double j = m.SupportJoint[k];
            if (!ValidJoint(j) || (m.MemberJ1[i] != j && m.MemberJ2[i] != j)) continue;
            const int n = static_cast<int>(j);
            const double x = m.JointX[n] + ed.EdPanX, y = m.JointY[n] + ed.EdPanY;
            const double code = m.SupportRestraint[k];
            // Half of the fixed support's 0.6 m bar, set square to the member: angle 0 gives s = 0
            // and co = 0.3, a bar from (x, y - 0.3) to (x, y + 0.3).
            const double s = 0.3 * std::sin(m.MemberAngle[i]), co = 0.3 * std::cos(m.MemberAngle[i]);
            std::vector<Segment> segments;
            if (code == 111) {
                // The segments are drawn in list order, so the narrower line in colour 0 lies over
                // the one in colour 12.
                segments = {{x + s, y - co, x - s, y + co, 3, 12}, {x + s, y - co, x - s, y + co, 2, 0}};
            } else if (code == 110) {
                segments = {{x, y, x - 0.4, y - 0.4, 2, 12},
                            {x, y, x + 0.4, y - 0.4, 2, 12},
                            {x - 0.6, y - 0.4, x + 0.6, y - 0.4, 2, 12},
                            {x - 0.7, y - 0.4, x + 0.7, y - 0.4, 3, 0}};
            } else if (code == 10) {
                segments = {{x, y, x - 0.4, y - 0.4, 2, 12},
                            {x, y, x + 0.4, y - 0.4, 2, 12},
                            {x - 0.4, y - 0.4, x + 0.4, y - 0.4, 2, 12},
                            {x - 0.6, y - 0.6, x + 0.6, y - 0.6, 2, 12},
                            {x - 0.7, y - 0.6, x + 0.7, y - 0.6, 3, 0}};
            } else if (code == 100) {
                // This support holds X alone, so the roller symbol is turned on its side, with its
                // base to the left of the joint.
                segments = {{x, y, x - 0.4, y - 0.4, 2, 12},
                            {x, y, x - 0.4, y + 0.4, 2, 12},
                            {x - 0.4, y - 0.4, x - 0.4, y + 0.4, 2, 12},
                            {x - 0.6, y - 0.6, x - 0.6, y + 0.6, 2, 12},
                            {x - 0.7, y - 0.7, x - 0.7, y + 0.7, 3, 0}};
            }
            // For a code not matched above, such as None, the list is empty and nothing is drawn.
            for (const auto& sg : segments) {
                c.SetDrawWidth(sg.width);
                c.Line(sg.x1, sg.y1, sg.x2, sg.y2, QBColor(sg.color));
            }
        }
}

// The sign stays in the text, unlike in the two labels below. The printed form adds no blank
// before the unit, because Number has already written one.
std::string MemberLoadLabel(double value, bool printedForm) {
    if (printedForm) return core::TextLine().Number(value).str() + "t/m'";
    return core::GeneralForm(value) + " t/m'";
}

// The arrow shows the direction, so the text gives the size alone: -3 reads "3 t".
std::string ForceLabel(double value) { return core::GeneralForm(std::fabs(value)) + " t"; }
std::string MomentLabel(double value) { return core::GeneralForm(std::fabs(value)) + " m.t"; }

void DrawEditorJointLoads(platform::Canvas& c, EditorState& ed, const model::FrameModel& m) {
    c.SetFontSize(8.25);
    c.SetForeColor(QBColor(9));
    const int lc = model::FrameModel::LoadCase;
    const auto blue = QBColor(9);
    for (int j = 1; j <= m.NJoints && j <= core::MaxJoints; ++j) {
        c.SetDrawWidth(2);
        const double x = m.JointX[j] + ed.EdPanX, y = m.JointY[j] + ed.EdPanY;
        const double fx = m.JointLoad[model::Dof(j, 1)][lc], fy = m.JointLoad[model::Dof(j, 2)][lc],
                     mo = m.JointLoad[model::Dof(j, 3)][lc];
        // The arrows are 1 m long, y up the canvas.
        if (std::fabs(fx) > 0) {
            const double s = Sign(fx);
            view::ForceArrow(c, {x, y}, s, view::Along::X, 4, blue);
            // A positive force has its label at x + 1, a negative one at x - 1.5, half a metre
            // beyond the arrow's end to leave room for the text.
            LoadLabel(c, fx > 0 ? x + s : x + s - 0.5, y - 0.1, ForceLabel(fx));
            ed.KeepGridExtent = true;
        }
        if (std::fabs(fy) > 0) {
            const double s = Sign(fy);
            view::ForceArrow(c, {x, y}, -s, view::Along::Y, 4, blue);
            LoadLabel(c, x + 0.1, fy < 0 ? y + s : y + s + 1, ForceLabel(fy));
            ed.KeepGridExtent = true;
        }
        if (std::fabs(mo) > 0) {
            view::MomentArc(c, {x, y}, Sign(mo), JointArc, blue, blue);
            LoadLabel(c, x + 0.2, y + 0.25, MomentLabel(mo));
            ed.KeepGridExtent = true;
        }
    }
}

void DrawEditorMemberLoads(platform::Canvas& c, EditorState& ed, const model::FrameModel& m) {
    const int lc = model::FrameModel::LoadCase;
    c.SetFontSize(8.25);
    c.SetForeColor(QBColor(13));
    const auto magenta = QBColor(13);
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i) {
        if (!ValidJoint(m.MemberJ1[i]) || !ValidJoint(m.MemberJ2[i])) continue;
        const int ja = static_cast<int>(m.MemberJ1[i]), jb = static_cast<int>(m.MemberJ2[i]);
        const Point a{m.EdJointX[ja] + ed.EdPanX, m.EdJointY[ja] + ed.EdPanY};
        const Point b{m.EdJointX[jb] + ed.EdPanX, m.EdJointY[jb] + ed.EdPanY};
        const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const double shape = m.UorT[i][lc];
        // Other shape codes draw no diagram, but a concentrated load is still drawn further down.
        const bool distributed = shape == 11 || shape == 10 || shape == 1;
        // The diagram with offset (ox, oy); returns the middle of its load line.
        auto diagram = [&](double ox, double oy) {
            c.SetDrawWidth(1);
            // The result is dereferenced without a check, so both calls of diagram first test that
            // the shape is one of the three known ones.
            const auto [a2, b2] = *view::LoadFigure(c, {a.x, a.y}, {b.x, b.y}, shape, {ox, oy}, magenta);
            // The label that follows takes the fore colour, which the Py arrow of an earlier
            // member may have left at 9.
            c.SetForeColor(magenta);
            return Point{(a2.x + b2.x) / 2, (a2.y + b2.y) / 2};
        };
        const double wy = m.Wy[i][lc], wx = m.Wx[i][lc], py = m.Py[i][lc];
        if (distributed && std::fabs(wy) > 0) {
            // A load of 5 t/m' is drawn 1 m deep with its sign turned: Wy = -2 gives the offset
            // 0.4 and puts the load line above the member.
            const Point at = diagram(0, -wy / 5);
            LoadLabel(c, at.x, wy < 0 ? at.y + 0.7 : at.y, MemberLoadLabel(wy, false));
            ed.KeepGridExtent = true;
        }
        if (distributed && std::fabs(wx) > 0) {
            const Point at = diagram(-wx / 5, 0);
            LoadLabel(c, shape == 11 && wx > 0 ? at.x - 0.5 : at.x, at.y, MemberLoadLabel(wx, shape == 1));
            // A Wx label of shape 1 leaves KeepGridExtent as it was; the other load labels set it.
            if (shape != 1) ed.KeepGridExtent = true;
        }
        if (std::fabs(py) > 0) {
            c.SetDrawWidth(2);
            // Py = -3 gives the signed length 1.5 and Py = 3 gives -1.5. The returned point places
            // the label, which keeps the sign of the load.
            const view::Pt t = *view::ForceArrow(c, {mid.x, mid.y}, -1.5 * Sign(py), view::Along::Y, 4, QBColor(9));
            c.SetForeColor(QBColor(9));
            LoadLabel(c, mid.x, py < 0 ? t.y : t.y + 0.7, core::GeneralForm(py) + " t");
            ed.KeepGridExtent = true;
        }
    }
}

void RedrawEditor(platform::Canvas& c, EditorState& ed, const model::FrameModel& m,
                  const model::EditorGrid& grid, RedrawOrder order) {
    c.Clear();
    DrawEditorGrid(c, ed, grid);
    DrawEditorMembers(c, ed, m);
    DrawEditorHinges(c, ed, m);
    // Load labels are moved off texts already written, so the member numbers, placed earlier, stay
    // put. The order chosen here decides whether the support symbols lie under or over the loads.
    if (order == RedrawOrder::SupportsThenLoads) DrawEditorSupports(c, ed, m);
    DrawEditorMemberLoads(c, ed, m);
    DrawEditorJointLoads(c, ed, m);
    if (order == RedrawOrder::LoadsThenSupports) DrawEditorSupports(c, ed, m);
}

}  // namespace editor
