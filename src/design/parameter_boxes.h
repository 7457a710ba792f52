// The checks of the design parameter boxes, as functions of the typed text.
//
// A check gets the box's whole text after a change (or, for the two steel-ratio boxes,
// when the box is left) and gives the text the box must show afterwards, the messages to
// show in order and the value to store, if any. A replacement of the text by the check is
// already checked here as the box's next change would check it, so the window sets the
// returned text without checking it again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace design {

struct BoxCheck {
    std::string Text;                   // the box's text after the check
    std::vector<std::string> Messages;  // message boxes, in order
    std::optional<double> Stored;       // value for the box's variable, if one is stored
};

enum class CoverBox {
    Tension,      // Text2 -> CoverBot
    Compression,  // Text3 -> CoverTop
    Side,         // Text4 -> CoverSide
};

// Change of a cover box: 1.5 to 10 cm.
BoxCheck CheckCoverBox(CoverBox box, std::string_view text);
// Change of the largest stirrup spacing box Text12: 1 to 60 cm; stores nothing (the run
// reads the box's text).
BoxCheck CheckStirrupSpacingBox(std::string_view text);
// Change of the net soil pressure box Text27: at least 0.1 kg/cm2 -> SoilPressure.
BoxCheck CheckSoilPressureBox(std::string_view text);
// Change of the concrete strength box Text9 -> Fc; an empty box becomes "2".
BoxCheck CheckConcreteStrengthBox(std::string_view text);

enum class SteelRatioBox {
    Minimum,  // Text5: 0.1 to 1 %
    Maximum,  // Text8: 1.25 to 6 %
};
// Leaving a steel ratio box: the text raised or lowered to the range; no message, nothing
// stored.
BoxCheck CheckSteelRatioBox(SteelRatioBox box, std::string_view text);

// The yield stress of the grade list's item `index` (0..3); none for any other index.
std::optional<double> SteelGradeForIndex(int index);

// The number of a box or cell as a command takes it; `previous` when the text is no number.
double NumberOrKeep(std::string_view text, double previous);

}  // namespace design
