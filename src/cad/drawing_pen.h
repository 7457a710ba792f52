// The drawing routines' way of adding entities: the layer step, lines, texts, circles,
// solids and dimensions on the active layer, each turned about a base point as soon as it
// is added when a turn is set. Every failing operation is remembered, so a routine can
// report at its end that something could not be drawn.
#pragma once

#include <string>
#include <string_view>

#include "cad/cad_drawing.h"
#include "cad/cad_session.h"

namespace cad {

// The width a character of a text takes, per unit of the text's height, when the drawings
// keep their texts apart: more than the Standard font of CAD programs takes, so that a wider
// font still stays inside it.
inline constexpr double TextBoxWidth = 0.9;

class DrawingPen {
public:
    DrawingPen(CadDrawing& d, std::string& acadLayer) : d_(d), layer_(acadLayer) {}

    void Layer(std::string_view name) { Check(LayerStep(d_, layer_, name)); }
    // The turn that follows every entity from now on; angle 0 turns nothing.
    void Turn(CadPoint base, double angle) {
        base_ = base;
        angle_ = angle;
    }
    void Level() { Turn({}, 0); }

    void Line(double x1, double y1, double x2, double y2) {
        Check(d_.AddLine({x1, y1, 0}, {x2, y2, 0}));
        Rotate();
    }
    void Box(double x1, double y1, double x2, double y2) {
        Line(x1, y1, x2, y1);
        Line(x2, y1, x2, y2);
        Line(x2, y2, x1, y2);
        Line(x1, y2, x1, y1);
    }
    void Text(const std::string& s, double x, double y, double h) {
        Check(d_.AddText(s, {x, y, 0}, h));
        Rotate();
    }
    void Circle(double x, double y, double r) {
        Check(d_.AddCircle({x, y, 0}, r));
        Rotate();
    }
    void Solid(CadPoint a, CadPoint b, CadPoint c, CadPoint d) {
        Check(d_.AddSolid(a, b, c, d));
        Rotate();
    }
    // An aligned dimension with text height 0.1 and the measurement scale factor given.
    void Dimension(CadPoint a, CadPoint b, CadPoint text, double factor) {
        Check(d_.AddAlignedDimension(a, b, text) && d_.SetDimensionTextHeight(0.1) && d_.SetDimensionScaleFactor(factor));
        Rotate();
    }
    // The diameter sign: the text "0" at (x, y) crossed by two strokes that start `down`
    // below the baseline and run `run` to the right while rising to `up` above it.
    void DiameterSign(double x, double y, double h, double down, double up, double run) {
        Text("0", x, y, h);
        Line(x - 0.01, y - down, x - 0.01 + run, y + up);
        Line(x + 0.01, y - down, x + 0.01 + run, y + up);
    }

    bool Ok() const { return ok_; }

private:
    void Rotate() {
        if (angle_ != 0) Check(d_.RotateLast(base_, angle_));
    }
    void Check(bool v) { ok_ = ok_ && v; }

    CadDrawing& d_;
    std::string& layer_;
    CadPoint base_;
    double angle_ = 0;
    bool ok_ = true;
};

}  // namespace cad
