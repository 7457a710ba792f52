#include "platform/painter_canvas.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <string>
#include <tuple>
#include <unordered_map>

namespace platform {
namespace {

QColor ToQColor(Color c) { return QColor(c.R, c.G, c.B); }

QString FromText(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

bool Usable(double v) { return std::isfinite(v) && std::abs(v) <= MaxDeviceCoordinate; }
bool Usable(Point p) { return Usable(p.x) && Usable(p.y); }

}  // namespace

std::optional<std::pair<Point, Point>> ClipSegment(Point a, Point b, const DeviceRect& rect) {
    // Most segments lie inside: the cut below gives back a segment whose ends lie a pixel
    // or more inside the rectangle as it is, to the bit.
    auto inside = [&](Point p) {
        return p.x > rect.left + 1 && p.x < rect.right - 1 && p.y > rect.top + 1 && p.y < rect.bottom - 1;
    };
    if (inside(a) && inside(b) && Usable(a) && Usable(b)) return std::pair{a, b};
    if (!Usable(a) || !Usable(b)) return std::nullopt;
    const auto t = ClipParameters(a.x, a.y, b.x, b.y, rect.left, rect.top, rect.right, rect.bottom);
    if (!t) return std::nullopt;
    const auto [t0, t1] = *t;
    const double dx = b.x - a.x, dy = b.y - a.y;
    auto at = [&](double t) {
        Point r{a.x + t * dx, a.y + t * dy};
        r.x = std::clamp(r.x, rect.left, rect.right);
        r.y = std::clamp(r.y, rect.top, rect.bottom);
        return r;
    };
    return std::pair{t0 == 0 ? a : at(t0), t1 == 1 ? b : at(t1)};
}

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(&painter) {
    if (painter_->isActive()) painter_->save();
}

PainterCanvas::PainterCanvas(QPaintDevice& device)
    : ownPainter_(std::make_unique<QPainter>()), painter_(ownPainter_.get()) {
    ownPainter_->begin(&device);
}

PainterCanvas::~PainterCanvas() {
    EndClip();
    if (ownPainter_) {
        if (ownPainter_->isActive()) ownPainter_->end();
    } else if (painter_->isActive()) {
        painter_->restore();
    }
}

bool PainterCanvas::IsActive() const { return painter_->isActive() && painter_->device() != nullptr; }

Canvas::DeviceInfo PainterCanvas::Device() const {
    // A device keeps its size and resolution while a canvas draws on it; asking it for them
    // on every primitive costs more than drawing a short line.
    const QPaintDevice* d = painter_->device();
    if (!d) return DeviceInfo{};
    if (d != deviceOf_) {
        device_ = DeviceInfo{double(d->width()), double(d->height()), double(d->logicalDpiX()), double(d->logicalDpiY())};
        if (pageSize_) std::tie(device_.width, device_.height) = *pageSize_;
        deviceOf_ = d;
    }
    return device_;
}

void PainterCanvas::SetNoLigatures() {
    ligatures_ = false;
    fontKnown_ = false;
}

void PainterCanvas::SetSmoothLines() { smooth_ = true; }

void PainterCanvas::SetPageSize(double width, double height) {
    pageSize_ = std::pair{width, height};
    deviceOf_ = nullptr;
}

const QFont& PainterCanvas::CurrentFont() const {
    if (!fontKnown_ || fontName_ != FontName() || fontSize_ != FontSize() || fontBold_ != FontBold()) {
        font_ = QGuiApplication::font();
        if (!FontName().empty()) font_.setFamily(FromText(FontName()));
        font_.setPointSizeF(FontSize());
        font_.setBold(FontBold());
        if (!ligatures_) font_.setStyleStrategy(QFont::PreferNoShaping);
        fontName_ = FontName();
        fontSize_ = FontSize();
        fontBold_ = FontBold();
        fontKnown_ = true;
        metrics_.reset();
    }
    return font_;
}

namespace {

// Values worked out for texts, kept for the last few fonts by the font's key and the
// resolution: a picture writes the same numbers frame after frame, and measuring or laying
// out a text is slow.
template <class Value>
class TextCache {
public:
    // The value of `text` in the font `fontKey`, from make() the first time it is asked for.
    template <class Make>
    const Value& Get(const QString& fontKey, std::string_view text, Make make) {
        auto& texts = TextsOf(fontKey);
        auto found = texts.find(std::string(text));
        if (found == texts.end()) {
            if (texts.size() >= TextsPerFont) texts.clear();
            found = texts.emplace(std::string(text), make()).first;
        }
        return found->second;
    }

private:
    static constexpr std::size_t Fonts = 8, TextsPerFont = 20000;
    struct FontTexts {
        QString font;
        std::unordered_map<std::string, Value> texts;
    };
    std::unordered_map<std::string, Value>& TextsOf(const QString& fontKey) {
        auto it = std::find_if(fonts_.begin(), fonts_.end(), [&](const FontTexts& t) { return t.font == fontKey; });
        if (it == fonts_.end()) {
            if (fonts_.size() == Fonts) fonts_.pop_back();
            fonts_.push_front(FontTexts{fontKey, {}});
            it = fonts_.begin();
        }
        return it->texts;
    }
    std::deque<FontTexts> fonts_;
};

double CachedWidth(const QString& fontKey, std::string_view text, const QFontMetricsF& metrics) {
    thread_local TextCache<double> cache;
    return cache.Get(fontKey, text, [&] { return metrics.horizontalAdvance(FromText(text)); });
}

}  // namespace

const QFontMetricsF* PainterCanvas::Metrics() const {
    const QFont& font = CurrentFont();
    QPaintDevice* d = painter_->device();
    if (!metrics_ || metricsDevice_ != d) {
        metrics_.emplace(d ? QFontMetricsF(font, d) : QFontMetricsF(font));
        metricsDevice_ = d;
        const QString dpi = d ? QString::number(d->logicalDpiX()) + "x" + QString::number(d->logicalDpiY()) : QString("none");
        metricsKey_ = font.key() + "@" + dpi + (ligatures_ ? "" : "/no-ligatures");
    }
    return &*metrics_;
}

namespace {

// The glyphs of a text in one font, as laid out once: glyph numbers and their positions from
// the start of the baseline. Plain numbers, so they outlive any font object.
struct LaidOutText {
    bool oneFont = false;  // every glyph is of the font itself (no fallback font)
    QList<quint32> indexes;
    QList<QPointF> positions;
};

}  // namespace

bool PainterCanvas::DrawLaidOut(std::string_view text, const QFont& font, QPointF baseline) {
    thread_local TextCache<LaidOutText> cache;
    if (!rawFont_ || rawFontKey_ != metricsKey_) {
        rawFont_ = QRawFont::fromFont(font);
        rawFontKey_ = metricsKey_;
    }
    const LaidOutText& laidOut = cache.Get(metricsKey_, text, [&] {
        QTextLayout layout(FromText(text), font, painter_->device());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        LaidOutText laid;
        const QList<QGlyphRun> runs = layout.glyphRuns();
        laid.oneFont = line.isValid() && runs.size() == 1 && runs[0].rawFont() == *rawFont_;
        if (laid.oneFont) {
            laid.indexes = runs[0].glyphIndexes();
            laid.positions = runs[0].positions();
            const double ascent = line.ascent();
            for (QPointF& p : laid.positions) p.ry() -= ascent;
        }
        return laid;
    });
    if (!laidOut.oneFont) return false;
    QGlyphRun run;
    run.setRawFont(*rawFont_);
    run.setGlyphIndexes(laidOut.indexes);
    run.setPositions(laidOut.positions);
    painter_->drawGlyphRun(baseline, run);
    return true;
}

double PainterCanvas::DeviceTextWidth(std::string_view text) const {
    const QFontMetricsF* metrics = Metrics();
    return CachedWidth(metricsKey_, text, *metrics);
}

double PainterCanvas::DeviceTextHeight() const { return Metrics()->height(); }

void PainterCanvas::SetPen(const Primitive& p) {
    const double width = DevicePenWidth(p.drawWidth);
    // The pens of a picture are few (two or three colours and widths), and a diagram goes
    // from one to the other line by line: they are made once and handed to the painter again.
    const QPen* pen = nullptr;
    for (std::size_t k = 0; k < pensUsed_ && pen == nullptr; ++k)
        if (pens_[k].color == p.color && pens_[k].width == width) pen = &pens_[k].pen;
    if (pen == nullptr) {
        QPen made(ToQColor(p.color));
        if (width <= 1.0) {
            // A one-pixel line (or a hairline) needs no stroking: a cosmetic pen is drawn
            // directly.
            made.setWidth(0);
        } else {
            made.setWidthF(width);
            made.setCapStyle(Qt::SquareCap);
            made.setJoinStyle(Qt::MiterJoin);
        }
        PenEntry& entry = pens_[nextPen_];
        entry = PenEntry{p.color, width, made};
        nextPen_ = (nextPen_ + 1) % pens_.size();
        pensUsed_ = std::min(pensUsed_ + 1, pens_.size());
        pen = &entry.pen;
    }
    painter_->setPen(*pen);
    if (!p.fill) {
        painter_->setBrush(noBrush_);
    } else {
        if (!fillBrush_ || fillColor_ != *p.fill) {
            fillBrush_ = QBrush(ToQColor(*p.fill));
            fillColor_ = *p.fill;
        }
        painter_->setBrush(*fillBrush_);
    }
}

void PainterCanvas::EndClip() {
    if (!clipSaved_) return;
    painter_->restore();
    clipSaved_ = false;
}

bool PainterCanvas::ApplyClip(const Primitive& p, const Mapping& map, DeviceRect& area) {
    if (!p.clip) {
        EndClip();
        return true;
    }
    const Point a = map.Map(p.clip->left, p.clip->top), b = map.Map(p.clip->right, p.clip->bottom);
    if (!Usable(a) || !Usable(b)) return false;
    const DeviceRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    area = DeviceRect{std::max(area.left, r.left), std::max(area.top, r.top), std::min(area.right, r.right),
                      std::min(area.bottom, r.bottom)};
    if (!(area.left < area.right) || !(area.top < area.bottom)) return false;
    if (!clipSaved_ || clipDevice_.left != r.left || clipDevice_.top != r.top || clipDevice_.right != r.right ||
        clipDevice_.bottom != r.bottom) {
        // The clip of the rectangle within whatever clip the painter came with.
        EndClip();
        painter_->save();
        painter_->setClipRect(QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)), Qt::IntersectClip);
        clipSaved_ = true;
        clipDevice_ = r;
    }
    return true;
}

void PainterCanvas::DrawLines(const Primitive& pen, std::span<const LineSegment> lines) {
    batchActive_ = IsActive();
    if (batchActive_) {
        // The numbers of ToDevice() and of the clipping area of Draw(), once for the batch.
        const DeviceInfo d = Device();
        const double margin = 16 + DevicePenWidth(pen.drawWidth, d);
        batchArea_ = DeviceRect{-margin, -margin, d.width + margin, d.height + margin};
        batchMap_ = DeviceMapping(d);
        batchActive_ = ApplyClip(pen, batchMap_, batchArea_);
    }
    batch_.clear();
    batching_ = true;
    Canvas::DrawLines(pen, lines);
    batching_ = false;
    if (!batchActive_ || batch_.empty()) return;
    if (painter_->testRenderHint(QPainter::Antialiasing) != smooth_) painter_->setRenderHint(QPainter::Antialiasing, smooth_);
    SetPen(pen);
    painter_->drawLines(batch_.data(), int(batch_.size()));
}

void PainterCanvas::Draw(const Primitive& p) {
    if (batching_ && p.kind == Primitive::Kind::Line) {
        if (!batchActive_) return;
        const auto seg = ClipSegment(batchMap_.Map(p.x1, p.y1), batchMap_.Map(p.x2, p.y2), batchArea_);
        if (seg) batch_.emplace_back(seg->first.x, seg->first.y, seg->second.x, seg->second.y);
        return;
    }
    if (!IsActive()) return;
    const DeviceInfo d = Device();
    const double pen = DevicePenWidth(p.drawWidth, d);
    const double margin = 16 + pen;
    // `area` is cut to the clip rectangle; `surface` is not, for a box or circle whose
    // outline is drawn where it stands and clipped by the painter.
    const DeviceRect surface{-margin, -margin, d.width + margin, d.height + margin};
    DeviceRect area = surface;
    if (p.kind != Primitive::Kind::Clear && !ApplyClip(p, DeviceMapping(d), area)) return;
    if (painter_->testRenderHint(QPainter::Antialiasing) != smooth_) painter_->setRenderHint(QPainter::Antialiasing, smooth_);

    switch (p.kind) {
    case Primitive::Kind::Clear:
        EndClip();
        painter_->save();
        painter_->setCompositionMode(QPainter::CompositionMode_Source);
        painter_->fillRect(QRectF(0, 0, d.width, d.height), ToQColor(p.color));
        painter_->restore();
        return;

    case Primitive::Kind::Line: {
        const Mapping map = DeviceMapping(d);
        const auto seg = ClipSegment(map.Map(p.x1, p.y1), map.Map(p.x2, p.y2), area);
        if (!seg) return;
        SetPen(p);
        painter_->drawLine(QLineF(seg->first.x, seg->first.y, seg->second.x, seg->second.y));
        return;
    }

    case Primitive::Kind::Box: {
        const Point a = ToDevice(p.x1, p.y1), b = ToDevice(p.x2, p.y2);
        if (!Usable(a) || !Usable(b)) return;
        if (std::max(a.x, b.x) < area.left - pen || std::min(a.x, b.x) > area.right + pen ||
            std::max(a.y, b.y) < area.top - pen || std::min(a.y, b.y) > area.bottom + pen)
            return;  // wholly outside the clip
        const double l = std::max(std::min(a.x, b.x), surface.left), r = std::min(std::max(a.x, b.x), surface.right);
        const double t = std::max(std::min(a.y, b.y), surface.top), bo = std::min(std::max(a.y, b.y), surface.bottom);
        if (l > r || t > bo) return;
        SetPen(p);
        painter_->drawRect(QRectF(QPointF(l, t), QPointF(r, bo)));
        return;
    }

    case Primitive::Kind::Circle:
    case Primitive::Kind::Arc: {
        const Point c = ToDevice(p.x1, p.y1);
        const double r = std::abs(p.radius * PixelsPerUnitX());
        if (!Usable(c) || !std::isfinite(r) || r > MaxDeviceRadius) return;
        // Dropped when the circle cannot reach the surface.
        const double nx = std::clamp(c.x, area.left, area.right), ny = std::clamp(c.y, area.top, area.bottom);
        if (std::hypot(c.x - nx, c.y - ny) > r + pen) return;
        SetPen(p);
        const QRectF box(c.x - r, c.y - r, 2 * r, 2 * r);
        if (p.kind == Primitive::Kind::Circle) {
            painter_->drawEllipse(box);
            return;
        }
        if (!std::isfinite(p.startAngle) || !std::isfinite(p.endAngle)) return;
        const double turn = 2 * std::numbers::pi;
        double span = std::fmod(p.endAngle - p.startAngle, turn);
        if (span < 0) span += turn;
        const double start = std::fmod(p.startAngle, turn);
        painter_->setBrush(Qt::NoBrush);
        // Qt counts sixteenths of a degree, counterclockwise on the surface.
        painter_->drawArc(box, int(std::lround(start * 180 / std::numbers::pi * 16)),
                          int(std::lround(span * 180 / std::numbers::pi * 16)));
        return;
    }

    case Primitive::Kind::Dot: {
        const Point c = ToDevice(p.x1, p.y1);
        if (!Usable(c) || c.x < area.left || c.x > area.right || c.y < area.top || c.y > area.bottom) return;
        SetPen(p);
        painter_->drawPoint(QPointF(c.x, c.y));
        return;
    }

    case Primitive::Kind::Text: {
        if (p.text.empty()) return;
        const Point c = ToDevice(p.x1, p.y1);
        if (!Usable(c)) return;
        const QFont& font = CurrentFont();
        const QFontMetricsF& metrics = *Metrics();
        const double w = CachedWidth(metricsKey_, p.text, metrics), h = metrics.height();
        if (c.x > area.right || c.x + w < area.left || c.y > area.bottom || c.y + h < area.top) return;
        painter_->setFont(font);
        if (!textPen_ || textColor_ != p.color) {
            textPen_ = QPen(ToQColor(p.color));
            textColor_ = p.color;
        }
        painter_->setPen(*textPen_);
        const QPointF baseline(c.x, c.y + metrics.ascent());
        // On an image (or a widget) a text that was written before is put down from its
        // glyphs as laid out then, which gives the pixels of writing it afresh; a printer
        // writes it as text.
        const bool raster = painter_->paintEngine() != nullptr && painter_->paintEngine()->type() == QPaintEngine::Raster;
        if (!raster || !DrawLaidOut(p.text, font, baseline)) painter_->drawText(baseline, FromText(p.text));
        return;
    }
    }
}

}  // namespace platform
