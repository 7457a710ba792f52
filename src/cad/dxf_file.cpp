#include "cad/dxf_file.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "cad/dimension.h"
#include "core/textfile.h"

namespace cad {

namespace {

constexpr double RadToDeg = 180.0 / M_PI;

// Entities of the model space land on their layer, by layer in colour and lineweight.
DL_Attributes ByLayer(const std::string& layer) { return DL_Attributes(layer, 256, -1, "BYLAYER", 1.0); }
// Entities of a dimension's block follow the dimension entity.
DL_Attributes ByBlock() { return DL_Attributes("0", 0, -2, "BYBLOCK", 1.0); }

void WriteTextEntity(DL_Dxf& dxf, DL_WriterA& dw, const std::string& text, CadPoint at, double height,
                     double rotation, const DL_Attributes& attrib, bool centred) {
    // A centred text is placed by its alignment point, a left-aligned one by its insertion.
    dxf.writeText(dw,
                  DL_TextData(at.x, at.y, at.z, at.x, at.y, at.z, height, 1.0, 0, centred ? 1 : 0, centred ? 2 : 0,
                              text, "Standard", rotation),
                  attrib);
}

void WriteDimensionBlockEntities(DL_Dxf& dxf, DL_WriterA& dw, const Entity& e) {
    const DimensionPicture pic = PictureOfDimension(e);
    for (const auto& s : pic.lines)
        dxf.writeLine(dw, DL_LineData(s.a.x, s.a.y, 0, s.b.x, s.b.y, 0), ByBlock());
    for (const auto& a : pic.arrows)
        dxf.writeSolid(dw, DL_SolidData(a[0].x, a[0].y, 0, a[1].x, a[1].y, 0, a[2].x, a[2].y, 0, a[2].x, a[2].y, 0),
                       ByBlock());
    WriteTextEntity(dxf, dw, pic.text, pic.textCentre, pic.textHeight, pic.textRotation, ByBlock(), true);
}

// The DIMENSION entity that names its block; dxflib's own aligned-dimension writer leaves
// the block out, and readers then drop the dimension.
void WriteDimensionEntity(DL_WriterA& dw, const Entity& e, const std::string& blockName) {
    const DimensionPicture pic = PictureOfDimension(e);
    dw.entity("DIMENSION");
    dw.dxfString(100, "AcDbEntity");
    dw.entityAttributes(ByLayer(e.layer));
    dw.dxfString(100, "AcDbDimension");
    dw.dxfString(2, blockName);
    dw.coord(10, pic.dimensionLineEnd.x, pic.dimensionLineEnd.y, 0);
    dw.coord(11, pic.textCentre.x, pic.textCentre.y, 0);
    dw.dxfInt(70, 1 | 32 | 128);  // aligned, block for this dimension only, text placed by the user
    dw.dxfInt(71, 5);
    dw.dxfString(1, "");
    dw.dxfString(3, "Standard");
    dw.dxfReal(42, pic.measurement);
    dw.dxfString(100, "AcDbAlignedDimension");
    dw.coord(13, e.p[0].x, e.p[0].y, e.p[0].z);
    dw.coord(14, e.p[1].x, e.p[1].y, e.p[1].z);
    // The dimension's own text height (DIMTXT) and measurement scale factor (DIMLFAC).
    dw.dxfString(1001, "ACAD");
    dw.dxfString(1000, "DSTYLE");
    dw.dxfString(1002, "{");
    dw.dxfInt(1070, 140);
    dw.dxfReal(1040, e.height);
    dw.dxfInt(1070, 144);
    dw.dxfReal(1040, e.scaleFactor);
    dw.dxfString(1002, "}");
}

void WriteEntity(DL_Dxf& dxf, DL_WriterA& dw, const Entity& e, const std::string& blockName) {
    const DL_Attributes a = ByLayer(e.layer);
    const auto& p = e.p;
    switch (e.kind) {
        case EntityKind::Line:
            dxf.writeLine(dw, DL_LineData(p[0].x, p[0].y, p[0].z, p[1].x, p[1].y, p[1].z), a);
            break;
        case EntityKind::Text:
            WriteTextEntity(dxf, dw, e.text, p[0], e.height, e.rotation, a, false);
            break;
        case EntityKind::Circle:
            dxf.writeCircle(dw, DL_CircleData(p[0].x, p[0].y, p[0].z, e.radius), a);
            break;
        case EntityKind::Arc:
            dxf.writeArc(dw, DL_ArcData(p[0].x, p[0].y, p[0].z, e.radius, e.startAngle * RadToDeg,
                                        e.endAngle * RadToDeg),
                         a);
            break;
        case EntityKind::Solid:
            dxf.writeSolid(dw, DL_SolidData(p[0].x, p[0].y, p[0].z, p[1].x, p[1].y, p[1].z, p[2].x, p[2].y, p[2].z,
                                            p[3].x, p[3].y, p[3].z),
                           a);
            break;
        case EntityKind::Point:
            dxf.writePoint(dw, DL_PointData(p[0].x, p[0].y, p[0].z), a);
            break;
        case EntityKind::Polyline:
            dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(e.vertices.size()), 0, 0, e.closed ? 1 : 0), a);
            for (const CadPoint& v : e.vertices) dxf.writeVertex(dw, DL_VertexData(v.x, v.y, v.z, 0));
            dxf.writePolylineEnd(dw);
            break;
        case EntityKind::AlignedDimension:
            WriteDimensionEntity(dw, e, blockName);
            break;
    }
}

class Reader : public DL_CreationAdapter {
public:
    CadDrawing& out;
    int skipped = 0;
    explicit Reader(CadDrawing& d) : out(d) {}

    void addLayer(const DL_LayerData& data) override {
        if (data.name.empty()) return;
        out.AddLayer(data.name);
        const DL_Attributes a = getAttributes();
        const int colour = std::abs(a.getColor());
        if (colour >= 1 && colour <= 255) out.SetLayerColour(data.name, colour);
        out.SetLayerLineweight(data.name, a.getWidth());
    }
    void addBlock(const DL_BlockData&) override { inBlock_ = true; }
    void endBlock() override { inBlock_ = false; }
    void setVariableVector(const std::string& key, double v1, double v2, double, int) override {
        if (key == "$LIMMIN") { limMin_[0] = v1; limMin_[1] = v2; haveMin_ = true; }
        if (key == "$LIMMAX") { limMax_[0] = v1; limMax_[1] = v2; haveMax_ = true; }
    }
    void addLine(const DL_LineData& d) override {
        Entity e = Base(EntityKind::Line);
        e.p[0] = {d.x1, d.y1, d.z1};
        e.p[1] = {d.x2, d.y2, d.z2};
        Keep(std::move(e));
    }
    void addText(const DL_TextData& d) override {
        Entity e = Base(EntityKind::Text);
        e.p[0] = {d.ipx, d.ipy, d.ipz};
        e.text = d.text;
        e.height = d.height;
        e.rotation = d.angle;
        Keep(std::move(e));
    }
    void addCircle(const DL_CircleData& d) override {
        Entity e = Base(EntityKind::Circle);
        e.p[0] = {d.cx, d.cy, d.cz};
        e.radius = d.radius;
        Keep(std::move(e));
    }
    void addArc(const DL_ArcData& d) override {
        Entity e = Base(EntityKind::Arc);
        e.p[0] = {d.cx, d.cy, d.cz};
        e.radius = d.radius;
        e.startAngle = d.angle1 / RadToDeg;
        e.endAngle = d.angle2 / RadToDeg;
        Keep(std::move(e));
    }
    void addPoint(const DL_PointData& d) override {
        Entity e = Base(EntityKind::Point);
        e.p[0] = {d.x, d.y, d.z};
        Keep(std::move(e));
    }
    void addSolid(const DL_SolidData& d) override {
        Entity e = Base(EntityKind::Solid);
        for (int i = 0; i < 4; ++i) e.p[i] = {d.x[i], d.y[i], d.z[i]};
        Keep(std::move(e));
    }
    void addPolyline(const DL_PolylineData& d) override {
        Entity e = Base(EntityKind::Polyline);
        e.closed = (d.flags & 1) != 0;
        Keep(std::move(e));
        polyline_ = Modelspace() ? static_cast<long>(pending_.size()) - 1 : -1;
    }
    void addVertex(const DL_VertexData& d) override {
        if (polyline_ >= 0) pending_[polyline_].vertices.push_back({d.x, d.y, d.z});
    }
    void endSequence() override { polyline_ = -1; }
    void addDimAlign(const DL_DimensionData& d, const DL_DimAlignedData& a) override {
        Entity e = Base(EntityKind::AlignedDimension);
        e.p[0] = {a.epx1, a.epy1, a.epz1};
        e.p[1] = {a.epx2, a.epy2, a.epz2};
        // The text position: the text's middle taken onto the dimension line, which runs
        // through the definition point parallel to the measured points.
        const double dx = e.p[1].x - e.p[0].x, dy = e.p[1].y - e.p[0].y;
        const double len = std::hypot(dx, dy);
        e.p[2] = {d.dpx, d.dpy, d.dpz};
        if (len > 0) {
            const double t = ((d.mpx - d.dpx) * dx + (d.mpy - d.dpy) * dy) / (len * len);
            e.p[2] = {d.dpx + t * dx, d.dpy + t * dy, d.dpz};
        }
        e.height = xdataHeight_ > 0 ? xdataHeight_ : 0.1;
        e.scaleFactor = xdataFactor_ > 0 ? xdataFactor_ : 1;
        Keep(std::move(e));
    }
    // The extended data of an entity comes before the entity itself: the dimension style
    // overrides DIMTXT (140) and DIMLFAC (144) are kept for the dimension that follows.
    void addXDataInt(int code, int value) override { if (code == 1070) xdataCode_ = value; }
    void addXDataReal(int code, double value) override {
        if (code != 1040) return;
        if (xdataCode_ == 140) xdataHeight_ = value;
        if (xdataCode_ == 144) xdataFactor_ = value;
    }
    void endEntity() override {}

    // Everything else of the entities section is passed over.
    void addXLine(const DL_XLineData&) override { Skip(); }
    void addRay(const DL_RayData&) override { Skip(); }
    void addEllipse(const DL_EllipseData&) override { Skip(); }
    void addSpline(const DL_SplineData&) override { Skip(); }
    void addInsert(const DL_InsertData&) override { Skip(); }
    void addTrace(const DL_TraceData&) override { Skip(); }
    void add3dFace(const DL_3dFaceData&) override { Skip(); }
    void addMText(const DL_MTextData&) override { Skip(); }
    void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override { Skip(); }
    void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override { Skip(); }
    void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override { Skip(); }
    void addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) override { Skip(); }
    void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override { Skip(); }
    void addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) override { Skip(); }
    void addLeader(const DL_LeaderData&) override { Skip(); }
    void addHatch(const DL_HatchData&) override { Skip(); }
    void addImage(const DL_ImageData&) override { Skip(); }

    void Finish() {
        for (Entity& e : pending_) out.AddEntity(std::move(e));
        if (haveMin_ && haveMax_) out.SetLimits(limMin_[0], limMin_[1], limMax_[0], limMax_[1]);
    }

private:
    bool Modelspace() { return !inBlock_ && !getAttributes().isInPaperSpace(); }
    Entity Base(EntityKind kind) {
        Entity e;
        e.kind = kind;
        e.layer = getAttributes().getLayer();
        if (e.layer.empty()) e.layer = "0";
        return e;
    }
    void Keep(Entity e) {
        ResetXData();
        if (!Modelspace()) return;
        if (!out.FindLayer(e.layer)) out.AddLayer(e.layer);
        pending_.push_back(std::move(e));
    }
    void ResetXData() {
        xdataCode_ = 0;
        xdataHeight_ = 0;
        xdataFactor_ = 0;
    }
    void Skip() {
        ResetXData();
        if (Modelspace()) ++skipped;
    }

    std::vector<Entity> pending_;
    // The polyline that takes the next vertices, by index into pending_; -1 for none.
    long polyline_ = -1;
    int xdataCode_ = 0;
    double xdataHeight_ = 0, xdataFactor_ = 0;
    bool inBlock_ = false;
    double limMin_[2] = {0, 0}, limMax_[2] = {0, 0};
    bool haveMin_ = false, haveMax_ = false;
};

// A DXF file opens with the group code 0 and a SECTION (comments of group 999 may come first).
bool LooksLikeDxf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string code, value;
    for (int pair = 0; pair < 50 && std::getline(in, code) && std::getline(in, value); ++pair) {
        auto trim = [](std::string& s) {
            const auto b = s.find_first_not_of(" \t\r");
            const auto e = s.find_last_not_of(" \t\r");
            s = b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
        };
        trim(code);
        trim(value);
        if (code == "999") continue;
        return code == "0" && value == "SECTION";
    }
    return false;
}

}  // namespace

namespace {

// A scratch file for dxflib, which writes only to a named file: in the system's folder of
// temporary files, else beside the drawing.
std::unique_ptr<DL_WriterA> OpenScratch(DL_Dxf& dxf, const std::string& path, std::string& scratch) {
    namespace fs = std::filesystem;
    static int count = 0;
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec);
    std::vector<std::string> places;
    if (!ec)
        places.push_back((folder / ("ostravelin-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".dxf"))
                             .string());
    places.push_back(path + ".tmp");
    for (const std::string& place : places) {
        std::unique_ptr<DL_WriterA> dw(dxf.out(place.c_str(), DL_Codes::AC1015));
        if (dw && !dw->openFailed()) {
            scratch = place;
            return dw;
        }
    }
    return nullptr;
}

}  // namespace

// The drawing is composed in a scratch file and then saved as every file of the program is
// (core::WriteTextFile): a read-only drawing is not replaced, the new file keeps the old
// one's permissions, and a folder that takes no new file gets the file written in place.
std::string WriteDxf(const CadDrawing& drawing, const std::string& path) {
    namespace fs = std::filesystem;
    std::string temp;
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw = OpenScratch(dxf, path, temp);
    if (!dw) return "The drawing file \"" + path + "\" cannot be written: no scratch file can be made for it.";

    // The dimensions' blocks, in the order of the dimensions.
    std::vector<std::string> blockNames(drawing.EntityCount());
    int nDim = 0;
    for (std::size_t i = 0; i < drawing.EntityCount(); ++i)
        if (drawing.EntityAt(i).kind == EntityKind::AlignedDimension) blockNames[i] = "*D" + std::to_string(++nDim);

    // Header.
    dxf.writeHeader(*dw);
    const Limits& lim = drawing.GetLimits();
    // Drawing units are metres; no $INSUNITS is written, since some readers then size the
    // plotted page in metres too.
    dw->dxfString(9, "$LIMMIN");
    dw->dxfReal(10, lim.x1);
    dw->dxfReal(20, lim.y1);
    dw->dxfString(9, "$LIMMAX");
    dw->dxfReal(10, lim.x2);
    dw->dxfReal(20, lim.y2);
    // Dimension sizes for readers that draw dimensions from the header rather than from
    // their blocks: the same as the dimension style.
    const std::pair<const char*, double> dimVars[] = {{"$DIMSCALE", 1.0}, {"$DIMASZ", 0.1}, {"$DIMEXO", 0.0},
                                                      {"$DIMEXE", 0.05}, {"$DIMGAP", 0.05}, {"$DIMTXT", 0.1}};
    for (const auto& [name, value] : dimVars) {
        dw->dxfString(9, name);
        dw->dxfReal(40, value);
    }
    dw->dxfString(9, "$LWDISPLAY");
    dw->dxfInt(290, 1);
    dw->sectionEnd();

    // Tables.
    dw->sectionTables();
    dxf.writeVPort(*dw);
    dw->tableLinetypes(3);
    dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw->tableEnd();
    dw->tableLayers(static_cast<int>(drawing.Layers().size()));
    for (const Layer& l : drawing.Layers())
        dxf.writeLayer(*dw, DL_LayerData(l.name, 0), DL_Attributes("", l.colour, l.lineweight, "CONTINUOUS", 1.0));
    dw->tableEnd();
    dw->tableStyle(1);
    dxf.writeStyle(*dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 0.1, "txt", ""));
    dw->tableEnd();
    dxf.writeView(*dw);
    dxf.writeUcs(*dw);
    dw->tableAppid(1);
    dxf.writeAppid(*dw, "ACAD");
    dw->tableEnd();
    dxf.writeDimStyle(*dw, 0.1, 0.05, 0.0, 0.05, 0.1);
    dxf.writeBlockRecord(*dw);
    for (const std::string& name : blockNames)
        if (!name.empty()) dxf.writeBlockRecord(*dw, name);
    dw->tableEnd();
    dw->sectionEnd();

    // Blocks.
    dw->sectionBlocks();
    dxf.writeBlock(*dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Model_Space");
    dxf.writeBlock(*dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Paper_Space");
    dxf.writeBlock(*dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Paper_Space0");
    for (std::size_t i = 0; i < drawing.EntityCount(); ++i) {
        if (blockNames[i].empty()) continue;
        dxf.writeBlock(*dw, DL_BlockData(blockNames[i], 1, 0.0, 0.0, 0.0));
        WriteDimensionBlockEntities(dxf, *dw, drawing.EntityAt(i));
        dxf.writeEndBlock(*dw, blockNames[i]);
    }
    dw->sectionEnd();

    // Entities.
    dw->sectionEntities();
    for (std::size_t i = 0; i < drawing.EntityCount(); ++i) WriteEntity(dxf, *dw, drawing.EntityAt(i), blockNames[i]);
    dw->sectionEnd();

    // Objects.
    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    dw->close();
    dw.reset();

    std::string content, error;
    const bool composed = core::ReadTextFile(temp, content, error) && !content.empty();
    std::error_code ec;
    fs::remove(temp, ec);
    if (!composed) return "The drawing file \"" + path + "\" cannot be written: the disk may be full.";
    return core::WriteTextFile(path, content);
}

std::string ReadDxf(const std::string& path, CadDrawing& drawing, int* skipped) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return "The drawing file \"" + path + "\" cannot be found.";
    if (!LooksLikeDxf(path)) return "The file \"" + path + "\" is not a DXF drawing.";
    CadDrawing read(path);
    Reader reader(read);
    DL_Dxf dxf;
    bool ok = false;
    try {
        ok = dxf.in(path, &reader);
    } catch (...) {
        ok = false;
    }
    if (!ok) return "The drawing file \"" + path + "\" cannot be read.";
    reader.Finish();
    if (skipped) *skipped = reader.skipped;
    drawing = std::move(read);
    return "";
}

}  // namespace cad
