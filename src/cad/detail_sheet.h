// The reinforcement detail sheet drawn into the CAD drawing: the cross-sections of every
// member at its largest positive and largest negative moment (drawn at one drawing unit per
// 25 cm in a grid of cells below the frame), the member elevations at the frame's own
// coordinates in metres (faces trimmed where members meet, bar rows, stirrup zones with
// their marks and notes), and the sheet's scale note and title.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/results.h"
#include "cad/cad_drawing.h"
#include "design/design_results.h"
#include "design/design_table.h"
#include "model/frame_model.h"

namespace cad {

inline constexpr const char* ScaleNote = "Scale:  1 : 25 ";
inline constexpr const char* SheetTitle = "Details of Reinforcement";

struct Cell {
    double x = 0, y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The cell of member i (1..) in a pass whose first row lies at y = firstRowY: ten cells a
// row, the first row at x = 1, 8, ..., 64, every later row at x = 7, 14, ..., 70, 7 lower.
Cell SectionCell(int member, double firstRowY);
// The first row of the negative sections: one clear row (which holds the scale note and the
// title) below the last row of positive sections, y = -21 for up to 10 members.
double NegativeFirstRowY(int nMembers);

// The angle by which a member's sections, cut marks and stirrup notes are turned: its angle
// a brought by half turns into (-pi/2, pi/2], so they read the same way up whichever way the
// member is stored (a vertical member reads upwards). ReadsReversed: a was turned, so the
// member's left face lies on the lower side.
double ReadingAngle(double a);
bool ReadsReversed(double a);

// The section position from the stored one p0 on a member of length L: p0 + L/20 when
// p0 < 0.05, p0 - L/20 when p0 > L - 0.05 (that test wins when both hold), else p0.
double SectionPosition(double p0, double length);

// The section origin in a cell for the member angle a: moved 3 up for a < -1.2, 3 right for
// a > 1.2.
CadPoint SectionOrigin(const Cell& cell, double angle);

// The layout of one bar group in a section, in drawing units before turning.
struct BarLayout {
    int perRow = 0;                 // bars of a full row after the fitting
    double gap = 0;                 // clear gap between bars of a full row, m
    std::vector<CadPoint> centres;  // every bar, row by row
    std::vector<double> bandY;      // y of the band lines between rows, two per new row
    int extraRows = 0;              // rows beyond the first
};
// N bars of d mm in a section of width b cm with side cover cs cm; the stirrup's inner
// left side sx0 and its bottom (bottom group) or top (top group) line `face`. Rows hold as
// many bars as leave a gap above 0.02 m and above one diameter, down to two; a group of one
// bar is one bar in the left corner; a group of fewer than one bar has no bars.
BarLayout LayoutBarGroup(double N, double d, double b, double cs, double sx0, double face, bool bottom);

// The side bars of a section of depth t cm: the levels above the stirrup's bottom line, in
// drawing units, and the elevation offsets e (m, on the bottom side of the axis when
// positive) of their lines.
struct SideBarLevels {
    std::vector<double> offsets;
    std::vector<double> elevation;
};
SideBarLevels SideBars(double t);

// Face corners of a member's elevation: left (L) and right (R) face at J1 (1) and J2 (2).
struct ElevationCorners {
    CadPoint L1, R1, L2, R2;
};
ElevationCorners MemberElevationCorners(const model::FrameModel& m, int member);

// A stirrup zone of the elevation: from x0 to x1 (m from J1), designed or minimum.
struct StirrupZone {
    double x0 = 0, x1 = 0;
    bool designed = false;
};
// The zones of the shear flags of stations 2..20 (index = station): each a maximal run of
// equal flags; the first starts at J1, a zone ends at the first station of the next run
// (the last at J2).
std::vector<StirrupZone> StirrupZones(const std::array<int, 22>& flags, double length);
// The stirrup positions of a zone at spacing s cm: x0 + s, x0 + 2s, ... up to x1 (a designed
// zone takes a stirrup within 0.1 mm of x1, a minimum zone none beyond x1 - s).
std::vector<double> StirrupPositions(const StirrupZone& zone, double spacing);

// Everything the sheet reads besides the model, the results and the design arrays.
struct SheetParameters {
    double CoverTop = 4, CoverBot = 4, CoverSide = 2.5;  // cm
    double Fc = 300;                                     // kg/cm2
    std::optional<double> MaxStirrupSpacing = 20;        // the number of "Max. Space of Stirrup (cm)"
};

// Checks the cells of the shown design page before it is stored back: a bar count below 1 or
// a diameter of 0 or less is refused with a message naming the member and the cell, and
// the cell gets the stored value back, so the stored value stays. The cells of a member the
// design could not size that still hold its stored values (no bars) are not refused: the
// member is left out of the sheet.
std::vector<std::string> RefuseBadBarCells(design::DesignTableState& table, const model::FrameModel& m,
                                           const design::DesignResults& d);

// The message that names the members left out of the sheet because the design could not
// size them (none: ""): their count and first numbers, and what can help.
std::string LeftOutOfSheetMessage(const std::vector<int>& members);

// Draws the sheet of every member the design sized (DesignResults::NotDesigned 0); the
// others are left out, each cell of the grid staying with its member, and `notices` gets
// LeftOutOfSheetMessage of them. Returns an empty string, or a message, drawing nothing, when
// a drawn member's stirrups cannot be drawn (a designed spacing of 0 or less where the member
// needs designed stirrups, or no number in the stirrup spacing box).
[[nodiscard]] std::string DrawDetailSheet(CadDrawing& drawing, std::string& acadLayer, const model::FrameModel& m,
                                          const analysis::AnalysisResults& r, const design::DesignResults& d,
                                          const SheetParameters& p, std::vector<std::string>& notices);

}  // namespace cad
