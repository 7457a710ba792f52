/*
 * Turns the end forces and station moments of an analysed frame into lines of the drawing. After
 * the checks, the layer step and the title, each member is handled by itself: its joints and angle
 * give an axis and a normal, and moments become offsets along that normal. The loads on the member
 * then decide how the outline between the two end ordinates is drawn. Every drawing call reports
 * success, and the first failure ends the work with a message; what was drawn before it is not
 * taken back.
 */
#include "cad/moment_diagram.h"

#include <algorithm>
#include <cmath>

#include "analysis/stations.h"
#include "cad/cad_session.h"

namespace cad {

double PlottedMoment(const model::FrameModel& m, const analysis::AnalysisResults& r, int member, int station) {
    return -analysis::MemberStation(m, r, member, station, 1).Moment;
}

std::string DrawMomentDiagram(CadDrawing& drawing, std::string& acadLayer, const model::FrameModel& m,
                              const analysis::AnalysisResults& r, double maxMemberLength) {
    const int c = model::FrameModel::LoadCase;
    // Checked before the layer step, so a refusal leaves the drawing untouched; the title below
    // also needs joint 1 for its place.
    if (m.NMembers < 1 || m.NJoints < 1) {
        return "There is no frame to draw the moment diagram of.";
    }
    double longest = maxMemberLength;
    for (int i = 1; i <= m.NMembers; ++i) longest = std::max(longest, m.MemberLength[i]);
    if (!LayerStep(drawing, acadLayer, "Moment")) {
        return "The layer \"Moment\" cannot be made in the drawing.";
    }
    if (!drawing.AddText(MomentTitle, CadPoint{m.JointX[1], m.JointY[1] - 5, 0}, longest / 15)) {
        return "The title of the moment diagram cannot be drawn.";
    }
    for (int i = 1; i <= m.NMembers; ++i) {
        const double L = m.MemberLength[i];
        // Written as a negated test so that a length that is not a number is passed over too.
        if (!(L > 0)) continue;
        const int j1 = model::JointIndex(m.MemberJ1[i], m.NJoints);
        const int j2 = model::JointIndex(m.MemberJ2[i], m.NJoints);
        if (j1 == 0 || j2 == 0) continue;
        const double a = m.MemberAngle[i];
        const double ux = std::cos(a), uy = std::sin(a);
        // The member's direction turned a quarter counterclockwise: at angle 0 it is (0, 1), so M1
        // = 5 puts A 0.5 above S.
        const double nx = -uy, ny = ux;
        const CadPoint S{m.JointX[j1], m.JointY[j1], 0}, E{m.JointX[j2], m.JointY[j2], 0};
        const double M1 = r.MemberEndForce(i, 3, c), M2 = r.MemberEndForce(i, 6, c);
        auto along = [&](double x) { return CadPoint{S.x + ux * x, S.y + uy * x, 0}; };
        auto ordinateEnd = [&](int s) {
            const CadPoint p = along(analysis::StationDistance(L, s));
            const double v = PlottedMoment(m, r, i, s);
            return CadPoint{p.x + nx * v / 10, p.y + ny * v / 10, 0};
        };
        auto line = [&](CadPoint p, CadPoint q) { return drawing.AddLine(p, q); };
        auto hatch = [&](int s) { return line(along(analysis::StationDistance(L, s)), ordinateEnd(s)); };

        const CadPoint A{S.x + nx * M1 / 10, S.y + ny * M1 / 10, 0};
        // M2 is subtracted because the plotted value at J2 is -M2; with M1 = 4 and M2 = -4 both
        // ends lie on the same side.
        const CadPoint B{E.x - nx * M2 / 10, E.y - ny * M2 / 10, 0};
        bool ok = line(S, A) && line(E, B);
        const bool distributed = std::fabs(m.Wx[i][c]) > 0 || std::fabs(m.WyTotal[i][c]) > 0;
        const bool midLoad = std::fabs(m.Py[i][c]) > 0;
        const double shape = m.UorT[i][c];
        if (!distributed && !midLoad) {
            // Station 1 is left out, as the line from S to A already stands there. With no load
            // along the member the moment varies linearly, so one straight line closes the
            // outline.
            for (int s = 2; s <= core::Stations && ok; ++s) ok = hatch(s);
            ok = ok && line(A, B);
        } else if (!distributed) {
            // A mid-span load alone: the outline breaks at the mid-span ordinate, which is
            // hatched in both halves.
            const CadPoint C = ordinateEnd(11);
            ok = ok && line(A, C) && line(C, B);
            for (int s = 2; s <= 11 && ok; ++s) ok = hatch(s);
            for (int s = 11; s <= core::Stations && ok; ++s) ok = hatch(s);
        } else if (shape == model::Shape::Uniform || shape == model::Shape::FullAtJ1 ||
                   shape == model::Shape::FullAtJ2) {
            // The curve of the station values takes the distributed and the mid-span load.
            CadPoint previous = A;
            // Starting from A, 20 chords join neighbouring ordinates; `previous` carries each
            // chord's end to the next.
            for (int s = 2; s <= core::Stations && ok; ++s) {
                const CadPoint q = ordinateEnd(s);
                ok = hatch(s) && line(previous, q);
                previous = q;
            }
        }
        // A distributed load of another shape code has no moment function: its end
        // ordinates stand alone.
        if (!ok) {
            return "The moment diagram of member " + std::to_string(i) + " cannot be drawn: its values are not numbers.";
        }
    }
    return {};
}

}  // namespace cad
