// The choice of the bars of one face: a count of bars of one diameter of 12, 16, 18 or
// 22 mm, so that no bar carries more than 3.8 cm2.
#pragma once

namespace design {

struct BarGroup {
    double Count = 0;
    double Dia = 0;  // mm
};

// Diameter for an area per bar a (cm2): 12 up to 1.13, 16 up to 2.01, 18 up to 2.54, 22 up
// to 3.8; 0 above 3.8.
double BarDiameter(double areaPerBar);

// Tension bars for the steel `As` (cm2, finite, >= 0) of a member `width` cm wide: from 4
// bars (2 when the width is below 16 cm) up, the first count whose bar fits the list.
BarGroup SelectTensionBars(double As, double width);

// Compression bars for `As`: from 2 bars up, the first count whose diameter exists and is
// not larger than `largestDia`, the diameter of the tension bars at the same station.
BarGroup SelectCompressionBars(double As, double largestDia);

}  // namespace design
