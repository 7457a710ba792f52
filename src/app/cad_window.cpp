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

namespace app {

namespace {

constexpr platform::Color Background = platform::Rgb(33, 40, 48);

platform::Color ColourOf(const cad::CadDrawing& d, const cad::Entity& e) {
    if (e.highlighted) return platform::Rgb(255, 255, 255);
    // An entity's own colour wins over its layer's (256 is "by layer"; 0, "by block", is
    // drawn in the layer's colour too).
    const cad::Layer* l = d.FindLayer(e.layer);
    const int colour = e.colour >= 1 && e.colour <= 255 ? e.colour : l ? l->colour : 7;
    const CadColour c = ScreenColourOfCadColour(colour);
    return platform::Rgb(c.r, c.g, c.b);
}

// A filled triangle through lines a pixel apart.
void FillTriangle(platform::Canvas& c, cad::CadPoint a, cad::CadPoint b, cad::CadPoint t, platform::Color colour) {
    const platform::Point pb = c.ToDevice(b.x, b.y), pt = c.ToDevice(t.x, t.y);
    const double pixels = std::hypot(pt.x - pb.x, pt.y - pb.y);
    const int n = std::clamp(static_cast<int>(std::ceil(pixels)), 1, 4000);
    for (int k = 0; k <= n; ++k) {
        const double f = static_cast<double>(k) / n;
        c.Line(a.x, a.y, b.x + (t.x - b.x) * f, b.y + (t.y - b.y) * f, colour);
    }
}

// Texts fewer pixels high than this are too small to read: CAD programs draw a dot or nothing.
constexpr double LeastTextPixels = 3;
// The font size of a font whose capitals are `pixels` high.
double CapitalFontSize(double pixels) { return pixels / 0.72 * 72.0 / 96.0; }

void LevelText(platform::Canvas& c, const std::string& text, cad::CadPoint at, double height, double ppu,
               platform::Color colour, bool centred) {
    const double pixels = height * ppu;
    if (pixels < LeastTextPixels) return;
    c.SetFontSize(CapitalFontSize(pixels));
    c.SetForeColor(colour);
    const double textHeight = c.TextHeight();
    double x = at.x, top = at.y + height / 0.72 * 0.95;
    if (centred) {
        x -= c.TextWidth(text) / 2;
        top = at.y + std::fabs(textHeight) / 2;
    }
    c.SetCurrentPosition(x, top);
    c.Print(text);
}

// The smallest rectangle around the entities of `d` that `taken` takes (given each one's
// index), each with the points that bound it as drawn; none when it takes none that has a
// place.
std::optional<cad::Limits> Extents(const cad::CadDrawing& d,
                                   const std::function<bool(std::size_t, const cad::Entity&)>& taken) {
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
    if (!(x2 >= x1) || !(y2 >= y1)) return std::nullopt;
    return cad::Limits{x1, y1, x2, y2};
}

}  // namespace

CadColour ScreenColourOfCadColour(int colour) {
    switch (colour) {
        case 1: return {255, 0, 0};
        case 2: return {255, 255, 0};
        case 3: return {0, 255, 0};
        case 4: return {0, 255, 255};
        case 5: return {0, 0, 255};
        case 6: return {255, 0, 255};
        case 8: return {128, 128, 128};
        case 9: return {192, 192, 192};
        default: return {255, 255, 255};
    }
}

void DrawCadDrawing(platform::Canvas& c, const cad::CadDrawing& d,
                    const std::function<void(const cad::Entity&, double)>& turnedText) {
    const double ppu = std::fabs(c.ToDevice(1, 0).x - c.ToDevice(0, 0).x);
    for (const cad::Entity& e : d.Entities()) {
        const platform::Color colour = ColourOf(d, e);
        c.SetDrawWidth(e.highlighted ? 3 : 1);
        const auto& p = e.p;
        switch (e.kind) {
            case cad::EntityKind::Line:
                c.Line(p[0].x, p[0].y, p[1].x, p[1].y, colour);
                break;
            case cad::EntityKind::Circle:
                c.SetFillStyle(platform::FillStyle::Transparent);
                c.Circle(p[0].x, p[0].y, e.radius, colour);
                break;
            case cad::EntityKind::Arc:
                c.Arc(p[0].x, p[0].y, e.radius, e.startAngle, e.endAngle, colour);
                break;
            case cad::EntityKind::Point:
                c.Dot(p[0].x, p[0].y, colour);
                break;
            case cad::EntityKind::Solid:
                FillTriangle(c, p[0], p[1], p[2], colour);
                FillTriangle(c, p[3], p[1], p[2], colour);
                break;
            case cad::EntityKind::Polyline:
                for (std::size_t k = 1; k < e.vertices.size(); ++k)
                    c.Line(e.vertices[k - 1].x, e.vertices[k - 1].y, e.vertices[k].x, e.vertices[k].y, colour);
                if (e.closed && e.vertices.size() > 2)
                    c.Line(e.vertices.back().x, e.vertices.back().y, e.vertices[0].x, e.vertices[0].y, colour);
                break;
            case cad::EntityKind::Text:
                if (std::fabs(std::remainder(e.rotation, 2 * M_PI)) > 1e-6 && turnedText) {
                    c.SetForeColor(colour);
                    turnedText(e, ppu);
                } else {
                    LevelText(c, e.text, p[0], e.height, ppu, colour, false);
                }
                break;
            case cad::EntityKind::AlignedDimension: {
                const cad::DimensionPicture pic = cad::PictureOfDimension(e);
                for (const auto& s : pic.lines) c.Line(s.a.x, s.a.y, s.b.x, s.b.y, colour);
                for (const auto& a : pic.arrows) FillTriangle(c, a[0], a[1], a[2], colour);
                if (std::fabs(pic.textRotation) > 1e-6 && turnedText) {
                    cad::Entity t;
                    t.kind = cad::EntityKind::Text;
                    t.text = pic.text;
                    t.height = pic.textHeight;
                    t.rotation = pic.textRotation;
                    // The turned text is placed by its middle: move to its left end.
                    c.SetFontSize(std::max(1.0, CapitalFontSize(pic.textHeight * ppu)));
                    const double half = c.TextWidth(pic.text) / 2;
                    t.p[0] = {pic.textCentre.x - std::cos(t.rotation) * half + std::sin(t.rotation) * pic.textHeight / 2,
                              pic.textCentre.y - std::sin(t.rotation) * half - std::cos(t.rotation) * pic.textHeight / 2, 0};
                    c.SetForeColor(colour);
                    turnedText(t, ppu);
                } else {
                    LevelText(c, pic.text, pic.textCentre, pic.textHeight, ppu, colour, true);
                }
                break;
            }
        }
    }
    c.SetDrawWidth(1);
}

CadWindow::CadWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("CadWindow");
    resize(900, 640);
    setMouseTracking(false);
    SetDrawing(nullptr);
}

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
    c.SetScale(ViewLeft(), ViewTop(), ViewRight(), ViewBottom());
    DrawCadDrawing(c, *drawing_, [&](const cad::Entity& e, double ppu) {
        // A turned text: the painter turns about the insertion point, a canvas in pixels
        // prints the text level there.
        const double pixels = e.height * ppu;
        if (pixels < LeastTextPixels) return;
        const platform::Point at = c.ToDevice(e.p[0].x, e.p[0].y);
        const platform::Color colour = c.ForeColor();
        painter.save();
        painter.translate(at.x, at.y);
        painter.rotate(-e.rotation * 180.0 / M_PI);
        {
            platform::PainterCanvas turned(painter);
            turned.SetScale(0, 0, width(), height());
            turned.SetFontSize(CapitalFontSize(pixels));
            turned.SetForeColor(colour);
            turned.SetCurrentPosition(0, -pixels / 0.72 * 0.95);
            turned.Print(e.text);
        }
        painter.restore();
    });
}

void CadWindow::wheelEvent(QWheelEvent* e) {
    const double steps = e->angleDelta().y() / 120.0;
    if (steps == 0) return;
    const QPointF at = e->position();
    // The point under the mouse stays where it is.
    const double wx = ViewLeft() + at.x() * unitsPerPixel_;
    const double wy = ViewTop() - at.y() * unitsPerPixel_;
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
    centreX_ -= d.x() * unitsPerPixel_;
    centreY_ += d.y() * unitsPerPixel_;
    update();
}

void CadWindow::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

}  // namespace app
