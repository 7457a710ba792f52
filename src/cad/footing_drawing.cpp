#include "cad/footing_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cad/drawing_pen.h"
#include "core/rounding.h"
#include "core/textfile.h"

namespace cad {

namespace {

std::string Whole(double v) { return core::GeneralForm(core::RoundHalfEven(v)); }

// The x extent in metres of a block `length` cm long about the column's centre xc: centred
// when the footing is concentric, else starting at `placeLength`/2 cm left of the centre
// (and 2·|e| further left for a negative eccentricity e), so it grows towards e's side.
std::pair<double, double> PlanExtent(double xc, double length, double placeLength, double e) {
    if (!(e < 0) && !(e > 0)) return {xc - length / 200, xc + length / 200};
    const double x1 = xc - placeLength / 200 - (e < 0 ? 2 * std::fabs(e) : 0);
    return {x1, x1 + length / 100};
}

// The RC footing's section about the column's centre xc (m): its ends x1, x2 and the
// column's faces xl, xr on its top. A fixed footing's section is placed as its plan, the
// faces taken from the section's own outline; the others stand centred on the column.
struct RcSection {
    double x1, x2, xl, xr;
};
RcSection SectionOf(const Footing& f, double code, double xc) {
    const double T = f.ColumnT, Lr = f.RcLength, e = f.Ecc;
    if (code == model::Restraint::Fixed) {
        const auto [x1, x2] = PlanExtent(xc, Lr, f.RcPlaceLength, e);
        return {x1, x2, x1 + (Lr - T) / 200 - e, x2 - (Lr - T) / 200 - e};
    }
    return {xc - Lr / 200, xc + Lr / 200, xc - T / 200, xc + T / 200};
}

// The sections that draw the column on the RC footing.
bool SectionShowsColumn(double code) {
    return code == model::Restraint::Fixed || code == model::Restraint::Hinged || code == model::Restraint::RollerY;
}

constexpr const char* TableTitle = "Foundations Table";
constexpr double TableTitleX = 1.5, TableTitleHeight = 0.2;
constexpr double LabelHeight = 0.15;
constexpr const char* OverhangMark = "*";

// The centre line of the m-th footing drawn (from 1), 10 m apart to the left of the table.
double FootingX(std::size_t m) { return -10.0 * static_cast<double>(m); }

// The insertion point of a footing's label, under the middle of its PC plan.
struct LabelPlace {
    double x, y;
};
LabelPlace LabelPlaceOf(const Footing& f, double xc, double yc) {
    const auto [x1, x2] = PlanExtent(xc, f.PcLength, f.BaseLength, f.Ecc);
    return {(x1 + x2) / 2 - 1, yc - f.PcWidth / 200 - 1.2};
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
        const LabelPlace at = LabelPlaceOf(f, xc, yc);
        pen.Text(FootingLabel(code, joint), at.x, at.y, LabelHeight);
        pen.Dimension({x1, y1 - 0.3, 0}, {x2, y1 - 0.3, 0}, {(x1 + x2) / 2, y1 - 0.7, 0}, 1.0);
        pen.Dimension({x2, y1, 0}, {x2, y2, 0}, {x2 + 0.7, (y1 + y2) / 2, 0}, 1.0);
        pen.Box(x1, yc + 5, x2, yc + 4.7);
    }

    // RC footing.
    pen.Layer("FoundationR");
    {
        const auto [x1, x2] = PlanExtent(xc, Lr, f.RcPlaceLength, e);
        pen.Box(x1, yc - Wr / 200, x2, yc + Wr / 200);
    }
    const RcSection sec = SectionOf(f, code, xc);
    const double x1 = sec.x1, x2 = sec.x2;

    const double y1 = yc + 5, y2 = yc + 5 + t / 100;
    // The elevation's bottom and sides from xl to xr.
    const auto bottomAndSides = [&](double xl, double xr) {
        pen.Line(xl, y1, xr, y1);
        pen.Line(xr, y1, xr, y2);
        pen.Line(xl, y2, xl, y1);
    };
    if (code == model::Restraint::Fixed) {
        const double xl = sec.xl, xr = sec.xr;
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
        bottomAndSides(x1, x2);
        if (code != model::Restraint::RollerX) {
            const double xl = sec.xl, xr = sec.xr;
            const double h = core::RoundHalfEven(T / 3);
            const double nl = xc - h / 200, nr = xc + h / 200;
            pen.Line(x2, y2, nr, y2);
            pen.Line(nl, y2, x1, y2);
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

// The headings of the table, each over its own column, and its title with the baseline
// `titleY`.
void DrawTableHeader(DrawingPen& pen, int nSupports, double titleY) {
    pen.Layer("FoundationT");
    const double x0 = TableX0, y0 = TableY0;
    pen.Text(TableTitle, x0 + TableTitleX, titleY, TableTitleHeight);
    pen.Line(x0 + 1.3, y0 - 4.6, x0 + 8, y0 - 4.6);
    pen.Line(x0 + 1.3, y0 - 4, x0 + 8, y0 - 4);
    for (double x : {1.3, 2.9, 4.9, 6.3, 8.0}) pen.Line(x0 + x, y0 - 4, x0 + x, y0 - 4.6 - 0.3 * nSupports);
    pen.Text("Foundation No.", x0 + 1.5, y0 - 4.4, 0.1);
    pen.Text("PC Dimensions", x0 + 3, y0 - 4.2, 0.1);
    pen.Text("RC Dimensions", x0 + 5, y0 - 4.2, 0.1);
    pen.Text("Reinforcement/m'", x0 + 6.4, y0 - 4.2, 0.1);
    pen.Text("cm x cm x cm", x0 + 3, y0 - 4.5, 0.09);
    pen.Text("cm x cm x cm", x0 + 5, y0 - 4.5, 0.09);
    // Over the long bars' count (x0 + 6.4) and the short bars' count (x0 + 7.4) of the rows.
    pen.Text("Long", x0 + 6.4, y0 - 4.5, 0.09);
    pen.Text("Short", x0 + 7.4, y0 - 4.5, 0.09);
}

// A level text's extent when placed: TextBoxWidth of its height a character, up by its height.
struct TextBox {
    double x1, y1, x2, y2;
    bool Overlaps(const TextBox& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};
TextBox BoxOfText(const std::string& s, double x, double y, double h) {
    return {x, y, x + TextBoxWidth * h * static_cast<double>(s.size()), y + h};
}

// The baseline of the table's title: its own place, or just above the footing labels it
// would overprint there (the label of a wide footing lies at the title's height).
double TableTitleY(const std::vector<TextBox>& labels) {
    const double x = TableX0 + TableTitleX;
    double y = TableY0 - 3.7;
    for (std::size_t pass = 0; pass <= labels.size(); ++pass) {
        const TextBox title = BoxOfText(TableTitle, x, y, TableTitleHeight);
        bool moved = false;
        for (const TextBox& l : labels)
            if (title.Overlaps(l)) {
                y = l.y2 + 0.1;
                moved = true;
            }
        if (!moved) break;
    }
    return y;
}

// The note under the table that explains the mark of a row whose column overhangs its
// footing.
void DrawOverhangNote(DrawingPen& pen, int nSupports) {
    pen.Layer("FoundationT");
    pen.Text(std::string(OverhangMark) + " The column overhangs its RC footing: this isolated footing cannot carry it.",
             TableX0 + 1.5, TableY0 - 4.6 - 0.3 * nSupports - 0.25, 0.09);
}

std::string OverhangWarning(const Footing& f, double joint, double overhang) {
    std::string text = "Warning: the column at joint " + Whole(joint) + " overhangs its RC footing by " +
                       core::GeneralForm(core::RoundDecimals(overhang, 1)) + " cm: ";
    if (f.Ecc != 0)
        text += "the eccentricity of its load, " + core::GeneralForm(core::RoundDecimals(std::fabs(f.Ecc), 2)) +
                " m, is beyond what an isolated footing takes, and a combined or strap footing is needed.";
    else
        text += "the column is larger than the RC footing its load needs.";
    return text + " The footing is drawn as designed.";
}

struct Designed {
    int support;
    Footing footing;
    bool overhangs;
};

}  // namespace

double ColumnOverhang(const Footing& f, double code) {
    const double T = f.ColumnT;
    const auto [x1, x2] = PlanExtent(0, f.RcLength, f.RcPlaceLength, f.Ecc);
    double most = std::max({0.0, x1 + T / 200, T / 200 - x2, (f.ColumnB - f.RcWidth) / 200});
    if (SectionShowsColumn(code)) {
        const RcSection s = SectionOf(f, code, 0);
        most = std::max({most, s.x1 - s.xl, s.xr - s.x2});
    }
    return 100 * most;
}

bool ColumnStandsOnFooting(const Footing& f, double code) { return !(ColumnOverhang(f, code) > OverhangTolerance); }

std::string DesignAndDrawFootings(CadDrawing& drawing, std::string& acadLayer, const model::FrameModel& m,
                                  const analysis::AnalysisResults& r, const FootingMaterials& materials,
                                  std::vector<std::string>& warnings) {
    if (std::string refusal = CheckFootingMaterials(materials); !refusal.empty()) return refusal;
    const int nSupports = std::clamp(m.NSupports, 0, core::MaxSupports);
    std::vector<Designed> footings;
    std::vector<TextBox> labels;
    for (int k = 1; k <= nSupports; ++k) {
        const FootingResult res = DesignFooting(SupportFootingLoads(m, r, k), materials, k);
        if (res.outcome != FootingOutcome::Designed) {
            warnings.push_back(res.warning);
            continue;
        }
        const double code = m.SupportRestraint[k], joint = m.SupportJoint[k];
        const bool overhangs = !ColumnStandsOnFooting(res.footing, code);
        if (overhangs) warnings.push_back(OverhangWarning(res.footing, joint, ColumnOverhang(res.footing, code)));
        footings.push_back({k, res.footing, overhangs});
        const LabelPlace at = LabelPlaceOf(res.footing, FootingX(footings.size()), 0);
        labels.push_back(BoxOfText(FootingLabel(code, joint), at.x, at.y, LabelHeight));
    }

    DrawingPen pen(drawing, acadLayer);
    DrawTableHeader(pen, nSupports, TableTitleY(labels));
    bool marked = false;
    for (std::size_t i = 0; i < footings.size(); ++i) {
        const Designed& d = footings[i];
        const int k = d.support;
        DrawFooting(pen, d.footing, m.SupportRestraint[k], m.SupportJoint[k], FootingX(i + 1), 0);
        DrawTableRow(pen, d.footing, m.SupportJoint[k], k);
        if (d.overhangs) {
            pen.Text(OverhangMark, TableX0 + 2.75, TableY0 - 4.5 - 0.3 * k, 0.1);
            marked = true;
        }
        // The row's bottom line.
        pen.Line(TableX0 + 1.3, TableY0 - 4.6 - 0.3 * k, TableX0 + 8, TableY0 - 4.6 - 0.3 * k);
    }
    if (marked) DrawOverhangNote(pen, nSupports);
    if (!pen.Ok()) {
        return "Some entities of the footings could not be drawn: their sizes are not numbers.";
    }
    return {};
}

std::string FootingLabel(double restraint, double joint) {
    std::string kind = "";
    if (restraint == model::Restraint::Fixed) kind = "Fixed ";
    else if (restraint == model::Restraint::Hinged) kind = "Hinged ";
    else if (restraint == model::Restraint::RollerX || restraint == model::Restraint::RollerY) kind = "Roller ";
    return kind + "Foundation at Joint No. " + Whole(joint);
}

}  // namespace cad
