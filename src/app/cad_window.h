// The drawing window: the program's own view of the CAD drawing it holds, standing in for
// the CAD application. It shows the lines, texts, circles, solids and dimensions in their
// layers' colours on a dark background, zooms to the whole drawing or to what a command has
// just drawn, zooms with the wheel and pans by dragging; its caption is the drawing's file
// name.
#pragma once

#include <QWidget>

#include <cstddef>

#include "cad/cad_drawing.h"

namespace app {

class CadWindow : public QWidget {
    Q_OBJECT
public:
    explicit CadWindow(QWidget* owner);

    // The drawing shown (not owned); the caption follows its file name.
    void SetDrawing(const cad::CadDrawing* drawing);
    const cad::CadDrawing* Drawing() const { return drawing_; }
    // Zooms to every entity of the drawing, or to its limits when it holds none.
    void ZoomAll();
    // Zooms to what a drawing command has just drawn, the entities from index `first` on,
    // together with the lines of the frame (the layer "Frame"); the whole drawing when there
    // are none of either.
    void ZoomToEntities(std::size_t first);
    // The visible rectangle in drawing units.
    double ViewLeft() const;
    double ViewRight() const;
    double ViewBottom() const;
    double ViewTop() const;
    double UnitsPerPixel() const { return unitsPerPixel_; }
    // The window grabbed as it is shown now.
    QImage Picture();

protected:
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void Paint(QPainter& painter);
    // Shows the rectangle `box` whole, centred, with a margin.
    void ZoomTo(const cad::Limits& box);

    const cad::CadDrawing* drawing_ = nullptr;
    double centreX_ = 15, centreY_ = 10;
    double unitsPerPixel_ = 0.05;
    bool dragging_ = false;
    QPointF dragFrom_;
};

}  // namespace app
