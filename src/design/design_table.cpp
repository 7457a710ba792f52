/*
 * Pages the design results through a fixed set of text rows and takes the user's edits back into
 * the model and results. DesignPageFirst ties row 1 to a member, and filling, storing and showing
 * all go through ForPage, so they agree on which rows exist. Edits live only in the row texts
 * until StoreDesignPage runs, which is why paging and accepting store the page before anything
 * else replaces it.
 */
#include "design/design_table.h"

#include <algorithm>

#include "core/textfile.h"
#include "design/parameter_boxes.h"

namespace design {

namespace {

// The array of column c at member i (const or not, as the model and results are).
template <typename Model, typename Results>
decltype(auto) Cell(Model& m, Results& d, int c, int i) {
    // Yields a reference to the table entry, which lets StoreDesignPage write through it; with a
    // const model and results it is read-only.
    switch (c) {
        case ColB: return m.MemberB[i];
        case ColT: return m.MemberT[i];
        case ColNBarMaxT: return d.NBarMaxT[i];
        case ColDiaMaxT: return d.DiaMaxT[i];
        case ColNBarMaxC: return d.NBarMaxC[i];
        case ColDiaMaxC: return d.DiaMaxC[i];
        case ColNBarMinT: return d.NBarMinT[i];
        case ColDiaMinT: return d.DiaMinT[i];
        case ColNBarMinC: return d.NBarMinC[i];
        default: return d.DiaMinC[i];
    }
}

// Last member of the page that exists: the page ends at NMembers and at the capacity.
int LastShown(const DesignTableState& s, const model::FrameModel& m) {
    // DesignPageLast may run past the last member. With 10 rows and 25 members the third page is
    // 21 to 30, and this gives 25.
    return std::min({s.DesignPageLast, m.NMembers, core::MaxMembers, s.DesignPageFirst + DesignRowsPerPage - 1});
}

template <typename F>
void ForPage(const DesignTableState& s, const model::FrameModel& m, F f) {
    // Members and rows count from 1, so a page starting below 1 shows nothing.
    if (s.DesignPageFirst < 1) return;
    for (int i = s.DesignPageFirst, row = 1; i <= LastShown(s, m); ++i, ++row) f(i, row);
}

void HideOldPage(DesignTableState& s) {
    // The clamp keeps the row index inside the table when the page is empty or its range is too
    // long.
    const int rows = std::clamp(s.DesignPageLast - s.DesignPageFirst + 1, 0, DesignRowsPerPage);
    for (int k = 1; k <= rows; ++k) s.Rows[k].Visible = false;
}

void ShowPage(DesignTableState& s, const model::FrameModel& m) {
    ForPage(s, m, [&](int, int row) { s.Rows[row].Visible = true; });
}

void TakeBoxes(const TableBoxTexts& boxes, DesignParameters& p, model::FrameModel& m) {
    p.Fc = NumberOrKeep(boxes.Text9, p.Fc);
    // The boxes hold percentages and the model ratios: "0.5" becomes 0.005. A text that is no
    // number keeps the old ratio.
    if (const auto v = core::ToNumber(boxes.Text5)) m.MinSteelRatio = *v / 100;
    if (const auto v = core::ToNumber(boxes.Text8)) m.MaxSteelRatio = *v / 100;
}

}  // namespace

void FillDesignPage(DesignTableState& s, const model::FrameModel& m, const DesignResults& d) {
    ForPage(s, m, [&](int i, int row) {
        DesignRow& r = s.Rows[row];
        r.No = core::GeneralForm(i);
        for (int c = 0; c < DesignCellsPerRow; ++c) r.Cells[c] = core::GeneralForm(Cell(m, d, c, i));
    });
}

// Must run before the page range moves, or the texts would land on other members. Unedited cells
// are read back from their text as well.
void StoreDesignPage(const DesignTableState& s, model::FrameModel& m, DesignResults& d) {
    ForPage(s, m, [&](int i, int row) {
        for (int c = 0; c < DesignCellsPerRow; ++c) {
            double& v = Cell(m, d, c, i);
            v = NumberOrKeep(s.Rows[row].Cells[c], v);
        }
    });
}

void ShowFirstDesignPage(DesignTableState& s, const model::FrameModel& m, const DesignResults& d) {
    // Hides every row rather than the old page's, since the old range need not match what is
    // visible after a new run.
    for (int k = 1; k <= DesignRowsPerPage; ++k) s.Rows[k].Visible = false;
    s.DesignPageFirst = 1;
    s.DesignPageLast = m.NMembers > DesignRowsPerPage ? DesignRowsPerPage : m.NMembers;
    s.NextVisible = m.NMembers > DesignRowsPerPage;
    s.BackVisible = false;
    ShowPage(s, m);
    FillDesignPage(s, m, d);
}

void ShowDesignTableAfterRun(DesignTableState& s, const model::FrameModel& m, const DesignResults& d) {
    ShowFirstDesignPage(s, m, d);
    s.FrameVisible = true;
    s.FrameLeft = 6300;
    s.FrameTop = 50;
}

void NextDesignPage(DesignTableState& s, model::FrameModel& m, DesignResults& d) {
    HideOldPage(s);
    StoreDesignPage(s, m, d);
    s.DesignPageLast += DesignRowsPerPage;
    s.DesignPageFirst += DesignRowsPerPage;
    FillDesignPage(s, m, d);
    ShowPage(s, m);
    // Ends paging when the range reaches the last member exactly, so no empty page follows.
    if (s.DesignPageLast >= m.NMembers) s.NextVisible = false;
    s.BackVisible = true;
}

void BackDesignPage(DesignTableState& s, model::FrameModel& m, DesignResults& d) {
    HideOldPage(s);
    StoreDesignPage(s, m, d);
    s.DesignPageLast -= DesignRowsPerPage;
    s.DesignPageFirst -= DesignRowsPerPage;
    if (s.DesignPageFirst < 1) s.DesignPageFirst = 1;
    FillDesignPage(s, m, d);
    ShowPage(s, m);
    if (s.DesignPageFirst < 2) s.BackVisible = false;
    s.NextVisible = true;
}

// Resets all members, not just the page. The width and depth texts are refreshed too, otherwise
// the next store would write the old sizes back.
void RestoreMinSections(DesignTableState& s, model::FrameModel& m) {
    for (int i = 1; i <= std::min(m.NMembers, core::MaxMembers); ++i) {
        m.MemberB[i] = m.BMin;
        m.MemberT[i] = m.TMin;
    }
    ForPage(s, m, [&](int i, int row) {
        s.Rows[row].Cells[ColB] = core::GeneralForm(m.MemberB[i]);
        s.Rows[row].Cells[ColT] = core::GeneralForm(m.MemberT[i]);
    });
}

void AcceptDesignTable(DesignTableState& s, const TableBoxTexts& boxes, DesignParameters& p, model::FrameModel& m,
                       DesignResults& d) {
    p.Fc = NumberOrKeep(boxes.Text9, p.Fc);
    // Storing the current page is enough, because Next and Back stored the others on leaving them.
    StoreDesignPage(s, m, d);
    TakeBoxes(boxes, p, m);
    s.FrameVisible = false;
}

void PrepareRedesign(DesignTableState& s, const TableBoxTexts& boxes, DesignParameters& p, model::FrameModel& m,
                     DesignResults& d) {
    AcceptDesignTable(s, boxes, p, m, d);
    s.FrameVisible = true;
}

void SlideDesignFrame(DesignTableState& s) {
    s.FrameLeft -= 6300;
    // The frame alternates between two places: 6300 goes to 0, and 0 would go to -6300 and so
    // returns to 6300.
    if (s.FrameLeft < 0) s.FrameLeft = 6300;
}

}  // namespace design
