#include "core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using core::RoundDecimals;
using core::RoundHalfEven;
using core::RoundToStep;

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Largest = std::numeric_limits<double>::max();

// Halves go to the even neighbour on both sides of zero; everything else to the nearest.
TEST(Rounding, WholeNumbers) {
    const struct {
        double value, rounded;
    } cases[] = {
        {2.5, 2},   {3.5, 4},   {0.5, 0},   {1.5, 2},    {-2.5, -2},  {-3.5, -4}, {-0.5, 0},
        {9.75, 10}, {2.4, 2},   {2.6, 3},   {-2.6, -3},  {7, 7},      {0, 0},
        // The doubles next to a half are not halves.
        {2.4999999999999996, 2}, {2.5000000000000004, 3},
        // From 2^52 on, every double is whole; just below it, halves are still there.
        {4503599627370497.0, 4503599627370497.0}, {4503599627370495.5, 4503599627370496.0},
        {Inf, Inf}, {-Inf, -Inf},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
}

// The tie is taken on the scaled value: 1/64 = 0.015625 and 0.125 are exact in binary, so
// they are halves at 5 and at 2 decimals.
TEST(Rounding, Decimals) {
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {0.125, 2, 0.12},         {0.375, 2, 0.38},       {-0.125, 2, -0.12},
        {1.0 / 64, 5, 0.01562},   {3.0 / 64, 5, 0.04688}, {-1.0 / 64, 5, -0.01562},
        {12.25, 1, 12.2},         {0.75, 1, 0.8},         {-4.05, 1, -4.0},
        {1.795500001, 2, 1.80},   {0.1 + 0.2, 4, 0.3},    {2.000004, 5, 2.0},
        {30000.123456, 5, 30000.12346},                   {2.5, 0, 2},
        // A little below the half in binary, but the scaled double is the half 12345678.5.
        {1234.56785, 4, 1234.5678},
        // Beyond the 32-bit range the digits stay.
        {5e9 + 0.25, 5, 5e9 + 0.25},
        // A value whose scaled form is beyond the doubles is whole and stays.
        {Largest, 1, Largest},    {-1e300, 10, -1e300},   {Inf, 2, Inf},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundDecimals(c.value, c.decimals), c.rounded) << c.value << " at " << c.decimals;
    EXPECT_TRUE(std::isnan(RoundDecimals(std::nan(""), 3)));
}

// A half step goes to the even multiple of the step.
TEST(Rounding, ToStep) {
    const struct {
        double value, step, rounded;
    } cases[] = {
        {41, 5, 40},    {43, 5, 45},   {12.5, 5, 10},  {17.5, 5, 20},   {42.5, 5, 40},
        {47.5, 5, 50},  {-12.5, 5, -10}, {-17.5, 5, -20}, {0.75, 0.5, 1}, {0.25, 0.5, 0},
        {45, 5, 45},    {2, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundToStep(c.value, c.step), c.rounded) << c.value << " to " << c.step;
}

}  // namespace
