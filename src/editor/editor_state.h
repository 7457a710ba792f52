// The drawing editor's own state: the members as drawn, the counters of undo and redo, the
// pan offsets, the load multipliers and the grid boxes' texts.
#pragma once

#include <array>
#include <string>

#include "core/capacity.h"
#include "model/project_file.h"

namespace editor {

struct EditorState {
    // End points of each drawn member, m, without the pan offsets.
    std::array<double, core::MaxMembers + 1> EdX1{}, EdY1{}, EdX2{}, EdY2{};
    int EdNMembers = 0;       // members active (the undo and redo cursor)
    int EdNMembersDrawn = 0;  // members drawn, the upper limit of redo
    int EdNJoints = 0;
    double EdPanX = 0, EdPanY = 0;
    double EdLoadFactor1 = 1, EdLoadFactor2 = 1;
    int EdClickPhase = -1;
    // The texts of the grid boxes XGmax, YGmax, Xspas and Yspas.
    std::string XGmax = "20", YGmax = "20", Xspas = "1", Yspas = "1";
};

// Largest number of grid points drawn along one axis; a finer grid is not drawn point by point.
inline constexpr int MaxGridPointsPerAxis = 2000;

}  // namespace editor
