// The band store and the banded elimination.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/band_matrix.h"
#include "test_frames.h"

namespace {

using analysis::AnalysisResults;
using analysis::BandMatrix;

// Entries outside the band read as an exact 0, and the band reaches HalfBand + 1 places.
TEST(BandMatrix, ReadsZeroOutsideTheBand) {
    BandMatrix k;
    k.Reset(10, 2);
    EXPECT_EQ(k.Reach(), 3);
    k.At(5, 8) = 4.5;
    k.At(8, 5) = -1.5;
    EXPECT_EQ(k.Get(5, 8), 4.5);
    EXPECT_EQ(k.Get(8, 5), -1.5);
    EXPECT_EQ(k.Get(5, 9), 0.0);
    EXPECT_EQ(k.Get(0, 0), 0.0);
    EXPECT_EQ(k.Get(11, 11), 0.0);
    EXPECT_THROW(k.At(1, 5), std::out_of_range);
    EXPECT_THROW(k.Set(1, 6, 2.0), std::out_of_range);
    k.Set(1, 6, 0.0);  // writing a zero outside the band is harmless
    // Near the last row every entry of the band is still addressable.
    k.At(10, 7) = 1;
    k.At(9, 10) = 2;
    EXPECT_EQ(k.Get(10, 7), 1.0);
    EXPECT_EQ(k.Get(9, 10), 2.0);
    EXPECT_EQ(k.Get(5, 8), 4.5);
}

// A band wider than the matrix stores no more than the full square.
TEST(BandMatrix, NeverStoresMoreThanTheSquare) {
    BandMatrix k;
    k.Reset(1503, 1503);
    EXPECT_EQ(k.StoredEntries(), 1503u * 1503u);
    k.At(1, 1503) = 7;
    k.At(1503, 1) = 8;
    EXPECT_EQ(k.Get(1, 1503), 7.0);
    EXPECT_EQ(k.Get(1503, 1), 8.0);
}

// The elimination of the square matrix, written out in full, for comparison.
std::vector<double> DenseSolve(std::vector<std::vector<double>> K, std::vector<double> F, int hb,
                               std::vector<int>& zeroPivots) {
    const int n = static_cast<int>(K.size()) - 1;
    for (int k = 1; k <= n - 1; ++k) {
        for (int i = k + 1; i <= std::min(k + 1 + hb, n); ++i) {
            if (K[k][k] == 0) {
                K[k][k] = 1e-10;
                zeroPivots.push_back(k);
            }
            const double m = K[i][k] / K[k][k];
            for (int j = k + 1; j <= std::min(k + 1 + hb, n); ++j) K[i][j] = K[i][j] - K[k][j] * m;
        }
    }
    for (int k = 1; k <= n - 1; ++k)
        for (int i = k + 1; i <= std::min(k + 1 + hb, n); ++i) F[i] = F[i] - F[k] * (K[i][k] / K[k][k]);
    if (K[n][n] == 0) {
        K[n][n] = 1e-10;
        zeroPivots.push_back(n);
    }
    std::vector<double> d(static_cast<size_t>(n) + 1, 0.0);
    d[n] = F[n] / K[n][n];
    for (int r = n - 1; r >= 1; --r) {
        double s = F[r];
        for (int j = r + 1; j <= std::min(r + 1 + hb, n); ++j) s -= K[r][j] * d[j];
        d[r] = s / K[r][r];
    }
    return d;
}

// The band store gives bit for bit the numbers of the square elimination, for an
// unsymmetric banded matrix with unit rows and zero pivots (the last one included).
TEST(BandMatrix, EliminationEqualsTheSquareEliminationExactly) {
    const int nJoints = 12, n = 3 * nJoints, hb = 6;
    std::mt19937 gen(12345);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<std::vector<double>> dense(n + 1, std::vector<double>(n + 1, 0.0));
    std::vector<double> load(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        for (int j = std::max(1, i - (hb - 1)); j <= std::min(n, i + hb - 1); ++j) dense[i][j] = value(gen);
        dense[i][i] += 8;
        load[i] = value(gen);
    }
    for (int unit : {1, 2, 17}) {  // support rows
        for (int j = 1; j <= n; ++j) dense[unit][j] = 0;
        dense[unit][unit] = 1;
        load[unit] = 0;
    }
    // A row and column of zeros at the rotations 21 and n (the last degree of freedom): the
    // rotations that no member end holds, which take the substitute pivot.
    for (int z : {21, n}) {
        for (int j = 1; j <= n; ++j) dense[z][j] = dense[j][z] = 0;
        load[z] = 0;
    }

    model::FrameModel m;
    model::ResetModel(m);
    m.NJoints = nJoints;
    auto r = std::make_unique<AnalysisResults>();
    r->NDof = n;
    r->HalfBand = hb;
    r->StiffMatrix.Reset(n, hb);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) r->StiffMatrix.Set(i, j, dense[i][j]);
    for (int i = 1; i <= n; ++i) r->LoadVector(i, 1) = load[i];

    core::MessageRecorder sink;
    analysis::AnalysisReport report;
    ASSERT_EQ(analysis::ReduceStiffness(*r, sink), analysis::RunOutcome::Completed);
    analysis::ReduceLoads(m, *r);
    ASSERT_EQ(analysis::SolveDisplacements(m, *r, report, sink), analysis::RunOutcome::Completed);

    std::vector<int> zeroPivots;
    const std::vector<double> expected = DenseSolve(dense, load, hb, zeroPivots);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(r->Disp(i, 1), expected[i]) << i;
    EXPECT_EQ(zeroPivots, (std::vector<int>{21, n}));
    EXPECT_TRUE(sink.messages.empty());
}

// The half band is 3 x the largest joint-number difference + 3, whatever the end code.
TEST(BandMatrix, HalfBandComesFromTheJointNumbering) {
    testing_frames::Frame f;
    for (int j = 0; j < 5; ++j) f.Joint(j, 0);
    f.Member(1, 2);
    f.Member(5, 2, 0);
    f.Member(3, 4, 10);
    f.m.EModulus = 2e6;
    for (int i = 1; i <= 3; ++i) {
        model::ComputeSectionProperties(f.m, i);
        model::ComputeMemberGeometry(f.m, i);
    }
    auto r = std::make_unique<AnalysisResults>();
    analysis::AssembleStiffness(f.m, *r);
    EXPECT_EQ(r->HalfBand, 12);
    EXPECT_EQ(r->NDof, 15);
}

}  // namespace
