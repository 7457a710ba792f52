// The large frame of the benchmarks: 10 bays of 6 m and 23 storeys of 3.5 m, 264 joints, 253
// columns of 40 x 40 cm, 230 beams of 30 x 60 cm under -3 t/m, 2 t sideways at the left joint
// of every floor, fixed feet. Joints are numbered floor by floor (narrow band) or column by
// column (wide band). Also what the benchmarks share beside it: a message sink that counts,
// and a directory of their own.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/messages.h"
#include "model/frame_model.h"

namespace bench {

// Counts the messages and shows none.
class NullSink : public core::MessageSink {
public:
    void Message(std::string_view) override { ++count; }
    int count = 0;
};

// A directory of the benchmark's own in the temporary folder ("<prefix><process id>"),
// removed at the end.
struct Scratch {
    std::filesystem::path dir;
    explicit Scratch(const std::string& prefix)
        : dir(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir);
    }
    ~Scratch() { std::filesystem::remove_all(dir); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};

inline void MultiStoreyFrame(model::FrameModel& m, bool columnsFirst = false) {
    constexpr int Columns = 11, Levels = 24;
    auto joint = [&](int level, int column) {
        return columnsFirst ? column * Levels + level + 1 : level * Columns + column + 1;
    };
    model::ResetModel(m);
    m.NJoints = Columns * Levels;
    for (int l = 0; l < Levels; ++l)
        for (int c = 0; c < Columns; ++c) {
            m.JointX[joint(l, c)] = 6.0 * c;
            m.JointY[joint(l, c)] = 3.5 * l;
        }
    auto member = [&](int j1, int j2, double b, double t) {
        const int i = ++m.NMembers;
        m.MemberJ1[i] = j1, m.MemberJ2[i] = j2, m.MemberEnds[i] = 11, m.MemberB[i] = b, m.MemberT[i] = t;
        return i;
    };
    for (int l = 1; l < Levels; ++l) {
        for (int c = 0; c < Columns; ++c) member(joint(l - 1, c), joint(l, c), 40, 40);
        for (int c = 0; c + 1 < Columns; ++c) {
            const int i = member(joint(l, c), joint(l, c + 1), 30, 60);
            m.Wy[i][1] = -3;
            m.WyTotal[i][1] = -3;
        }
        m.JointLoad[model::Dof(joint(l, 0), 1)][1] = 2;
    }
    for (int c = 0; c < Columns; ++c) {
        const int k = ++m.NSupports;
        m.SupportJoint[k] = joint(0, c), m.SupportRestraint[k] = 111;
    }
}

}  // namespace bench
