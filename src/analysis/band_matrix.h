// The global stiffness matrix held as its band only.
//
// Rows and columns are numbered 1..Size(). Row r keeps the entries of columns r - Reach()
// .. r + Reach() (cut at 1 and Size()), where Reach() = HalfBand + 1: the elimination reads
// the multiplier column and the pivot row that far from the diagonal. Every entry outside
// the band reads as an exact 0. Both triangles are stored, because the matrix is no longer
// symmetric once the support rows have been replaced by unit rows.
#pragma once

#include <cstddef>
#include <vector>

namespace analysis {

class BandMatrix {
public:
    // An n x n matrix of zeros whose band reaches `halfBand` + 1 places from the diagonal.
    void Reset(int n, int halfBand);
    // Frees the storage; the matrix becomes 0 x 0.
    void Release();

    int Size() const { return n_; }
    int HalfBand() const { return halfBand_; }
    int Reach() const { return reach_; }

    // True when (r, c) lies inside the matrix and inside the stored band.
    bool InBand(int r, int c) const {
        return r >= 1 && r <= n_ && c >= 1 && c <= n_ && (r > c ? r - c : c - r) <= reach_;
    }
    // The entry (r, c); 0 outside the band or outside the matrix.
    double Get(int r, int c) const { return InBand(r, c) ? data_[Index(r, c)] : 0.0; }
    // The stored entry (r, c); the caller keeps (r, c) inside the band (checked: throws
    // std::out_of_range otherwise).
    double& At(int r, int c);
    // Stores v at (r, c) when inside the band; an entry outside the band must be 0.
    void Set(int r, int c, double v);
    void Add(int r, int c, double v) { At(r, c) += v; }

    // Pointer to the stored entry (r, c), followed in memory by (r, c + 1), ... up to the
    // end of row r's band. For the elimination loops, which keep (r, c) and the entries they
    // walk to inside the band; nothing is checked here.
    double* RowPointer(int r, int c) { return data_.data() + Index(r, c); }
    const double* RowPointer(int r, int c) const { return data_.data() + Index(r, c); }

    std::size_t StoredEntries() const { return data_.size(); }

private:
    // First stored column of row r.
    int First(int r) const {
        int lo = r - reach_;
        if (lo > n_ - stride_ + 1) lo = n_ - stride_ + 1;
        if (lo < 1) lo = 1;
        return lo;
    }
    std::size_t Index(int r, int c) const {
        return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(stride_) +
               static_cast<std::size_t>(c - First(r));
    }

    int n_ = 0;
    int halfBand_ = 0;
    int reach_ = 0;
    int stride_ = 0;  // stored entries per row: min(2 reach + 1, n)
    std::vector<double> data_;
};

}  // namespace analysis
