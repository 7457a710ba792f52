// The drawing's DXF file: one reader and one writer, both through dxflib.
//
// The writer gives a release-2000 file (AC1015) in the full section order: header, tables
// (viewport, line types, layers with colour and lineweight, text style, view, UCS, application
// ids, dimension style, block records), blocks (model and paper space and one anonymous
// block per dimension), entities, objects. It writes to a temporary file beside the target
// and renames it, so a failed write never leaves half a drawing in the user's file.
#pragma once

#include <string>

#include "cad/cad_drawing.h"

namespace cad {

// Writes `drawing` to `path`; an empty string, or the message naming the file and the reason.
std::string WriteDxf(const CadDrawing& drawing, const std::string& path);

// Reads the layers, the limits and the model-space entities of `path` into `drawing` (its
// file name becomes `path`). Returns an empty string, or the message naming the file and
// the reason; on failure `drawing` is left as it was. Entities of kinds the drawing does not
// hold (hatches, block references, splines, ...) are passed over; `skipped` counts them.
std::string ReadDxf(const std::string& path, CadDrawing& drawing, int* skipped = nullptr);

}  // namespace cad
