// The drawing and its DXF file: layers, entities, turning, the round trip through our writer
// and reader, and the same file read by ezdxf.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cad/cad_drawing.h"
#include "cad/cad_session.h"
#include "cad/dxf_file.h"
#include "ezdxf_check.h"
#include "support/scratch.h"

namespace fs = std::filesystem;
using cad::CadDrawing;
using cad::CadPoint;
using cad::EntityKind;

namespace {

// The files of a test live in a scratch folder of their own, removed when the test ends.
class DxfFile : public ::testing::Test {
protected:
    fs::path TempFile(const std::string& name) const { return dir_ / name; }
    const testsupport::ScratchDir dir_;
};

// A drawing with every kind of entity on layers of the table.
CadDrawing SampleDrawing() {
    CadDrawing d("sample.dxf");
    std::string layer;
    EXPECT_TRUE(cad::LayerStep(d, layer, "ConcreteP"));
    EXPECT_TRUE(d.AddLine({0, 0, 0}, {3, 4, 0}));
    EXPECT_TRUE(d.AddCircle({1, 1, 0}, 0.5));
    EXPECT_TRUE(cad::LayerStep(d, layer, "RftP"));
    EXPECT_TRUE(d.AddText("Sec. 1-1", {2, 0, 0}, 0.2));
    EXPECT_TRUE(d.RotateLast({2, 0, 0}, M_PI / 2));
    EXPECT_TRUE(d.AddCircle({3, 0, 0}, 0.25));
    EXPECT_TRUE(d.RotateLast({2, 0, 0}, M_PI / 2));  // the centre goes to (2, 1)
    EXPECT_TRUE(cad::LayerStep(d, layer, "StirrupP"));
    EXPECT_TRUE(d.AddSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}));
    EXPECT_TRUE(cad::LayerStep(d, layer, "ConcreteN"));
    EXPECT_TRUE(d.AddAlignedDimension({0, -1, 0}, {1.2, -1, 0}, {0.6, -1.4, 0}));
    EXPECT_TRUE(d.SetDimensionTextHeight(0.1));
    EXPECT_TRUE(d.SetDimensionScaleFactor(0.25));
    // The layer step run again for a name that exists makes no second layer.
    EXPECT_TRUE(cad::LayerStep(d, layer, "ConcreteP"));
    EXPECT_TRUE(d.AddLine({5, 5, 0}, {6, 5, 0}));
    return d;
}

}  // namespace

// A layer that exists is given back, with no second copy; colour and lineweight are set again.
TEST(CadDrawing, LayerStepTwiceForOneNameMakesOneLayer) {
    CadDrawing d;
    std::string layer;
    ASSERT_TRUE(cad::LayerStep(d, layer, "Moment", 5, 1));
    ASSERT_TRUE(d.SetLayerColour("Moment", 3));
    ASSERT_TRUE(cad::LayerStep(d, layer, "Moment", 5, 1));
    int count = 0;
    for (const auto& l : d.Layers()) count += l.name == "Moment";
    EXPECT_EQ(count, 1);
    EXPECT_EQ(d.FindLayer("Moment")->colour, 1);
    EXPECT_EQ(d.ActiveLayer(), "Moment");
    EXPECT_EQ(layer, "Moment");
}

// Every layer of the table is made with its colour and lineweight.
TEST(CadDrawing, LayerTableHasEighteenLayers) {
    CadDrawing d;
    std::string layer;
    for (const auto& s : cad::LayerTable) ASSERT_TRUE(cad::LayerStep(d, layer, s.name)) << s.name;
    EXPECT_EQ(d.Layers().size(), 19u);  // with layer "0"
    EXPECT_EQ(d.FindLayer("FoundationR")->lineweight, 30);
    EXPECT_EQ(d.FindLayer("Columns")->colour, 6);
    EXPECT_EQ(d.FindLayer("ConcreteN")->colour, 4);
}

// Entities land on the active layer, report object name, ends and length; a turn moves the
// entity about the base point.
TEST(CadDrawing, EntitiesWalkWithObjectNameLayerAndEnds) {
    const CadDrawing d = SampleDrawing();
    ASSERT_EQ(d.EntityCount(), 7u);
    EXPECT_EQ(d.EntityObjectName(0), "AcDbLine");
    EXPECT_EQ(d.EntityLayer(0), "ConcreteP");
    EXPECT_DOUBLE_EQ(*d.Length(0), 5.0);
    EXPECT_EQ(d.EndPoint(0)->x, 3);
    EXPECT_EQ(d.EntityObjectName(1), "AcDbCircle");
    EXPECT_FALSE(d.StartPoint(1).has_value());
    EXPECT_EQ(d.EntityObjectName(2), "AcDbText");
    EXPECT_NEAR(d.EntityAt(2).rotation, M_PI / 2, 1e-12);
    EXPECT_NEAR(d.EntityAt(3).p[0].x, 2, 1e-12);
    EXPECT_NEAR(d.EntityAt(3).p[0].y, 1, 1e-12);
    EXPECT_EQ(d.EntityObjectName(4), "AcDbSolid");
    EXPECT_EQ(d.EntityObjectName(5), "AcDbAlignedDimension");
    EXPECT_EQ(d.EntityLayer(6), "ConcreteP");
}

TEST(CadDrawing, RefusesNonsense) {
    CadDrawing d;
    EXPECT_FALSE(d.AddLayer(""));
    EXPECT_FALSE(d.SetActiveLayer("NoSuchLayer"));
    EXPECT_FALSE(d.AddText("x", {0, 0, 0}, 0));
    EXPECT_FALSE(d.AddCircle({0, 0, 0}, -1));
    EXPECT_FALSE(d.AddLine({NAN, 0, 0}, {1, 1, 0}));
    EXPECT_FALSE(d.RotateLast({0, 0, 0}, 1));  // nothing to turn
    EXPECT_FALSE(d.SetDimensionTextHeight(0.1));
    EXPECT_FALSE(d.SetLimits(10, 0, 0, 10));
    EXPECT_EQ(d.EntityCount(), 0u);
}

// Our writer and our reader keep layers, entities, turns, the dimension and the limits.
TEST_F(DxfFile, RoundTripKeepsEveryEntityAndLayer) {
    CadDrawing d = SampleDrawing();
    ASSERT_TRUE(d.SetLimits(0, 0, 30, 20));
    const fs::path file = TempFile("round.dxf");
    ASSERT_EQ(cad::WriteDxf(d, file.string()), "");
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("AC1015"), std::string::npos);

    CadDrawing back;
    ASSERT_EQ(cad::ReadDxf(file.string(), back), "");
    EXPECT_EQ(back.FileName(), file.string());
    EXPECT_EQ(back.GetLimits(), (cad::Limits{0, 0, 30, 20}));
    for (const char* name : {"ConcreteP", "RftP", "StirrupP", "ConcreteN"}) {
        const auto* spec = cad::FindLayerSpec(name);
        const auto* l = back.FindLayer(name);
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(l->colour, spec->colour) << name;
        EXPECT_EQ(l->lineweight, spec->lineweight) << name;
    }
    ASSERT_EQ(back.EntityCount(), d.EntityCount());
    for (std::size_t i = 0; i < d.EntityCount(); ++i) {
        const auto &a = d.EntityAt(i), &b = back.EntityAt(i);
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.layer, b.layer) << i;
        const int points = a.kind == EntityKind::Solid ? 4 : a.kind == EntityKind::Line ? 2
                         : a.kind == EntityKind::AlignedDimension ? 3 : 1;
        for (int k = 0; k < points; ++k) {
            EXPECT_NEAR(a.p[k].x, b.p[k].x, 1e-9) << i << " " << k;
            EXPECT_NEAR(a.p[k].y, b.p[k].y, 1e-9) << i << " " << k;
        }
    }
    EXPECT_EQ(back.EntityAt(2).text, "Sec. 1-1");
    EXPECT_NEAR(back.EntityAt(2).height, 0.2, 1e-12);
    EXPECT_NEAR(back.EntityAt(2).rotation, M_PI / 2, 1e-9);
    EXPECT_NEAR(back.EntityAt(3).radius, 0.25, 1e-12);
    const auto& dim = back.EntityAt(5);
    EXPECT_NEAR(dim.height, 0.1, 1e-12);
    EXPECT_NEAR(dim.scaleFactor, 0.25, 1e-12);
}

// A file that is not a drawing, or none at all, is refused and changes nothing.
TEST_F(DxfFile, UnreadableFileLeavesDrawingAsItWas) {
    CadDrawing d = SampleDrawing();
    const fs::path junk = TempFile("junk.dxf");
    std::ofstream(junk) << "this is not a drawing\n";
    EXPECT_NE(cad::ReadDxf(junk.string(), d), "");
    EXPECT_NE(cad::ReadDxf((junk.parent_path() / "missing.dxf").string(), d), "");
    EXPECT_EQ(d.EntityCount(), 7u);
    EXPECT_EQ(d.FileName(), "sample.dxf");
}

// A write into a folder that does not exist fails with a message naming the file.
TEST_F(DxfFile, WriteIntoMissingFolderNamesTheFile) {
    const CadDrawing d = SampleDrawing();
    const std::string path = (TempFile("x").parent_path() / "no" / "such" / "dir" / "out.dxf").string();
    const std::string message = cad::WriteDxf(d, path);
    EXPECT_NE(message.find(path), std::string::npos) << message;
}

// A drawing file nobody may write is not replaced (the message says so and the file keeps
// its content and mode), and a private one stays private when it is saved (once the drawing
// was renamed over the old file: a read-only drawing was replaced and a private one came
// back readable by everyone).
TEST_F(DxfFile, ReadOnlyDrawingIsKeptAndAPrivateOneStaysPrivate) {
    const CadDrawing d = SampleDrawing();
    const fs::path file = TempFile("kept.dxf");
    std::ofstream(file) << "the user's drawing\n";
    const struct {
        fs::perms mode;
        bool replaced;
    } cases[] = {{fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, false},
                 {fs::perms::owner_read | fs::perms::owner_write, true}};
    for (const auto& c : cases) {
        fs::permissions(file, c.mode, fs::perm_options::replace);
        const std::string message = cad::WriteDxf(d, file.string());
        EXPECT_EQ(fs::status(file).permissions(), c.mode);
        std::ifstream in(file);
        std::string first;
        std::getline(in, first);
        if (c.replaced) {
            EXPECT_EQ(message, "");
            EXPECT_NE(first, "the user's drawing");
            CadDrawing back;
            EXPECT_EQ(cad::ReadDxf(file.string(), back), "");
            EXPECT_EQ(back.EntityCount(), d.EntityCount());
        } else {
            EXPECT_NE(message.find("read-only"), std::string::npos) << message;
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_EQ(first, "the user's drawing");
        }
    }
    fs::permissions(file, fs::perms::owner_all);
}

// ezdxf opens our file, its audit finds no error, every entity stays, and the dimension's
// measurement times its scale factor is the true length.
TEST_F(DxfFile, SecondReaderAuditIsCleanAndKeepsEveryEntity) {
    if (!cadtest::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed: /usr/bin/python3 cannot import ezdxf";
    const CadDrawing d = SampleDrawing();
    const fs::path file = TempFile("ezdxf.dxf");
    ASSERT_EQ(cad::WriteDxf(d, file.string()), "");
    std::string out;
    ASSERT_EQ(cadtest::RunPython(cadtest::AuditScript, file, out), 0) << out;
    EXPECT_NE(out.find("audit errors=0"), std::string::npos) << out;
    EXPECT_NE(out.find("removed=0"), std::string::npos) << out;
    EXPECT_NE(out.find("version=AC1015"), std::string::npos) << out;
    EXPECT_NE(out.find("layer RftP 6 15"), std::string::npos) << out;
    EXPECT_NE(out.find("layer ConcreteN 4 5"), std::string::npos) << out;
    int entities = 0;
    std::istringstream lines(out);
    std::string line;
    double measurement = 0, factor = 0, height = 0;
    int blockEntities = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("entity ", 0) == 0) ++entities;
        if (line.rfind("dimension ", 0) == 0) {
            std::istringstream f(line.substr(10));
            std::string block;
            f >> measurement >> factor >> height >> block >> blockEntities;
        }
    }
    EXPECT_EQ(entities, 7) << out;
    EXPECT_NEAR(measurement * factor, 1.2 * 0.25, 1e-9) << out;
    EXPECT_NEAR(factor, 0.25, 1e-12);
    EXPECT_NEAR(height, 0.1, 1e-12);
    EXPECT_GE(blockEntities, 4) << out;  // dimension line, extension lines, arrows, text
    EXPECT_NE(out.find("text RftP Sec. 1-1|2.000000|0.000000|0.200000|90.000000"), std::string::npos) << out;
}
