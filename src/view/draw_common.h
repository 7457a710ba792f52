// Small pieces shared by the pictures of the view: points, the member ends on the screen and
// numbers written on a canvas.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/stations.h"
#include "model/frame_model.h"
#include "platform/canvas.h"
#include "view/view_state.h"

namespace view {

struct Pt {
    double x = 0, y = 0;
};

// The line from a to b, in `color` or the canvas's current colour.
inline void Segment(platform::Canvas& c, Pt a, Pt b, std::optional<platform::Color> color = std::nullopt) {
    c.Line(a.x, a.y, b.x, b.y, color);
}

// Lines gathered in their order and drawn in one colour and the canvas's line width at once:
// the same lines as one Line() for each.
class LineBatch {
public:
    void Add(Pt a, Pt b) {
        if (count_ < Capacity) lines_[count_++] = platform::LineSegment{a.x, a.y, b.x, b.y};
    }
    void Draw(platform::Canvas& c, platform::Color color) {
        c.Lines(std::span<const platform::LineSegment>(lines_.data(), count_), color);
        count_ = 0;
    }
    // The same lines, each put on the surface with a Line() of its own.
    void DrawEach(platform::Canvas& c, platform::Color color) {
        for (std::size_t k = 0; k < count_; ++k) c.Line(lines_[k].x1, lines_[k].y1, lines_[k].x2, lines_[k].y2, color);
        count_ = 0;
    }

    // Enough for the lines of one member: one for each of its stations.
    static constexpr std::size_t Capacity = 32;

private:
    std::array<platform::LineSegment, Capacity> lines_;
    std::size_t count_ = 0;
};

// A number as the canvas writes it: a blank (a minus sign when negative), the shortest
// decimal form without a zero before the point of a magnitude below 1, one blank.
std::string CanvasNumber(double value);

// True when `j` is a joint of the model (a whole number 1..NJoints).
inline bool IsJoint(const model::FrameModel& m, double j) { return model::JointIndex(j, m.NJoints) != 0; }

// The screen points of a member's joints; false when the member names no joints of the
// model or the transform has no scale.
bool MemberEnds(const model::FrameModel& m, const ViewState& v, int member, Pt& a, Pt& b);

// One member of a diagram: its end points, the sine and cosine of its angle and its length.
struct MemberGeometry {
    Pt a, b;
    double s = 0, c = 0, L = 0;
    // The axis point at station k (1..21).
    Pt Axis(const ViewState& v, int k) const {
        const double x = analysis::StationDistance(L, k);
        return {a.x + c * x / v.ViewScale, a.y - s * x / v.ViewScale};
    }
    // The ordinate point of a value f at p, drawn f K twips long: side +1 lays it off along
    // (sin a, cos a) (moments, to the right of J1 -> J2), side -1 the other way (shear and
    // normal force).
    Pt Ordinate(Pt p, double f, double K, double side) const {
        return {p.x + side * s * f * K, p.y + side * c * f * K};
    }
};

// The geometry of member i under transform v; false when MemberEnds has none.
bool MemberGeometryOf(const model::FrameModel& m, const ViewState& v, int i, MemberGeometry& g);

// The smallest and largest coordinates of joints 1..nJoints (as far as the table goes), joints
// with a coordinate that is not finite left out.
struct JointExtent {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;  // false (and all 0) when no joint counts
};
JointExtent ExtentOfJoints(const model::JointTable& x, const model::JointTable& y, int nJoints);

// The screen point of joint j (a joint of the model).
inline Pt JointPoint(const model::FrameModel& m, const ViewState& v, int j) {
    return {ScreenX(v, m.JointX[j]), ScreenY(v, m.JointY[j])};
}

// Writes `text` with its top left corner at (x, y), ending the line.
template <class C>
void PrintAt(C& c, double x, double y, const std::string& text) {
    c.SetCurrentPosition(x, y);
    c.Print(text);
}

// Writes the number of member i (whose ends are joints of the model) 100 twips left of and
// above the mid-point of its line.
void PrintMemberNumber(platform::Canvas& c, const model::FrameModel& m, const ViewState& v, int i);

// --- Tables printed on a picture --------------------------------------------------------------

// How many rows of a table, the first at `firstY` and each `pitch` below the last, end above
// `bottom`.
int RowsThatFit(double firstY, double pitch, double bottom);

// The rows of a table of `count` entries that are printed when `fit` rows fit: all of them,
// or one fewer, the last row then giving the line MoreLine.
inline int RowsShown(int count, int fit) { return count <= fit ? count : std::max(0, fit - 1); }

// The last line of a table that shows fewer entries than it has: "... and N more members".
std::string MoreLine(int notShown, const char* what);

// A table at a box's right, one row per entry from y = 500 down in steps of 200: the
// entry's number, then its value columns, column k `columns[k]` twips left of the box's right
// edge unless its widest text needs more room (then it moves left, clear of the next). Only
// the rows above `bottom` are printed; when not all fit, the last one says how many more
// there are (MoreLine with `what`).
void PrintRightTable(platform::Canvas& c, double right, double bottom, const std::vector<double>& columns,
                     const std::vector<std::vector<std::string>>& rows, const char* what);

// Whether the first column of a table holds joint or member numbers: it is then as wide as the
// widest number it can hold (the last joint, 501), whatever the rows shown.
enum class FirstColumn { Values, Numbers };

// The x of each column of a table whose column k is meant to stand at `nominal[k]`: each
// column is as wide as its widest entry in `rows` and starts `gap` clear of the column before
// it (moving right when it needs to); when the last one would end beyond `right`, the columns
// move left, clear of each other, so that it ends there.
std::vector<double> TableColumns(const platform::Canvas& c, const std::vector<double>& nominal,
                                 const std::vector<std::vector<std::string>>& rows, FirstColumn first,
                                 double right = HUGE_VAL, double gap = 60);

// Keeps the labels written before the table off the place that PrintRightTable gives it.
void ReserveRightTable(platform::Canvas& c, double right, double bottom, const std::vector<double>& columns,
                       const std::vector<std::vector<std::string>>& rows);

// The x at which a text is written so that it starts at `x` but ends `margin` inside `right`
// at the latest (it moves left when it is too wide).
template <class C>
double InsideRight(const C& c, double x, double right, const std::string& text, double margin = 60) {
    return std::min(x, right - margin - c.TextWidth(text));
}

}  // namespace view
