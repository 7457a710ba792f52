// The CAD drawing the program holds: its layers, its model-space entities and the name of
// the DXF file it is kept in.
//
// Every operation returns whether it worked; an operation on the held drawing fails only
// when its arguments make no sense (an empty layer name, a height or radius that is not a
// positive number, no entity to turn). Drawing units are metres, angles radians.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // A layer of the file as read: the user's, whose colour and lineweight stay as they are.
    bool fromFile = false;
};

// A name of the drawing (a layer, a block, a table) in capitals: names are the same in any
// case of their letters, and compare by this form.
std::string NameInCapitals(std::string_view name);

// The application name under which the program marks the entities it draws (XDATA), and the
// kinds of output that a drawing command replaces when it draws again.
inline constexpr std::string_view MarkApplication = "OSTRAVELIN";
inline constexpr std::string_view MomentOutput = "Moment";
inline constexpr std::string_view DetailsOutput = "Details";
inline constexpr std::string_view FoundationsOutput = "Foundations";

struct DxfSource;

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
    int colour = 256;                // its own colour; 256 the layer's, 0 the block's
    std::string mark;                // the kind of the program's output it belongs to; "" the user's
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
    // Layer names are compared as CAD programs do, without regard to case.
    // The layer of that name, added when there is none yet; its index. False for an empty
    // name.
    bool AddLayer(std::string_view name, std::size_t* index = nullptr);
    const std::vector<Layer>& Layers() const { return layers_; }
    const Layer* FindLayer(std::string_view name) const;
    bool SetLayerColour(std::string_view name, int colour);
    bool SetLayerLineweight(std::string_view name, int lineweight);
    // Makes a layer that exists the active one; new entities land on it, under the name the
    // layer has in the drawing.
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
    void AddEntities(std::vector<Entity> entities);
    // A layer as read from a file: kept as it is, colour and lineweight included.
    void AddFileLayer(Layer l);

    // --- The program's output -------------------------------------------------------------
    // Starts a drawing command's output of `kind`: the entities of that kind the program drew
    // before (in this drawing or in its file) are removed, and every entity added from now on
    // carries the mark. The user's entities are never touched. An empty kind ends the output:
    // what is added then carries no mark.
    void BeginOutput(std::string_view kind);
    const std::string& OutputKind() const { return outputKind_; }
    // The index of the first entity added since the drawing was read (EntityCount() when none).
    std::size_t FirstAdded() const { return firstAdded_; }
    // Marks the entities now held as read (after a read or a save).
    void MarkAllAsRead() { firstAdded_ = entities_.size(); }

    // --- The file as read -------------------------------------------------------------------
    // The DXF file this drawing was read from, kept to write back with the additions; none for
    // a drawing the program started.
    const std::shared_ptr<const DxfSource>& Source() const { return source_; }
    void SetSource(std::shared_ptr<const DxfSource> s) { source_ = std::move(s); }
    // The kinds of output whose entities in the file the next write leaves out.
    const std::vector<std::string>& RemovedOutput() const { return removedOutput_; }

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
    std::size_t PushLayer(Layer l);

    std::string fileName_;
    std::shared_ptr<const DxfSource> source_;
    std::vector<std::string> removedOutput_;
    std::string outputKind_;
    std::size_t firstAdded_ = 0;
    std::vector<Layer> layers_;
    // The index of each layer in layers_ by its name in capitals.
    std::unordered_map<std::string, std::size_t> layerIndex_;
    std::string activeLayer_ = "0";
    Limits limits_;
    std::vector<Entity> entities_;
};

}  // namespace cad
