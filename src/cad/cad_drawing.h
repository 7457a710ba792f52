// The CAD drawing the program holds: its layers, its model-space entities and the name of
// the DXF file it is kept in.
//
// Every operation returns whether it worked; an operation on the held drawing fails only
// when its arguments make no sense (an empty layer name, a height or radius that is not a
// positive number, no entity to turn). Drawing units are metres, angles radians.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cad {

struct CadPoint {
    double x = 0, y = 0, z = 0;
    friend bool operator==(const CadPoint&, const CadPoint&) = default;
};

struct Layer {
    std::string name;
    int colour = 7;      // colour number of CAD programs (1 red, 2 yellow, 3 green, ...)
    int lineweight = -3; // hundredths of a millimetre; -3 the default lineweight
};

enum class EntityKind { Line, Text, Circle, Solid, AlignedDimension, Polyline, Arc, Point };

struct Entity {
    EntityKind kind = EntityKind::Line;
    std::string layer;
    // Line: p[0] start, p[1] end. Text: p[0] insertion point. Circle, Arc: p[0] centre.
    // Solid: the four corners p[0]..p[3] (outline p0, p1, p3, p2, as in DXF). Dimension:
    // p[0], p[1] the measured points, p[2] the text position. Point: p[0].
    std::array<CadPoint, 4> p{};
    std::string text;         // Text
    double height = 0;        // Text: height; Dimension: text height
    double rotation = 0;      // Text: rotation, radians
    double radius = 0;        // Circle, Arc
    double startAngle = 0, endAngle = 0;  // Arc, radians
    double scaleFactor = 1;   // Dimension: measurement scale factor
    std::vector<CadPoint> vertices;  // Polyline
    bool closed = false;             // Polyline
    bool highlighted = false;
};

// The object name of an entity kind: "AcDbLine", "AcDbText", "AcDbCircle", "AcDbSolid",
// "AcDbAlignedDimension", "AcDbPolyline", "AcDbArc", "AcDbPoint".
std::string_view ObjectName(EntityKind kind);

// The drawing limits: lower-left and upper-right corner.
struct Limits {
    double x1 = 0, y1 = 0, x2 = 420, y2 = 297;
    friend bool operator==(const Limits&, const Limits&) = default;
};

class CadDrawing {
public:
    CadDrawing();
    explicit CadDrawing(std::string fileName);

    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string name) { fileName_ = std::move(name); }

    // --- Layers -------------------------------------------------------------------------
    // The layer of that name, added when there is none yet; its index. False for an empty
    // name.
    bool AddLayer(std::string_view name, std::size_t* index = nullptr);
    const std::vector<Layer>& Layers() const { return layers_; }
    const Layer* FindLayer(std::string_view name) const;
    bool SetLayerColour(std::string_view name, int colour);
    bool SetLayerLineweight(std::string_view name, int lineweight);
    // Makes a layer that exists the active one; new entities land on it.
    bool SetActiveLayer(std::string_view name);
    const std::string& ActiveLayer() const { return activeLayer_; }

    // --- Limits ---------------------------------------------------------------------------
    bool SetLimits(double x1, double y1, double x2, double y2);
    const Limits& GetLimits() const { return limits_; }

    // --- Entities, on the active layer; each returns false for nonsense arguments -----------
    bool AddLine(CadPoint start, CadPoint end);
    bool AddText(std::string_view text, CadPoint insertion, double height);
    bool AddCircle(CadPoint centre, double radius);
    bool AddSolid(CadPoint p1, CadPoint p2, CadPoint p3, CadPoint p4);
    // An aligned dimension of the points p1, p2 with its text at `textPosition`.
    bool AddAlignedDimension(CadPoint p1, CadPoint p2, CadPoint textPosition, double textHeight = 0.1,
                             double scaleFactor = 1);
    // Sets the text height / measurement scale factor of the entity just added, a dimension.
    bool SetDimensionTextHeight(double height);
    bool SetDimensionScaleFactor(double factor);
    // Turns the entity just added about `base` by `angle` (radians, counter-clockwise).
    bool RotateLast(CadPoint base, double angle);
    // Any entity as read from a file.
    void AddEntity(Entity e) { entities_.push_back(std::move(e)); }

    // --- Walking the entities -------------------------------------------------------------
    std::size_t EntityCount() const { return entities_.size(); }
    const std::vector<Entity>& Entities() const { return entities_; }
    const Entity& EntityAt(std::size_t i) const { return entities_.at(i); }
    std::string_view EntityObjectName(std::size_t i) const;
    const std::string& EntityLayer(std::size_t i) const;
    // Start point, end point and length of a line; none for any other entity.
    std::optional<CadPoint> StartPoint(std::size_t i) const;
    std::optional<CadPoint> EndPoint(std::size_t i) const;
    std::optional<double> Length(std::size_t i) const;
    bool Highlight(std::size_t i, bool on);
    std::size_t CountOnLayer(std::string_view layer) const;

private:
    bool Add(Entity e);
    // The index of the layer `name` in layers_; layers_.size() when there is none.
    std::size_t LayerIndex(std::string_view name) const;

    std::string fileName_;
    std::vector<Layer> layers_;
    std::string activeLayer_ = "0";
    Limits limits_;
    std::vector<Entity> entities_;
};

}  // namespace cad
