#include "cad/footing_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cad/drawing_pen.h"
#include "core/textfile.h"
#include "design/section.h"

namespace cad {

namespace {

std::string Whole(double v) { return core::GeneralForm(design::RoundEven(v)); }

// The x extent in metres of a block `length` cm long about the column's centre xc: centred
// when the footing is concentric, else starting at `placeLength`/2 cm left of the centre
// (and 2·|e| further left for a negative eccentricity e), so it grows towards e's side.
std::pair<double, double> PlanExtent(double xc, double length, double placeLength, double e) {
    if (!(e < 0) && !(e > 0)) return {xc - length / 200, xc + length / 200};
    const double x1 = xc - placeLength / 200 - (e < 0 ? 2 * std::fabs(e) : 0);
    return {x1, x1 + length / 100};
}

void DrawFooting(DrawingPen& pen, const Footing& f, double code, double joint, double xc, double yc) {
    const double B = f.ColumnB, T = f.ColumnT, W = f.PcWidth, L = f.PcLength, e = f.Ecc;
    const double Wr = f.RcWidth, Lr = f.RcLength, t = f.RcThickness;

    // Column.
    pen.Layer("Columns");
    {
        const double xl = xc - T / 200, xr = xc + T / 200, yl = yc - B / 200, yu = yc + B / 200;
        pen.Box(xl, yl, xr, yu);
        pen.Line(xc, yc - 3, xc, yc + 7);
        pen.Solid({xl, yl, 0}, {xr, yl, 0}, {xl, yu, 0}, {xr, yu, 0});
    }

    // PC block: the plan grows towards the side of the eccentricity.
    pen.Layer("FoundationP");
    {
        const auto [x1, x2] = PlanExtent(xc, L, f.BaseLength, e);
        const double y1 = yc - W / 200, y2 = yc + W / 200;
        pen.Box(x1, y1, x2, y2);
        pen.Text(FootingLabel(code, joint), (x1 + x2) / 2 - 1, y1 - 1.2, 0.15);
        pen.Dimension({x1, y1 - 0.3, 0}, {x2, y1 - 0.3, 0}, {(x1 + x2) / 2, y1 - 0.7, 0}, 1.0);
        pen.Dimension({x2, y1, 0}, {x2, y2, 0}, {x2 + 0.7, (y1 + y2) / 2, 0}, 1.0);
        pen.Box(x1, yc + 5, x2, yc + 4.7);
    }

    // RC footing.
    pen.Layer("FoundationR");
    const auto [x1, x2] = PlanExtent(xc, Lr, f.RcPlaceLength, e);
    pen.Box(x1, yc - Wr / 200, x2, yc + Wr / 200);

    const double y1 = yc + 5, y2 = yc + 5 + t / 100;
    // The elevation's bottom and sides from xl to xr.
    const auto bottomAndSides = [&](double xl, double xr) {
        pen.Line(xl, y1, xr, y1);
        pen.Line(xr, y1, xr, y2);
        pen.Line(xl, y2, xl, y1);
    };
    if (code == model::Restraint::Fixed) {
        const double xl = x1 + (Lr - T) / 200 - e, xr = x2 - (Lr - T) / 200 - e;
        bottomAndSides(x1, x2);
        pen.Line(x2, y2, xr, y2);
        pen.Line(xl, y2, x1, y2);
        pen.Line(xl, y2, xl, y2 + 0.5);
        pen.Line(xr, y2, xr, y2 + 0.5);
        // Reinforcement: starter bars with cranks, feet and hooks, the bottom bar with its legs.
        pen.Layer("FoundationRft");
        const double yb = y1, D = f.DiaLong;
        pen.Line(xr - 0.05, yb + 0.09, xr - 0.05, y2 + 0.065 * D);
        pen.Line(xl + 0.05, yb + 0.11, xl + 0.05, y2 + 0.065 * D);
        pen.Line(xr - 0.05, y2 + 0.065 * D, xr - 0.1, y2 + 0.07 * D);
        pen.Line(xl + 0.05, y2 + 0.065 * D, xl + 0.1, y2 + 0.07 * D);
        pen.Line(xr - 0.05 - T / 100, yb + 0.09, xr - 0.05, yb + 0.09);
        pen.Line(xl + 0.05 + T / 100, yb + 0.11, xl + 0.05, yb + 0.11);
        pen.Line(xr - 0.05 - T / 100, yb + 0.09, xr - 0.1 - T / 100, yb + 0.14);
        pen.Line(xl + 0.05 + T / 100, yb + 0.11, xl + 0.1 + T / 100, yb + 0.16);
        pen.Line(x1 + 0.07, y1 + 0.07, x2 - 0.07, y1 + 0.07);
        pen.Line(x1 + 0.07, y1 + 0.07, x1 + 0.07, y2 - 0.07);
        pen.Line(x2 - 0.07, y1 + 0.07, x2 - 0.07, y2 - 0.07);
        pen.Line(x1 + 0.07, y2 - 0.07, x1 + 0.1, y2 - 0.04);
        pen.Line(x2 - 0.07, y2 - 0.07, x2 - 0.1, y2 - 0.04);
        pen.Layer("FoundationR");
    } else if (code == model::Restraint::Hinged || code == model::Restraint::RollerY ||
               code == model::Restraint::RollerX) {
        const double sx1 = xc - Lr / 200, sx2 = xc + Lr / 200;
        bottomAndSides(sx1, sx2);
        if (code != model::Restraint::RollerX) {
            const double xl = xc - T / 200, xr = xc + T / 200;
            const double h = design::RoundEven(T / 3);
            const double nl = xc - h / 200, nr = xc + h / 200;
            pen.Line(sx2, y2, nr, y2);
            pen.Line(nl, y2, sx1, y2);
            pen.Line(nr, y2, nr, y2 + 0.05);
            pen.Line(nr, y2 + 0.05, xr, y2 + 0.05);
            pen.Line(nl, y2, nl, y2 + 0.05);
            pen.Line(nl, y2 + 0.05, xl, y2 + 0.05);
            pen.Line(xl, y2 + 0.05, xl, y2 + 0.5);
            pen.Line(xr, y2 + 0.05, xr, y2 + 0.5);
        }
    }
}

void DrawTableRow(DrawingPen& pen, const Footing& f, double joint, int k) {
    pen.Layer("FoundationT");
    const double x0 = TableX0, y = TableY0 - 4.5 - 0.3 * k;
    const double h = 0.1;
    pen.Text("At Joint " + Whole(joint), x0 + 1.5, y, h);
    pen.Text(Whole(f.PcWidth), x0 + 3, y, h);
    pen.Text("x", x0 + 3.3, y, h);
    pen.Text(Whole(f.PcLength), x0 + 3.4, y, h);
    pen.Text("x", x0 + 3.7, y, h);
    pen.Text("30", x0 + 3.8, y, h);
    pen.Text(Whole(f.RcWidth), x0 + 5, y, h);
    pen.Text("x", x0 + 5.3, y, h);
    pen.Text(Whole(f.RcLength), x0 + 5.4, y, h);
    pen.Text("x", x0 + 5.7, y, h);
    pen.Text(Whole(f.RcThickness), x0 + 5.8, y, h);
    pen.Text(Whole(f.BarsLong), x0 + 6.4, y, h);
    pen.DiameterSign(x0 + 6.6, y, h, 0.01, 0.11, 0.05);
    pen.Text(Whole(f.DiaLong), x0 + 6.8, y, h);
    pen.Text(Whole(f.BarsShort), x0 + 7.4, y, h);
    pen.DiameterSign(x0 + 7.6, y, h, 0.01, 0.11, 0.05);
    pen.Text(Whole(f.DiaShort), x0 + 7.8, y, h);
}

void DrawTableHeader(DrawingPen& pen, int nSupports) {
    pen.Layer("FoundationT");
    const double x0 = TableX0, y0 = TableY0;
    pen.Text("Foundations Table", x0 + 1.5, y0 - 3.7, 0.2);
    pen.Line(x0 + 1.3, y0 - 4.6, x0 + 8, y0 - 4.6);
    pen.Line(x0 + 1.3, y0 - 4, x0 + 8, y0 - 4);
    for (double x : {1.3, 2.9, 4.9, 6.3, 8.0}) pen.Line(x0 + x, y0 - 4, x0 + x, y0 - 4.6 - 0.3 * nSupports);
    pen.Text("Foundation No.", x0 + 1.5, y0 - 4.4, 0.1);
    pen.Text("PC Dimensions", x0 + 3, y0 - 4.2, 0.1);
    pen.Text("RC Dimensions   Reinforcement/m'", x0 + 5, y0 - 4.2, 0.1);
    pen.Text("cm x cm x cm", x0 + 3, y0 - 4.5, 0.09);
    pen.Text("cm x cm x cm    Long       Short", x0 + 5, y0 - 4.5, 0.09);
}

}  // namespace

bool DesignAndDrawFootings(CadDrawing& drawing, std::string& acadLayer, const model::FrameModel& m,
                           const analysis::AnalysisResults& r, const FootingMaterials& materials,
                           std::vector<std::string>& warnings, std::string& message) {
    message = CheckFootingMaterials(materials);
    if (!message.empty()) return false;
    DrawingPen pen(drawing, acadLayer);
    const int nSupports = std::clamp(m.NSupports, 0, core::MaxSupports);
    DrawTableHeader(pen, nSupports);
    int drawn = 0;
    for (int k = 1; k <= nSupports; ++k) {
        const FootingResult res = DesignFooting(SupportFootingLoads(m, r, k), materials, k);
        if (res.outcome != FootingOutcome::Designed) {
            warnings.push_back(res.warning);
            continue;
        }
        ++drawn;
        DrawFooting(pen, res.footing, m.SupportRestraint[k], m.SupportJoint[k], -10.0 * drawn, 0);
        DrawTableRow(pen, res.footing, m.SupportJoint[k], k);
        // The row's bottom line.
        pen.Line(TableX0 + 1.3, TableY0 - 4.6 - 0.3 * k, TableX0 + 8, TableY0 - 4.6 - 0.3 * k);
    }
    if (!pen.Ok()) {
        message = "Some entities of the footings could not be drawn: their sizes are not numbers.";
        return false;
    }
    return true;
}

std::string FootingLabel(double restraint, double joint) {
    std::string kind = "";
    if (restraint == model::Restraint::Fixed) kind = "Fixed ";
    else if (restraint == model::Restraint::Hinged) kind = "Hinged ";
    else if (restraint == model::Restraint::RollerX || restraint == model::Restraint::RollerY) kind = "Roller ";
    return kind + "Foundation at Joint No. " + Whole(joint);
}

}  // namespace cad
