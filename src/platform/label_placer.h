// The one placer of labels for every picture: the frame view, the diagrams, the editor and
// the printed pages. It keeps the boxes of the texts written on a surface (in device pixels)
// and finds, for a new label, the nearest spot where it overprints none of them and stays
// inside the label area.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// How far a label may move: a value (a load or a reaction) up to five lines from its spot, a
// member or joint number (which the tables list anyway) up to one line. A label that finds no
// free spot so near is left out rather than overprinted.
enum class LabelNeed { Always, IfRoom };

struct LabelBox {
    double left = 0, top = 0, right = 0, bottom = 0;  // device pixels, top < bottom
    bool Overlaps(const LabelBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Inside(const LabelBox& o) const {
        return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom;
    }
};

class LabelPlacer {
public:
    // Forgets every box and the area (a cleared surface).
    void Reset();
    // Labels stay inside `area` from now on.
    void SetArea(const LabelBox& area) { area_ = area; }
    const std::optional<LabelBox>& Area() const { return area_; }
    // A box no later label may cover; `text` is what stands there ("" for a reserved area).
    void Take(const LabelBox& box, std::string_view text = {});
    // True when the same text already stands at this box (a joint number printed once for each
    // of its members).
    bool AlreadyThere(const LabelBox& box, std::string_view text) const;
    // The offset (dx, dy) in pixels by which `box` moves to the nearest free spot, searching in
    // steps of `step` pixels up to `rings` steps away; none when there is no free spot.
    std::optional<std::pair<double, double>> FreeSpot(const LabelBox& box, double step, int rings) const;

    // How far labels are moved, in half lines.
    static constexpr int AlwaysRings = 10;
    static constexpr int IfRoomRings = 2;
    // A surface that is never cleared keeps no more boxes than this.
    static constexpr std::size_t MaxBoxes = 20000;

private:
    bool Free(const LabelBox& box) const;
    // Calls `f` with the index of every box that may overlap `box` (each cell it covers), until
    // `f` returns true; true when it did.
    template <class F>
    bool AnyNear(const LabelBox& box, F f) const;
    struct Taken {
        LabelBox box;
        std::string text;
    };
    std::vector<Taken> taken_;
    // The boxes by the cells of a grid of CellPixels that they cover, so that a label is
    // compared with its neighbours only; boxes of more than MaxCells cells are kept apart.
    static constexpr double CellPixels = 48;
    static constexpr int MaxCells = 256;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> cells_;
    std::vector<std::size_t> large_;
    std::optional<LabelBox> area_;
};

}  // namespace platform
