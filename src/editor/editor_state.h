// The drawing editor's own state: the members as drawn, the counters of undo and redo, the
// pan offsets, the grid's columns and rows, the tool in force with the values it applies,
// the anchor of the mouse and the band.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/capacity.h"
#include "model/project_file.h"

namespace editor {

// Grid columns and rows along one axis: at most this many (the node tables of the editor
// hold 599 columns and 599 rows).
inline constexpr int MaxGridLines = 599;

struct EditorState {
    // End points of each drawn member, m, without the pan offsets.
    std::array<double, core::MaxMembers + 1> EdX1{}, EdY1{}, EdX2{}, EdY2{};
    int EdNMembers = 0;       // members active (the undo and redo cursor)
    int EdNMembersDrawn = 0;  // members drawn, the upper limit of redo
    int EdNJoints = 0;
    double MaxMemberLength = 0;  // largest member length met by a numbering, never lowered
    double EdPanX = 0, EdPanY = 0;
    double EdLoadFactor1 = 1, EdLoadFactor2 = 1;
    int EdClickPhase = -1;
    // Members whose section the OK keeps: those read from a project file that the editor has
    // neither drawn anew nor moved since, with the drawn ends they had then (x1, y1, x2, y2).
    std::array<bool, core::MaxMembers + 1> KeepSection{};
    std::array<std::array<double, 4>, core::MaxMembers + 1> KeptEnds{};
    // The texts of the grid boxes XGmax, YGmax, Xspas and Yspas.
    std::string XGmax = "20", YGmax = "20", Xspas = "1", Yspas = "1";

    // The grid as last drawn: world X of each column and world Y of each row, ascending.
    std::vector<double> GridColumnX, GridRowY;
    // True once a load label has been drawn: the grid then keeps its extent until the view
    // mode is set to "DrawGrid" again (entering the editor, the grid's OK, Open).
    bool KeepGridExtent = false;

    // Tools.
    int EdModeDrawMember = 0;
    int EdModeLoads = 0;
    int EdSubModeMemberLoads = 0, EdSubModeJointLoads = 0;
    int EdModeSupports = 0;
    int EdModeHinges = 0;
    double EdSupportCode = 0;
    double EdHingeEndCode = 0;
    double EdLoadShape = 0;
    double EdPickWy = 0, EdPickWx = 0, EdPickPy = 0;
    double EdPickWyValue = 0, EdPickWxValue = 0, EdPickPyValue = 0;
    double EdJointFx = 0, EdJointFy = 0, EdJointM = 0;
    // The palette symbol shown as chosen, -1 for none.
    int ChosenSymbol = -1;

    // Drag pan: on from a click on the x read-out until a click on the y read-out or a
    // tool button; Dragging while the button is held.
    bool DragPan = false;
    bool Dragging = false;
    // A press on the canvas itself began the present press and release; only its release
    // acts on the drawing.
    bool CanvasPressed = false;

    // The anchor of the last mouse press on the canvas (canvas units; the snapped end after a
    // drawing click, world units).
    double LastMouseX = 0, LastMouseY = 0;

    // The rubber line from the anchor to the mouse, canvas units.
    bool RubberShown = false;
    double RubberX1 = 0, RubberY1 = 0, RubberX2 = 0, RubberY2 = 0;
    // The band: upper left corner, width and height, canvas units (y up).
    bool BandShown = false;
    double BandLeft = 0, BandTop = 0, BandWidth = 0, BandHeight = 0;

    // The canvas scale the grid drawing set: left, top, width and height (negative: y up).
    double ScaleLeft = -2, ScaleTop = 20, ScaleWidth = 24, ScaleHeight = -24;
};

// A band tool is on.
inline bool BandToolOn(const EditorState& ed) {
    return ed.EdModeLoads == 1 || ed.EdModeSupports == 1 || ed.EdModeHinges == 1;
}

}  // namespace editor
