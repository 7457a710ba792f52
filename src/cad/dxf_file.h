// The drawing's DXF file: one reader and one writer of its group-code pairs.
//
// A drawing read from a file keeps the file as it was read: the writer gives back every byte
// of it and only adds what the program drew (entities at the end of the model space's
// ENTITIES section, layers at the end of the LAYER table, a block per dimension, the
// application id of the program's mark), in the file's own release and line ends, with new
// handles above the file's $HANDSEED. The program's earlier output of a kind that is drawn
// again is left out. A drawing the program started itself is written whole as a release-2000
// file (AC1015) in the full section order.
//
// The reader takes no count of the file on trust: nothing is allocated for a count, every
// number must be a finite number, coordinates of entities lie within ±MaxCoordinate, and a
// damaged file is refused with a message that names its line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cad/cad_drawing.h"

namespace cad {

// The largest coordinate read or written, in drawing units (metres).
inline constexpr double MaxCoordinate = 1e9;

// A DXF file as read, with the places where the program's additions go. Positions are byte
// offsets into `text`; npos where the file has no such place.
struct DxfSource {
    static constexpr std::size_t npos = std::string::npos;
    struct Range {
        std::size_t begin = npos, end = npos;  // [begin, end)
    };
    struct Table {
        std::string name;              // LAYER, LTYPE, STYLE, APPID, DIMSTYLE, BLOCK_RECORD, ...
        std::string handle;            // its handle, "" without
        Range count;                   // the value of its group 70 (the record count)
        long countValue = 0;
        std::size_t end = npos;        // where its ENDTAB pair starts
        std::vector<std::string> names;  // the records' names, as written
        std::vector<std::string> handles;
        std::vector<Range> records;
    };
    struct Block {
        std::string name;
        Range range;                   // from its BLOCK pair to the pair after its ENDBLK
    };
    // An entity of the ENTITIES section that carries the program's mark.
    struct Marked {
        Range range;                   // the entity with its sub-entities
        std::string kind;              // the kind of output
        std::string block;             // a dimension's block
    };

    std::string text;                  // the file's bytes
    std::string version = "AC1009";    // $ACADVER
    std::string eol = "\r\n";          // the line end of the file's first line
    bool handles = false;              // records carry handles (R13 and later; R12 with $HANDSEED)
    std::uint64_t handseed = 1;        // no handle of the file is as high
    Range handseedValue;               // the value line of $HANDSEED
    // $EXTMIN (0) and $EXTMAX (1): the value lines of their x, y, z and what they hold.
    Range extentValue[2][3];
    double extent[2][3] = {};
    std::size_t headerEnd = npos;      // where the HEADER section's ENDSEC pair starts
    std::size_t tablesEnd = npos, blocksEnd = npos, entitiesEnd = npos;  // ENDSEC pairs
    std::size_t blocksBegin = npos, entitiesBegin = npos, objectsBegin = npos;  // SECTION pairs
    std::size_t eof = npos;            // where the EOF pair starts
    std::string modelSpace;            // handle of the *Model_Space block record
    std::vector<Table> tables;
    std::vector<Block> blocks;
    std::vector<Marked> marked;
    int lastDimensionBlock = 0;        // the highest n of the file's "*Dn" blocks

    bool Modern() const { return version >= "AC1012"; }
    bool Lineweights() const { return version >= "AC1015"; }
    const Table* FindTable(std::string_view name) const;
};

// Reads `path` into `drawing` (its file name becomes `path`): the layers, the limits and the
// model-space entities it can show, and the file itself to write back. Returns an empty
// string, or the message naming the file and the reason; on failure `drawing` is left as it
// was.
[[nodiscard]] std::string ReadDxf(const std::string& path, CadDrawing& drawing);
// The same for a file's bytes already in memory; `path` names the file in messages.
[[nodiscard]] std::string ParseDxf(std::string text, const std::string& path, CadDrawing& drawing);

// The file's text of `drawing`: the file it was read from with the additions, or a whole new
// drawing. Returns an empty string, or the message saying which value cannot be written (a
// number that is not finite or a coordinate beyond MaxCoordinate); `text` is then undefined.
[[nodiscard]] std::string ComposeDxf(const CadDrawing& drawing, std::string& text);

// Composes the file and saves it to `path` through core::WriteTextFile; an empty string, or
// the message naming the file and the reason. The file stays as it was when it fails.
[[nodiscard]] std::string WriteDxf(const CadDrawing& drawing, const std::string& path);

}  // namespace cad
