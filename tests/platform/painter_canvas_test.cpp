#include "platform/painter_canvas.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::BoxStyle;
using platform::ClipSegment;
using platform::DeviceRect;
using platform::PainterCanvas;
using platform::Point;
using platform::QBColor;

namespace {

// A white image of w x h pixels at `dpi` dots per inch.
QImage Image(int w, int h, double dpi = 96) {
    QImage image(w, h, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    return image;
}

const QRgb Red = qRgb(255, 0, 0);
const QRgb White = qRgb(255, 255, 255);

int CountNot(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour) ++n;
    return n;
}

// Rows of column x that hold `colour`.
std::vector<int> RowsOf(const QImage& image, int x, QRgb colour) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) == colour) rows.push_back(y);
    return rows;
}

// A device that keeps the largest coordinate its painter was handed, so a test sees what
// reaches the painter, whatever the painter would make of it.
class ProbeEngine : public QPaintEngine {
public:
    ProbeEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { See(r); }
    void drawLines(const QLineF* lines, int n) override {
        for (int i = 0; i < n; ++i) See(lines[i].p1()), See(lines[i].p2()), ++calls;
    }
    void drawRects(const QRectF* rects, int n) override {
        for (int i = 0; i < n; ++i) See(rects[i]), ++calls;
    }
    void drawEllipse(const QRectF& r) override { See(r), ++calls; }
    void drawPath(const QPainterPath& path) override { See(path.boundingRect()), ++calls; }
    void drawPoints(const QPointF* points, int n) override {
        for (int i = 0; i < n; ++i) See(points[i]), ++calls;
    }
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode) override {
        for (int i = 0; i < n; ++i) See(points[i]);
        ++calls;
    }
    void drawTextItem(const QPointF& p, const QTextItem&) override { See(p), ++calls; }

    double largest = 0;
    int calls = 0;

private:
    void See(QPointF p) {
        largest = std::max({largest, std::isnan(p.x()) ? HUGE_VAL : std::abs(p.x()),
                            std::isnan(p.y()) ? HUGE_VAL : std::abs(p.y())});
    }
    void See(const QRectF& r) { See(r.topLeft()), See(r.bottomRight()); }
};

class ProbeDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable ProbeEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return 200;
        case PdmHeight: return 100;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 1;
        }
    }
};

}  // namespace

TEST(ClipSegmentTest, CutsToTheRectangleOrDrops) {
    const DeviceRect r{0, 0, 100, 50};
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        Point a, b;
        bool kept;
        Point ca, cb;
    } cases[] = {
        {"inside", {10, 10}, {90, 40}, true, {10, 10}, {90, 40}},
        {"crosses the right edge", {50, 25}, {150, 25}, true, {50, 25}, {100, 25}},
        {"crosses both sides", {-50, 0}, {150, 50}, true, {0, 12.5}, {100, 37.5}},
        {"huge ends", {-1e12, 20}, {1e12, 20}, true, {0, 20}, {100, 20}},
        {"huge slanted ends", {-1e12, -1e12}, {1e12, 1e12}, true, {0, 0}, {50, 50}},
        {"outside", {200, 10}, {300, 40}, false, {}, {}},
        {"outside, along an edge", {-10, -1}, {200, -1}, false, {}, {}},
        {"passes by a corner", {90, -20}, {130, 20}, false, {}, {}},
        {"NaN", {nan, 10}, {50, 10}, false, {}, {}},
        {"infinite", {-inf, 10}, {50, 10}, false, {}, {}},
        {"beyond the largest coordinate", {-1e16, 10}, {50, 10}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = ClipSegment(c.a, c.b, r);
        ASSERT_EQ(s.has_value(), c.kept);
        if (!s) continue;
        EXPECT_NEAR(s->first.x, c.ca.x, 1e-3);
        EXPECT_NEAR(s->first.y, c.ca.y, 1e-3);
        EXPECT_NEAR(s->second.x, c.cb.x, 1e-3);
        EXPECT_NEAR(s->second.y, c.cb.y, 1e-3);
    }
}

// One inch below the top is 96 pixels at 96 dpi and 192 at 192 dpi; a line of twips
// lands on the same place of the paper at both resolutions.
TEST(PainterCanvasTest, LineInTwipsLandsOnTheExpectedPixels) {
    for (double dpi : {96.0, 192.0}) {
        SCOPED_TRACE(dpi);
        const double k = dpi / 96;
        QImage image = Image(int(300 * k), int(200 * k), dpi);
        {
            PainterCanvas c(image);
            ASSERT_TRUE(c.IsActive());
            c.Line(720, 1440, 2880, 1440, QBColor(12));  // 0.5 in .. 2 in, 1 in down
            EXPECT_DOUBLE_EQ(c.CurrentX(), 2880);
        }
        const int y = int(96 * k), x0 = int(48 * k), x1 = int(192 * k);
        const int width = int(k);  // one line-width unit is 1/96 inch
        for (int x : {x0 + 2, (x0 + x1) / 2, x1 - 2}) {
            const auto rows = RowsOf(image, x, Red);
            ASSERT_FALSE(rows.empty()) << x;
            EXPECT_LE(std::abs(rows.front() - y), 1) << x;
            EXPECT_LE(int(rows.size()), width + 1) << x;
        }
        EXPECT_TRUE(RowsOf(image, x0 - 3, Red).empty());
        EXPECT_TRUE(RowsOf(image, x1 + 3, Red).empty());
    }
}

TEST(PainterCanvasTest, UserScaleWithYUpAndLineWidth) {
    QImage image = Image(100, 100);
    {
        PainterCanvas c(image);
        c.SetScale(0, 10, 10, 0);  // metres, y up: 10 pixels per metre
        c.SetDrawWidth(3);
        c.Line(1, 2, 9, 2, QBColor(12));  // y = 2 m is 80 pixels down
    }
    const auto rows = RowsOf(image, 50, Red);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], 80);
    EXPECT_TRUE(RowsOf(image, 5, Red).empty());
}

TEST(PainterCanvasTest, ArcRunsCounterclockwiseOverTheTop) {
    QImage image = Image(200, 200);
    {
        PainterCanvas c(image);
        c.Arc(1500, 1500, 900, 0, 3.14, QBColor(12));  // centre (100, 100), radius 60 px
        EXPECT_DOUBLE_EQ(c.CurrentX(), 1500);
    }
    int above = 0, below = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (image.pixel(x, y) == Red) (y <= 101 ? above : below) += 1;  // the ends lie on row 100
    EXPECT_GT(above, 100);
    EXPECT_EQ(below, 0);
    EXPECT_FALSE(RowsOf(image, 100, Red).empty());
    EXPECT_LE(std::abs(RowsOf(image, 100, Red).front() - 40), 1);
}

TEST(PainterCanvasTest, ClearFillsWithTheBackgroundAndBoxesFill) {
    QImage image = Image(50, 40);
    {
        PainterCanvas c(image);
        c.SetBackColor(platform::Rgb(224, 224, 224));
        c.Clear();
        c.Box(150, 150, 450, 300, QBColor(2), BoxStyle::Filled);  // pixels 10..30, 10..20
    }
    EXPECT_EQ(image.pixel(0, 0), qRgb(224, 224, 224));
    EXPECT_EQ(image.pixel(49, 39), qRgb(224, 224, 224));
    EXPECT_EQ(image.pixel(20, 15), qRgb(0, 128, 0));
    EXPECT_EQ(image.pixel(35, 15), qRgb(224, 224, 224));
}

TEST(PainterCanvasTest, TextHasItsTopLeftAtTheCurrentPosition) {
    QImage image = Image(300, 100);
    double width = 0, height = 0;
    {
        PainterCanvas c(image);
        c.SetFontSize(12);
        c.SetCurrentPosition(300, 300);  // pixel (20, 20)
        width = c.TextWidth("Frame");
        height = c.TextHeight();
        c.Print("Frame", false);
        EXPECT_NEAR(c.CurrentX(), 300 + width, 1e-9);
        c.Print("");
        EXPECT_DOUBLE_EQ(c.CurrentX(), 0);
        EXPECT_NEAR(c.CurrentY(), 300 + height, 1e-9);
    }
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 12 * 20 * 0.9);  // a text line of 12 points is about 240 twips or more
    int inside = 0, outside = 0;
    const double right = 20 + width / 15, bottom = 20 + height / 15;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x)
            if (image.pixel(x, y) != White) (x >= 19 && x <= right + 1 && y >= 19 && y <= bottom + 1 ? inside : outside)++;
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

TEST(PainterCanvasTest, HugeAndInvalidCoordinatesDrawNothingAbsurd) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QImage image = Image(120, 80);
    {
        PainterCanvas c(image);
        // Nothing of these reaches the image.
        c.Line(nan, 0, 100, 100, QBColor(12));
        c.Line(1e12, 1e12, 2e12, 3e12, QBColor(12));
        c.Circle(600, 600, 1e12, QBColor(12));
        c.Circle(1e13, 600, 100, QBColor(12));
        c.Arc(600, 600, nan, 0, 3.14, QBColor(12));
        c.Arc(600, 600, 100, nan, 3.14, QBColor(12));
        c.Dot(-1e12, 5);
        c.SetCurrentPosition(1e12, -1e12);
        c.Print("far away");
        c.SetCurrentPosition(nan, 10);
        c.Print("nowhere");
        c.Box(1e12, 1e12, 1e13, 1e13, QBColor(12), BoxStyle::Filled);
    }
    EXPECT_EQ(CountNot(image, White), 0);

    {
        // A line across the whole image from far away is cut, not lost.
        PainterCanvas c(image);
        c.Line(-1e12, 600, 1e12, 600, QBColor(12));
    }
    EXPECT_EQ(RowsOf(image, 0, Red), std::vector<int>{40});
    EXPECT_EQ(RowsOf(image, 119, Red), std::vector<int>{40});
    EXPECT_EQ(CountNot(image, White), 120);

    {
        PainterCanvas c(image);
        c.Box(-1e12, -1e12, 1e12, 1e12, QBColor(2), BoxStyle::Filled);
    }
    EXPECT_EQ(CountNot(image, qRgb(0, 128, 0)), 0);

    {
        // A scale of no extent maps everything to infinity or NaN.
        QImage clean = Image(40, 40);
        PainterCanvas c(clean);
        c.SetScale(0, 0, 0, 0);
        c.Line(1, 1, 2, 2, QBColor(12));
        c.Circle(1, 1, 1, QBColor(12));
        c.Print("x");
        EXPECT_EQ(CountNot(clean, White), 0);
    }
}

TEST(PainterCanvasTest, ThePainterNeverSeesHugeCoordinates) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ProbeDevice device;
    {
        PainterCanvas c(device);
        ASSERT_TRUE(c.IsActive());
        c.SetDrawWidth(3);
        c.Line(-1e12, 600, 1e12, 700, QBColor(12));     // crosses the surface: drawn, cut
        c.Line(-1e12, -1e12, 1e12, 1e12, QBColor(12));  // crosses it slanted
        c.Line(nan, 0, 100, 100);
        c.Box(-1e12, -1e12, 1e12, 1e12);                // around the surface: drawn, cut
        c.Box(-1e12, -1e12, 1e12, 1e12, QBColor(2), BoxStyle::Filled);
        c.Circle(600, 600, 1e12);
        c.Circle(600, 1e12, 1e12 - 600);                // its rim passes the surface
        c.Arc(1e12, 600, 100, 0, 3.14);
        c.Dot(1e12, 1e12);
        c.SetCurrentPosition(-1e12, 300);
        c.Print("far to the left");
        c.SetScale(0, 0, 1e-300, 1e-300);               // a scale that blows everything up
        c.Line(1, 1, 2, 2);
        c.Circle(1, 1, 1);
        c.Print("x");
    }
    EXPECT_EQ(device.engine.calls, 4);  // the two lines and the two boxes
    EXPECT_LT(device.engine.largest, 1000.0);
}

TEST(PainterCanvasTest, AnInactiveSurfaceDrawsNothingButKeepsTheRules) {
    QImage null;
    PainterCanvas c(null);
    EXPECT_FALSE(c.IsActive());
    c.Line(1, 2, 3, 4);
    c.Circle(5, 6, 7);
    EXPECT_DOUBLE_EQ(c.CurrentX(), 5);
    EXPECT_DOUBLE_EQ(c.CurrentY(), 6);
}

TEST(PainterCanvasTest, LeavesABorrowedPainterAsItWas) {
    QImage image = Image(40, 40);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::blue, 7));
    {
        PainterCanvas c(painter);
        c.SetDrawWidth(2);
        c.Line(0, 0, 300, 300, QBColor(12));
    }
    EXPECT_EQ(painter.pen().color(), QColor(Qt::blue));
    EXPECT_EQ(painter.pen().widthF(), 7.0);
    painter.end();
    EXPECT_EQ(image.pixel(10, 10), Red);
}

// Lines and circles are drawn with hard edges, in the colour alone; after SetSmoothLines they
// are antialiased, with the pixels of a painter that draws them so with a pen of the same
// width.
TEST(PainterCanvasTest, SmoothLinesAreAntialiasedLikeThePainters) {
    auto draw = [](QImage& image, bool smooth) {
        PainterCanvas c(image);
        if (smooth) c.SetSmoothLines();
        c.SetScale(0, 0, 40, 40);
        c.SetDrawWidth(2);
        c.Line(2, 3, 37, 30, QBColor(12));
        c.SetDrawWidth(1);
        c.Line(3, 36, 36, 20, QBColor(12));
        c.SetDrawWidth(2);
        c.Circle(20.5, 12.25, 6, QBColor(12));
    };
    QImage hard = Image(40, 40), smooth = Image(40, 40), painted = Image(40, 40);
    draw(hard, false);
    draw(smooth, true);
    {
        QPainter p(&painted);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(Red), 2));
        p.drawLine(QPointF(2, 3), QPointF(37, 30));
        p.setPen(QPen(QColor(Red), 1));
        p.drawLine(QPointF(3, 36), QPointF(36, 20));
        p.setPen(QPen(QColor(Red), 2));
        p.drawEllipse(QPointF(20.5, 12.25), 6, 6);
    }
    // Pixels neither white nor red: the blends at the edges.
    auto blends = [](const QImage& image) { return CountNot(image, White) - (40 * 40 - CountNot(image, Red)); };
    EXPECT_GT(40 * 40 - CountNot(hard, Red), 60);
    EXPECT_EQ(blends(hard), 0);
    EXPECT_GT(blends(smooth), 20);
    EXPECT_TRUE(smooth == painted);
}

namespace {

// The pixels of `image` that are not white lie inside the rectangle [l, r) x [t, b).
bool InkOnlyInside(const QImage& image, int l, int t, int r, int b) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != White && (x < l || x >= r || y < t || y >= b)) return false;
    return true;
}

}  // namespace

// Whatever is drawn under a clip rectangle leaves no pixel outside it: thick lines (also in a
// batch), a box, a circle, a dot and a text that cross it; after NoClip a line reaches past
// it again, and Clear takes the clip away and whitens the whole surface. At 96 dpi the clip
// (1500, 1500)-(4500, 3000) twips is the pixels 100..299 x 100..199.
TEST(PainterCanvasTest, ClipRectangleKeepsEveryPrimitiveInside) {
    QImage image = Image(400, 300);
    {
        PainterCanvas c(image);
        c.SetClip(1500, 1500, 4500, 3000);
        c.SetDrawWidth(5);
        c.Line(0, 0, 6000, 4500, QBColor(12));
        const platform::LineSegment batch[] = {{0, 2250, 6000, 2250}, {3000, 0, 3000, 4500}};
        c.Lines(batch, QBColor(9));
        c.Box(1000, 1000, 2000, 2000, QBColor(0));
        c.Circle(4500, 3000, 600, QBColor(2));
        c.Dot(4400, 2900, QBColor(0));
        c.Dot(5000, 2250, QBColor(0));  // outside: not drawn
        c.SetCurrentPosition(4200, 1600);
        c.Print("a text that runs far past the clip");
    }
    EXPECT_TRUE(InkOnlyInside(image, 100, 100, 300, 200));
    EXPECT_NE(image.pixel(200, 150), White);  // the batch's lines cross there
    EXPECT_NE(image.pixel(140, 105), White);  // the diagonal y = 0.75 x inside the clip
    {
        PainterCanvas c(image);
        c.SetClip(1500, 1500, 4500, 3000);
        c.NoClip();
        c.Line(0, 4000, 6000, 4000, QBColor(12));
    }
    EXPECT_EQ(image.pixel(10, 266), Red);
    {
        PainterCanvas c(image);
        c.SetClip(1500, 1500, 4500, 3000);
        c.Clear();
        EXPECT_FALSE(c.Clip().has_value());
        c.Line(0, 4000, 6000, 4000, QBColor(12));
    }
    EXPECT_EQ(image.pixel(10, 266), Red);
    EXPECT_EQ(image.pixel(200, 150), White);
}
