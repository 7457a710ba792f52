/*
 * Keeps each drawn primitive in a list and answers questions about the list afterwards, with text
 * sizes computed from character counts instead of real fonts. BoxOf and OverlappingTexts work in
 * device pixels, VisibleExtent in user units. They convert with the scale in force when they are
 * called, so ask before the scale changes.
 */
#include "platform/recording_canvas.h"

#include <algorithm>
#include <cmath>

namespace platform {

RecordingCanvas::RecordingCanvas(double width, double height, double dpi)
    : device_{width, height, dpi, dpi} {}

// Points are 1/72 inch: "abc" at 10 points and 96 dpi is 3 * 0.6 * 10 * 96 / 72 = 24 pixels wide.
// Bytes are counted, one per character.
double RecordingCanvas::WidthAt(std::string_view text, double points) const {
    return double(text.size()) * CharWidthPerPoint * points * device_.dpiX / 72.0;
}

double RecordingCanvas::LineHeightAt(double points) const { return LineHeightPerPoint * points * device_.dpiY / 72.0; }

// Uses the font size now set, while BoxOf and VisibleExtent pass the size stored with the
// primitive.
double RecordingCanvas::DeviceTextWidth(std::string_view text) const { return WidthAt(text, FontSize()); }

double RecordingCanvas::DeviceTextHeight() const { return LineHeightAt(FontSize()); }

std::vector<Primitive> RecordingCanvas::OfKind(Primitive::Kind kind) const {
    std::vector<Primitive> result;
    for (const Primitive& p : primitives)
        if (p.kind == kind) result.push_back(p);
    return result;
}

std::vector<std::string> RecordingCanvas::Texts() const {
    std::vector<std::string> result;
    for (const Primitive& p : primitives)
        if (p.kind == Primitive::Kind::Text) result.push_back(p.text);
    return result;
}

LabelBox RecordingCanvas::BoxOf(const Primitive& text) const {
    const Point at = ToDevice(text.x1, text.y1);
    const double w = WidthAt(text.text, text.fontSize), h = LineHeightAt(text.fontSize);
    // The anchor is the text's top left; the box grows right and down in pixels, whichever way the
    // user axes run.
    return {at.x, at.y, at.x + w, at.y + h};
}

std::vector<std::string> RecordingCanvas::OverlappingTexts() const {
    std::vector<std::string> pairs;
    std::vector<Primitive> texts;
    for (const Primitive& p : primitives) {
        // Texts drawn before a Clear are no longer on the surface and cannot collide with later
        // ones.
        if (p.kind == Primitive::Kind::Clear) texts.clear();
        if (p.kind == Primitive::Kind::Text) texts.push_back(p);
    }
    // Starting j after i compares each pair once and no text with itself. Clip rectangles are not
    // considered.
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (BoxOf(texts[i]).Overlaps(BoxOf(texts[j]))) pairs.push_back("\"" + texts[i].text + "\" / \"" + texts[j].text + "\"");
    return pairs;
}

namespace {

// Orders the corners, which may come in any order or from a scale with a reversed axis; Cut relies
// on left <= right and top <= bottom.
ClipRect Spanning(double x1, double y1, double x2, double y2) {
    return ClipRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

std::optional<ClipRect> Cut(const ClipRect& r, const std::optional<ClipRect>& clip) {
    if (!clip) return r;
    const ClipRect c{std::max(r.left, clip->left), std::max(r.top, clip->top), std::min(r.right, clip->right),
                     std::min(r.bottom, clip->bottom)};
    // The strict comparison keeps what just touches the clip: against a clip from 0 to 10, a box
    // from 10 to 20 leaves a strip of no width, one from 11 to 20 leaves nothing.
    if (c.left > c.right || c.top > c.bottom) return std::nullopt;
    return c;
}

// The part of the segment a-b inside `r` (Liang-Barsky), as the rectangle it spans.
std::optional<ClipRect> CutSegment(double ax, double ay, double bx, double by, const ClipRect& r) {
    // The parameters run from 0 at a to 1 at b. For x from -10 to 30 and a clip from 0 to 10 they
    // are 0.25 and 0.5, giving x = 0 and 10.
    const auto t = ClipParameters(ax, ay, bx, by, r.left, r.top, r.right, r.bottom);
    if (!t) return std::nullopt;
    const auto [t0, t1] = *t;
    const double dx = bx - ax, dy = by - ay;
    // Rounding in a + t * d may land just outside the rectangle; clamping puts the end back on its
    // edge. The rectangle must be ordered, as std::clamp requires.
    auto clampX = [&](double x) { return std::clamp(x, r.left, r.right); };
    auto clampY = [&](double y) { return std::clamp(y, r.top, r.bottom); };
    return Spanning(clampX(ax + t0 * dx), clampY(ay + t0 * dy), clampX(ax + t1 * dx), clampY(ay + t1 * dy));
}

}  // namespace

std::optional<ClipRect> RecordingCanvas::VisibleExtent(const Primitive& p) const {
    switch (p.kind) {
    case Primitive::Kind::Clear:
        return std::nullopt;
    case Primitive::Kind::Line:
        if (p.clip) return CutSegment(p.x1, p.y1, p.x2, p.y2, *p.clip);
        return Spanning(p.x1, p.y1, p.x2, p.y2);
    case Primitive::Kind::Box:
        return Cut(Spanning(p.x1, p.y1, p.x2, p.y2), p.clip);
    case Primitive::Kind::Circle:
    case Primitive::Kind::Arc: {
        const double r = std::abs(p.radius);
        // The radius is in x units. At 2 pixels per unit across and 4 down, a radius of 10 covers
        // 20 pixels, which is 5 units in y.
        const double ry = r * std::abs(PixelsPerUnitX() / PixelsPerUnitY());
        return Cut(Spanning(p.x1 - r, p.y1 - ry, p.x1 + r, p.y1 + ry), p.clip);
    }
    case Primitive::Kind::Dot:
        return Cut(Spanning(p.x1, p.y1, p.x1, p.y1), p.clip);
    case Primitive::Kind::Text: {
        // The signs of the scale are kept: at -2 pixels per unit in y, a 16 pixel line gives h =
        // -8, so the text reaches from y1 - 8 to y1.
        const double w = WidthAt(p.text, p.fontSize) / PixelsPerUnitX();
        const double h = LineHeightAt(p.fontSize) / PixelsPerUnitY();
        return Cut(Spanning(p.x1, p.y1, p.x1 + w, p.y1 + h), p.clip);
    }
    }
    return std::nullopt;
}

}  // namespace platform
