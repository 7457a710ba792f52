#include "platform/label_placer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/canvas.h"

namespace platform {

namespace {

struct Offset {
    int i = 0, j = 0;
};

// The steps of the search, nearest first; at one distance, moves up or down before moves
// sideways, so that a label stays beside its symbol.
const std::vector<Offset>& Offsets() {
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

void LabelPlacer::Reset() {
    taken_.clear();
    area_.reset();
}

void LabelPlacer::Take(const LabelBox& box, std::string_view text) {
    if (!(box.right > box.left) || !(box.bottom > box.top) || taken_.size() >= MaxBoxes) return;
    taken_.push_back({box, std::string(text)});
}

bool LabelPlacer::AlreadyThere(const LabelBox& box, std::string_view text) const {
    for (const Taken& t : taken_)
        if (t.text == text && std::fabs(t.box.left - box.left) < 0.5 && std::fabs(t.box.top - box.top) < 0.5)
            return true;
    return false;
}

bool LabelPlacer::Free(const LabelBox& box) const {
    if (area_ && !box.Inside(*area_)) return false;
    for (const Taken& t : taken_)
        if (t.box.Overlaps(box)) return false;
    return true;
}

std::optional<std::pair<double, double>> LabelPlacer::FreeSpot(const LabelBox& box, double step, int rings) const {
    if (!std::isfinite(box.left) || !std::isfinite(box.top) || !(step > 0)) return std::nullopt;
    for (const Offset& o : Offsets()) {
        if (std::abs(o.i) > rings || std::abs(o.j) > rings) continue;
        const double dx = o.j * step, dy = o.i * step;
        if (Free(Moved(box, dx, dy))) return std::make_pair(dx, dy);
    }
    return std::nullopt;
}

// ---- the canvas's side ----

LabelBox Canvas::DeviceBox(double x1, double y1, double x2, double y2) const {
    const Point a = ToDevice(x1, y1), b = ToDevice(x2, y2);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

LabelBox Canvas::TextBox(double x, double y, std::string_view text) const {
    const Point p = ToDevice(x, y);
    const double w = std::isfinite(DeviceTextWidth(text)) ? DeviceTextWidth(text) : 0;
    const double h = std::isfinite(DeviceTextHeight()) ? DeviceTextHeight() : 0;
    return {p.x, p.y, p.x + w, p.y + h};
}

void Canvas::SetLabelArea(double x1, double y1, double x2, double y2) { labels_.SetArea(DeviceBox(x1, y1, x2, y2)); }

void Canvas::ReserveLabelArea(double x1, double y1, double x2, double y2) { labels_.Take(DeviceBox(x1, y1, x2, y2)); }

bool Canvas::PlaceLabel(double x, double y, std::string_view text, LabelNeed need) {
    const LabelBox box = TextBox(x, y, text);
    if (labels_.AlreadyThere(box, text)) return true;
    const double step = std::max(1.0, DeviceTextHeight() / 2);
    const auto spot =
        labels_.FreeSpot(box, step, need == LabelNeed::Always ? LabelPlacer::AlwaysRings : LabelPlacer::IfRoomRings);
    if (!spot) return false;
    const Point at = ToDevice(x, y);
    const Point user = FromDevice(at.x + spot->first, at.y + spot->second);
    SetCurrentPosition(user.x, user.y);
    Print(text);
    return true;
}

}  // namespace platform
