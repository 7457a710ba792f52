// A canvas on a Qt paint device: a widget in its paint event, a QImage, a QPrinter.
#pragma once

#include "platform/canvas.h"

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRawFont>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPaintDevice;

namespace platform {

// A rectangle of device pixels.
struct DeviceRect {
    double left = 0, top = 0, right = 0, bottom = 0;
};

class PainterCanvas : public Canvas {
public:
    // Draws with a painter that is already active (a widget's paint event); the painter's
    // own settings are restored when the canvas goes.
    explicit PainterCanvas(QPainter& painter);
    // Begins its own painter on `device` and ends it when the canvas goes; for a printer
    // that ends the document.
    explicit PainterCanvas(QPaintDevice& device);
    ~PainterCanvas() override;

    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    // False when the painter could not begin (no printer, a null image): nothing is drawn,
    // the settings and the current position still follow every call.
    bool IsActive() const;

    // Draws on a page of `width` x `height` device pixels in place of the whole device: the
    // canvas's twips, scale and clipping follow the page, at the device's resolution, and the
    // painter's transform puts the page on the device (a printed page scaled to the paper).
    void SetPageSize(double width, double height);

    // Writes every later text without ligatures, as the font's plain letters ("fi" stays two
    // letters, so that a reader of a printed PDF finds "Configuration"): Qt's "no shaping",
    // which Latin text needs none of to be legible.
    void SetNoLigatures();

    // Draws every later line, box, circle, arc and dot smoothed (antialiased), for a small
    // sketch whose slanted lines and circles of a few pixels would look ragged. Texts are
    // written as always.
    void SetSmoothLines();

protected:
    DeviceInfo Device() const override;
    double DeviceTextWidth(std::string_view text) const override;
    double DeviceTextHeight() const override;
    void Draw(const Primitive& primitive) override;
    // The lines go through Draw() one by one (so a surface derived from this one sees each of
    // them), are clipped there, and reach the painter together in one drawLines call, in
    // their order.
    void DrawLines(const Primitive& pen, std::span<const LineSegment> lines) override;

private:
    const QFont& CurrentFont() const;
    // The metrics of the current font on the device, kept while neither changes.
    const QFontMetricsF* Metrics() const;
    void SetPen(const Primitive& p);
    // Puts the painter's clip to the primitive's clip rectangle (or takes it away) and cuts
    // `area` to it; false when nothing of the surface is left to draw on.
    bool ApplyClip(const Primitive& p, const Mapping& map, DeviceRect& area);
    void EndClip();

    // The batch of lines that DrawLines gathers, in device pixels.
    bool batching_ = false;
    bool batchActive_ = false;
    Mapping batchMap_;
    DeviceRect batchArea_;
    std::vector<QLineF> batch_;

    // The pens made so far (the last few), and the brushes.
    struct PenEntry {
        Color color;
        double width = 0;
        QPen pen;
    };
    std::array<PenEntry, 4> pens_;
    std::size_t pensUsed_ = 0, nextPen_ = 0;
    QBrush noBrush_{Qt::NoBrush};
    std::optional<QBrush> fillBrush_;
    Color fillColor_;

    // The painter's state saved under the clip of the primitives (their clip rectangle in
    // device pixels), while one is in force.
    bool clipSaved_ = false;
    DeviceRect clipDevice_;

    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_;
    mutable QFont font_;
    mutable bool fontKnown_ = false;
    mutable std::string fontName_;
    mutable double fontSize_ = 0;
    mutable bool fontBold_ = false;
    bool ligatures_ = true;
    bool smooth_ = false;
    mutable const QPaintDevice* deviceOf_ = nullptr;
    mutable DeviceInfo device_;
    std::optional<std::pair<double, double>> pageSize_;
    mutable std::optional<QFontMetricsF> metrics_;
    mutable const QPaintDevice* metricsDevice_ = nullptr;
    mutable QString metricsKey_;
    // Puts a text down from its glyphs as laid out the first time it was written in the
    // font at this resolution (by any canvas); false when it cannot (glyphs of a fallback
    // font), and nothing is drawn.
    bool DrawLaidOut(std::string_view text, const QFont& font, QPointF baseline);
    std::optional<QRawFont> rawFont_;
    QString rawFontKey_;
    std::optional<QPen> textPen_;
    Color textColor_;
};

// Device clipping, shared by the drawing of every primitive. A painter cannot take
// coordinates far beyond its device (it misbehaves past about 2^23 units), and a bad scale
// gives huge, infinite or NaN numbers; these functions cut a primitive to the device
// rectangle widened by `margin` pixels, or drop it.


// Farthest a device coordinate may lie and still be clipped exactly; beyond it (or NaN,
// or infinite) the primitive is dropped.
inline constexpr double MaxDeviceCoordinate = 1e15;
// Largest circle radius in pixels that is drawn.
inline constexpr double MaxDeviceRadius = 2e6;

// The part of the segment inside `rect`, or none.
std::optional<std::pair<Point, Point>> ClipSegment(Point a, Point b, const DeviceRect& rect);

}  // namespace platform
