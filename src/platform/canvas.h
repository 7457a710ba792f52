// The drawing surface of every picture of the program: the frame view, the diagrams, the
// editor and the printed pages.
//
// A canvas keeps a current position, a foreground colour, a line width, a font, fill
// settings and a user coordinate scale, each until it is set again, and draws lines,
// boxes, circles, arcs, dots and text in user units. These rules are the same on every
// surface, so they live here once; a surface only puts the finished primitives on its
// device (PainterCanvas) or keeps them (RecordingCanvas). Texts hold one byte per
// character (Latin-1), like every text of the program.
//
// Scale: by default the unit is the twip (1440 per inch of the device's logical
// resolution), with the origin at the top left and y growing downwards. SetScale() maps a
// user rectangle onto the whole surface; y grows upwards when bottom < top.
//
// Labels: every text written keeps its box on the surface until Clear, and PlaceLabel
// writes a label at the nearest spot where it overprints none of them (label_placer.h).
//
// Current position: a line leaves it at its end point, a box at its second corner, a dot
// at the dot, a circle or an arc at its centre. Print writes the text with the top left
// of its first character at the current position; a print that ends its line moves the
// position to the left edge of the scale and one text line lower on the surface, a print
// that continues the line moves it right by the width of the text. Clear fills the
// surface with the background colour and moves the position to (0, 0).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/label_placer.h"

namespace platform {

inline constexpr double TwipsPerInch = 1440.0;
// One unit of line width: a pixel of a 96-dpi screen, the same size on every device.
inline constexpr double LineWidthUnitsPerInch = 96.0;
// The line width of a hairline: the thinnest line the device draws (one of its pixels, on
// a printer however fine), set by SetHairline(); SetDrawWidth() never gives it.
inline constexpr int HairlineWidth = 0;

struct Color {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color Rgb(int r, int g, int b) {
    return Color{std::uint8_t(r & 255), std::uint8_t(g & 255), std::uint8_t(b & 255)};
}

// The 16-colour palette: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown
// (dark yellow), 7 light grey, 8 dark grey, 9 light blue, 10 light green, 11 light cyan,
// 12 light red, 13 light magenta, 14 light yellow, 15 white. Another number gives black.
Color QBColor(int index);

// The interior of boxes and circles that are not drawn filled.
enum class FillStyle { Transparent, Solid };

enum class BoxStyle { Outline, Filled };

// A rectangle in user units, left <= right and top <= bottom as numbers.
struct ClipRect {
    double left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

// The part of the segment (ax, ay)-(bx, by) inside the rectangle (Liang-Barsky): the
// parameters t0 <= t1 in 0..1 of its ends along the segment, or none when it misses.
std::optional<std::pair<double, double>> ClipParameters(double ax, double ay, double bx, double by, double left,
                                                         double top, double right, double bottom);

// One drawn primitive, in user units, with the settings it was drawn with.
struct Primitive {
    enum class Kind { Clear, Line, Box, Circle, Arc, Dot, Text };
    Kind kind = Kind::Line;
    // Line and Box: the two end points or corners. Circle, Arc: the centre. Dot: the dot.
    // Text: the top left corner of its first character.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radius = 0;                        // Circle and Arc, in x units of the scale
    double startAngle = 0, endAngle = 0;      // Arc, radians counterclockwise from +x
    Color color;                              // stroke or text colour; Clear: the background
    int drawWidth = 1;                        // HairlineWidth for a hairline
    std::optional<Color> fill;                // interior of a Box or Circle, if any
    std::string text;                         // Text
    double fontSize = 0;                      // Text, points
    std::string fontName;                     // Text; "" is the default font
    bool fontBold = false;                    // Text
    // The clip rectangle in force: only the part of the primitive inside it shows.
    std::optional<ClipRect> clip;
};

struct Point {
    double x = 0;
    double y = 0;
};


// One line of a batch of lines, in user units.
struct LineSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Everything a canvas keeps between two calls, so that a new surface (a resized picture)
// can go on where the old one stopped.
struct CanvasState {
    double currentX = 0, currentY = 0;
    Color foreColor{0, 0, 0};
    Color backColor{255, 255, 255};
    Color fillColor{0, 0, 0};
    FillStyle fillStyle = FillStyle::Transparent;
    int drawWidth = 1;
    double fontSize = 8.25;
    std::string fontName;
    bool fontBold = false;
    bool userScale = false;  // false: twips from the top left
    double scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;  // when userScale
    std::optional<ClipRect> clip;  // none: the whole surface
};

class Canvas {
public:
    virtual ~Canvas() = default;

    void Clear();
    // A line in `color`, or in the foreground colour when none is given.
    void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = std::nullopt);
    // Many lines in one colour and the line width, in their order: the same lines as a Line()
    // for each, put on the surface at once. The current position ends at the last line's end.
    void Lines(std::span<const LineSegment> lines, std::optional<Color> color = std::nullopt);
    // A box with corners (x1, y1) and (x2, y2). Outline: its interior follows the fill
    // style and fill colour; Filled: the whole box in the line colour.
    void Box(double x1, double y1, double x2, double y2, std::optional<Color> color = std::nullopt,
             BoxStyle style = BoxStyle::Outline);
    // A circle of radius r (in x units of the scale), a true circle on the surface; its
    // interior follows the fill style and fill colour.
    void Circle(double x, double y, double r, std::optional<Color> color = std::nullopt);
    // The arc of that circle from `startAngle` counterclockwise to `endAngle` (radians,
    // counted counterclockwise on the surface from the direction of +x; 0 to 3.14 is the
    // half above the centre).
    void Arc(double x, double y, double r, double startAngle, double endAngle,
             std::optional<Color> color = std::nullopt);
    // A dot of the line width, in the foreground colour unless a colour is given.
    void Dot(double x, double y, std::optional<Color> color = std::nullopt);
    // Writes `text` at the current position in the foreground colour and the font; see the
    // current-position rules above.
    void Print(std::string_view text, bool endLine = true);

    // Writes a label with its top left at (x, y) or, when a text written before stands
    // there or it would leave the label area, at the nearest free spot inside it, ending the
    // line. A label that finds no free spot near (x, y) (label_placer.h) is left out (false).
    // The same text at the same spot is written once.
    bool PlaceLabel(double x, double y, std::string_view text, LabelNeed need = LabelNeed::Always);
    // Labels stay inside this box (user units) until the next Clear; before, anywhere.
    void SetLabelArea(double x1, double y1, double x2, double y2);
    // A box (user units) that no later label covers: a table or text still to be written.
    void ReserveLabelArea(double x1, double y1, double x2, double y2);

    // The clip rectangle: what is drawn after SetClip shows only inside the rectangle with
    // corners (x1, y1) and (x2, y2), in the user units of the scale in force when it is drawn,
    // until NoClip or Clear. Clear itself fills the whole surface.
    void SetClip(double x1, double y1, double x2, double y2);
    void NoClip() { state_.clip.reset(); }
    const std::optional<ClipRect>& Clip() const { return state_.clip; }

    // Size of a text in the current font, in user units (never negative).
    double TextWidth(std::string_view text) const;
    double TextHeight() const;

    double CurrentX() const { return state_.currentX; }
    double CurrentY() const { return state_.currentY; }
    void SetCurrentX(double x) { state_.currentX = x; }
    void SetCurrentY(double y) { state_.currentY = y; }
    void SetCurrentPosition(double x, double y) { state_.currentX = x; state_.currentY = y; }

    Color ForeColor() const { return state_.foreColor; }
    void SetForeColor(Color c) { state_.foreColor = c; }
    Color BackColor() const { return state_.backColor; }
    void SetBackColor(Color c) { state_.backColor = c; }
    Color FillColor() const { return state_.fillColor; }
    void SetFillColor(Color c) { state_.fillColor = c; }
    platform::FillStyle FillStyle() const { return state_.fillStyle; }
    void SetFillStyle(platform::FillStyle s) { state_.fillStyle = s; }
    // Line width in pixels (see LineWidthUnitsPerInch), at least 1, or HairlineWidth.
    int DrawWidth() const { return state_.drawWidth; }
    void SetDrawWidth(int width);
    // A hairline until the width is set again.
    void SetHairline() { state_.drawWidth = HairlineWidth; }
    // Font size in points (kept within 1..2048), name ("" for the default font), bold.
    double FontSize() const { return state_.fontSize; }
    void SetFontSize(double points);
    const std::string& FontName() const { return state_.fontName; }
    void SetFontName(std::string name) { state_.fontName = std::move(name); }
    bool FontBold() const { return state_.fontBold; }
    void SetFontBold(bool bold) { state_.fontBold = bold; }

    // The user scale: (left, top) is the top left corner of the surface, (right, bottom)
    // its bottom right corner. The current position keeps its numbers.
    void SetScale(double left, double top, double right, double bottom);
    // Back to twips from the top left.
    void SetTwipsScale();
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;   // negative when x grows to the left
    double ScaleHeight() const;  // negative when y grows upwards

    // User units to device pixels and back (mouse positions, placing child widgets).
    Point ToDevice(double x, double y) const;
    Point FromDevice(double px, double py) const;

    const CanvasState& State() const { return state_; }
    void SetState(const CanvasState& state);

protected:
    struct DeviceInfo {
        double width = 0, height = 0;  // pixels
        double dpiX = 96, dpiY = 96;   // logical dots per inch
    };
    // Size and resolution of the surface.
    virtual DeviceInfo Device() const = 0;
    // Width of a text and height of a text line in the current font, in device pixels.
    virtual double DeviceTextWidth(std::string_view text) const = 0;
    virtual double DeviceTextHeight() const = 0;
    // Puts one primitive on the surface; coordinates are in user units.
    virtual void Draw(const Primitive& primitive) = 0;
    // Puts a batch of lines on the surface: `pen` is a Line primitive with the colour and the
    // width of all of them. This one hands each line to Draw() as a primitive of its own, so
    // a surface that keeps primitives keeps the same lines as from Line().
    virtual void DrawLines(const Primitive& pen, std::span<const LineSegment> lines);

    // Device pixels per user unit along x and y (negative for a reversed axis).
    double PixelsPerUnitX() const;
    double PixelsPerUnitY() const;
    // Line width of the primitive in device pixels.
    double DevicePenWidth(int drawWidth) const;

    // User units to device pixels on a surface of `d`, the numbers of ToDevice() read once.
    struct Mapping {
        double left = 0, top = 0, pixelsX = 1, pixelsY = 1;
        Point Map(double x, double y) const { return Point{(x - left) * pixelsX, (y - top) * pixelsY}; }
    };
    Mapping DeviceMapping(const DeviceInfo& d) const;
    double DevicePenWidth(int drawWidth, const DeviceInfo& d) const;

private:
    LabelBox DeviceBox(double x1, double y1, double x2, double y2) const;
    LabelBox TextBox(double x, double y, std::string_view text) const;
    Primitive Stroke(Primitive::Kind kind, std::optional<Color> color) const;
    std::optional<Color> Interior() const;

    CanvasState state_;
    Primitive line_;  // the primitive of Line(), kept to be filled in again
    LabelPlacer labels_;
};

}  // namespace platform
