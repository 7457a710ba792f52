/*
 * Finds places for labels by trying small moves around the wanted spot and testing each against
 * the boxes already taken. Take files each box under the grid cells it covers, and AnyNear reads
 * those cells back to keep the exact comparisons few. The Canvas functions at the end convert user
 * coordinates to device pixels, ask for a spot and print there.
 */
#include "platform/label_placer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/canvas.h"

namespace platform {

namespace {

// FreeSpot multiplies i by the step for the vertical move and j for the horizontal one.
struct Offset {
    int i = 0, j = 0;
};

// The steps of the search, nearest first; at one distance, moves up or down before moves
// sideways, so that a label stays beside its symbol.
const std::vector<Offset>& Offsets() {
    // Built once: 21 by 21 gives 441 offsets, and {0, 0} sorts first, so a label's own spot is
    // tried before any move.
    static const std::vector<Offset> offsets = [] {
        std::vector<Offset> v;
        const int r = LabelPlacer::AlwaysRings;
        for (int i = -r; i <= r; ++i)
            for (int j = -r; j <= r; ++j) v.push_back({i, j});
        std::stable_sort(v.begin(), v.end(), [](Offset a, Offset b) {
            const int da = a.i * a.i + a.j * a.j, db = b.i * b.i + b.j * b.j;
            if (da != db) return da < db;
            return std::abs(a.i) < std::abs(b.i);
        });
        return v;
    }();
    return offsets;
}

LabelBox Moved(const LabelBox& b, double dx, double dy) { return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy}; }

}  // namespace

namespace {
// Both ends are inclusive, so the default range, ending at -1, counts zero cells.
struct CellRange {
    std::int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    std::int64_t Count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
};
CellRange CellsOf(const LabelBox& b, double cell) {
    // Clamping keeps the cast and Count() within 64 bits for huge coordinates. With cells of 48
    // pixels, an edge at 100 falls in cell 2 and one at 150 in cell 3.
    auto at = [&](double v) { return static_cast<std::int64_t>(std::floor(std::clamp(v / cell, -1e9, 1e9))); };
    return {at(b.left), at(b.top), at(b.right), at(b.bottom)};
}
// The factor exceeds the whole span of y, about two billion after clamping, so two different cells
// never share a key.
std::int64_t Key(std::int64_t x, std::int64_t y) { return x * 4000000007LL + y; }
}  // namespace

// cells_ and large_ hold indexes into taken_, so the three must be emptied together.
void LabelPlacer::Reset() {
    taken_.clear();
    cells_.clear();
    large_.clear();
    area_.reset();
}

void LabelPlacer::Take(const LabelBox& box, std::string_view text) {
    // Written as negated comparisons so that NaN edges are rejected along with empty boxes.
    if (!(box.right > box.left) || !(box.bottom > box.top) || taken_.size() >= MaxBoxes) return;
    if (!std::isfinite(box.left) || !std::isfinite(box.right) || !std::isfinite(box.top) || !std::isfinite(box.bottom))
        return;
    const std::size_t index = taken_.size();
    taken_.push_back({box, std::string(text)});
    const CellRange r = CellsOf(box, CellPixels);
    // A box of 768 by 768 pixels at the origin covers 17 by 17 = 289 cells, over the limit of 256,
    // so it goes on the list that AnyNear checks for every query.
    if (r.Count() > MaxCells) {
        large_.push_back(index);
        return;
    }
    for (std::int64_t x = r.x0; x <= r.x1; ++x)
        for (std::int64_t y = r.y0; y <= r.y1; ++y) cells_[Key(x, y)].push_back(index);
}

// This is a coarse filter: `f` must do the exact test and may see the same index several times, as
// a box is listed in each cell it covers.
template <class F>
bool LabelPlacer::AnyNear(const LabelBox& box, F f) const {
    for (std::size_t i : large_)
        if (f(i)) return true;
    const CellRange r = CellsOf(box, CellPixels);
    if (r.Count() > MaxCells) {
        // Scanning every box costs less here than looking up a huge number of cells.
        for (std::size_t i = 0; i < taken_.size(); ++i)
            if (f(i)) return true;
        return false;
    }
    for (std::int64_t x = r.x0; x <= r.x1; ++x)
        for (std::int64_t y = r.y0; y <= r.y1; ++y) {
            const auto cell = cells_.find(Key(x, y));
            if (cell == cells_.end()) continue;
            for (std::size_t i : cell->second)
                if (f(i)) return true;
        }
    return false;
}

bool LabelPlacer::AlreadyThere(const LabelBox& box, std::string_view text) const {
    return AnyNear(box, [&](std::size_t i) {
        const Taken& t = taken_[i];
        // Half a pixel of tolerance absorbs rounding in the coordinates; equal text makes
        // comparing the other two edges unnecessary.
        return t.text == text && std::fabs(t.box.left - box.left) < 0.5 && std::fabs(t.box.top - box.top) < 0.5;
    });
}

bool LabelPlacer::Free(const LabelBox& box) const {
    if (area_ && !box.Inside(*area_)) return false;
    if (!std::isfinite(box.left) || !std::isfinite(box.top)) return false;
    // Overlaps is strict, so boxes that merely touch do not block each other.
    return !AnyNear(box, [&](std::size_t i) { return taken_[i].box.Overlaps(box); });
}

std::optional<std::pair<double, double>> LabelPlacer::FreeSpot(const LabelBox& box, double step, int rings) const {
    if (!std::isfinite(box.left) || !std::isfinite(box.top) || !(step > 0)) return std::nullopt;
    for (const Offset& o : Offsets()) {
        // Skips rather than stops, because the order is by distance and not by ring: with 3 rings,
        // {4, 0} at 16 is skipped but {3, 3} at 18 must still be tried.
        if (std::abs(o.i) > rings || std::abs(o.j) > rings) continue;
        const double dx = o.j * step, dy = o.i * step;
        if (Free(Moved(box, dx, dy))) return std::make_pair(dx, dy);
    }
    return std::nullopt;
}

// ---- the canvas's side ----

LabelBox Canvas::DeviceBox(double x1, double y1, double x2, double y2) const {
    // The mapping may flip an axis, so the corners are sorted to keep left below right and top
    // below bottom.
    const Point a = ToDevice(x1, y1), b = ToDevice(x2, y2);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

LabelBox Canvas::TextBox(double x, double y, std::string_view text) const {
    const Point p = ToDevice(x, y);
    const double width = DeviceTextWidth(text), height = DeviceTextHeight();
    // An unusable measurement becomes zero, so the box keeps finite edges when the position is
    // finite.
    const double w = std::isfinite(width) ? width : 0;
    const double h = std::isfinite(height) ? height : 0;
    return {p.x, p.y, p.x + w, p.y + h};
}

void Canvas::SetLabelArea(double x1, double y1, double x2, double y2) { labels_.SetArea(DeviceBox(x1, y1, x2, y2)); }

void Canvas::ReserveLabelArea(double x1, double y1, double x2, double y2) { labels_.Take(DeviceBox(x1, y1, x2, y2)); }

bool Canvas::PlaceLabel(double x, double y, std::string_view text, LabelNeed need) {
    const LabelBox box = TextBox(x, y, text);
    // Counts as placed, though nothing is printed a second time.
    if (labels_.AlreadyThere(box, text)) return true;
    // Half a line per step: at a height of 12 pixels the step is 6, so 10 rings reach 60 pixels
    // and 2 rings reach 12. The minimum of 1 keeps the step positive for tiny text.
    const double step = std::max(1.0, DeviceTextHeight() / 2);
    const auto spot =
        labels_.FreeSpot(box, step, need == LabelNeed::Always ? LabelPlacer::AlwaysRings : LabelPlacer::IfRoomRings);
    if (!spot) return false;
    const Point at = ToDevice(x, y);
    // The move is in pixels, so it is added in device space and converted back before the current
    // position is set.
    const Point user = FromDevice(at.x + spot->first, at.y + spot->second);
    SetCurrentPosition(user.x, user.y);
    Print(text);
    return true;
}

}  // namespace platform
