/*
 * Sizes, frees and guards a matrix whose rows lie end to end in one flat array; Reset fixes the
 * row width that every index depends on, so it must precede any access.
 */
#include "analysis/band_matrix.h"

#include <algorithm>
#include <stdexcept>

namespace analysis {

void BandMatrix::Reset(int n, int halfBand) {
    n_ = std::max(n, 0);
    halfBand_ = std::max(halfBand, 0);
    reach_ = halfBand_ + 1;
    // With n = 4 and halfBand = 3, the 9 places of 2 * 4 + 1 are cut to 4.
    stride_ = std::min(2 * reach_ + 1, n_);
    data_.assign(static_cast<std::size_t>(n_) * static_cast<std::size_t>(stride_), 0.0);
}

void BandMatrix::Release() {
    n_ = halfBand_ = reach_ = stride_ = 0;
    data_.clear();
    data_.shrink_to_fit();
}

double& BandMatrix::At(int r, int c) {
    if (!InBand(r, c)) throw std::out_of_range("stiffness entry outside the band");
    return data_[Index(r, c)];
}

void BandMatrix::Set(int r, int c, double v) {
    if (InBand(r, c)) {
        data_[Index(r, c)] = v;
    } else if (v != 0.0) {
        throw std::out_of_range("non-zero stiffness entry outside the band");
    }
}

}  // namespace analysis
