// A frame whose section values are set by hand, so that every designed number of a
// station is known from the section formulas alone.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design/design_results.h"
#include "design/design_run.h"
#include "test_frames.h"

namespace design_testing {

inline std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < content.size()) {
        const auto end = content.find("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back(content.substr(pos) + "<no line end>");
            break;
        }
        lines.push_back(content.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

// Pads a text with blanks to the next print zone, as the items of a report line are.
inline std::string Pad(const std::string& s) {
    return s + std::string(14 - s.size() % 14, ' ');
}

struct DesignFixture {
    model::FrameModel m;
    std::unique_ptr<analysis::AnalysisResults> r = std::make_unique<analysis::AnalysisResults>();
    std::unique_ptr<design::DesignResults> d = std::make_unique<design::DesignResults>();
    design::DesignParameters p;  // 300, 3600, covers 4, 4, 2.5, s_max 20
    testsupport::ScratchDir dir;
    core::MessageRecorder sink;

    DesignFixture() {
        model::ResetModel(m);
        m.BMin = 25;
        m.TMin = 40;
        m.MinSteelRatio = 0.0015;
        m.MaxSteelRatio = 0.02;
    }

    // A member of 4 m with the same values at every station; both critical sections at
    // station 21 (the later of equal values).
    int Member(double b = 25, double t = 40, double M = 0, double N = 0, double Q = 0) {
        const int i = ++m.NMembers;
        m.MemberB[i] = b;
        m.MemberT[i] = t;
        m.MemberLength[i] = 4;
        for (int k = 1; k <= 21; ++k) At(i, k, M, N, Q);
        Critical(i, 21, 21);
        return i;
    }
    void At(int i, int k, double M, double N, double Q) {
        r->SecMoment(i, k, 1) = M;
        r->SecNormal(i, k, 1) = N;
        r->SecShear(i, k, 1) = Q;
    }
    void Critical(int i, int kMax, int kMin) {
        r->CritMaxMoment(i, analysis::CritRow::Station, 1) = kMax;
        r->CritMaxMoment(i, analysis::CritRow::Distance, 1) = (kMax - 1) * 0.2;
        r->CritMinMoment(i, analysis::CritRow::Station, 1) = kMin;
        r->CritMinMoment(i, analysis::CritRow::Distance, 1) = (kMin - 1) * 0.2;
    }
    design::DesignRunResult Run() {
        return design::DesignFrame(m, *r, p, *d, testing_frames::TestDate, dir.path(), sink);
    }
    std::vector<std::string> Lines(const std::string& name) const { return SplitLines(dir.Read(name)); }
};

}  // namespace design_testing
