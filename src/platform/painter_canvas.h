// A canvas on a Qt paint device: a widget in its paint event, a QImage, a QPrinter.
#pragma once

#include "platform/canvas.h"

#include <QFont>
#include <QPainter>

#include <memory>
#include <optional>
#include <utility>

class QPaintDevice;

namespace platform {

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

protected:
    DeviceInfo Device() const override;
    double DeviceTextWidth(std::string_view text) const override;
    double DeviceTextHeight() const override;
    void Draw(const Primitive& primitive) override;

private:
    const QFont& CurrentFont() const;
    void SetPen(const Primitive& p);

    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_;
    mutable QFont font_;
    mutable bool fontKnown_ = false;
    mutable std::string fontName_;
    mutable double fontSize_ = 0;
    mutable bool fontBold_ = false;
    mutable const QPaintDevice* deviceOf_ = nullptr;
    mutable DeviceInfo device_;
};

// Device clipping, shared by the drawing of every primitive. A painter cannot take
// coordinates far beyond its device (it misbehaves past about 2^23 units), and a bad scale
// gives huge, infinite or NaN numbers; these functions cut a primitive to the device
// rectangle widened by `margin` pixels, or drop it.

struct DeviceRect {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Farthest a device coordinate may lie and still be clipped exactly; beyond it (or NaN,
// or infinite) the primitive is dropped.
inline constexpr double MaxDeviceCoordinate = 1e15;
// Largest circle radius in pixels that is drawn.
inline constexpr double MaxDeviceRadius = 2e6;

// The part of the segment inside `rect`, or none.
std::optional<std::pair<Point, Point>> ClipSegment(Point a, Point b, const DeviceRect& rect);

}  // namespace platform
