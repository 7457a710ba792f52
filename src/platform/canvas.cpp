/*
 * Turns drawing calls in user units into primitives that carry the settings in force, and passes
 * them to the surface's own Draw. Settings, scale and current position live in one state object
 * that every call reads and most drawing calls move on. Conversions to pixels ask the device for
 * its size and resolution at the time of the call, so they follow a resized surface. Printed text
 * is also reported to the label placer, whose record Clear empties along with the clip and the
 * position.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

std::optional<std::pair<double, double>> ClipParameters(double ax, double ay, double bx, double by, double left,
                                                         double top, double right, double bottom) {
    const double dx = bx - ax, dy = by - ay;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - left, right - ax, ay - top, bottom - ay};
    for (int i = 0; i < 4; ++i) {
        // Handled apart because the division below would be by zero. A segment of length 0 takes
        // this branch for all four edges and yields 0 to 1 when it lies inside.
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;  // parallel to this edge and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return std::nullopt;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return std::nullopt;
            t1 = std::min(t1, t);
        }
    }
    return std::pair{t0, t1};
}

Color QBColor(int index) {
    // The index works as bits: 1 blue, 2 green, 4 red, 8 bright. So 6 = 4 + 2 is (128, 128, 0) and
    // 12 = 8 + 4 is (255, 0, 0); the greys 7 and 8 do not follow the pattern.
    static constexpr std::array<Color, 16> palette{{
        Rgb(0, 0, 0), Rgb(0, 0, 128), Rgb(0, 128, 0), Rgb(0, 128, 128),
        Rgb(128, 0, 0), Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192),
        Rgb(128, 128, 128), Rgb(0, 0, 255), Rgb(0, 255, 0), Rgb(0, 255, 255),
        Rgb(255, 0, 0), Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255),
    }};
    return (index >= 0 && index < 16) ? palette[std::size_t(index)] : Color{};
}

// ---- settings ----

void Canvas::SetDrawWidth(int width) { state_.drawWidth = std::clamp(width, 1, 32767); }

void Canvas::SetFontSize(double points) {
    // std::clamp would let NaN through, so a size that is not finite is ignored and the former one
    // stays.
    if (!std::isfinite(points)) return;
    state_.fontSize = std::clamp(points, 1.0, 2048.0);
}

void Canvas::SetState(const CanvasState& state) {
    state_ = state;
    // A hairline has width 0, which SetDrawWidth would raise to 1, so it is kept as copied.
    if (state.drawWidth != HairlineWidth) SetDrawWidth(state.drawWidth);
    // The former size is already overwritten at this point, so a size that is not finite falls
    // back to the default 8.25.
    state_.fontSize = std::isfinite(state.fontSize) ? std::clamp(state.fontSize, 1.0, 2048.0) : 8.25;
}

void Canvas::SetClip(double x1, double y1, double x2, double y2) {
    // Sorts the corners so that left <= right and top <= bottom as numbers, whichever way the
    // scale's axes run.
    state_.clip = ClipRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// ---- scale ----

void Canvas::SetScale(double left, double top, double right, double bottom) {
    state_.userScale = true;
    state_.scaleLeft = left;
    state_.scaleTop = top;
    // The signs are kept: SetScale(0, 20, 20, 0) gives a height of -20. On a surface 400 pixels
    // high that makes -20 pixels per unit, so y = 15 lands at (15 - 20) * -20 = 100 pixels from
    // the top.
    state_.scaleWidth = right - left;
    state_.scaleHeight = bottom - top;
}

void Canvas::SetTwipsScale() {
    state_.userScale = false;
    state_.scaleLeft = state_.scaleTop = state_.scaleWidth = state_.scaleHeight = 0;
}

double Canvas::ScaleLeft() const { return state_.userScale ? state_.scaleLeft : 0.0; }
double Canvas::ScaleTop() const { return state_.userScale ? state_.scaleTop : 0.0; }

double Canvas::ScaleWidth() const {
    if (state_.userScale) return state_.scaleWidth;
    // In twips the size follows from the device: 960 pixels at 96 dpi are 960 / (96 / 1440) =
    // 14400 twips.
    return Device().width / PixelsPerUnitX();
}

double Canvas::ScaleHeight() const {
    if (state_.userScale) return state_.scaleHeight;
    return Device().height / PixelsPerUnitY();
}

namespace {
// A resolution that is zero, negative or not finite counts as 96 dpi, which keeps the twip scale
// and pen widths usable.
double Dpi(double dpi) { return (std::isfinite(dpi) && dpi > 0) ? dpi : 96.0; }
// A surface without extent (a hidden widget) still maps as one pixel, so the current
// position stays a finite number.
double Extent(double pixels) { return (std::isfinite(pixels) && pixels >= 1) ? pixels : 1.0; }
}  // namespace

namespace {
double PixelsPerUnit(bool userScale, double dpi, double pixels, double scale) {
    if (!userScale) return Dpi(dpi) / TwipsPerInch;
    // A user scale ignores the resolution. A scale of 0 gives infinity here, which the text
    // measures and Print check for.
    return Extent(pixels) / scale;
}
}  // namespace

double Canvas::PixelsPerUnitX() const {
    const DeviceInfo d = Device();
    return PixelsPerUnit(state_.userScale, d.dpiX, d.width, state_.scaleWidth);
}

double Canvas::PixelsPerUnitY() const {
    const DeviceInfo d = Device();
    return PixelsPerUnit(state_.userScale, d.dpiY, d.height, state_.scaleHeight);
}

Canvas::Mapping Canvas::DeviceMapping(const DeviceInfo& d) const {
    // Works from the DeviceInfo passed in, so one query of the device serves any number of points.
    return Mapping{ScaleLeft(), ScaleTop(), PixelsPerUnit(state_.userScale, d.dpiX, d.width, state_.scaleWidth),
                   PixelsPerUnit(state_.userScale, d.dpiY, d.height, state_.scaleHeight)};
}

Point Canvas::ToDevice(double x, double y) const { return DeviceMapping(Device()).Map(x, y); }

Point Canvas::FromDevice(double px, double py) const {
    return Point{ScaleLeft() + px / PixelsPerUnitX(), ScaleTop() + py / PixelsPerUnitY()};
}

double Canvas::DevicePenWidth(int drawWidth) const { return DevicePenWidth(drawWidth, Device()); }

double Canvas::DevicePenWidth(int drawWidth, const DeviceInfo& d) const {
    // Widths follow the resolution: 2 units are 2 pixels at 96 dpi and 12.5 at 600 dpi. A hairline
    // gives 0.
    return drawWidth * Dpi(d.dpiX) / LineWidthUnitsPerInch;
}

// ---- text metrics ----

namespace {
// |pixels / (pixels per unit)|, 0 for a degenerate scale instead of infinity or NaN.
double ToUnits(double pixels, double pixelsPerUnit) {
    // The absolute value is needed because a reversed axis has negative pixels per unit.
    const double units = std::abs(pixels / pixelsPerUnit);
    return std::isfinite(units) ? units : 0.0;
}
}  // namespace

double Canvas::TextWidth(std::string_view text) const { return ToUnits(DeviceTextWidth(text), PixelsPerUnitX()); }

double Canvas::TextHeight() const { return ToUnits(DeviceTextHeight(), PixelsPerUnitY()); }

// ---- drawing ----

Primitive Canvas::Stroke(Primitive::Kind kind, std::optional<Color> color) const {
    // Copies colour, width and clip at the time of the call, so later changes of the settings do
    // not affect a primitive already made.
    Primitive p;
    p.kind = kind;
    p.color = color.value_or(state_.foreColor);
    p.drawWidth = state_.drawWidth;
    p.clip = state_.clip;
    return p;
}

std::optional<Color> Canvas::Interior() const {
    if (state_.fillStyle == FillStyle::Solid) return state_.fillColor;
    return std::nullopt;
}

void Canvas::Clear() {
    // Must come before Stroke, which copies the clip; otherwise the background would fill only the
    // clipped part.
    state_.clip.reset();
    Primitive p = Stroke(Primitive::Kind::Clear, state_.backColor);
    Draw(p);
    SetCurrentPosition(0, 0);
    labels_.Reset();
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<Color> color) {
    // Only the fields of a line are ever set in line_, so it stays a plain line.
    line_.color = color.value_or(state_.foreColor);
    // line_ still holds the values of the previous call, so width and clip are set again each
    // time, along with colour and end points.
    line_.drawWidth = state_.drawWidth;
    line_.clip = state_.clip;
    line_.x1 = x1, line_.y1 = y1, line_.x2 = x2, line_.y2 = y2;
    Draw(line_);
    SetCurrentPosition(x2, y2);
}

void Canvas::Lines(std::span<const LineSegment> lines, std::optional<Color> color) {
    // Without this, back() below would be called on an empty span. The current position stays
    // where it was.
    if (lines.empty()) return;
    DrawLines(Stroke(Primitive::Kind::Line, color), lines);
    SetCurrentPosition(lines.back().x2, lines.back().y2);
}

void Canvas::DrawLines(const Primitive& pen, std::span<const LineSegment> lines) {
    Primitive p = pen;
    for (const LineSegment& l : lines) {
        p.x1 = l.x1, p.y1 = l.y1, p.x2 = l.x2, p.y2 = l.y2;
        Draw(p);
    }
}

void Canvas::Box(double x1, double y1, double x2, double y2, std::optional<Color> color, BoxStyle style) {
    Primitive p = Stroke(Primitive::Kind::Box, color);
    p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2;
    // Filled takes the colour already settled in p.color and ignores the fill style; an outline
    // box asks Interior, which gives a fill only for the Solid style.
    p.fill = (style == BoxStyle::Filled) ? std::optional<Color>(p.color) : Interior();
    Draw(p);
    SetCurrentPosition(x2, y2);
}

void Canvas::Circle(double x, double y, double r, std::optional<Color> color) {
    Primitive p = Stroke(Primitive::Kind::Circle, color);
    p.x1 = x, p.y1 = y, p.radius = r;
    p.fill = Interior();
    Draw(p);
    SetCurrentPosition(x, y);
}

void Canvas::Arc(double x, double y, double r, double startAngle, double endAngle, std::optional<Color> color) {
    Primitive p = Stroke(Primitive::Kind::Arc, color);
    p.x1 = x, p.y1 = y, p.radius = r;
    p.startAngle = startAngle, p.endAngle = endAngle;
    Draw(p);
    SetCurrentPosition(x, y);
}

void Canvas::Dot(double x, double y, std::optional<Color> color) {
    Primitive p = Stroke(Primitive::Kind::Dot, color);
    p.x1 = x, p.y1 = y;
    Draw(p);
    SetCurrentPosition(x, y);
}

void Canvas::Print(std::string_view text, bool endLine) {
    Primitive p = Stroke(Primitive::Kind::Text, std::nullopt);
    p.x1 = state_.currentX, p.y1 = state_.currentY;
    p.text = std::string(text);
    p.fontSize = state_.fontSize;
    p.fontName = state_.fontName;
    p.fontBold = state_.fontBold;
    Draw(p);
    // Recorded at the position where the text was drawn, before the position moves, so that later
    // labels can keep clear of it.
    labels_.Take(TextBox(p.x1, p.y1, text), text);
    // The position moves on the surface: right by the text, or down by one line; in user
    // units that follows the direction of each axis.
    if (endLine) {
        // Divides directly instead of using TextHeight, which drops the sign. With 16 pixels per
        // line and -20 pixels per unit the step is -0.8, so y goes from 5 to 4.2, which is lower
        // on the surface.
        const double down = DeviceTextHeight() / PixelsPerUnitY();
        SetCurrentPosition(ScaleLeft(), std::isfinite(down) ? state_.currentY + down : state_.currentY);
    } else {
        const double right = DeviceTextWidth(text) / PixelsPerUnitX();
        // With a degenerate scale the step is not finite and the position stays put, so later
        // drawing still gets a finite number.
        if (std::isfinite(right)) state_.currentX += right;
    }
}

}  // namespace platform
