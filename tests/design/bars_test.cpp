// The bar groups: counts and diameters of 12, 16, 18 or 22 mm, no bar above 3.8 cm2.
#include <gtest/gtest.h>

#include "design/bars.h"

namespace {

TEST(BarSelection, TensionGroups) {
    const struct { double As, width, count, dia; } cases[] = {
        {0, 25, 4, 12},      {4.52, 25, 4, 12},  // 1.13 per bar stays 12 mm
        {9.24, 25, 4, 18},   {15.2, 25, 4, 22},  // 3.8 per bar stays 22 mm
        {16.0, 25, 5, 22},   {17.06, 25, 5, 22},
        {3.0, 15, 2, 16},    {3.0, 16, 4, 12},
    };
    for (const auto& c : cases) {
        const auto g = design::SelectTensionBars(c.As, c.width);
        EXPECT_EQ(g.Count, c.count) << c.As << " " << c.width;
        EXPECT_EQ(g.Dia, c.dia) << c.As << " " << c.width;
    }
}

TEST(BarSelection, CompressionGroupsNeverAboveTheTensionDiameter) {
    const struct { double As, limit, count, dia; } cases[] = {
        {0, 12, 2, 12},    {1.85, 18, 2, 12}, {5.0, 12, 5, 12},
        {3.41, 22, 2, 16}, {7.96, 12, 8, 12},  // 7 bars would be 1.137 cm2, 16 mm
    };
    for (const auto& c : cases) {
        const auto g = design::SelectCompressionBars(c.As, c.limit);
        EXPECT_EQ(g.Count, c.count) << c.As;
        EXPECT_EQ(g.Dia, c.dia) << c.As;
        EXPECT_LE(g.Dia, c.limit);
    }
}

TEST(BarSelection, DiameterList) {
    const struct { double a, dia; } cases[] = {{1.13, 12}, {1.14, 16}, {2.01, 16}, {2.54, 18}, {3.8, 22}, {3.81, 0}};
    for (const auto& c : cases) EXPECT_EQ(design::BarDiameter(c.a), c.dia) << c.a;
}

}  // namespace
