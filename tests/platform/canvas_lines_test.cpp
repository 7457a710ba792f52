// Many lines in one call: the same lines, the same pixels, as a Line() for each.
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/painter_canvas.h"
#include "platform/recording_canvas.h"

using platform::Canvas;
using platform::LineSegment;
using platform::Primitive;
using platform::QBColor;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// A white image of width x height pixels at `dpi`.
QImage Surface(int width, int height, double dpi) {
    QImage im(width, height, QImage::Format_RGB32);
    im.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    im.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    im.fill(Qt::white);
    return im;
}

// The pixels of an image that are not white.
int DrawnPixels(const QImage& im) {
    int drawn = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) drawn += im.pixel(x, y) != qRgb(255, 255, 255);
    return drawn;
}

// Lines across, along and off a 200 x 150 pixel surface (3000 x 2250 twips): short ones that
// share end points and cross, ones cut by the edges, one wholly outside, one through a point
// that is not a number and one of huge coordinates.
std::vector<LineSegment> Lines() {
    std::vector<LineSegment> lines;
    for (int k = 0; k < 21; ++k) {
        const double x = 300 + 37.5 * k;
        lines.push_back({x, 1500, x, 1500 - 40.0 * std::sin(k * 0.4) * 20});
        lines.push_back({x, 1500 - 40.0 * std::sin(k * 0.4) * 20, x + 37.5, 1500 - 40.0 * std::sin((k + 1) * 0.4) * 20});
    }
    lines.push_back({-500, 100, 3500, 2000});
    lines.push_back({2900, -300, 2900, 2600});
    lines.push_back({4000, 4000, 5000, 5000});
    lines.push_back({100, 100, NaN, 200});
    lines.push_back({100, 2000, 1e30, -1e30});
    lines.push_back({1200, 1200, 1200, 1200});
    return lines;
}

// What a canvas does with a batch: the lines one by one, or all at once.
void OneByOne(Canvas& c, const std::vector<LineSegment>& lines, std::optional<platform::Color> color) {
    for (const auto& l : lines) c.Line(l.x1, l.y1, l.x2, l.y2, color);
}
void AtOnce(Canvas& c, const std::vector<LineSegment>& lines, std::optional<platform::Color> color) {
    c.Lines(lines, color);
}

void Scene(Canvas& c, bool batched, int width, bool userScale) {
    if (userScale) c.SetScale(-100, 2400, 3100, -50);  // y grows upwards
    c.SetForeColor(QBColor(4));
    c.SetDrawWidth(width);
    const auto lines = Lines();
    // Two pens taking turns, as the hatch and the outline of a diagram do, then the
    // foreground colour.
    for (std::size_t k = 0; k + 1 < lines.size(); k += 2) {
        const std::vector<LineSegment> hatch{lines[k]}, outline{lines[k + 1]};
        batched ? AtOnce(c, hatch, QBColor(7)) : OneByOne(c, hatch, QBColor(7));
        batched ? AtOnce(c, outline, QBColor(0)) : OneByOne(c, outline, QBColor(0));
    }
    batched ? AtOnce(c, lines, std::nullopt) : OneByOne(c, lines, std::nullopt);
    c.SetDrawWidth(1);
    batched ? AtOnce(c, lines, QBColor(9)) : OneByOne(c, lines, QBColor(9));
}

// A recording surface keeps the lines of a batch as the primitives of single lines, with
// their colour and width, and the position ends at the last line's end.
TEST(CanvasLines, RecordedAsTheSameSingleLines) {
    for (bool userScale : {false, true}) {
        platform::RecordingCanvas single(200, 150), batch(200, 150);
        Scene(single, false, 2, userScale);
        Scene(batch, true, 2, userScale);
        ASSERT_EQ(single.primitives.size(), batch.primitives.size());
        for (std::size_t k = 0; k < single.primitives.size(); ++k) {
            const Primitive &a = single.primitives[k], &b = batch.primitives[k];
            EXPECT_EQ(a.kind, b.kind) << k;
            EXPECT_TRUE(a.color == b.color) << k;
            EXPECT_EQ(a.drawWidth, b.drawWidth) << k;
            for (auto [u, v] : {std::pair{a.x1, b.x1}, {a.y1, b.y1}, {a.x2, b.x2}, {a.y2, b.y2}})
                EXPECT_TRUE(u == v || (std::isnan(u) && std::isnan(v))) << k;
        }
        EXPECT_EQ(single.CurrentX(), batch.CurrentX());
        EXPECT_EQ(single.CurrentY(), batch.CurrentY());
    }
    platform::RecordingCanvas c;
    c.SetCurrentPosition(5, 6);
    c.Lines({});
    EXPECT_TRUE(c.primitives.empty());
    EXPECT_EQ(c.CurrentX(), 5);
    EXPECT_EQ(c.CurrentY(), 6);
}

// On an image a batch sets exactly the pixels of its lines drawn one by one, for thin and
// wide pens, in twips and in a user scale, with lines that need cutting or dropping.
TEST(CanvasLines, PaintsThePixelsOfTheSingleLines) {
    for (int width : {1, 2, 3})
        for (bool userScale : {false, true})
            for (double dpi : {96.0, 150.0}) {
                auto image = [&](bool batched) {
                    QImage im = Surface(int(200 * dpi / 96), int(150 * dpi / 96), dpi);
                    platform::PainterCanvas c(im);
                    Scene(c, batched, width, userScale);
                    return im;
                };
                const QImage single = image(false), batch = image(true);
                EXPECT_TRUE(single == batch) << "width " << width << " user scale " << userScale << " dpi " << dpi;
                EXPECT_GT(DrawnPixels(single), 500);
            }
}

// A surface on the painter that keeps what it draws (as the window's picture does) sees every
// line of a batch, and the batch still reaches the image.
class KeepingCanvas : public platform::PainterCanvas {
public:
    using platform::PainterCanvas::PainterCanvas;
    std::vector<Primitive> kept;

protected:
    void Draw(const Primitive& p) override {
        kept.push_back(p);
        platform::PainterCanvas::Draw(p);
    }
};

TEST(CanvasLines, ASurfaceDerivedFromThePainterCanvasSeesEachLine) {
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        KeepingCanvas c(image);
        c.Lines(std::vector<LineSegment>{{150, 150, 2850, 150}, {150, 300, 2850, 300}, {150, 450, 2850, 450}},
                QBColor(12));
        ASSERT_EQ(c.kept.size(), 3u);
        EXPECT_EQ(c.kept[1].kind, Primitive::Kind::Line);
        EXPECT_EQ(c.kept[1].y1, 300);
        EXPECT_TRUE(c.kept[2].color == QBColor(12));
    }
    for (int y : {10, 20, 30}) EXPECT_EQ(image.pixel(100, y), qRgb(255, 0, 0)) << y;
    EXPECT_EQ(image.pixel(100, 15), qRgb(255, 255, 255));
}

// Text widths are kept once measured, by font and resolution: a width is the one the font
// gives on that device, whatever was measured before on another device or in another font.
TEST(CanvasTextWidths, FollowTheFontAndTheResolution) {
    auto measure = [](double dpi, double size, bool bold, const std::string& text) {
        QImage im = Surface(50, 50, dpi);
        platform::PainterCanvas c(im);
        c.SetFontSize(size);
        c.SetFontBold(bold);
        return c.TextWidth(text) * dpi / platform::TwipsPerInch;  // pixels
    };
    const std::string text = " 123 ";
    const double normal = measure(96, 8.25, false, text);
    const double bold = measure(96, 8.25, true, text), large = measure(96, 16.5, false, text);
    const double fine = measure(192, 8.25, false, text);
    EXPECT_GT(normal, 0);
    EXPECT_GT(large, 1.5 * normal);
    EXPECT_GT(fine, 1.5 * normal);
    EXPECT_NE(bold, normal);
    EXPECT_EQ(measure(96, 8.25, false, text), normal);
    EXPECT_GT(measure(96, 8.25, false, text + "4567"), normal);
    // The first measurement of the bold text, on a fresh font and device, gives what the
    // font's metrics give.
    QImage im(50, 50, QImage::Format_RGB32);
    QFont font = QGuiApplication::font();
    font.setPointSizeF(8.25);
    font.setBold(true);
    EXPECT_DOUBLE_EQ(bold, QFontMetricsF(font, &im).horizontalAdvance(QString::fromLatin1(text.c_str())));
}

// A text written again is put down from the glyphs laid out the first time; it has the
// pixels of the painter writing it afresh, at any place (fractions of a pixel included), in
// any size and weight, on a screen's and a printer's resolution.
TEST(CanvasTexts, WrittenAgainGiveThePixelsOfWritingThemAfresh) {
    const std::vector<std::string> texts{" 1 ", " 483 ", "-12.75", "Mem. Moment at Ends, m.t", "... and 39 more members",
                                         " <----- Decrease     Deformation Shape      Increase -----> ", "0."};
    for (double dpi : {96.0, 200.0})
        for (double size : {8.25, 10.0, 13.5})
            for (bool bold : {false, true}) {
                auto image = [&](bool canvas) {
                    QImage im = Surface(int(900 * dpi / 96), int(300 * dpi / 96), dpi);
                    QFont font = QGuiApplication::font();
                    font.setPointSizeF(size);
                    font.setBold(bold);
                    QPainter painter(&im);
                    platform::PainterCanvas c(painter);
                    c.SetFontSize(size);
                    c.SetFontBold(bold);
                    c.SetForeColor(QBColor(1));
                    painter.setFont(font);
                    painter.setPen(QColor(0, 0, 128));
                    const QFontMetricsF metrics(QFont(font, &im), &im);
                    for (int round = 0; round < 3; ++round)
                        for (std::size_t k = 0; k < texts.size(); ++k) {
                            const double x = 37 + 1.7 * round + 11.3 * k, y = 150 + 523.4 * round + 200.1 * k;  // twips
                            if (canvas) {
                                c.SetCurrentPosition(x, y);
                                c.Print(texts[k]);
                            } else {
                                const platform::Point at = c.ToDevice(x, y);
                                painter.drawText(QPointF(at.x, at.y + metrics.ascent()), QString::fromLatin1(texts[k].c_str()));
                            }
                        }
                    return im;
                };
                const QImage afresh = image(false), canvas = image(true);
                EXPECT_TRUE(afresh == canvas) << "dpi " << dpi << " size " << size << " bold " << bold;
                EXPECT_GT(DrawnPixels(afresh), 1000);
            }
}

}  // namespace
