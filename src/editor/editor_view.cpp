#include "editor/editor_view.h"

#include <algorithm>
#include <cmath>

#include "core/textfile.h"

namespace editor {

void DrawEditorGrid(platform::Canvas& c, EditorState& ed, model::EditorGrid& g, bool fromBoxes) {
    if (fromBoxes) {
        auto take = [](const std::string& text, double& value) {
            const auto v = core::ToNumber(text);
            if (v && *v > 0) value = *v;
        };
        take(ed.Xspas, g.GridSpacingX);
        take(ed.Yspas, g.GridSpacingY);
        take(ed.XGmax, g.GridMaxX);
        take(ed.YGmax, g.GridMaxY);
        g.GridExtent = std::max(g.GridMaxX, g.GridMaxY);
    }
    const double e = g.GridExtent > 0 ? g.GridExtent : 1;
    c.SetScale(-0.1 * e, e, 1.1 * e, -0.2 * e);
    c.Clear();
    c.SetDrawWidth(1);
    c.SetForeColor(platform::QBColor(9));
    if (g.GridSpacingX > 0 && g.GridSpacingY > 0) {
        const double x0 = -0.2 * g.GridMaxX, x1 = 1.9 * g.GridMaxX;
        const double y0 = -0.2 * g.GridMaxY, y1 = 1.9 * g.GridMaxY;
        const double nx = std::floor((x1 - x0) / g.GridSpacingX + 1e-9) + 1;
        const double ny = std::floor((y1 - y0) / g.GridSpacingY + 1e-9) + 1;
        if (nx <= MaxGridPointsPerAxis && ny <= MaxGridPointsPerAxis) {
            for (int i = 0; i < static_cast<int>(nx); ++i)
                for (int k = 0; k < static_cast<int>(ny); ++k)
                    c.Dot(x0 + i * g.GridSpacingX + ed.EdPanX, y0 + k * g.GridSpacingY + ed.EdPanY);
        }
    }
    c.SetForeColor(platform::QBColor(0));
    c.Line(ed.EdPanX, -0.2 * e + ed.EdPanY, ed.EdPanX, e + ed.EdPanY);
    c.Print(" Y");
    c.Line(-0.1 * e + ed.EdPanX, ed.EdPanY, 1.1 * e + ed.EdPanX, ed.EdPanY);
    c.Print(" X");
    c.SetDrawWidth(1);
    c.SetForeColor(platform::QBColor(12));
}

void DrawEditorMember(platform::Canvas& c, const EditorState& ed, int m) {
    if (m < 1 || m > core::MaxMembers) return;
    const double x1 = ed.EdX1[m] + ed.EdPanX, y1 = ed.EdY1[m] + ed.EdPanY;
    const double x2 = ed.EdX2[m] + ed.EdPanX, y2 = ed.EdY2[m] + ed.EdPanY;
    c.Line(x1, y1, x2, y2);
    c.SetCurrentPosition((x1 + x2) / 2, (y1 + y2) / 2);
    c.Print(core::GeneralForm(m));
}

}  // namespace editor
