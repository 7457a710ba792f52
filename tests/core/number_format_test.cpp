// The number forms of the reports against independent formulations: the general form
// against the C library's "%.15g", the digit patterns against a plain digit-string version
// of their rule. Checked over a table of hard cases, over every kind of value the reports
// write, and over every value the reports of the fixtures and of a large frame contain.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/stations.h"
#include "core/textfile.h"
#include "model/project_file.h"
#include "test_frames.h"

namespace {

// "%.15g" gives 15 significant digits rounded from the exact value, trailing zeros dropped,
// the exponent form below 1e-4 and from 1e15 on (with at least two exponent digits).
std::string ReferenceGeneralForm(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    std::string s = buf;
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string ReferenceItem(double v) { return std::string(v < 0 ? "-" : " ") + ReferenceGeneralForm(std::fabs(v)) + " "; }

// A pattern of "#" and "0" places: the value's 15 significant digits ("%.14e") as a digit
// string, rounded half away from zero at the pattern's last decimal.
std::string ReferenceFormatNumber(double value, std::string_view pattern) {
    const auto point = pattern.find('.');
    const bool hasPoint = point != std::string_view::npos;
    const std::string_view intPart = pattern.substr(0, hasPoint ? point : pattern.size());
    const std::string_view fracPart = hasPoint ? pattern.substr(point + 1) : std::string_view{};
    int minInt = 0, decimals = 0, minDec = 0;
    for (char c : intPart) minInt += c == '0';
    for (char c : fracPart) decimals += c == '#' || c == '0', minDec += c == '0';
    if (!std::isfinite(value)) return ReferenceGeneralForm(value);

    // Digits of |value| x 10^decimals as a whole number, with ten guard places after it.
    std::string digits = "0";  // room for a carry
    if (value != 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
        const std::string s = buf;
        const int exponent = std::stoi(s.substr(s.find('e') + 1));
        std::string mantissa = s.substr(0, 1) + s.substr(2, 14);
        // The digit of mantissa[0] stands at 10^exponent; shift to units of 10^-decimals.
        const int leadPlace = exponent + decimals;  // place of mantissa[0] in units
        if (leadPlace >= 0) {
            mantissa.append(static_cast<std::size_t>(std::max(0, leadPlace + 1 - 15)), '0');
            digits += mantissa.substr(0, static_cast<std::size_t>(leadPlace + 1));
            const std::string rest = mantissa.substr(static_cast<std::size_t>(leadPlace + 1));
            if (!rest.empty() && rest[0] >= '5') {
                int i = static_cast<int>(digits.size()) - 1;
                while (digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
                ++digits[static_cast<std::size_t>(i)];
            }
        } else if (leadPlace == -1 && mantissa[0] >= '5') {
            digits = "1";
        }
    }
    if (static_cast<int>(digits.size()) < decimals + 1) digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), '0');
    std::string integer = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    integer.erase(0, integer.find_first_not_of('0') == std::string::npos ? integer.size() : integer.find_first_not_of('0'));
    const bool zero = integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
    while (static_cast<int>(integer.size()) < minInt) integer.insert(0, "0");
    while (static_cast<int>(fraction.size()) > minDec && fraction.back() == '0') fraction.pop_back();
    return std::string(value < 0 && !zero ? "-" : "") + integer + (hasPoint ? "." + fraction : "");
}

// Every pattern the program writes with.
const char* const Patterns[] = {"######0.########", "####.####", "##", "#####0.##", "#0.##", "##.##", "##0.##", "0.00", "0"};

// Checks the general form, the number item and every pattern for one value; returns the
// number of mismatches (reported through gtest, at most a few per call site).
int Check(double v) {
    int failures = 0;
    const std::string general = core::GeneralForm(v);
    if (general != ReferenceGeneralForm(v)) {
        ADD_FAILURE() << "GeneralForm of " << ReferenceGeneralForm(v) << " (" << std::hexfloat << v
                      << std::defaultfloat << ") gives " << general;
        ++failures;
    }
    const std::string item = core::TextLine().Number(v).str();
    if (item != ReferenceItem(v)) {
        ADD_FAILURE() << "Number item of " << ReferenceGeneralForm(v) << " gives \"" << item << '"';
        ++failures;
    }
    for (const char* p : Patterns) {
        const std::string formatted = core::FormatNumber(v, p);
        if (formatted != ReferenceFormatNumber(v, p)) {
            ADD_FAILURE() << "FormatNumber(" << ReferenceGeneralForm(v) << ", \"" << p << "\") gives \"" << formatted
                          << "\", not \"" << ReferenceFormatNumber(v, p) << '"';
            ++failures;
        }
    }
    return failures;
}

void CheckAll(std::vector<double> values) {
    std::sort(values.begin(), values.end(), [](double a, double b) { return std::bit_cast<std::uint64_t>(a) < std::bit_cast<std::uint64_t>(b); });
    values.erase(std::unique(values.begin(), values.end(), [](double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }), values.end());
    int failures = 0;
    for (double v : values) {
        failures += Check(v);
        if (failures > 20) FAIL() << "too many mismatches";
    }
}

// The cases where a short cut would most likely go wrong, with the text they must give.
TEST(NumberForms, HardCases) {
    struct Case {
        double value;
        const char* general;
    } cases[] = {
        {-0.0, "0"},
        {0.0, "0"},
        {1e-5, "1E-05"},
        {-1e-5, "-1E-05"},
        {5e-5, "5E-05"},
        {1e-4, "0.0001"},
        {std::nextafter(1e-4, 0.0), "0.0001"},
        {std::nextafter(1e-5, 0.0), "1E-05"},
        {0.00012, "0.00012"},
        {1e15, "1E+15"},
        {std::nextafter(1e15, 0.0), "1E+15"},  // 999999999999999.875 rounds up to 16 digits
        {999999999999999.0, "999999999999999"},
        {123456789012345.0, "123456789012345"},
        {std::nextafter(10.0, 0.0), "10"},
        {std::nextafter(1.0, 0.0), "1"},
        {std::nextafter(1e10, 0.0), "10000000000"},
        {9999999999.99999, "9999999999.99999"},
        {99999.999995, "99999.999995"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        // Exact binary values whose 16th digit is a 5: ties, which go to the even digit.
        {1 + std::ldexp(1.0, -15), "1.00003051757812"},
        {1 + 3 * std::ldexp(1.0, -15), "1.00009155273438"},
        {0.1 * 3, "0.3"},
        {1.5, "1.5"},
        {2.675, "2.675"},
        {1.005, "1.005"},
        {1e22, "1E+22"},
        {1e23, "1E+23"},
        {1e100, "1E+100"},
        {1e-100, "1E-100"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072E-308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {1e-8, "1E-08"},
        {std::nextafter(1e-8, 0.0), "1E-08"},
        {0.000123456789012345678, "0.000123456789012346"},
        {-2.5, "-2.5"},
        {4294967296.0, "4294967296"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::GeneralForm(c.value), c.general) << std::hexfloat << c.value;
        Check(c.value);
    }
}

// Values rounded to five decimals (the station values), whole numbers, millimetres made of
// them, running sums of a twentieth of a length, and doubles of every magnitude.
TEST(NumberForms, EveryKindOfReportValue) {
    std::mt19937_64 random(20261230);
    std::vector<double> values;
    std::uniform_int_distribution<std::int64_t> units(-100000000000LL, 100000000000LL);
    for (int i = 0; i < 20000; ++i) {
        const double r = analysis::RoundFive(static_cast<double>(units(random)) / 1e5 * (i % 7 == 0 ? 1e-3 : 1));
        values.push_back(r);
        values.push_back(1000 * r);
    }
    for (std::int64_t k = -2000; k <= 20000; ++k) values.push_back(static_cast<double>(k) / 1e5);
    for (int i = 0; i < 5000; ++i) values.push_back(static_cast<double>(units(random) * 10000));
    for (double length : {6.0, 3.5, 4.123, 0.7, 12.345678, 1.0 / 3}) {
        double x = -length / 20;
        for (int s = 1; s <= 21; ++s) {
            x += length / 20;
            values.push_back(x);
            values.push_back(analysis::StationDistance(length, s));
        }
    }
    // Doubles of every magnitude: random bit patterns, and values at and next to powers of ten.
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 20000; ++i) {
        const double v = std::bit_cast<double>(bits(random));
        if (std::isfinite(v)) values.push_back(v);
    }
    std::uniform_real_distribution<double> mantissa(1, 10);
    for (int e = -12; e <= 17; ++e) {
        for (int i = 0; i < 500; ++i) values.push_back(mantissa(random) * std::pow(10.0, e));
        const double p = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
        double below = p, above = p;
        for (int i = 0; i < 8; ++i) {
            values.push_back(below = std::nextafter(below, 0.0));
            values.push_back(above = std::nextafter(above, 1e300));
        }
        values.push_back(p);
        values.push_back(p * 5);
        values.push_back(p / 2);
    }
    // Exact binary values with 16 significant digits, the last one a 5: ties at the 15th
    // digit, in every decade from 1e-4 to 1e15. j 2^-(15 - p) for odd j lies in decade p.
    for (int p = -4; p <= 14; ++p) {
        const int n = 15 - p;
        const double low = std::ceil(std::ldexp(std::pow(10.0, p), n)), high = std::floor(std::ldexp(std::pow(10.0, p + 1), n));
        std::uniform_real_distribution<double> pick(low, high - 2);
        for (int i = 0; i < 300; ++i) {
            double j = std::floor(pick(random));
            if (std::fmod(j, 2) == 0) j += 1;
            values.push_back(std::ldexp(j, -n));
        }
    }
    for (int i = 0; i < 2000; ++i) {
        const double v = 1 + i * 1e-14;
        values.push_back(v);
        values.push_back(v * 1e7);
        values.push_back(v * 1e-3);
    }
    CheckAll(values);
}

// Reading a number back: every decimal text gives the double that the C library's strtod
// (correctly rounded) gives, whether short or long, with leading zeros, a sign or a bare
// point, and every general form reads back as the value it was written from.
TEST(NumberForms, ReadingDecimalsGivesTheNearestDouble) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> digit(0, 9), length(1, 20), coin(0, 3);
    std::vector<std::string> texts = {"0", "-0", "0.", ".0", "-.5", "+7", "00012.5000", "9007199254740993",
                                      "9007199254740992", "0.1", "123456789012345678", "1.0000000000000000000001",
                                      "0.0000000000000000000001", "0.00000000000000000000001", "4.35", "2.675"};
    for (int i = 0; i < 200000; ++i) {
        std::string t = coin(random) == 0 ? "-" : "";
        const int n = length(random), point = std::uniform_int_distribution<int>(0, n)(random);
        for (int k = 0; k < n; ++k) {
            if (k == point && coin(random) != 0) t += '.';
            t += static_cast<char>('0' + digit(random));
        }
        texts.push_back(t);
    }
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 50000; ++i) {
        const double v = std::bit_cast<double>(bits(random));
        if (std::isfinite(v)) texts.push_back(core::GeneralForm(v));
        texts.push_back(core::GeneralForm(analysis::RoundFive(static_cast<double>(static_cast<std::int64_t>(bits(random) % 2000000000000ULL) - 1000000000000LL) / 1e5)));
    }
    int failures = 0;
    for (const auto& t : texts) {
        const auto v = core::ToNumber(t);
        const double expected = std::strtod(t.c_str(), nullptr);
        if (!v || std::bit_cast<std::uint64_t>(*v) != std::bit_cast<std::uint64_t>(expected)) {
            ADD_FAILURE() << '"' << t << "\" reads as " << std::hexfloat << (v ? *v : std::nan("")) << ", not " << expected;
            if (++failures > 20) FAIL();
        }
    }
}

// The values that the reports of a Run write: coordinates, sections, loads, displacements,
// end forces, reactions, station values, distances, critical sections and millimetres.
std::vector<double> ReportValues(model::FrameModel& m, const analysis::AnalysisResults& r) {
    std::vector<double> v;
    auto add = [&](double x) {
        v.push_back(x);
        v.push_back(analysis::RoundFive(x));
    };
    v.push_back(m.EModulus / 10000);
    for (int j = 1; j <= m.NJoints; ++j) {
        add(m.JointX[j]);
        add(m.JointY[j]);
        for (int k = 1; k <= 3; ++k) {
            add(m.JointLoad[model::Dof(j, k)][1]);
            add(r.Disp(model::Dof(j, k), 1));
            add(r.Reaction(j, k, 1));
        }
    }
    for (int i = 1; i <= m.NMembers; ++i) {
        for (double x : {m.MemberA[i], m.MemberI[i], m.MemberB[i], m.MemberT[i], m.Wx[i][1], m.WyTotal[i][1],
                         m.Py[i][1], m.MemberOwnWeight[i], r.NormalStart(i, 1), r.NormalEnd(i, 1),
                         r.ShearStart(i, 1), r.ShearEnd(i, 1), r.MaxDeflection(i, 1, 1), r.MaxDeflection(i, 2, 1)})
            add(x);
        for (int row = 1; row <= 6; ++row) add(r.MemberEndForce(i, row, 1));
        for (const auto* t : {&r.CritMaxMoment, &r.CritMinMoment, &r.CritMaxShear, &r.CritMaxNormal, &r.CritMinNormal})
            for (int row = 1; row <= 5; ++row) add((*t)(i, row, 1));
        const double L = m.MemberLength[i];
        const int j1 = static_cast<int>(m.MemberJ1[i]), j2 = static_cast<int>(m.MemberJ2[i]);
        for (int s = 1; s <= core::Stations; ++s) {
            const double x = analysis::StationDistance(L, s);
            add(x);
            add(r.SecMoment(i, s, 1));
            add(r.SecShear(i, s, 1));
            add(r.SecNormal(i, s, 1));
            const double t = x / L;
            const double dx1 = r.Disp(model::Dof(j1, 1), 1), dy1 = r.Disp(model::Dof(j1, 2), 1);
            const double dx2 = r.Disp(model::Dof(j2, 1), 1), dy2 = r.Disp(model::Dof(j2, 2), 1);
            v.push_back(1000 * analysis::RoundFive(dx1 + (dx2 - dx1) * t - r.SecDeflX(i, s, 1)));
            v.push_back(1000 * analysis::RoundFive(dy1 + (dy2 - dy1) * t + r.SecDeflY(i, s, 1)));
        }
    }
    return v;
}

TEST(NumberForms, EveryValueOfTheFixtureReports) {
    for (const char* name : {"two_span_beam.Vor", "editor_portal.Vor"}) {
        std::string content;
        ASSERT_EQ(core::ReadTextFile(std::string(OSTRAVELIN_FIXTURES) + "/" + name, content), "");
        auto current = std::make_unique<model::FrameModel>();
        model::ResetModel(*current);
        model::ProjectFileContents file;
        ASSERT_EQ(model::ReadProjectFile(content, *current, file), "");
        model::DeriveOpenedModel(*file.Model);
        auto f = std::make_unique<testing_frames::Frame>();
        f->m = *file.Model;
        auto run = testing_frames::Run(*f, f->m.EModulus);
        ASSERT_EQ(run->outcome, analysis::RunOutcome::Completed) << name;
        CheckAll(ReportValues(f->m, *run->r));
    }
}

// 10 bays of 6 m and 23 storeys of 3.5 m, beams under -3 t/m, a horizontal force at every
// floor: 483 members.
TEST(NumberForms, EveryValueOfALargeFrameReport) {
    auto f = std::make_unique<testing_frames::Frame>();
    constexpr int Columns = 11, Levels = 24;
    for (int l = 0; l < Levels; ++l)
        for (int c = 0; c < Columns; ++c) f->Joint(6.0 * c, 3.5 * l);
    auto joint = [](int l, int c) { return l * Columns + c + 1; };
    for (int l = 1; l < Levels; ++l) {
        for (int c = 0; c < Columns; ++c) f->Member(joint(l - 1, c), joint(l, c), 11, 40, 40);
        for (int c = 0; c + 1 < Columns; ++c) f->Load(f->Member(joint(l, c), joint(l, c + 1)), 0, -3);
        f->Force(joint(l, 0), 2, 0);
    }
    for (int c = 0; c < Columns; ++c) f->Support(joint(0, c), 111);
    ASSERT_EQ(f->m.NMembers, 483);
    auto run = testing_frames::Run(*f);
    ASSERT_EQ(run->outcome, analysis::RunOutcome::Completed);
    CheckAll(ReportValues(f->m, *run->r));
}

}  // namespace
