// The frame taken from the lines on the layer "Frame" of a drawing file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "cad/dxf_file.h"
#include "editor/cad_import.h"
#include "ezdxf_check.h"
#include "support/scratch.h"

namespace fs = std::filesystem;
using cad::CadDrawing;
using cad::CadPoint;

namespace {

struct Imported {
    std::unique_ptr<model::FrameModel> m = std::make_unique<model::FrameModel>();
    std::unique_ptr<editor::EditorState> ed = std::make_unique<editor::EditorState>();
    std::string message;
    bool ok = false;
};

// Writes `d` to a DXF file, reads it back and imports it.
std::unique_ptr<Imported> ImportThroughFile(const CadDrawing& d) {
    const testsupport::ScratchDir dir;
    const fs::path file = dir / "frame.dxf";
    EXPECT_EQ(cad::WriteDxf(d, file.string()), "");
    CadDrawing back;
    EXPECT_EQ(cad::ReadDxf(file.string(), back), "");
    auto out = std::make_unique<Imported>();
    out->ok = editor::ImportFrameLines(back, *out->m, *out->ed, out->message);
    return out;
}

void Line(CadDrawing& d, const char* layer, double x1, double y1, double x2, double y2, double z2 = 0) {
    d.AddLayer(layer);
    d.SetActiveLayer(layer);
    d.AddLine({x1, y1, 0}, {x2, y2, z2});
}

}  // namespace

// Layer names: exactly "Frame", "frame" or "FRAME"; other capitals and other layers are not taken.
TEST(CadImport, TakesOnlyTheThreeFrameLayerNames) {
    struct Row {
        const char* layer;
        int members;
    } rows[] = {{"Frame", 1}, {"frame", 1}, {"FRAME", 1}, {"fRaMe", 0}, {"FRAMES", 0}, {"Beams", 0}};
    for (const auto& row : rows) {
        CadDrawing d;
        Line(d, row.layer, 0, 0, 4, 0);
        const auto out = ImportThroughFile(d);
        ASSERT_TRUE(out->ok) << row.layer;
        EXPECT_EQ(out->m->NMembers, row.members) << row.layer;
    }
}

// Circles, texts and polylines on "Frame" are passed over.
TEST(CadImport, OtherEntitiesOnFrameArePassedOver) {
    CadDrawing d;
    Line(d, "Frame", 0, 0, 0, 3);
    d.AddCircle({1, 1, 0}, 0.5);
    d.AddText("column", {0, 1, 0}, 0.2);
    cad::Entity pl;
    pl.kind = cad::EntityKind::Polyline;
    pl.layer = "Frame";
    pl.vertices = {{0, 3, 0}, {5, 3, 0}, {5, 0, 0}};
    d.AddEntity(pl);
    const auto out = ImportThroughFile(d);
    ASSERT_TRUE(out->ok);
    EXPECT_EQ(out->m->NMembers, 1);
    EXPECT_EQ(out->m->NJoints, 2);
}

// The portal met as left column (up), beam (right), right column (down): joints 1, 2 at the
// left column, 3 at the beam's right end, 4 at the right foot; the right column starts at 4.
TEST(CadImport, PortalNumberingAndOrientation) {
    CadDrawing d;
    Line(d, "Frame", 0, 0, 0, 4);
    Line(d, "Frame", 0, 4, 6, 4);
    Line(d, "Frame", 6, 4, 6, 0);
    const auto out = ImportThroughFile(d);
    ASSERT_TRUE(out->ok) << out->message;
    const auto& m = *out->m;
    ASSERT_EQ(m.NMembers, 3);
    ASSERT_EQ(m.NJoints, 4);
    const double joints[][2] = {{0, 0}, {0, 4}, {6, 4}, {6, 0}};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(m.JointX[j], joints[j - 1][0]) << j;
        EXPECT_EQ(m.JointY[j], joints[j - 1][1]) << j;
    }
    EXPECT_EQ(m.MemberJ1[3], 4);
    EXPECT_EQ(m.MemberJ2[3], 3);
    EXPECT_EQ(m.MemberJ1[2], 2);
    EXPECT_EQ(m.MemberJ2[2], 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(m.MemberEnds[i], 11);
    EXPECT_EQ(out->ed->EdNMembers, 3);
    EXPECT_EQ(out->ed->EdX1[3], 6);
    EXPECT_EQ(out->ed->EdY1[3], 0);
    EXPECT_DOUBLE_EQ(out->ed->MaxMemberLength, 6);
    EXPECT_DOUBLE_EQ(m.MemberLength[2], 6);
}

// Ends meet only when equal to the last bit: a gap of 1e-9 gives two joints.
TEST(CadImport, TinyGapGivesTwoJoints) {
    CadDrawing d;
    Line(d, "Frame", 0, 0, 4, 0);
    Line(d, "Frame", 4 + 1e-9, 0, 8, 0);
    const auto out = ImportThroughFile(d);
    ASSERT_TRUE(out->ok);
    EXPECT_EQ(out->m->NJoints, 4);
}

// A line of 0.005 m is dropped without using a member number; so is a line whose ends differ
// only in z.
TEST(CadImport, ShortLinesDroppedWithoutUsingANumber) {
    CadDrawing d;
    Line(d, "Frame", 0, 0, 0.005, 0);
    Line(d, "Frame", 1, 1, 1, 1, 3);
    Line(d, "Frame", 0, 0, 5, 0);
    const auto out = ImportThroughFile(d);
    ASSERT_TRUE(out->ok);
    EXPECT_EQ(out->m->NMembers, 1);
    EXPECT_DOUBLE_EQ(out->m->MemberLength[1], 5);
    EXPECT_EQ(out->m->NJoints, 2);
}

// A drawing with no frame line: no member and no joint.
TEST(CadImport, EmptyDrawingGivesNoMemberAndNoJoint) {
    CadDrawing d;
    Line(d, "Walls", 0, 0, 5, 0);
    const auto out = ImportThroughFile(d);
    ASSERT_TRUE(out->ok);
    EXPECT_EQ(out->m->NMembers, 0);
    EXPECT_EQ(out->m->NJoints, 0);
}

// More than 501 lines, or more than 501 end points, is refused and the frame in hand stays.
TEST(CadImport, RefusesMoreLinesOrJointsThanTheModelHolds) {
    struct Row {
        const char* what;
        int lines;
        bool repeated;  // every line between the same two points (two joints), or lines apart
        const char* limitWord;
    } rows[] = {{"502 lines on two points", 502, true, "members"}, {"251 separate lines", 251, false, "joints"}};
    for (const auto& row : rows) {
        CadDrawing d;
        for (int k = 0; k < row.lines; ++k)
            if (row.repeated)
                Line(d, "Frame", 0, 0, 1, 0);
            else
                Line(d, "Frame", 0, 2.0 * k, 1, 2.0 * k);
        CadDrawing previous;
        Line(previous, "Frame", 0, 0, 3, 0);
        auto out = std::make_unique<Imported>();
        ASSERT_TRUE(editor::ImportFrameLines(previous, *out->m, *out->ed, out->message));
        EXPECT_FALSE(editor::ImportFrameLines(d, *out->m, *out->ed, out->message)) << row.what;
        EXPECT_NE(out->message.find("501"), std::string::npos) << out->message;
        EXPECT_NE(out->message.find(row.limitWord), std::string::npos) << out->message;
        EXPECT_EQ(out->m->NMembers, 1) << row.what;
        EXPECT_EQ(out->m->NJoints, 2) << row.what;
        EXPECT_EQ(out->ed->EdNMembers, 1) << row.what;
        EXPECT_DOUBLE_EQ(out->ed->MaxMemberLength, 3) << row.what;
    }
}

// A drawing made by another program (ezdxf): lines on "Frame" taken, its polyline, circle and
// text on "Frame" passed over.
TEST(CadImport, DrawingMadeByEzdxf) {
    if (!cadtest::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed: /usr/bin/python3 cannot import ezdxf";
    const testsupport::ScratchDir dir;
    const fs::path file = dir / "ezdxf.dxf";
    std::string out;
    ASSERT_EQ(cadtest::RunPython(R"PY(
import sys, ezdxf
doc = ezdxf.new("R2000")
doc.layers.add("Frame")
msp = doc.modelspace()
msp.add_line((0, 0), (0, 3.5), dxfattribs={"layer": "Frame"})
msp.add_line((0, 3.5), (5, 3.5), dxfattribs={"layer": "Frame"})
msp.add_lwpolyline([(0, 0), (5, 0), (5, 3.5)], dxfattribs={"layer": "Frame"})
msp.add_circle((1, 1), 0.3, dxfattribs={"layer": "Frame"})
msp.add_text("beam", dxfattribs={"layer": "Frame", "height": 0.2})
msp.add_line((5, 3.5), (5, 0), dxfattribs={"layer": "Frame"})
doc.saveas(sys.argv[1])
)PY", file, out), 0) << out;
    CadDrawing d;
    ASSERT_EQ(cad::ReadDxf(file.string(), d), "");
    auto imp = std::make_unique<Imported>();
    ASSERT_TRUE(editor::ImportFrameLines(d, *imp->m, *imp->ed, imp->message));
    EXPECT_EQ(imp->m->NMembers, 3);
    EXPECT_EQ(imp->m->NJoints, 4);
    EXPECT_EQ(imp->m->MemberJ1[3], 4);
}
