// The connection to the drawing that the main window keeps from the first connection to the
// end of the program: the held drawing (the document) and whether it is in its file, whether
// a frame was taken from a drawing (AcadConnected), the layer of the last layer step and the
// table of the layers the program draws on.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "cad/cad_drawing.h"

namespace cad {

struct LayerSpec {
    std::string_view name;
    int colour;
    int lineweight;  // hundredths of a millimetre
};

// Every layer the program creates, with the colour and lineweight its layer step sets.
inline constexpr LayerSpec LayerTable[] = {
    {"ConcreteP", 2, 5},    {"StirrupP", 1, 5},    {"RftP", 6, 15},       {"StirrupFsh", 1, 5},
    {"StirrupPsh", 1, 5},   {"ConcreteN", 4, 5},   {"StirrupN", 1, 5},    {"RftN", 6, 15},
    {"StirrupNsh", 1, 5},   {"ConcFrame", 2, 5},   {"RftF", 6, 15},       {"StirrupF", 1, 5},
    {"Moment", 1, 5},       {"FoundationT", 3, 20}, {"Columns", 6, 40},   {"FoundationP", 3, 20},
    {"FoundationR", 3, 30}, {"FoundationRft", 1, 30},
};

// The entry of the table for `name`, or none.
const LayerSpec* FindLayerSpec(std::string_view name);

struct CadSession {
    // The document: the drawing every entity goes into; none before the first connection.
    std::unique_ptr<CadDrawing> drawing;
    // Whether the held drawing is in its file: read from it, or saved to it since. A drawing
    // command reads a drawing in its file anew before it draws (so what another program
    // changed in the file is kept); a drawing the program started and has not saved yet is
    // drawn into as it is in memory.
    bool drawingInFile = false;
    // 1 once a frame was taken from a drawing; never set back.
    int AcadConnected = 0;
    // The layer made active by the last layer step ("" before the first).
    std::string AcadLayer;
    // The allowable steel stress of the footing design, kg/cm2.
    double Fs = 2000;
};

// The layer step: the layer is added (or found), made the active layer, given its lineweight
// and its colour, in this order. The layer's name becomes `acadLayer`.
bool LayerStep(CadDrawing& drawing, std::string& acadLayer, std::string_view name, int lineweight, int colour);
// The same with the colour and lineweight of the layer table; false for a name not in it.
bool LayerStep(CadDrawing& drawing, std::string& acadLayer, std::string_view name);

// The name of a new drawing in `directory`: "DrawingN.dxf" with N the smallest number from 1
// whose file does not exist yet.
std::string NewDrawingName(const std::filesystem::path& directory);

}  // namespace cad
