// The result store of the analysis: every table that a Run writes and that the views, the
// design, the drawing output and the printouts read.
//
// Tables keep the program's bounds (members and joints 0..501, degrees of freedom 0..1503,
// stations 0..21, rows 0..6, load cases 0..1); index 0 is never used. The large tables live
// on the heap, so the store can be copied and held anywhere. Every index is checked: an
// index outside a table throws std::out_of_range instead of touching foreign memory.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/band_matrix.h"
#include "core/capacity.h"

namespace analysis {

inline constexpr int MemberRows = core::MaxMembers + 1;  // 0..501
inline constexpr int JointRows = core::MaxJoints + 1;    // 0..501
inline constexpr int DofRows = core::MaxDof + 1;         // 0..1503
inline constexpr int StationRows = core::Stations + 1;   // 0..21
inline constexpr int CaseRows = core::LoadCaseRows;      // 0..1

// A table of numbers with two indices, each from 0 to its bound - 1.
class Table2 {
public:
    Table2(int n0, int n1) : n0_(n0), n1_(n1), data_(static_cast<std::size_t>(n0) * n1, 0.0) {}
    double& operator()(int i, int j) { return data_[Index(i, j)]; }
    double operator()(int i, int j) const { return data_[Index(i, j)]; }
    int Extent0() const { return n0_; }
    int Extent1() const { return n1_; }

private:
    std::size_t Index(int i, int j) const {
        if (i < 0 || i >= n0_ || j < 0 || j >= n1_) throw std::out_of_range("result table index");
        return static_cast<std::size_t>(i) * n1_ + j;
    }
    int n0_, n1_;
    std::vector<double> data_;
};

// A table of numbers with three indices, each from 0 to its bound - 1.
class Table3 {
public:
    Table3(int n0, int n1, int n2)
        : n0_(n0), n1_(n1), n2_(n2), data_(static_cast<std::size_t>(n0) * n1 * n2, 0.0) {}
    double& operator()(int i, int j, int k) { return data_[Index(i, j, k)]; }
    double operator()(int i, int j, int k) const { return data_[Index(i, j, k)]; }
    int Extent0() const { return n0_; }
    int Extent1() const { return n1_; }
    int Extent2() const { return n2_; }

private:
    std::size_t Index(int i, int j, int k) const {
        if (i < 0 || i >= n0_ || j < 0 || j >= n1_ || k < 0 || k >= n2_)
            throw std::out_of_range("result table index");
        return (static_cast<std::size_t>(i) * n1_ + j) * n2_ + k;
    }
    int n0_, n1_, n2_;
    std::vector<double> data_;
};

// Rows of the critical-section tables.
namespace CritRow {
inline constexpr int Moment = 1, Shear = 2, Normal = 3, Distance = 4, Station = 5;
}

struct AnalysisResults {
    // Global stiffness matrix over degrees of freedom 1..NDof, reduced in place by the
    // elimination.
    BandMatrix StiffMatrix;
    int NDof = 0;
    int HalfBand = 0;
    double Pi = 0;

    // [dof][load case]
    Table2 LoadVector{DofRows, CaseRows};
    Table2 Disp{DofRows, CaseRows};
    // [member][row 1..6 = Fx1, Fy1, M1, Fx2, Fy2, M2][load case], global axes
    Table3 FixedEndForce{MemberRows, 7, CaseRows};
    Table3 MemberEndForce{MemberRows, 7, CaseRows};
    // [member][load case], member axes
    Table2 NormalStart{MemberRows, CaseRows}, NormalEnd{MemberRows, CaseRows};
    Table2 ShearStart{MemberRows, CaseRows}, ShearEnd{MemberRows, CaseRows};
    // [joint][row 1..3 = Rx, Ry, M][load case]
    Table3 Reaction{JointRows, 4, CaseRows};

    double MomentBase = 0, ShearBase = 0, NormalBase = 0, DeformBase = 0;

    // [member][station 1..21][load case]
    Table3 SecNormal{MemberRows, StationRows, CaseRows};
    Table3 SecShear{MemberRows, StationRows, CaseRows};
    Table3 SecMoment{MemberRows, StationRows, CaseRows};
    Table3 SecDeflX{MemberRows, StationRows, CaseRows};
    Table3 SecDeflY{MemberRows, StationRows, CaseRows};
    // [member][station 1..21]; never cleared
    Table2 MomentEnvMax{MemberRows, StationRows}, MomentEnvMin{MemberRows, StationRows};

    // [member][row 1..5, see CritRow][load case]
    Table3 CritMaxMoment{MemberRows, 6, CaseRows};
    Table3 CritMinMoment{MemberRows, 6, CaseRows};
    Table3 CritMaxShear{MemberRows, 6, CaseRows};
    Table3 CritMaxNormal{MemberRows, 6, CaseRows};
    Table3 CritMinNormal{MemberRows, 6, CaseRows};
    // [member][row 1 = X, 2 = Y][load case], mm
    Table3 MaxDeflection{MemberRows, 3, CaseRows};

    // Direction word of the last zero-pivot warning.
    std::string DirText;
};

}  // namespace analysis
