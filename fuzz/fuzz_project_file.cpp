// Feeds arbitrary bytes to the project-file reader. A file that is read must derive its
// values, write back and read again without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "model/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto base = [] {
        auto m = std::make_unique<model::FrameModel>();
        model::ResetModel(*m);
        return m;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    model::ProjectFileContents contents;
    if (!model::ReadProjectFile(text, *base, contents).empty()) return 0;
    model::FrameModel& m = *contents.Model;
    model::DeriveOpenedModel(m);
    model::ProjectBoxes boxes;
    std::string written;
    if (!model::ComposeProjectFile(m, boxes, contents.Grid, "fuzz.Vor", written).empty()) std::abort();
    model::ProjectFileContents again;
    if (!model::ReadProjectFile(written, *base, again).empty()) std::abort();
    if (again.Model->NJoints != m.NJoints || again.Model->NMembers != m.NMembers ||
        again.Model->NSupports != m.NSupports)
        std::abort();
    return 0;
}
