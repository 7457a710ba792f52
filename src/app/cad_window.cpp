/*
 * Shows a CAD drawing through a view held as three numbers: the centre in drawing units and the
 * units per pixel. Zooming, the wheel and dragging change these numbers and ask for a repaint; the
 * four View edges are worked out from them whenever they are needed. Paint does the drawing for
 * both the screen and Picture, so the two agree.
 */
#include "app/cad_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "cad/dimension.h"
#include "editor/cad_import.h"
#include "platform/painter_canvas.h"
#include "view/cad_picture.h"

namespace app {

namespace {

constexpr platform::Color Background = platform::Rgb(33, 40, 48);

// The smallest rectangle around the entities of `d` that `taken` takes (given each one's
// index), each with the points that bound it as drawn; none when it takes none that has a
// place.
std::optional<cad::Limits> Extents(const cad::CadDrawing& d,
                                   const std::function<bool(std::size_t, const cad::Entity&)>& taken) {
    // The box starts inside out, so the first finite point sets all four sides.
    double x1 = std::numeric_limits<double>::infinity(), y1 = x1, x2 = -x1, y2 = -x1;
    auto take = [&](const cad::CadPoint& p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        x1 = std::min(x1, p.x);
        y1 = std::min(y1, p.y);
        x2 = std::max(x2, p.x);
        y2 = std::max(y2, p.y);
    };
    const std::vector<cad::Entity>& entities = d.Entities();
    for (std::size_t k = 0; k < entities.size(); ++k) {
        const cad::Entity& e = entities[k];
        if (taken(k, e)) cad::EntityExtents(e, take);
    }
    // Still inside out means no point was taken. A single point or a vertical line has zero width
    // and passes.
    if (!(x2 >= x1) || !(y2 >= y1)) return std::nullopt;
    return cad::Limits{x1, y1, x2, y2};
}

}  // namespace

// Qt::Window makes this a separate top-level window although it has an owner, which still deletes
// it.
CadWindow::CadWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("CadWindow");
    resize(900, 640);
    setMouseTracking(false);
    SetDrawing(nullptr);
}

// Only the pointer is kept, so the drawing must outlive its display here or be replaced first. The
// zoom is left as it was.
void CadWindow::SetDrawing(const cad::CadDrawing* drawing) {
    drawing_ = drawing;
    const std::string name =
        drawing ? std::filesystem::path(drawing->FileName()).filename().string() : std::string("Drawing");
    setWindowTitle(QString::fromLatin1(name.c_str()));
    update();
}

void CadWindow::ZoomAll() {
    if (!drawing_) {
        ZoomTo(cad::Limits{0, 0, 30, 20});
        return;
    }
    const std::optional<cad::Limits> box = Extents(*drawing_, [](std::size_t, const cad::Entity&) { return true; });
    ZoomTo(box ? *box : drawing_->GetLimits());
}

void CadWindow::ZoomToEntities(std::size_t first) {
    if (!drawing_) {
        ZoomAll();
        return;
    }
    // Pass the entity count taken before the command as `first`; what the command appended then
    // has k >= first.
    const std::optional<cad::Limits> box = Extents(*drawing_, [first](std::size_t k, const cad::Entity& e) {
        return k >= first || (e.kind == cad::EntityKind::Line && editor::IsFrameLayer(e.layer));
    });
    if (box)
        ZoomTo(*box);
    else
        ZoomAll();
}

void CadWindow::ZoomTo(const cad::Limits& box) {
    const double w = std::max(1, width()), h = std::max(1, height());
    // The larger ratio wins so that both sides fit: 30 x 20 units in 900 x 640 pixels gives 30/900
    // = 0.0333, then 0.0367 with the margin. The floor of 1e-6 keeps a box without size from
    // giving a zero scale.
    const double span = std::max({(box.x2 - box.x1) / w, (box.y2 - box.y1) / h, 1e-6});
    unitsPerPixel_ = span * 1.1;
    centreX_ = (box.x1 + box.x2) / 2;
    centreY_ = (box.y1 + box.y2) / 2;
    update();
}

double CadWindow::ViewLeft() const { return centreX_ - unitsPerPixel_ * width() / 2; }
double CadWindow::ViewRight() const { return centreX_ + unitsPerPixel_ * width() / 2; }
double CadWindow::ViewBottom() const { return centreY_ - unitsPerPixel_ * height() / 2; }
double CadWindow::ViewTop() const { return centreY_ + unitsPerPixel_ * height() / 2; }

QImage CadWindow::Picture() {
    // The new image holds undefined pixels; Paint fills them because it clears before testing for
    // a drawing.
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    Paint(painter);
    return image;
}

void CadWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void CadWindow::Paint(QPainter& painter) {
    platform::PainterCanvas c(painter);
    c.SetBackColor(Background);
    c.Clear();
    if (!drawing_) return;
    // The top edge is the larger y, so the drawing's y axis points up.
    c.SetScale(ViewLeft(), ViewTop(), ViewRight(), ViewBottom());
    view::DrawCadDrawing(c, *drawing_, [&](const cad::Entity& e, double ppu) {
        // A turned text: the painter turns about the insertion point, a canvas in pixels
        // prints the text level there.
        const double pixels = e.height * ppu;
        if (pixels < view::LeastTextPixels) return;
        // Position and colour are read from the outer canvas before the painter is turned, as the
        // inner canvas has its own scale and colours.
        const platform::Point at = c.ToDevice(e.p[0].x, e.p[0].y);
        const platform::Color colour = c.ForeColor();
        painter.save();
        painter.translate(at.x, at.y);
        // Qt turns clockwise for positive degrees, so a counter-clockwise angle in radians changes
        // sign: pi/2 becomes -90.
        painter.rotate(-e.rotation * 180.0 / M_PI);
        {
            platform::PainterCanvas turned(painter);
            turned.SetScale(0, 0, width(), height());
            turned.SetFontSize(view::CapitalFontSize(pixels));
            turned.SetForeColor(colour);
            // Printing starts above the insertion point: for 14.4 pixels the offset is -14.4 /
            // 0.72 * 0.95 = -19.
            turned.SetCurrentPosition(0, -pixels / 0.72 * 0.95);
            turned.Print(e.text);
        }
        painter.restore();
    });
}

void CadWindow::wheelEvent(QWheelEvent* e) {
    // Qt reports 120 for one notch of a usual wheel. A purely sideways movement gives 0 and is
    // ignored.
    const double steps = e->angleDelta().y() / 120.0;
    if (steps == 0) return;
    const QPointF at = e->position();
    // The point under the mouse stays where it is.
    const double wx = ViewLeft() + at.x() * unitsPerPixel_;
    const double wy = ViewTop() - at.y() * unitsPerPixel_;
    // One notch forward takes 0.05 units per pixel to 0.04, one back to 0.0625. The centre is then
    // solved from wx and wy with the clamped scale, so the order matters.
    unitsPerPixel_ = std::clamp(unitsPerPixel_ * std::pow(0.8, steps), 1e-7, 1e7);
    centreX_ = wx - (at.x() - width() / 2.0) * unitsPerPixel_;
    centreY_ = wy + (at.y() - height() / 2.0) * unitsPerPixel_;
    update();
}

void CadWindow::mousePressEvent(QMouseEvent* e) {
    dragging_ = true;
    dragFrom_ = e->position();
}

void CadWindow::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_) return;
    const QPointF d = e->position() - dragFrom_;
    dragFrom_ = e->position();
    // The view moves against the drag: 10 pixels right at 0.05 shifts the centre 0.5 units left.
    // The y sign differs because pixels count downwards.
    centreX_ -= d.x() * unitsPerPixel_;
    centreY_ += d.y() * unitsPerPixel_;
    update();
}

void CadWindow::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

}  // namespace app
