// Checks of a window's layout as an engineer reads it: every caption fits its control, no
// two visible siblings overlap unless the overlap is intended, every control lies inside
// its parent, and each table heading stands over its column.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

namespace layoutcheck {

// One heading of a table: the caption, and the first and last cell (object names, siblings
// of the heading's label) of the column or columns it heads.
struct Heading {
    std::string label;    // object name of the label that shows the heading
    std::string caption;  // its text in the label
    std::string first, last;
};

// The faults of the visible widgets under `top`, each a line naming the widget.
std::vector<std::string> Check(QWidget* top, const std::vector<Heading>& headings);

}  // namespace layoutcheck
