// Small frames for the analysis tests and a Run that writes its reports into a fresh
// scratch folder of its own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "analysis/analysis.h"
#include "core/messages.h"
#include "model/frame_model.h"
#include "support/scratch.h"

namespace testing_frames {

// Sections used throughout: b = 30 cm, t = 60 cm gives A = 0.18 m2 and I = 0.0054 m4; with
// E = 200 t/cm2 (2e6 t/m2), EI = 10800 t m2 and EA = 360000 t.
inline constexpr double B = 30, T = 60, Modulus = 200;
inline constexpr double EI = 10800, EA = 360000;

struct Frame {
    model::FrameModel m;
    Frame() { model::ResetModel(m); }

    int Joint(double x, double y) {
        const int j = ++m.NJoints;
        m.JointX[j] = x;
        m.JointY[j] = y;
        return j;
    }
    int Member(double j1, double j2, double ends = 11, double b = B, double t = T) {
        const int i = ++m.NMembers;
        m.MemberJ1[i] = j1;
        m.MemberJ2[i] = j2;
        m.MemberEnds[i] = ends;
        m.MemberB[i] = b;
        m.MemberT[i] = t;
        return i;
    }
    void Support(double joint, double code) {
        const int k = ++m.NSupports;
        m.SupportJoint[k] = joint;
        m.SupportRestraint[k] = code;
    }
    // Loads as the input table stores them: WyTotal follows Wy with the own-weight factor.
    void Load(int member, double wx, double wy, double shape = 11, double py = 0) {
        m.Wx[member][1] = wx;
        m.Wy[member][1] = wy;
        m.UorT[member][1] = shape;
        m.Py[member][1] = py;
        model::ComputeSectionProperties(m, member);
        model::ComputeWyTotal(m, member, 1);
    }
    void Force(int joint, double fx, double fy, double moment = 0) {
        m.JointLoad[model::Dof(joint, 1)][1] = fx;
        m.JointLoad[model::Dof(joint, 2)][1] = fy;
        m.JointLoad[model::Dof(joint, 3)][1] = moment;
    }
};

struct RunResult {
    analysis::RunOutcome outcome{};
    std::unique_ptr<analysis::AnalysisResults> r = std::make_unique<analysis::AnalysisResults>();
    core::MessageRecorder sink;
    testsupport::ScratchDir dir;
};

inline const core::Date TestDate{2026, 12, 30};

std::unique_ptr<RunResult> Run(Frame& f, double modulus = Modulus);

}  // namespace testing_frames
