// A drawing read from a file and written back: damaged or hostile files are refused with the
// line that is wrong, the user's file comes back byte for byte with only the program's
// additions, in the file's own release, and the program's earlier output of a kind drawn
// again is replaced, never the user's entities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cad/cad_drawing.h"
#include "cad/cad_session.h"
#include "cad/dxf_file.h"
#include "ezdxf_check.h"
#include "support/scratch.h"

namespace fs = std::filesystem;
using cad::CadDrawing;
using cad::EntityKind;

namespace {

// DXF text from its pairs, one "code value" per item; `eol` between lines.
std::string Dxf(const std::vector<std::pair<int, std::string>>& pairs, const std::string& eol = "\n") {
    std::string t;
    for (const auto& [code, value] : pairs) t += std::to_string(code) + eol + value + eol;
    return t;
}

// An R12 drawing of nothing but an ENTITIES section, as people write by hand.
std::string EntitiesOnly(const std::vector<std::pair<int, std::string>>& entities, const std::string& eol = "\n") {
    std::vector<std::pair<int, std::string>> p = {{0, "SECTION"}, {2, "ENTITIES"}};
    p.insert(p.end(), entities.begin(), entities.end());
    p.push_back({0, "ENDSEC"});
    p.push_back({0, "EOF"});
    return Dxf(p, eol);
}

const std::vector<std::pair<int, std::string>> FrameLine = {{0, "LINE"}, {8, "Frame"}, {10, "0"}, {20, "0"},
                                                            {11, "0"},   {21, "4"}};

// An R12 drawing with tables, handles and a layer "MOMENT" of the user's, CR LF line ends.
std::string R12WithTables() {
    return Dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {9, "$HANDSEED"}, {5, "40"},
                {0, "ENDSEC"},  {0, "SECTION"}, {2, "TABLES"},  {0, "TABLE"},  {2, "LAYER"},    {70, "2"},
                {0, "LAYER"},   {2, "0"},       {70, "0"},      {62, "7"},     {6, "CONTINUOUS"}, {0, "LAYER"},
                {2, "MOMENT"},  {70, "0"},      {62, "5"},      {6, "DASHED"}, {0, "ENDTAB"},  {0, "ENDSEC"},
                {0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"},   {5, "21"},     {8, "Frame"},   {62, "3"},
                {10, "0"},      {20, "0"},      {11, "6"},      {21, "0"},     {0, "CIRCLE"},  {5, "22"},
                {8, "MOMENT"},  {10, "1"},      {20, "1"},      {40, "0.5"},   {0, "ENDSEC"},  {0, "EOF"}},
               "\r\n");
}

// The lines of a text, line ends taken off.
std::vector<std::string> Lines(const std::string& t) {
    std::vector<std::string> out;
    std::istringstream in(t);
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

// How many lines of `before` stand in `after` in the same order (the longest common
// subsequence of the two files' lines).
std::size_t KeptLines(const std::string& before, const std::string& after) {
    const auto a = Lines(before), b = Lines(after);
    std::vector<std::size_t> row(b.size() + 1, 0), next(b.size() + 1, 0);
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;)
            next[j] = a[i] == b[j] ? row[j + 1] + 1 : std::max(row[j], next[j + 1]);
        std::swap(row, next);
    }
    return row[0];
}

// How often the pair (code, value) occurs.
int CountPairs(const std::string& t, int code, const std::string& value) {
    const auto lines = Lines(t);
    int n = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        std::string c = lines[i];
        c.erase(0, c.find_first_not_of(' '));
        if (c == std::to_string(code) && lines[i + 1] == value) ++n;
    }
    return n;
}

// Draws a little of every kind the program draws, as a drawing command does.
void DrawSome(CadDrawing& d, std::string_view kind, const char* layer = "Moment") {
    std::string acadLayer;
    d.BeginOutput(kind);
    ASSERT_TRUE(cad::LayerStep(d, acadLayer, layer));
    ASSERT_TRUE(d.AddLine({0, 0, 0}, {1, 2, 0}));
    ASSERT_TRUE(d.AddText(std::string(kind) + " title", {0, -1, 0}, 0.2));
    ASSERT_TRUE(cad::LayerStep(d, acadLayer, "FoundationP"));
    ASSERT_TRUE(d.AddAlignedDimension({0, 0, 0}, {2, 0, 0}, {1, -0.5, 0}, 0.1, 1));
}

}  // namespace

// A damaged or hostile file never crashes, never allocates what a count claims, and is
// refused with a message that names the line or the entity; the drawing in hand stays.
// (Once a 131-byte LWPOLYLINE claiming 2^30 vertices crashed the reader, a coordinate of 1e238
// aborted the next save, and a LINE without its end became a member ending at 0,0.)
TEST(DxfRead, DamagedFileIsRefusedNamingTheLine) {
    const struct {
        const char* what;
        std::string text;
        const char* named;  // in the message; "" for a file that reads
    } cases[] = {
        {"empty file", "", "not a DXF"},
        {"plain text", "this is not a drawing\n", "not a DXF"},
        {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22), "not a DXF"},
        {"no EOF", Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "ENDSEC"}}), "before its end"},
        {"cut in a pair", EntitiesOnly(FrameLine).substr(0, 30), "line"},
        {"group code not a number", "0\nSECTION\n2\nENTITIES\nabc\nLINE\n0\nENDSEC\n0\nEOF\n", "line 5"},
        {"LINE without its end", EntitiesOnly({{0, "LINE"}, {8, "Frame"}, {10, "0"}, {20, "0"}, {11, "1"}}),
         "line 5"},
        {"LINE without its start", EntitiesOnly({{0, "LINE"}, {8, "Frame"}, {11, "0"}, {21, "0"}}), "start point"},
        {"letters for a number", EntitiesOnly({{0, "LINE"}, {8, "Frame"}, {10, "abc"}, {20, "0"}, {11, "1"}, {21, "1"}}),
         "line 9"},
        {"decimal comma", EntitiesOnly({{0, "LINE"}, {8, "Frame"}, {10, "1,5"}, {20, "0"}, {11, "1"}, {21, "1"}}),
         "1,5"},
        {"nan", EntitiesOnly({{0, "CIRCLE"}, {10, "0"}, {20, "0"}, {40, "nan"}}), "line 11"},
        {"infinity", EntitiesOnly({{0, "POINT"}, {10, "inf"}, {20, "0"}}), "line 7"},
        {"beyond double", EntitiesOnly({{0, "POINT"}, {10, "1e999"}, {20, "0"}}), "line 7"},
        {"whole number of letters", EntitiesOnly({{0, "LINE"}, {62, "red"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}}),
         "line 7"},
        {"coordinate 1e238", EntitiesOnly({{0, "LINE"}, {5, "2F"}, {10, "1e238"}, {20, "0"}, {11, "1"}, {21, "1"}}),
         "LINE 2F"},
        {"coordinate beyond 1e9 in a block",
         Dxf({{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "B"}, {10, "0"}, {20, "0"}, {0, "CIRCLE"},
              {10, "-2e9"}, {20, "0"}, {40, "1"}, {0, "ENDBLK"}, {0, "ENDSEC"}, {0, "EOF"}}),
         "beyond"},
        {"section inside a section", Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "SECTION"}, {2, "BLOCKS"},
                                          {0, "ENDSEC"}, {0, "EOF"}}),
         "line 5"},
        {"table without its end", Dxf({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, "1"},
                                       {0, "LAYER"}, {2, "0"}, {0, "ENDSEC"}, {0, "EOF"}}),
         "line 15"},
        {"no handle left free", EntitiesOnly({{0, "LINE"}, {5, "FFFFFFFFFFFFFFFF"}, {10, "0"}, {20, "0"}, {11, "1"},
                                              {21, "1"}}),
         "no handle is left free"},
        // Counts are never trusted: what the file holds is read, whatever a count claims.
        {"LWPOLYLINE claiming 2^30 vertices",
         EntitiesOnly({{0, "LWPOLYLINE"}, {90, "1073741824"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "1"}}), ""},
        {"SPLINE claiming 2e9 knots and points",
         EntitiesOnly({{0, "SPLINE"}, {72, "2000000000"}, {73, "2000000000"}, {74, "2000000000"}, {10, "0"},
                       {20, "0"}}),
         ""},
        {"LEADER claiming 2e9 vertices", EntitiesOnly({{0, "LEADER"}, {76, "2000000000"}, {10, "0"}, {20, "0"}}), ""},
    };
    for (const auto& c : cases) {
        CadDrawing d("held.dxf");
        ASSERT_TRUE(d.AddLine({0, 0, 0}, {1, 1, 0}));
        const std::string message = cad::ParseDxf(c.text, "user.dxf", d);
        if (*c.named == '\0') {
            EXPECT_EQ(message, "") << c.what;
            continue;
        }
        EXPECT_NE(message.find("user.dxf"), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(c.named), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(d.EntityCount(), 1u) << c.what;
        EXPECT_EQ(d.FileName(), "held.dxf") << c.what;
    }
}

// What the file holds is what is shown: a polyline whose count lies keeps the vertices it has.
TEST(DxfRead, PolylineKeepsTheVerticesTheFileHolds) {
    CadDrawing d;
    ASSERT_EQ(cad::ParseDxf(EntitiesOnly({{0, "LWPOLYLINE"}, {8, "Walls"}, {90, "1073741824"}, {70, "1"},
                                          {10, "0"}, {20, "0"}, {10, "4"}, {20, "0"}, {10, "4"}, {20, "3"}}),
                            "p.dxf", d),
              "");
    ASSERT_EQ(d.EntityCount(), 1u);
    EXPECT_EQ(d.EntityAt(0).kind, EntityKind::Polyline);
    ASSERT_EQ(d.EntityAt(0).vertices.size(), 3u);
    EXPECT_EQ(d.EntityAt(0).vertices[2].y, 3);
    EXPECT_TRUE(d.EntityAt(0).closed);
}

// A number the program would write that no reader can take back (not finite, or a
// coordinate beyond 1e9 m) is refused before anything is written: the file stays as it was.
// (A moment ordinate of 1e237 once aborted the program inside the writer.)
TEST(DxfWrite, ValueBeyondReachIsRefusedAndTheFileStays) {
    const testsupport::ScratchDir dir;
    const fs::path file = dir / "user.dxf";
    const std::string original = EntitiesOnly(FrameLine);
    for (const double bad : {1e237, -2e9, std::nan("")}) {
        std::ofstream(file, std::ios::binary) << original;
        CadDrawing d;
        ASSERT_EQ(cad::ReadDxf(file.string(), d), "");
        std::string layer;
        d.BeginOutput(cad::MomentOutput);
        ASSERT_TRUE(cad::LayerStep(d, layer, "Moment"));
        ASSERT_TRUE(d.AddLine({0, 0, 0}, {1, 1, 0}));
        // Set by hand: the drawing's own checks refuse a non-finite point.
        cad::Entity e;
        e.kind = EntityKind::Line;
        e.layer = "Moment";
        e.mark = std::string(cad::MomentOutput);
        e.p[1] = {1, bad, 0};
        d.AddEntity(e);
        const std::string message = cad::WriteDxf(d, file.string());
        EXPECT_NE(message.find("user.dxf"), std::string::npos) << message;
        EXPECT_NE(message.find("LINE on the layer \"Moment\""), std::string::npos) << message;
        EXPECT_EQ(dir.Read("user.dxf"), original) << bad;
    }
}

// The user's file comes back whole: every byte of it in its order, with the additions in
// their places, its release (R12 stays R12), its line ends, its layer "MOMENT" (with its own
// colour and linetype) taken for the layer "Moment", new handles above $HANDSEED and the seed
// raised past them.
TEST(DxfWrite, UserFileKeptByteForByteWithAdditionsInTheirPlaces) {
    const struct {
        const char* what;
        std::string text;
        bool handles;
        const char* eol;
    } cases[] = {
        {"R12 with tables and handles, CR LF", R12WithTables(), true, "\r\n"},
        {"R12 of an ENTITIES section only, LF", EntitiesOnly(FrameLine), false, "\n"},
    };
    for (const auto& c : cases) {
        CadDrawing d;
        ASSERT_EQ(cad::ParseDxf(c.text, "user.dxf", d), "") << c.what;
        ASSERT_NO_FATAL_FAILURE(DrawSome(d, cad::MomentOutput));
        std::string out;
        ASSERT_EQ(cad::ComposeDxf(d, out), "") << c.what;

        // Every line of the user's file is there, in its order; only the seed and the layer
        // count have new values.
        EXPECT_EQ(KeptLines(c.text, out), Lines(c.text).size() - (c.handles ? 2 : 0)) << c.what;
        EXPECT_EQ(out.find(c.eol == std::string("\n") ? "\r\n" : "\n\n"), std::string::npos) << c.what;
        EXPECT_EQ(out.find("AC1015"), std::string::npos) << c.what;
        EXPECT_EQ(CountPairs(out, 0, "EOF"), 1) << c.what;

        CadDrawing back;
        ASSERT_EQ(cad::ParseDxf(out, "user.dxf", back), "") << c.what;
        EXPECT_EQ(back.EntityCount(), d.EntityCount()) << c.what;
        // The diagram lands on the user's layer, which keeps its colour; no second layer.
        int moments = 0;
        for (const auto& l : back.Layers()) moments += l.name == "MOMENT" || l.name == "Moment";
        EXPECT_EQ(moments, 1) << c.what;
        if (c.handles) {
            EXPECT_EQ(back.FindLayer("Moment")->colour, 5) << c.what;
            EXPECT_EQ(back.FindLayer("Moment")->name, "MOMENT") << c.what;
            EXPECT_EQ(CountPairs(out, 6, "DASHED"), 1) << c.what;
            EXPECT_EQ(CountPairs(out, 8, "MOMENT"), 1 + 2) << c.what;  // the user's circle and the two entities
            // Handles: the user's kept, the new ones from the seed up, the seed past them.
            EXPECT_EQ(CountPairs(out, 5, "21"), 1) << c.what;
            EXPECT_EQ(CountPairs(out, 5, "40"), 1) << c.what;
            EXPECT_EQ(CountPairs(out, 9, "$HANDSEED"), 1) << c.what;
            const auto lines = Lines(out);
            const auto seed = std::find(lines.begin(), lines.end(), "$HANDSEED");
            ASSERT_TRUE(seed != lines.end() && seed + 2 < lines.end());
            const unsigned long next = std::stoul(*(seed + 2), nullptr, 16);
            unsigned long highest = 0;
            for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
                if (lines[i] == "  5" && lines[i - 1] != "$HANDSEED")
                    highest = std::max(highest, std::stoul(lines[i + 1], nullptr, 16));
            EXPECT_GT(next, highest) << c.what;
            EXPECT_GE(highest, 0x40ul) << c.what;
        } else {
            EXPECT_EQ(CountPairs(out, 9, "$HANDSEED"), 0) << c.what;
            EXPECT_EQ(out.find("\n  5\n"), std::string::npos) << c.what;
        }
        // R12 has no block records: the dimension's block stands alone in BLOCKS.
        EXPECT_EQ(CountPairs(out, 0, "BLOCK_RECORD"), 0) << c.what;
        EXPECT_EQ(CountPairs(out, 0, "BLOCK"), 1) << c.what;
        EXPECT_EQ(CountPairs(out, 1001, "OSTRAVELIN"), 3) << c.what;
        EXPECT_EQ(CountPairs(out, 2, "OSTRAVELIN"), 1) << c.what;  // its application id
    }
}

// A second drawing of one kind replaces the program's first one, with its dimension blocks
// and their records, and leaves the user's entities and the program's other output alone.
// (A second "Draw Moment" once laid a second diagram over the first, and a second "Draw
// Foundations" 202 copies in the same places.)
TEST(DxfWrite, DrawingAgainReplacesTheProgramsOwnOutputOnly) {
    for (const bool started : {true, false}) {
        CadDrawing d("x.dxf");
        if (!started) { ASSERT_EQ(cad::ParseDxf(R12WithTables(), "x.dxf", d), ""); }
        const std::size_t user = d.EntityCount();
        ASSERT_NO_FATAL_FAILURE(DrawSome(d, cad::MomentOutput));
        ASSERT_NO_FATAL_FAILURE(DrawSome(d, cad::FoundationsOutput, "FoundationT"));
        std::string first;
        ASSERT_EQ(cad::ComposeDxf(d, first), "");
        for (int round = 0; round < 2; ++round) {
            CadDrawing again;
            ASSERT_EQ(cad::ParseDxf(first, "x.dxf", again), "");
            ASSERT_EQ(again.EntityCount(), user + 6);
            ASSERT_NO_FATAL_FAILURE(DrawSome(again, cad::MomentOutput));
            std::string second;
            ASSERT_EQ(cad::ComposeDxf(again, second), "");
            CadDrawing back;
            ASSERT_EQ(cad::ParseDxf(second, "x.dxf", back), "");
            EXPECT_EQ(back.EntityCount(), user + 6) << started;
            EXPECT_EQ(CountPairs(second, 1, "Moment title"), 1) << started;
            EXPECT_EQ(CountPairs(second, 1, "Foundations title"), 1) << started;
            EXPECT_EQ(CountPairs(second, 1000, "Moment"), 3) << started;
            EXPECT_EQ(CountPairs(second, 1000, "Foundations"), 3) << started;
            // One block per dimension, no orphan left by the replaced one.
            EXPECT_EQ(CountPairs(second, 0, "DIMENSION"), 2) << started;
            EXPECT_EQ(CountPairs(second, 0, "BLOCK") - (started ? 2 : 0), 2) << started;
            EXPECT_EQ(CountPairs(second, 0, "BLOCK_RECORD") - (started ? 2 : 0), started ? 2 : 0) << started;
            std::size_t users = 0;
            for (const auto& e : back.Entities()) users += e.mark.empty();
            EXPECT_EQ(users, user) << started;
            first = second;
        }
    }
}

// The sections' dimensions, drawn four times true size, have a dimension style of their own
// with the measurement scale factor 0.25, so a reader that takes the style (and not the
// dimension's own override) reads the true length; the header's extents bound what is drawn,
// in a new drawing and, widened, in a user's one. (LibreCAD once read 1.60 for a 40 cm side.)
TEST(DxfWrite, SectionDimensionsHaveTheirStyleAndTheHeaderItsExtents) {
    if (!cadtest::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed: /usr/bin/python3 cannot import ezdxf";
    const char* script = R"PY(
import sys, ezdxf
from ezdxf import bbox
doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace().query("DIMENSION"):
    style = doc.dimstyles.get(e.dxf.dimstyle)
    print("dimension %s %.6f" % (e.dxf.dimstyle, e.get_measurement() * style.dxf.get("dimlfac", 1.0)))
box = bbox.extents(doc.modelspace())
lo, hi = doc.header["$EXTMIN"], doc.header["$EXTMAX"]
inside = lo[0] <= box.extmin.x + 1e-6 and lo[1] <= box.extmin.y + 1e-6 and hi[0] >= box.extmax.x - 1e-6 and hi[1] >= box.extmax.y - 1e-6
print("extents %s %.3f %.3f %.3f %.3f" % (inside, lo[0], lo[1], hi[0], hi[1]), box.extmin, box.extmax)
)PY";
    for (const bool started : {true, false}) {
        CadDrawing d("x.dxf");
        if (!started) { ASSERT_EQ(cad::ParseDxf(R12WithTables(), "x.dxf", d), ""); }
        std::string layer;
        d.BeginOutput(cad::DetailsOutput);
        ASSERT_TRUE(cad::LayerStep(d, layer, "ConcreteP"));
        // A 40 cm side drawn 1.6 units long, and a footing's 2 m at true size far away.
        ASSERT_TRUE(d.AddAlignedDimension({10, 10, 0}, {11.6, 10, 0}, {10.8, 9.5, 0}, 0.1, 0.25));
        ASSERT_TRUE(d.AddAlignedDimension({-30, -8, 0}, {-28, -8, 0}, {-29, -8.5, 0}, 0.1, 1));
        const testsupport::ScratchDir dir;
        const fs::path file = dir.path() / "x.dxf";
        ASSERT_EQ(cad::WriteDxf(d, file.string()), "");
        std::string out;
        ASSERT_EQ(cadtest::RunPython(script, file, out), 0) << out;
        EXPECT_NE(out.find("dimension Sections 0.400000"), std::string::npos) << out;
        EXPECT_NE(out.find("dimension Standard 2.000000"), std::string::npos) << out;
        EXPECT_NE(out.find("extents True"), std::string::npos) << out;
        // The extents reach from the footing's dimension to the section's, the user's circle
        // at (1, 1) inside them.
        EXPECT_NE(out.find(" -30.000 "), std::string::npos) << out;
    }
}
