/*
 * Finds a layer's entry in the fixed table, applies it to a drawing as one layer step, and picks
 * an unused name for a new drawing.
 */
#include "cad/cad_session.h"

#include <system_error>

namespace cad {

const LayerSpec* FindLayerSpec(std::string_view name) {
    for (const LayerSpec& s : LayerTable)
        if (s.name == name) return &s;
    return nullptr;
}

bool LayerStep(CadDrawing& drawing, std::string& acadLayer, std::string_view name, int lineweight, int colour) {
    if (!drawing.AddLayer(name)) return false;
    // Set before the calls below, so it holds the new name even when one of them fails.
    acadLayer = std::string(name);
    return drawing.SetActiveLayer(name) && drawing.SetLayerLineweight(name, lineweight) &&
           drawing.SetLayerColour(name, colour);
}

bool LayerStep(CadDrawing& drawing, std::string& acadLayer, std::string_view name) {
    const LayerSpec* s = FindLayerSpec(name);
    if (!s) return false;
    // Lineweight goes before colour here, the reverse of LayerSpec's field order: "RftP" passes
    // 15, then 6.
    return LayerStep(drawing, acadLayer, s->name, s->lineweight, s->colour);
}

std::string NewDrawingName(const std::filesystem::path& directory) {
    for (int n = 1;; ++n) {
        const std::string name = "Drawing" + std::to_string(n) + ".dxf";
        std::error_code ec;
        // With Drawing1.dxf and Drawing2.dxf present this returns Drawing3.dxf; nothing is
        // created, so the name is not reserved.
        if (!std::filesystem::exists(directory / name, ec) && !ec) return name;
    }
}

}  // namespace cad
