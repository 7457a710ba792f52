// Feeds arbitrary bytes to the DXF reader. A file that is read has its frame taken, then a
// drawing command draws into it twice, as the window does: the program's earlier output of
// the kind is removed, a layer step, a line, a text, a circle, a solid and an aligned
// dimension are added, and the file is composed. A file we write must always read back,
// holding every entity of the drawing as it was (the user's in their order, with their
// layers) and the additions, and the second command must leave the user's entities and its
// own additions only. A refused file must come with a message and leave the drawing in hand
// as it was. Any other outcome aborts.
//
// At most two drawings and two file texts are alive at once, so that inputs of a few MB stay
// far below -rss_limit_mb=2048.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "cad/cad_drawing.h"
#include "cad/cad_session.h"
#include "cad/dxf_file.h"
#include "editor/cad_import.h"
#include "editor/editor_state.h"
#include "model/frame_model.h"

namespace {

constexpr const char* Path = "fuzz.dxf";
// The entities one drawing command adds.
constexpr std::size_t Added = 5;

[[noreturn]] void Fail(const char* what, const std::string& detail = "") {
    std::fprintf(stderr, "fuzz_dxf: %s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
    std::abort();
}

// The drawing command: its earlier output removed, a layer step and one entity of each kind
// the program draws.
void DrawCommand(cad::CadDrawing& d) {
    d.BeginOutput(cad::MomentOutput);
    std::string acadLayer;
    if (!cad::LayerStep(d, acadLayer, "Moment")) Fail("the layer step failed");
    const bool drawn = d.AddLine({0, 0, 0}, {6, 4, 0}) && d.AddText("M = 12.5 m.t", {1, 2, 0}, 0.2) &&
                       d.AddCircle({3, 3, 0}, 0.5) && d.AddSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}) &&
                       d.AddAlignedDimension({0, 0, 0}, {6, 0, 0}, {3, -1, 0}, 0.1, 1);
    if (!drawn) Fail("an entity could not be added");
}

// Composes `d` and reads the text back into `again`.
void WriteAndReadBack(const cad::CadDrawing& d, std::string& text, cad::CadDrawing& again) {
    const std::string composed = cad::ComposeDxf(d, text);
    if (!composed.empty()) Fail("a drawing that was read cannot be written", composed);
    const std::string read = cad::ParseDxf(text, Path, again);
    if (!read.empty()) Fail("a file we wrote does not read back", read);
}

// `again` holds the first `kept` entities of `d` in their order and layers, then the
// command's additions on the layer of its layer step, marked as its output.
void ExpectKeptAndAdded(const cad::CadDrawing& d, std::size_t kept, const cad::CadDrawing& again) {
    if (again.EntityCount() != kept + Added)
        Fail("the file read back holds another count of entities",
             std::to_string(again.EntityCount()) + " for " + std::to_string(kept) + " + " + std::to_string(Added));
    for (std::size_t i = 0; i < kept; ++i) {
        const cad::Entity &a = d.EntityAt(i), &b = again.EntityAt(i);
        if (a.kind != b.kind || a.layer != b.layer || a.mark != b.mark)
            Fail("an entity of the drawing changed on the way", "entity " + std::to_string(i));
    }
    const cad::Layer* moment = again.FindLayer("Moment");
    if (!moment) Fail("the layer of the layer step was not written");
    for (std::size_t i = kept; i < again.EntityCount(); ++i) {
        const cad::Entity& e = again.EntityAt(i);
        if (e.mark != cad::MomentOutput || e.layer != moment->name)
            Fail("an addition came back without its mark or its layer", "entity " + std::to_string(i));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto base = [] {
        auto m = std::make_unique<model::FrameModel>();
        model::ResetModel(*m);
        return m;
    }();

    // Read. A refusal names its reason and leaves the drawing in hand as it was.
    auto drawing = std::make_unique<cad::CadDrawing>();
    const std::string error =
        cad::ParseDxf(std::string(reinterpret_cast<const char*>(data), size), Path, *drawing);
    if (!error.empty()) {
        if (drawing->EntityCount() != 0 || drawing->Layers().size() != 1 || drawing->Source())
            Fail("a refused file changed the drawing in hand");
        return 0;
    }
    if (!drawing->Source()) Fail("a file that was read keeps no source");
    if (drawing->FirstAdded() != drawing->EntityCount()) Fail("entities of the file count as added");

    // Take the frame.
    {
        auto m = std::make_unique<model::FrameModel>(*base);
        auto ed = std::make_unique<editor::EditorState>();
        if (editor::ImportFrameLines(*drawing, *m, *ed).empty()) {
            if (m->NMembers < 0 || m->NMembers > core::MaxMembers || m->NJoints < 0 || m->NJoints > core::MaxJoints ||
                ed->EdNMembers != m->NMembers || ed->EdNJoints != m->NJoints)
                Fail("the frame taken has impossible counts");
            for (int i = 1; i <= m->NMembers; ++i)
                if (m->MemberJ1[i] < 1 || m->MemberJ1[i] > m->NJoints || m->MemberJ2[i] < 1 ||
                    m->MemberJ2[i] > m->NJoints)
                    Fail("a member of the frame taken ends at no joint", std::to_string(i));
        } else {
            if (m->NMembers != base->NMembers || ed->EdNMembers != 0) Fail("a refused frame changed the model");
        }
    }

    // The first command: the file's earlier output of the kind goes, the additions come.
    DrawCommand(*drawing);
    const std::size_t kept = drawing->EntityCount() - Added;
    std::string text;
    auto again = std::make_unique<cad::CadDrawing>();
    WriteAndReadBack(*drawing, text, *again);
    ExpectKeptAndAdded(*drawing, kept, *again);
    drawing.reset();

    // The same command on the file as written: its own additions are replaced, not doubled.
    DrawCommand(*again);
    if (again->EntityCount() != kept + Added) Fail("the command's earlier output was not removed");
    auto third = std::make_unique<cad::CadDrawing>();
    {
        std::string text2;
        text.clear();
        text.shrink_to_fit();
        WriteAndReadBack(*again, text2, *third);
    }
    ExpectKeptAndAdded(*again, kept, *third);
    return 0;
}
