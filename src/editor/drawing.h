// The editor's logic on the state structs, free of widgets: the grid from its boxes, the
// snap of a click, placing members, the joint numbering and the copy to the model, undo and
// redo, the band and what it applies, the tool buttons and the palette, moving the ends of a
// member, and the conversion of the drawing into the analysis model.
#pragma once

#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "model/frame_model.h"
#include "model/project_file.h"

namespace editor {

struct Point {
    double x = 0;
    double y = 0;
};

// --- Grid -------------------------------------------------------------------------------------

// Takes the grid values from the texts of the grid boxes: both spacings and both maxima must
// be numbers above 0 and give at most MaxGridLines columns and rows. Returns an empty string
// and sets the grid (the extent: the larger maximum), or returns the message and leaves the
// grid as it was.
[[nodiscard]] std::string TakeGridBoxes(const EditorState& ed, model::EditorGrid& grid);

// Columns on the whole multiples of GridSpacingX from -0.2 GridMaxX to 1.2 GridMaxX, so that
// the origin is a node; rows alike. A grid beyond MaxGridLines keeps no nodes.
void ComputeGridNodes(EditorState& ed, const model::EditorGrid& grid);

// Zoom: the extent 5 m smaller (larger), kept within 5..100.
void ZoomIn(model::EditorGrid& grid);
void ZoomOut(model::EditorGrid& grid);

// One drag-over event at canvas point (x, y): 0.5 m of pan in each direction the mouse
// moved since the anchor, then the anchor moves to (x, y).
void DragOver(EditorState& ed, double x, double y);

// The read-out of a coordinate: to the nearest hundredth, halves to even.
double ReadOut(double value);

// --- Drawing members ------------------------------------------------------------------------------

// The snap of a drawing click at canvas point (x, y): the highest-numbered joint of the
// model within a fifth of the spacing in both directions (strict), else the nearest grid
// node (midway: the lower one), else the origin when the click lies outside the grid.
Point SnapPoint(const EditorState& ed, const model::FrameModel& m, const model::EditorGrid& grid, double x,
                double y);

// What a drawing click did.
enum class ClickResult { FirstEnd, MemberAdded, NoMember, Refused };

// A drawing click at the snapped world point p: the click phase turns; the second end adds
// a member from the anchor to p (none when they coincide), fixed at both ends and without
// loads. A member beyond the capacity, or one that would make the drawing hold more joints
// than the tables do, is refused with a message. The anchor moves to p.
ClickResult DrawingClick(EditorState& ed, model::FrameModel& m, Point p, std::string& message);

// Joint numbering of members 1..EdNMembers and the copy to the model: joints numbered in
// member order by exact equality of the ends, then every member oriented from its lower
// end, then from its left end. Supports and joint forces stay on the points they were
// applied to; a member whose ends are exchanged against the last numbering has its end code
// and its load shape code 10 and 1 exchanged, so a hinge or a triangle stays at its end.
// Member geometry follows the oriented joints. Returns false with a message, changing
// nothing, when the drawing would hold more joints than the tables do.
[[nodiscard]] bool NumberJoints(EditorState& ed, model::FrameModel& m, std::string& message);

// The largest of 0 and every coordinate of joints 1..NJoints, / 4000: the view scale of the
// editor's copy (0 when no joint lies above or right of the origin).
double EditorViewScale(const model::FrameModel& m);

// Forgets the first end of a member that waits for its second end.
void DropPendingMember(EditorState& ed);

// The drawing of a frame just read from a project file: the ends of members 1..NMembers
// from their joints, the counts of the file, and every member keeping the file's section
// until it is drawn anew or moved.
void TakeOpenedFrame(EditorState& ed, const model::FrameModel& m);

// Undo and Redo: the active member count steps down (up to the redo limit); NJoints follows
// the highest joint of the active members. The tool in force stays, and a member that Redo
// brings back has the loads it had.
void Undo(EditorState& ed, model::FrameModel& m);
void Redo(EditorState& ed, model::FrameModel& m);

// --- Band -----------------------------------------------------------------------------------

void BandStart(EditorState& ed, double x, double y);
void BandUpdate(EditorState& ed, double x, double y);

// The band in world coordinates.
struct Band {
    double left = 0, right = 0, top = 0, bottom = 0;
    bool Inside(double x, double y) const { return left < x && x < right && bottom < y && y < top; }
};
Band WorldBand(const EditorState& ed);

// The steps of the mouse-up, each on what lies strictly inside the band.
void ApplyMemberLoads(const EditorState& ed, model::FrameModel& m, const Band& band);
void ApplyJointLoads(const EditorState& ed, model::FrameModel& m, const Band& band);
void ApplySupports(const EditorState& ed, model::FrameModel& m, const Band& band);
void ApplyHinges(const EditorState& ed, model::FrameModel& m, const Band& band);

// --- Tools ----------------------------------------------------------------------------------

enum class Tool {
    DrawMember,    // "DrawMember"
    MemberLoads,   // "Load on Members"
    MemberLoadsOk, // its panel's OK
    JointLoads,    // "Load at Joints"
    JointLoadsOk,  // its panel's OK, with the three values
    Supports,      // "Supports"
    Hinges,        // "Inter. Hinge"
};
// Sets the flags of a tool button; the buttons on the canvas also switch the drag pan off.
// A change of tool drops a pending first end of a member (so does the palette).
void SelectTool(EditorState& ed, Tool tool, double fx = 0, double fy = 0, double moment = 0);

// A click on palette symbol i (0..16) with the number v of the load value box.
void PaletteClick(EditorState& ed, int i, double v);

// --- Change x, y ------------------------------------------------------------------------------------

// Length of the segment, rounded to four decimals (halves to even).
double RoundedLength(double x1, double y1, double x2, double y2);

// Moves the joints J1 and J2 of member `member` to (x1, y1) and (x2, y2) in the model and in
// the drawing: every drawn member end that stood at the old point of one of them follows.
// Refuses, with a message, a member number that names no member and an end onto the other
// end.
[[nodiscard]] bool ChangeMemberJoints(EditorState& ed, model::FrameModel& m, int member, double x1, double y1,
                                      double x2, double y2, std::string& message);

// --- Conversion ----------------------------------------------------------------------------

// A default section size: `perMetre` cm per metre of span, at least `minimum`, to a whole
// multiple of 5 cm: 5 n with n the whole number nearest to (size + 2) / 5, halves to even.
double DefaultSection(double length, double perMetre, double minimum);

// The numbers the conversion reads from the boxes.
struct ConversionBoxes {
    double BMin = 25, TMin = 40;
    double EModulus = 200;  // t/cm2
};

// A support that the conversion left out: its restraint code and the point it stood at.
struct DroppedSupport {
    double code = 0;
    double x = 0, y = 0;
};

// The model part of the editor's OK: members 1..EdNMembers become the model, numbered
// unless the frame came from a file and has not been renumbered since, with geometry and
// sections: a member that kept the file's section (KeepSection) keeps its b and t, every
// other one gets the default of its span. Supports and joint forces at joints that no
// member meets are dropped; the supports dropped so are listed in `dropped` (when given),
// in the order of the support list. WyTotal of a drawn frame. Returns false with a
// message, changing nothing, when there is no member, when a member has zero length, when
// a span or a section is not a finite number or when the numbering is refused.
[[nodiscard]] bool ConvertDrawing(EditorState& ed, model::FrameModel& m, const ConversionBoxes& boxes,
                                  std::string& message, std::vector<DroppedSupport>* dropped = nullptr);

// The message that names the supports the conversion left out ("" when none), e.g. "The
// hinged support at x = 4 m, y = 3 m stands at a joint that no member meets: it was left
// out of the frame." Several are listed one a line, at most MaxDroppedSupportsNamed.
inline constexpr int MaxDroppedSupportsNamed = 10;
std::string DroppedSupportsMessage(const std::vector<DroppedSupport>& dropped);

}  // namespace editor
