#include "cad/detail_sheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "cad/drawing_pen.h"
#include "core/textfile.h"
#include "design/design_report.h"
#include "design/section.h"

namespace cad {

namespace {

constexpr double Pi = core::Pi;
constexpr int MaxNeighbours = 10;

std::string Num(double v) { return core::GeneralForm(v); }

CadPoint JointPoint(const model::FrameModel& m, double joint) {
    const int j = model::JointIndex(joint, m.NJoints);
    return {m.JointX[j], m.JointY[j], 0};
}

// --- Text boxes ---------------------------------------------------------------------------------

// Room kept between two texts.
constexpr double TextClearance = 0.01;

struct TextBox {
    CadPoint corner[4];
    double ux, uy;  // along the text
};

// The box a text takes: from its insertion point along its rotation for TextBoxWidth per
// character of its height, and up by its height.
TextBox BoxOf(const std::string& text, CadPoint at, double height, double angle) {
    const double w = TextBoxWidth * height * static_cast<double>(text.size());
    const double ux = std::cos(angle), uy = std::sin(angle), vx = -uy, vy = ux;
    const double c = TextClearance;
    // Grown by the clearance on every side.
    const double x = at.x - c * ux - c * vx, y = at.y - c * uy - c * vy;
    const double W = w + 2 * c, H = height + 2 * c;
    return {{{x, y, 0}, {x + W * ux, y + W * uy, 0}, {x + W * ux + H * vx, y + W * uy + H * vy, 0},
             {x + H * vx, y + H * vy, 0}},
            ux,
            uy};
}

// The least and the greatest of box b's corners taken along the axis `ax`.
std::pair<double, double> Projection(const TextBox& b, const double (&ax)[2]) {
    double lo = 1e300, hi = -1e300;
    for (const CadPoint& c : b.corner) {
        const double v = c.x * ax[0] + c.y * ax[1];
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    return {lo, hi};
}

bool Apart(const TextBox& p, const TextBox& q) {
    const double axes[4][2] = {{p.ux, p.uy}, {-p.uy, p.ux}, {q.ux, q.uy}, {-q.uy, q.ux}};
    for (const auto& ax : axes) {
        const auto [pmin, pmax] = Projection(p, ax);
        const auto [qmin, qmax] = Projection(q, ax);
        if (pmin >= qmax || qmin >= pmax) return true;
    }
    return false;
}

// The texts of the sheet by the cells of a grid of one drawing unit they reach, so that a new
// text is compared with its neighbours only.
class TextBoxes {
public:
    void Add(const TextBox& b) {
        boxes_.push_back(b);
        ForCells(b, [&](std::pair<long, long> cell) { grid_[cell].push_back(boxes_.size() - 1); });
    }
    bool Free(const TextBox& b) const {
        bool free = true;
        ForCells(b, [&](std::pair<long, long> cell) {
            if (!free) return;
            const auto it = grid_.find(cell);
            if (it == grid_.end()) return;
            for (std::size_t k : it->second)
                if (!Apart(b, boxes_[k])) {
                    free = false;
                    return;
                }
        });
        return free;
    }

private:
    template <class F>
    static void ForCells(const TextBox& b, F f) {
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const CadPoint& c : b.corner) {
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
        if (!(x1 - x0 < 1e4 && y1 - y0 < 1e4)) return;  // nothing sensible to compare
        for (long i = static_cast<long>(std::floor(x0)); i <= static_cast<long>(std::floor(x1)); ++i)
            for (long j = static_cast<long>(std::floor(y0)); j <= static_cast<long>(std::floor(y1)); ++j) f({i, j});
    }
    std::vector<TextBox> boxes_;
    std::map<std::pair<long, long>, std::vector<std::size_t>> grid_;
};

// --- Cross-sections ----------------------------------------------------------------------------

struct SectionKind {
    bool positive;
    const char* concrete;
    const char* stirrup;
    const char* rft;
    const char* side;
};
constexpr SectionKind Positive{true, "ConcreteP", "StirrupP", "RftP", "StirrupPsh"};
constexpr SectionKind Negative{false, "ConcreteN", "StirrupN", "RftN", "StirrupNsh"};

void DrawBarGroup(DrawingPen& pen, double N, double d, double b, double cs, double sx0, double sx1, double face,
                  double x1, bool bottom, double* extraRows) {
    const BarLayout lay = LayoutBarGroup(N, d, b, cs, sx0, face, bottom);
    if (lay.centres.empty()) return;
    const double r = 0.002 * d;
    for (const CadPoint& c : lay.centres) pen.Circle(c.x, c.y, r);
    for (double y : lay.bandY) pen.Line(sx0, y, sx1, y);
    if (extraRows) *extraRows = lay.extraRows;
    const double y = bottom ? face : face - 0.1;
    pen.Text(Num(N), x1 + 0.2, y, 0.15);
    pen.DiameterSign(x1 + 0.5, y, 0.15, 0.02, 0.17, 0.08);
    pen.Text(Num(d), x1 + 0.65, y, 0.15);
}

// Where a section of member i cuts it: `pos` m from J1, at the point (xs, ys).
struct SectionCut {
    int member = 0;
    bool positive = true;
    double pos = 0, xs = 0, ys = 0;
};

void DrawSection(DrawingPen& pen, const SectionKind& kind, const model::FrameModel& m,
                 const analysis::AnalysisResults& r, const design::DesignResults& d, const SheetParameters& p,
                 int i, const Cell& cell, std::array<double, model::MemberRows>& extraT,
                 std::array<double, model::MemberRows>& extraC, std::vector<SectionCut>& cuts) {
    const double b = m.MemberB[i], t = m.MemberT[i], L = m.MemberLength[i], a = m.MemberAngle[i];
    // The section and its texts are turned by the reading angle; a member pointing the other
    // way has its left face (the top steel) on the lower side of the drawn section.
    const double ra = ReadingAngle(a);
    const bool reversed = ReadsReversed(a);
    const CadPoint J1 = JointPoint(m, m.MemberJ1[i]), J2 = JointPoint(m, m.MemberJ2[i]);
    pen.Layer(kind.concrete);
    const double p0 = kind.positive ? r.CritMaxMoment(i, analysis::CritRow::Distance, 1)
                                    : r.CritMinMoment(i, analysis::CritRow::Distance, 1);
    const double pos = SectionPosition(p0, L);
    const double xs = J1.x + pos * std::cos(a), ys = J1.y + pos * std::sin(a);

    // The cut marks on the elevation are placed once every other text stands (PlaceCutMarks).
    cuts.push_back({i, kind.positive, pos, xs, ys});
    // The title stands level.
    pen.Level();
    pen.Text("Sec. " + Num(i) + "-" + Num(i), cell.x, cell.y - 2, 0.2);
    if (!kind.positive) pen.Layer(kind.concrete);

    const CadPoint o = SectionOrigin(cell, ra);
    const double x0 = o.x, y0 = o.y, x1 = x0 + b / 25, y1 = y0 + t / 25;
    const double sx0 = x0 + 0.04 * p.CoverSide, sx1 = x1 - 0.04 * p.CoverSide;
    // The stirrup's lines at the bottom steel's face (right of the member) and the top steel's.
    const double lowCover = reversed ? p.CoverTop : p.CoverBot, highCover = reversed ? p.CoverBot : p.CoverTop;
    const double sy0 = y0 + 0.04 * lowCover, sy1 = y1 - 0.04 * highCover;
    const double bottomFace = reversed ? sy1 : sy0, topFace = reversed ? sy0 : sy1;
    pen.Turn(o, ra);
    pen.Line(x0, y0, x0, y1);
    pen.Line(x0, y1, x1, y1);
    pen.Line(x1, y1, x1, y0);
    pen.Line(x1, y0, x0, y0);
    pen.Dimension({x0 - 0.2, y0, 0}, {x0 - 0.2, y1, 0}, {x0 - 0.7, (y0 + y1) / 2, 0}, 0.25);
    pen.Dimension({x0, y0 - 0.2, 0}, {x1, y0 - 0.2, 0}, {(x0 + x1) / 2, y0 - 0.7, 0}, 0.25);

    pen.Layer(kind.stirrup);
    pen.Line(sx0, sy0, sx0, sy1);
    pen.Line(sx0, sy1, sx1, sy1);
    pen.Line(sx1, sy1, sx1, sy0);
    pen.Line(sx1, sy0, sx0, sy0);

    pen.Layer(kind.rft);
    // A group laid out upwards from the lower stirrup line is a "bottom" group of the layout.
    const bool bottomUp = !reversed;
    if (kind.positive) {
        DrawBarGroup(pen, d.NBarMaxT[i], d.DiaMaxT[i], b, p.CoverSide, sx0, sx1, bottomFace, x1, bottomUp,
                     &extraT[i]);
        DrawBarGroup(pen, d.NBarMaxC[i], d.DiaMaxC[i], b, p.CoverSide, sx0, sx1, topFace, x1, !bottomUp,
                     &extraC[i]);
    } else {
        DrawBarGroup(pen, d.NBarMinT[i], d.DiaMinT[i], b, p.CoverSide, sx0, sx1, topFace, x1, !bottomUp, nullptr);
        DrawBarGroup(pen, d.NBarMinC[i], d.DiaMinC[i], b, p.CoverSide, sx0, sx1, bottomFace, x1, bottomUp, nullptr);
    }

    // Side bars of deep members, their levels measured from the bottom steel's stirrup line.
    pen.Layer(kind.positive ? "StirrupFsh" : kind.side);
    const SideBarLevels side = SideBars(t);
    for (std::size_t k = 0; k < side.offsets.size(); ++k) {
        const double y = reversed ? bottomFace - side.offsets[k] : bottomFace + side.offsets[k];
        if (kind.positive) {
            const double e = side.elevation[k];
            pen.Level();
            pen.Line(J1.x + e * std::sin(a), J1.y - e * std::cos(a), J2.x + e * std::sin(a), J2.y - e * std::cos(a));
            pen.Layer(kind.side);
        }
        pen.Turn(o, ra);
        pen.Circle(sx0 + 0.02, y, 0.02);
        pen.Circle(sx1 - 0.02, y, 0.02);
        pen.Line(sx0, y + 0.02, sx1, y + 0.02);
        pen.Line(sx0, y - 0.02, sx0 + 0.12, y - 0.02);
        pen.Line(sx1 - 0.12, y - 0.02, sx1, y - 0.02);
        pen.Text("2", x1 + 0.2, y, 0.15);
        pen.DiameterSign(x1 + 0.35, y, 0.15, 0.02, 0.17, 0.08);
        pen.Text("10", x1 + 0.5, y, 0.15);
        if (kind.positive) pen.Layer("StirrupFsh");
    }
    pen.Level();
}

// The two cut marks of a section, one on each side of the member at t/100 and t/100 + 0.3
// from its axis, turned by its reading angle: "|- i" from the section point onwards, or
// "i -|" ending at the section point where "|- i" would pass the member's end. A mark that
// would overprint a text moves out from the member a quarter metre at a time, and turns to
// the other way only when it finds no room that way.
void PlaceCutMarks(DrawingPen& pen, const model::FrameModel& m, const std::vector<SectionCut>& cuts,
                   TextBoxes& boxes) {
    constexpr double Height = 0.2, Step = 0.25;
    constexpr int Steps = 12;
    for (const SectionCut& c : cuts) {
        pen.Layer(c.positive ? "ConcreteP" : "ConcreteN");
        const int i = c.member;
        const double t = m.MemberT[i], L = m.MemberLength[i], ra = ReadingAngle(m.MemberAngle[i]);
        const double ux = std::cos(ra), uy = std::sin(ra), vx = -uy, vy = ux;
        // Distance from the end the text reads from.
        const double s = ReadsReversed(m.MemberAngle[i]) ? L - c.pos : c.pos;
        const std::string onwards = "|- " + Num(i), back = Num(i) + " -|";
        const double w = TextBoxWidth * Height * static_cast<double>(onwards.size());
        const bool backFirst = s + w > L && s - w >= 0;
        for (const double across : {t / 100, -t / 100 - 0.3}) {
            const double out = across > 0 ? 1 : -1;
            struct Place {
                std::string text;
                CadPoint at;
            };
            const auto place = [&](bool backwards, int step) {
                const double along = backwards ? -w : 0, off = across + out * step * Step;
                return Place{backwards ? back : onwards,
                             {c.xs + along * ux + off * vx, c.ys + along * uy + off * vy, 0}};
            };
            // Out from the member in its own direction first; the other way only when that
            // finds no room.
            Place chosen = place(backFirst, 0);
            bool found = false;
            for (const bool backwards : {backFirst, !backFirst})
                for (int step = 0; step <= Steps && !found; ++step) {
                    const Place q = place(backwards, step);
                    if (boxes.Free(BoxOf(q.text, q.at, Height, ra))) {
                        chosen = q;
                        found = true;
                    }
                }
            boxes.Add(BoxOf(chosen.text, chosen.at, Height, ra));
            pen.Turn(chosen.at, ra);
            pen.Text(chosen.text, chosen.at.x, chosen.at.y, Height);
            pen.Level();
        }
    }
}

// --- Elevations ------------------------------------------------------------------------------

// The stations 2 to 20 of member i whose shear the concrete does not carry (1) and those
// that take the minimum stirrups (0).
std::array<int, 22> DesignedStirrupStations(const model::FrameModel& m, const analysis::AnalysisResults& r,
                                            const SheetParameters& p, int i) {
    std::array<int, 22> flags{};
    const double vc = design::ConcreteShearStrength(p.Fc, m.MemberB[i], m.MemberT[i] - p.CoverBot);
    for (int k = 2; k <= 20; ++k) flags[k] = 1000 * std::fabs(r.SecShear(i, k, 1)) > vc ? 1 : 0;
    return flags;
}

// The full-circle direction of a member leaving a joint by dx, dy; `self` for the member
// being drawn (a direction along +x is 2 pi for it, 0 for a neighbour).
double DirAngle(double dx, double dy, bool self) {
    if (dx == 0) return dy > 0 ? Pi / 2 : dy < 0 ? 3 * Pi / 2 : 0;
    double th = std::atan(dy / dx);
    if (dx < 0 && dy > 0) th += Pi;
    else if (dx < 0 && dy < 0) th += Pi;
    else if (dx > 0 && dy < 0) th += 2 * Pi;
    else if (dx < 0 && dy == 0) th = Pi;
    else if (dx > 0 && dy == 0) th = self ? 2 * Pi : 0;
    return th;
}

// The crossing of the line p1-p2 (p1 at the joint) with p3-p4; p1 for parallel lines.
CadPoint Crossing(CadPoint p1, CadPoint p2, CadPoint p3, CadPoint p4) {
    const double D = (p1.x - p2.x) * (p3.y - p4.y) - (p1.y - p2.y) * (p3.x - p4.x);
    if (!(std::fabs(D) > 0.001)) return p1;
    const double a = p1.x * p2.y - p1.y * p2.x, b = p3.x * p4.y - p3.y * p4.x;
    return {(a * (p3.x - p4.x) - (p1.x - p2.x) * b) / D, (a * (p3.y - p4.y) - (p1.y - p2.y) * b) / D, 0};
}

CadPoint Offset(CadPoint p, double h, double nx, double ny) { return {p.x + h * nx, p.y + h * ny, 0}; }

// The corners of member i at its end `end` (1 or 2), shared with `neighbours`: the corner of
// the face on the left of the direction leaving the joint and that on its right.
std::pair<CadPoint, CadPoint> SharedCorners(const model::FrameModel& m, int i, int end,
                                            const std::vector<int>& neighbours) {
    const int S = static_cast<int>(end == 1 ? m.MemberJ1[i] : m.MemberJ2[i]);
    const int O = static_cast<int>(end == 1 ? m.MemberJ2[i] : m.MemberJ1[i]);
    const CadPoint PS = JointPoint(m, S), PO = JointPoint(m, O);
    const double d = DirAngle(PO.x - PS.x, PO.y - PS.y, true);
    const double h = m.MemberT[i] / 200;
    struct Nb {
        int m;
        double dir;
        CadPoint far;
    };
    std::vector<Nb> nbs;
    for (int k : neighbours) {
        const int F = static_cast<int>(m.MemberJ1[k] == S ? m.MemberJ2[k] : m.MemberJ1[k]);
        const CadPoint PF = JointPoint(m, F);
        nbs.push_back({k, DirAngle(PF.x - PS.x, PF.y - PS.y, false), PF});
    }
    const Nb* ccw = nullptr;
    double best = 10;
    for (const Nb& n : nbs)
        if (const double delta = n.dir - d; delta > 0 && delta < best) best = delta, ccw = &n;
    if (!ccw) {
        best = 10;
        for (const Nb& n : nbs)
            if (n.dir < best) best = n.dir, ccw = &n;
    }
    const Nb* cw = nullptr;
    best = -10;
    for (const Nb& n : nbs)
        if (const double delta = n.dir - d; delta < 0 && delta > best) best = delta, cw = &n;
    if (!cw) {
        best = 0;
        for (const Nb& n : nbs)
            if (n.dir > best) best = n.dir, cw = &n;
    }
    const double lx = -std::sin(d), ly = std::cos(d);  // left of d
    const CadPoint leftS = Offset(PS, h, lx, ly), leftO = Offset(PO, h, lx, ly);
    const CadPoint rightS = Offset(PS, h, -lx, -ly), rightO = Offset(PO, h, -lx, -ly);
    CadPoint left = leftS, right = rightS;
    if (ccw) {
        const double hm = m.MemberT[ccw->m] / 200, sx = std::sin(ccw->dir), cx = std::cos(ccw->dir);
        left = Crossing(leftS, leftO, Offset(PS, hm, sx, -cx), Offset(ccw->far, hm, sx, -cx));
    }
    if (cw) {
        const double hm = m.MemberT[cw->m] / 200, sx = std::sin(cw->dir), cx = std::cos(cw->dir);
        right = Crossing(rightS, rightO, Offset(PS, hm, -sx, cx), Offset(cw->far, hm, -sx, cx));
    }
    return {left, right};
}

void DrawElevation(DrawingPen& pen, const model::FrameModel& m, const analysis::AnalysisResults& r,
                   const design::DesignResults& d, const SheetParameters& p, int i, double spacingMax,
                   const std::array<double, model::MemberRows>& extraT,
                   const std::array<double, model::MemberRows>& extraC) {
    const double t = m.MemberT[i], L = m.MemberLength[i], a = m.MemberAngle[i];
    const double h = t / 200;
    const double ex = std::cos(a), ey = std::sin(a);
    const double lx = -ey, ly = ex;  // nL; nR is its opposite
    const CadPoint P1 = JointPoint(m, m.MemberJ1[i]), P2 = JointPoint(m, m.MemberJ2[i]);
    pen.Level();

    pen.Layer("ConcFrame");
    const ElevationCorners c = MemberElevationCorners(m, i);
    pen.Line(c.L1.x, c.L1.y, c.L2.x, c.L2.y);
    pen.Line(c.R1.x, c.R1.y, c.R2.x, c.R2.y);

    pen.Layer("RftF");
    // The bar rows of a face, one a cover apart from the face inwards; `side` -1 for the
    // bottom face (right of the member), 1 for the top face.
    const auto barRows = [&](double extraRows, double cover, double side) {
        for (int row = 1; row <= 1 + static_cast<int>(extraRows); ++row) {
            const double off = side * (h - row * cover / 100);
            pen.Line(P1.x + off * lx, P1.y + off * ly, P2.x + off * lx, P2.y + off * ly);
        }
    };
    barRows(extraT[i], p.CoverBot, -1);
    barRows(extraC[i], p.CoverTop, 1);

    pen.Layer("StirrupF");
    const std::array<int, 22> flags = DesignedStirrupStations(m, r, p, i);
    auto A = [&](double x) { return CadPoint{P1.x + x * ex, P1.y + x * ey, 0}; };
    const double bot = h - p.CoverBot / 100, top = h - p.CoverTop / 100;
    for (const StirrupZone& z : StirrupZones(flags, L)) {
        const double s = z.designed ? d.StirSpacing[i] : spacingMax;
        for (double x : StirrupPositions(z, s)) {
            const CadPoint q = A(x);
            pen.Line(q.x - bot * lx, q.y - bot * ly, q.x + top * lx, q.y + top * ly);
        }
        if (!z.designed) continue;
        // The mark and the note stand on the upper side of the member, read the same way up.
        const double ux = ReadsReversed(a) ? -lx : lx, uy = ReadsReversed(a) ? -ly : ly;
        const CadPoint M0 = Offset(A(z.x0), h + 2 * p.CoverBot / 100, ux, uy);
        const CadPoint M1 = Offset(A(z.x1), h + 2 * p.CoverTop / 100, ux, uy);
        pen.Line(M0.x, M0.y, M1.x, M1.y);
        pen.Line(M0.x + 0.04 * ux, M0.y + 0.04 * uy, M0.x - 0.04 * ux, M0.y - 0.04 * uy);
        pen.Line(M1.x + 0.04 * ux, M1.y + 0.04 * uy, M1.x - 0.04 * ux, M1.y - 0.04 * uy);
        const CadPoint at{(M0.x + M1.x) / 2 - 0.3, (M0.y + M1.y) / 2, 0};
        pen.Turn(at, ReadingAngle(a));
        pen.Text("Fai " + Num(d.StirDia[i]) + " mm @ " + Num(s) + " cm.", at.x, at.y, 0.05);
        pen.Level();
    }
}

// The spacing of the minimum zones of member i: the number of the box, at most (t - cover)/2.
double MinimumSpacing(const model::FrameModel& m, const SheetParameters& p, int i) {
    return std::min(*p.MaxStirrupSpacing, (m.MemberT[i] - p.CoverBot) / 2);
}

}  // namespace

Cell SectionCell(int member, double firstRowY) {
    double x = -6, y = firstRowY;
    for (int i = 1; i <= member; ++i) {
        x += 7;
        if (x > 70) {
            x = 7;
            y -= 7;
        }
    }
    return {x, y};
}

double NegativeFirstRowY(int nMembers) { return SectionCell(std::max(nMembers, 1), -7).y - 14; }

double ReadingAngle(double a) {
    // Within a micro-radian of upright a member counts as pointing up, so both directions of
    // a vertical member read alike.
    constexpr double Tolerance = 1e-6;
    double ra = std::remainder(a, Pi);  // in [-pi/2, pi/2]; NaN stays NaN
    if (ra <= -Pi / 2 + Tolerance) ra += Pi;
    return ra;
}

bool ReadsReversed(double a) { return std::fabs(ReadingAngle(a) - a) > 1; }

double SectionPosition(double p0, double length) {
    double pos = p0;
    if (p0 < 0.05) pos = p0 + length / 20;
    if (p0 > length - 0.05) pos = p0 - length / 20;
    return pos;
}

CadPoint SectionOrigin(const Cell& cell, double angle) {
    CadPoint o{cell.x, cell.y, 0};
    if (angle < -1.2) o.y = cell.y + 3;
    if (angle > 1.2) o.x = cell.x + 3;
    return o;
}

BarLayout LayoutBarGroup(double N, double d, double b, double cs, double sx0, double face, bool bottom) {
    BarLayout lay;
    if (!(N >= 1) || !(d > 0) || !std::isfinite(N) || N > 1000) return lay;
    const int total = static_cast<int>(N);
    const double r = 0.002 * d, D = 0.004 * d;
    int n = total;
    double s = 0;
    if (n >= 2) {
        // The clear gap of n bars in a row; rows of fewer than two bars are not tried.
        for (;; --n) {
            s = (b / 100 - n * d / 1000 - 0.02 * cs) / (n - 1);
            if ((s > 0.02 && s > d / 1000) || n == 2) break;
        }
    }
    lay.perRow = n;
    lay.gap = s;
    const double pitch = d / 1000 + s;
    const int m = n;
    int row = 0, placed = 0;
    for (;;) {
        for (int j = 1; j <= n; ++j) {
            const int q = (n > 1 && n < m && j == n) ? m : j;
            const double x = sx0 + r + 4 * pitch * (q - 1);
            const double y = bottom ? face + r + 2 * D * row : face - r - 2 * D * row;
            lay.centres.push_back({x, y, 0});
        }
        placed += n;
        const int remaining = total - placed;
        if (remaining <= 0) break;
        if (remaining < n) n = remaining;
        ++row;
        lay.extraRows = row;
        if (bottom) {
            lay.bandY.push_back(face + r + 2 * D * row - 1.5 * D);
            lay.bandY.push_back(face + 2 * D * row);
        } else {
            lay.bandY.push_back(face - r - 2 * D * row + 1.5 * D);
            lay.bandY.push_back(face - 2 * D * row);
        }
    }
    return lay;
}

SideBarLevels SideBars(double t) {
    SideBarLevels out;
    if (!(t >= 70)) return out;
    const int k = static_cast<int>(std::floor(t / 30));
    double off = 0;
    for (int j = 1; j <= k - 1; ++j) {
        off += 4 * (t / 100 - 0.05) / k;
        out.offsets.push_back(off);
        out.elevation.push_back(t / 200 - 0.05 - off / 4);
    }
    return out;
}

ElevationCorners MemberElevationCorners(const model::FrameModel& m, int i) {
    std::vector<int> at1, at2;
    for (int k = 1; k <= m.NMembers; ++k) {
        if (k == i) continue;
        if ((m.MemberJ1[k] == m.MemberJ1[i] || m.MemberJ2[k] == m.MemberJ1[i]) && at1.size() < MaxNeighbours)
            at1.push_back(k);
        if ((m.MemberJ1[k] == m.MemberJ2[i] || m.MemberJ2[k] == m.MemberJ2[i]) && at2.size() < MaxNeighbours)
            at2.push_back(k);
    }
    const double a = m.MemberAngle[i], h = m.MemberT[i] / 200;
    const double lx = -std::sin(a), ly = std::cos(a);
    const CadPoint P1 = JointPoint(m, m.MemberJ1[i]), P2 = JointPoint(m, m.MemberJ2[i]);
    ElevationCorners c;
    if (at1.empty()) {
        c.L1 = Offset(P1, h, lx, ly);
        c.R1 = Offset(P1, -h, lx, ly);
    } else {
        std::tie(c.L1, c.R1) = SharedCorners(m, i, 1, at1);
    }
    if (at2.empty()) {
        c.L2 = Offset(P2, h, lx, ly);
        c.R2 = Offset(P2, -h, lx, ly);
    } else {
        // Leaving J2 towards J1, left and right change places.
        std::tie(c.R2, c.L2) = SharedCorners(m, i, 2, at2);
    }
    return c;
}

std::vector<StirrupZone> StirrupZones(const std::array<int, 22>& flags, double length) {
    std::vector<StirrupZone> zones;
    int a = 2;
    while (a <= 20) {
        int b = a;
        while (b + 1 <= 20 && flags[b + 1] == flags[a]) ++b;
        StirrupZone z;
        z.x0 = a == 2 ? 0 : (a - 1) * length / 20;
        z.x1 = b == 20 ? length : b * length / 20;
        z.designed = flags[a] == 1;
        zones.push_back(z);
        a = b + 1;
    }
    return zones;
}

std::vector<double> StirrupPositions(const StirrupZone& z, double spacing) {
    std::vector<double> xs;
    if (!(spacing > 0)) return xs;
    const double step = spacing / 100;
    const double limit = z.designed ? z.x1 + 0.0001 - step : z.x1 - step;
    for (int j = 1; z.x0 + (j - 1) * step <= limit && j < 100000; ++j) xs.push_back(z.x0 + j * step);
    return xs;
}

std::vector<std::string> RefuseBadBarCells(design::DesignTableState& table, const model::FrameModel& m,
                                           const design::DesignResults& d) {
    struct Column {
        int col;
        const char* name;
        const model::MemberTable* stored;
        bool count;
    };
    const Column columns[] = {
        {design::ColNBarMaxT, "NBarMaxT", &d.NBarMaxT, true}, {design::ColDiaMaxT, "DiaMaxT", &d.DiaMaxT, false},
        {design::ColNBarMaxC, "NBarMaxC", &d.NBarMaxC, true}, {design::ColDiaMaxC, "DiaMaxC", &d.DiaMaxC, false},
        {design::ColNBarMinT, "NBarMinT", &d.NBarMinT, true}, {design::ColDiaMinT, "DiaMinT", &d.DiaMinT, false},
        {design::ColNBarMinC, "NBarMinC", &d.NBarMinC, true}, {design::ColDiaMinC, "DiaMinC", &d.DiaMinC, false},
    };
    std::vector<std::string> messages;
    for (int k = 1; k <= design::DesignRowsPerPage; ++k) {
        const int i = table.DesignPageFirst + k - 1;
        if (i < 1 || i > m.NMembers || i > core::MaxMembers) break;
        for (const Column& c : columns) {
            std::string& cell = table.Rows[k].Cells[c.col];
            const auto v = core::ToNumber(cell);
            if (!v) continue;
            const bool bad = c.count ? !(*v >= 1) : !(*v > 0);
            if (!bad) continue;
            // A member the design could not size holds no bars; the cells that still show that
            // are left out of the sheet with the member, not refused.
            if (d.NotDesigned[i] != 0 && *v == (*c.stored)[i]) continue;
            messages.push_back("Member " + Num(i) + ": the cell " + c.name + " holds " + cell + "; " +
                               (c.count ? "a bar count must be 1 or more" : "a bar diameter must be above 0") +
                               ". The stored value " + Num((*c.stored)[i]) + " is kept.");
            cell = Num((*c.stored)[i]);
        }
    }
    return messages;
}

std::string LeftOutOfSheetMessage(const std::vector<int>& members) {
    if (members.empty()) return "";
    const bool one = members.size() == 1;
    const std::string head = one ? "Member " + std::to_string(members[0]) + " is not designed, so it is"
                                 : std::to_string(members.size()) + " members are not designed, so they are";
    return head + " left out of the detail sheet" + (one ? "" : ": " + design::MemberNumberList(members)) +
           ". Designing the frame again cannot size " + (one ? "it" : "them") +
           "; a larger section or a smaller load can.";
}

std::string DrawDetailSheet(CadDrawing& drawing, std::string& acadLayer, const model::FrameModel& m,
                            const analysis::AnalysisResults& r, const design::DesignResults& d,
                            const SheetParameters& p, std::vector<std::string>& notices) {
    const int n = std::clamp(m.NMembers, 0, core::MaxMembers);
    // The members the design could not size are left out; the others are drawn.
    std::vector<int> leftOut;
    for (int i = 1; i <= n; ++i)
        if (d.NotDesigned[i] != 0) leftOut.push_back(i);
    const auto drawn = [&](int i) { return d.NotDesigned[i] == 0; };
    // What cannot be drawn is refused before anything is drawn.
    if (!p.MaxStirrupSpacing) {
        return "The stirrups cannot be drawn: \"Max. Space of Stirrup (cm)\" holds no number.";
    }
    for (int i = 1; i <= n; ++i) {
        if (!drawn(i)) continue;
        if (!(m.MemberLength[i] > 0)) {
            return "Member " + Num(i) + " has no length: the detail sheet cannot be drawn.";
        }
        if (!(MinimumSpacing(m, p, i) > 0)) {
            return "Member " + Num(i) + ": the stirrup spacing is 0 or less, so its stirrups cannot be drawn.";
        }
        const std::array<int, 22> flags = DesignedStirrupStations(m, r, p, i);
        const bool needs = std::find(flags.begin() + 2, flags.begin() + 21, 1) != flags.begin() + 21;
        if (needs && !(d.StirSpacing[i] > 0)) {
            return "Member " + Num(i) + " needs designed stirrups, but its designed spacing is " +
                   Num(d.StirSpacing[i]) + " cm: design the frame again before drawing the details.";
        }
    }

    DrawingPen pen(drawing, acadLayer);
    const std::size_t first = drawing.EntityCount();
    std::array<double, model::MemberRows> extraT{}, extraC{};
    std::vector<SectionCut> cuts;
    pen.Layer("ConcreteP");
    for (int i = 1; i <= n; ++i)
        if (drawn(i)) DrawSection(pen, Positive, m, r, d, p, i, SectionCell(i, -7), extraT, extraC, cuts);
    for (int i = 1; i <= n; ++i)
        if (drawn(i)) DrawElevation(pen, m, r, d, p, i, MinimumSpacing(m, p, i), extraT, extraC);
    pen.Layer("ConcreteN");
    const double negY = NegativeFirstRowY(n);
    for (int i = 1; i <= n; ++i)
        if (drawn(i)) DrawSection(pen, Negative, m, r, d, p, i, SectionCell(i, negY), extraT, extraC, cuts);

    // The texts that stand where they are, then those that move out of their way.
    TextBoxes boxes;
    for (std::size_t k = first; k < drawing.EntityCount(); ++k) {
        const Entity& e = drawing.EntityAt(k);
        if (e.kind == EntityKind::Text) boxes.Add(BoxOf(e.text, e.p[0], e.height, e.rotation));
    }
    PlaceCutMarks(pen, m, cuts, boxes);
    // The scale note and the title below the last row of positive sections; below the lowest
    // row of sections when they would overprint a text there.
    const double lastRow = SectionCell(std::max(n, 1), -7).y;
    const auto sheetTextsFree = [&](double row) {
        return boxes.Free(BoxOf(ScaleNote, {1, row - 3, 0}, 0.5, 0)) &&
               boxes.Free(BoxOf(SheetTitle, {1, row - 5, 0}, 1.0, 0));
    };
    double row = lastRow;
    if (!sheetTextsFree(row)) {
        row = SectionCell(std::max(n, 1), negY).y;
        for (int k = 0; k < 20 && !sheetTextsFree(row); ++k) row -= 1;
    }
    pen.Layer("StirrupF");
    pen.Text(ScaleNote, 1, row - 3, 0.5);
    pen.Text(SheetTitle, 1, row - 5, 1.0);
    if (!pen.Ok()) {
        return "Some entities of the detail sheet could not be drawn: their sizes are not numbers.";
    }
    if (!leftOut.empty()) notices.push_back(LeftOutOfSheetMessage(leftOut));
    return {};
}

}  // namespace cad
