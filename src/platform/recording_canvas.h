// A canvas for tests: it keeps every primitive in user units with the settings it was
// drawn with, so a test asserts what was drawn. Text metrics follow a fixed model (a
// character is 0.6 and a text line 1.2 times the font size wide and high), so results do
// not depend on the fonts of a display.
#pragma once

#include "platform/canvas.h"

#include <optional>
#include <vector>

namespace platform {

class RecordingCanvas : public Canvas {
public:
    static constexpr double CharWidthPerPoint = 0.6;
    static constexpr double LineHeightPerPoint = 1.2;

    // A surface of `width` x `height` pixels at `dpi` dots per inch.
    explicit RecordingCanvas(double width = 800, double height = 600, double dpi = 96);

    // Everything drawn, in order; Clear is kept as a primitive of its own.
    std::vector<Primitive> primitives;

    // The primitives of one kind, in order.
    std::vector<Primitive> OfKind(Primitive::Kind kind) const;
    // The texts printed, in order.
    std::vector<std::string> Texts() const;
    // The box a text primitive covers on the surface, in pixels, by the metrics above, with
    // the scale now in force.
    LabelBox BoxOf(const Primitive& text) const;
    // Pairs of texts since the last Clear whose boxes overlap, as "a" / "b" lines; empty
    // when none does.
    std::vector<std::string> OverlappingTexts() const;

    // The smallest rectangle, in user units, that holds what shows of a primitive: its
    // extent (a line's ends, a box's corners, a circle's or an arc's whole circle, a dot, a
    // text's width and line height in this canvas's metrics, laid off by the scale's
    // directions) cut to the clip rectangle it was drawn with. None when nothing of it
    // shows (or for Clear). A line is cut exactly: what lies inside the clip of it.
    std::optional<ClipRect> VisibleExtent(const Primitive& p) const;

protected:
    DeviceInfo Device() const override { return device_; }
    double DeviceTextWidth(std::string_view text) const override;
    double DeviceTextHeight() const override;
    void Draw(const Primitive& primitive) override { primitives.push_back(primitive); }

private:
    // The width of `text` and the height of a line in a font of `points`, in pixels, by the
    // metrics above.
    double WidthAt(std::string_view text, double points) const;
    double LineHeightAt(double points) const;

    DeviceInfo device_;
};

}  // namespace platform
