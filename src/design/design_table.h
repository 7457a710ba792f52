// The logic of the paged design result table: 20 rows of a member number and ten cells
// (b, t and the four bar groups), the page range, Next and Back, storing a page back into
// the model and the design arrays, "Restore Min. b, t", OK, Redesign and the slide of the
// table frame. The widgets show this state and pass their texts in; nothing here draws.
#pragma once

#include <array>
#include <string>

#include "design/design_results.h"
#include "model/frame_model.h"

namespace design {

inline constexpr int DesignRowsPerPage = 20;
inline constexpr int DesignCellsPerRow = 10;

// The ten editable cells of a row, in column order.
enum DesignColumn {
    ColB,         // Text28 -> MemberB
    ColT,         // Text29 -> MemberT
    ColNBarMaxT,  // Text30
    ColDiaMaxT,   // Text31
    ColNBarMaxC,  // Text32
    ColDiaMaxC,   // Text33
    ColNBarMinT,  // Text34
    ColDiaMinT,   // Text35
    ColNBarMinC,  // Text36
    ColDiaMinC,   // Text37
};

struct DesignRow {
    bool Visible = false;
    std::string No;  // Text40: the member number, never read back
    std::array<std::string, DesignCellsPerRow> Cells{};
};

struct DesignTableState {
    int DesignPageFirst = 1;
    int DesignPageLast = 0;
    bool NextVisible = false;  // Command29
    bool BackVisible = false;  // Command30
    bool FrameVisible = false; // Frame1
    int FrameLeft = 6300, FrameTop = 50;  // twips
    std::array<DesignRow, DesignRowsPerPage + 1> Rows{};  // rows 1..20; 0 unused
};

// The texts of the boxes that OK and Redesign take.
struct TableBoxTexts {
    std::string Text9;  // fc'
    std::string Text5;  // minimum steel ratio, %
    std::string Text8;  // maximum steel ratio, %
};

// Writes the arrays of the page's members into the rows' cells (plain decimal text) and
// the member numbers into the number cells, stopping past NMembers.
void FillDesignPage(DesignTableState& s, const model::FrameModel& m, const DesignResults& d);
// Converts the page's cells back into MemberB, MemberT and the eight bar arrays, stopping
// past NMembers. A cell whose text is no number leaves its array value as it was.
void StoreDesignPage(const DesignTableState& s, model::FrameModel& m, DesignResults& d);
// The last table step of a design run: page 1, Next exactly when NMembers > 20, Back hidden,
// rows of the page shown and filled, every other row hidden.
void ShowFirstDesignPage(DesignTableState& s, const model::FrameModel& m, const DesignResults& d);
// ShowFirstDesignPage, then the frame shown at left 6300, top 50.
void ShowDesignTableAfterRun(DesignTableState& s, const model::FrameModel& m, const DesignResults& d);

// Next and Back: store the shown page, move the range by 20, fill and show the new page.
void NextDesignPage(DesignTableState& s, model::FrameModel& m, DesignResults& d);
void BackDesignPage(DesignTableState& s, model::FrameModel& m, DesignResults& d);

// Every member's b and t become BMin and TMin; the shown b and t cells follow, the bar
// cells and arrays stay.
void RestoreMinSections(DesignTableState& s, model::FrameModel& m);

// OK: Fc from Text9, the page stored, the two steel ratios from Text5 and Text8 (percent);
// the frame hidden. A box text that is no number keeps the value it would set.
void AcceptDesignTable(DesignTableState& s, const TableBoxTexts& boxes, DesignParameters& p, model::FrameModel& m,
                       DesignResults& d);
// Redesign, up to the run: the same as OK, with the frame kept visible. The window then
// runs the Design command (DesignFrame, then ShowDesignTableAfterRun).
void PrepareRedesign(DesignTableState& s, const TableBoxTexts& boxes, DesignParameters& p, model::FrameModel& m,
                     DesignResults& d);

// Double-click on the frame: left 6300 less, back to 6300 when that is below 0.
void SlideDesignFrame(DesignTableState& s);

}  // namespace design
