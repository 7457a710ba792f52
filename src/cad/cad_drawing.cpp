/*
 * Keeps the drawing in memory as a list of layers and a list of entities, and checks arguments
 * before changing either. New entities pass through one private method that stamps them with the
 * active layer and the current output kind, so both must be set before drawing. Starting an output
 * removes the earlier entities of the same kind, which lets a command redraw without piling up
 * copies. Layers are found through an index keyed by the name in capitals, which has to stay in
 * step with the layer list. Several methods act on the last entity held, so they must follow the
 * call that added it.
 */
#include "cad/cad_drawing.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

bool Finite(const CadPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The offset from the base is turned by the angle whose cosine and sine are c and s, then added
// back; z stays. Turning (2, 1) about (1, 1) by a quarter turn gives dx = 1, dy = 0 and so (1, 2).
CadPoint Turned(const CadPoint& p, const CadPoint& base, double c, double s) {
    const double dx = p.x - base.x, dy = p.y - base.y;
    return {base.x + c * dx - s * dy, base.y + s * dx + c * dy, p.z};
}

}  // namespace

std::string_view ObjectName(EntityKind kind) {
    switch (kind) {
        case EntityKind::Line: return "AcDbLine";
        case EntityKind::Text: return "AcDbText";
        case EntityKind::Circle: return "AcDbCircle";
        case EntityKind::Solid: return "AcDbSolid";
        case EntityKind::AlignedDimension: return "AcDbAlignedDimension";
        case EntityKind::Polyline: return "AcDbPolyline";
        case EntityKind::Arc: return "AcDbArc";
        case EntityKind::Point: return "AcDbPoint";
    }
    // Reached only by a value that is none of the listed kinds.
    return "";
}

std::string NameInCapitals(std::string_view name) {
    std::string k(name);
    // Only a to z change, whatever the locale; other bytes, such as those of accented letters,
    // stay as they are.
    for (char& c : k)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return k;
}

// Layer "0" is there from the start, because it is the active layer until another is chosen.
CadDrawing::CadDrawing() { PushLayer(Layer{"0", 7, -3}); }

CadDrawing::CadDrawing(std::string fileName) : CadDrawing() { fileName_ = std::move(fileName); }

// Returns layers_.size() for an unknown name, and callers test for that value before indexing.
std::size_t CadDrawing::LayerIndex(std::string_view name) const {
    const auto it = layerIndex_.find(NameInCapitals(name));
    return it == layerIndex_.end() ? layers_.size() : it->second;
}

std::size_t CadDrawing::PushLayer(Layer l) {
    // The index is taken before the layer is appended, so it is the place the layer is about to
    // get. No layer is ever removed or moved, which keeps stored indexes right.
    layerIndex_.emplace(NameInCapitals(l.name), layers_.size());
    layers_.push_back(std::move(l));
    return layers_.size() - 1;
}

bool CadDrawing::AddLayer(std::string_view name, std::size_t* index) {
    if (name.empty()) return false;
    std::size_t i = LayerIndex(name);
    if (i == layers_.size()) i = PushLayer(Layer{std::string(name), 7, -3});
    if (index) *index = i;
    return true;
}

// The pointer goes into the layer vector, so adding a layer may leave it dangling; use it before
// the next addition.
const Layer* CadDrawing::FindLayer(std::string_view name) const {
    const std::size_t i = LayerIndex(name);
    return i < layers_.size() ? &layers_[i] : nullptr;
}

bool CadDrawing::SetLayerColour(std::string_view name, int colour) {
    const std::size_t i = LayerIndex(name);
    if (colour < 1 || colour > 255 || i == layers_.size()) return false;
    // For a layer read from the file the call still succeeds, but the file's colour stays.
    if (!layers_[i].fromFile) layers_[i].colour = colour;
    return true;
}

bool CadDrawing::SetLayerLineweight(std::string_view name, int lineweight) {
    const std::size_t i = LayerIndex(name);
    if (lineweight < -3 || lineweight > 211 || i == layers_.size()) return false;
    if (!layers_[i].fromFile) layers_[i].lineweight = lineweight;
    return true;
}

bool CadDrawing::SetActiveLayer(std::string_view name) {
    const Layer* l = FindLayer(name);
    if (!l) return false;
    // The drawing's own spelling is stored: asking for "frame" when the layer is called "Frame"
    // makes new entities carry "Frame".
    activeLayer_ = l->name;
    return true;
}

// Layers and marks stay as the entities bring them, and firstAdded_ does not move; MarkAllAsRead()
// has to be called for them to count as read.
void CadDrawing::AddEntities(std::vector<Entity> entities) {
    if (entities_.empty()) {
        entities_ = std::move(entities);
        return;
    }
    entities_.insert(entities_.end(), std::make_move_iterator(entities.begin()), std::make_move_iterator(entities.end()));
}

void CadDrawing::AddFileLayer(Layer l) {
    l.fromFile = true;
    const std::size_t i = LayerIndex(l.name);
    if (i == layers_.size())
        PushLayer(std::move(l));
    else
        layers_[i] = std::move(l);
}

void CadDrawing::BeginOutput(std::string_view kind) {
    outputKind_ = std::string(kind);
    if (kind.empty()) return;
    // The kind is noted once, even when nothing held carries its mark, and the list grows over the
    // life of the drawing.
    if (std::find(removedOutput_.begin(), removedOutput_.end(), kind) == removedOutput_.end())
        removedOutput_.push_back(outputKind_);
    // The entities kept close up in place; those read from the file stay before the added ones.
    std::size_t firstAdded = 0, k = 0;
    // One pass moves each kept entity down to slot k and recounts how many of them were read. With
    // marks "", "Moment", "", "Moment", firstAdded_ = 3 and kind "Moment", entities 0 and 2 stay,
    // and both k and firstAdded end at 2.
    for (std::size_t i = 0; i < entities_.size(); ++i) {
        if (entities_[i].mark == kind) continue;
        if (i < firstAdded_) ++firstAdded;
        // The test avoids moving an entity onto itself, which could lose its strings.
        if (k != i) entities_[k] = std::move(entities_[i]);
        ++k;
    }
    entities_.resize(k);
    firstAdded_ = firstAdded;
}

bool CadDrawing::SetLimits(double x1, double y1, double x2, double y2) {
    // The finite checks are needed as well as the order checks: comparisons with NaN are false, so
    // a NaN corner would pass those.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) || x2 <= x1 ||
        y2 <= y1)
        return false;
    limits_ = Limits{x1, y1, x2, y2};
    return true;
}

bool CadDrawing::Add(Entity e) {
    e.layer = activeLayer_;
    e.mark = outputKind_;
    entities_.push_back(std::move(e));
    return true;
}

bool CadDrawing::AddLine(CadPoint start, CadPoint end) {
    if (!Finite(start) || !Finite(end)) return false;
    Entity e;
    e.kind = EntityKind::Line;
    e.p[0] = start;
    e.p[1] = end;
    return Add(std::move(e));
}

bool CadDrawing::AddText(std::string_view text, CadPoint insertion, double height) {
    // Zero, negative and NaN heights fail the second test, infinity the third. An empty text is
    // accepted.
    if (!Finite(insertion) || !(height > 0) || !std::isfinite(height)) return false;
    Entity e;
    e.kind = EntityKind::Text;
    e.p[0] = insertion;
    e.text = std::string(text);
    e.height = height;
    return Add(std::move(e));
}

bool CadDrawing::AddCircle(CadPoint centre, double radius) {
    if (!Finite(centre) || !(radius > 0) || !std::isfinite(radius)) return false;
    Entity e;
    e.kind = EntityKind::Circle;
    e.p[0] = centre;
    e.radius = radius;
    return Add(std::move(e));
}

bool CadDrawing::AddSolid(CadPoint p1, CadPoint p2, CadPoint p3, CadPoint p4) {
    if (!Finite(p1) || !Finite(p2) || !Finite(p3) || !Finite(p4)) return false;
    Entity e;
    e.kind = EntityKind::Solid;
    // The corners keep the given order, which crosses over as in DXF: a unit square is (0,0),
    // (1,0), (0,1), (1,1).
    e.p = {p1, p2, p3, p4};
    return Add(std::move(e));
}

bool CadDrawing::AddAlignedDimension(CadPoint p1, CadPoint p2, CadPoint textPosition, double textHeight,
                                     double scaleFactor) {
    if (!Finite(p1) || !Finite(p2) || !Finite(textPosition)) return false;
    if (!(textHeight > 0) || !std::isfinite(textHeight) || !(scaleFactor > 0) || !std::isfinite(scaleFactor))
        return false;
    // Points that differ only in z are refused too, as they give the dimension no direction in the
    // x-y plane.
    if (p1.x == p2.x && p1.y == p2.y) return false;
    Entity e;
    e.kind = EntityKind::AlignedDimension;
    e.p[0] = p1;
    e.p[1] = p2;
    e.p[2] = textPosition;
    e.height = textHeight;
    e.scaleFactor = scaleFactor;
    return Add(std::move(e));
}

bool CadDrawing::SetDimensionTextHeight(double height) {
    // Only the last entity is looked at, so adding anything after the dimension makes this fail.
    if (entities_.empty() || entities_.back().kind != EntityKind::AlignedDimension) return false;
    if (!(height > 0) || !std::isfinite(height)) return false;
    entities_.back().height = height;
    return true;
}

bool CadDrawing::SetDimensionScaleFactor(double factor) {
    if (entities_.empty() || entities_.back().kind != EntityKind::AlignedDimension) return false;
    if (!(factor > 0) || !std::isfinite(factor)) return false;
    entities_.back().scaleFactor = factor;
    return true;
}

bool CadDrawing::RotateLast(CadPoint base, double angle) {
    if (entities_.empty() || !Finite(base) || !std::isfinite(angle)) return false;
    Entity& e = entities_.back();
    const double c = std::cos(angle), s = std::sin(angle);
    // All four points and the vertices are turned whatever the kind, so no case per kind is
    // needed. The angles below add up over repeated calls and are not brought back into one turn.
    for (CadPoint& p : e.p) p = Turned(p, base, c, s);
    for (CadPoint& p : e.vertices) p = Turned(p, base, c, s);
    e.rotation += angle;
    e.startAngle += angle;
    e.endAngle += angle;
    return true;
}

// at() throws std::out_of_range for a bad index, here and in the getters below, while Highlight()
// returns false.
std::string_view CadDrawing::EntityObjectName(std::size_t i) const { return ObjectName(entities_.at(i).kind); }

const std::string& CadDrawing::EntityLayer(std::size_t i) const { return entities_.at(i).layer; }

std::optional<CadPoint> CadDrawing::StartPoint(std::size_t i) const {
    const Entity& e = entities_.at(i);
    if (e.kind != EntityKind::Line) return std::nullopt;
    return e.p[0];
}

std::optional<CadPoint> CadDrawing::EndPoint(std::size_t i) const {
    const Entity& e = entities_.at(i);
    if (e.kind != EntityKind::Line) return std::nullopt;
    return e.p[1];
}

std::optional<double> CadDrawing::Length(std::size_t i) const {
    const Entity& e = entities_.at(i);
    if (e.kind != EntityKind::Line) return std::nullopt;
    // The length is taken in space: differences of 3, 4 and 0 give 5, and a difference in z counts
    // too.
    return std::sqrt(std::pow(e.p[1].x - e.p[0].x, 2) + std::pow(e.p[1].y - e.p[0].y, 2) +
                     std::pow(e.p[1].z - e.p[0].z, 2));
}

bool CadDrawing::Highlight(std::size_t i, bool on) {
    if (i >= entities_.size()) return false;
    entities_[i].highlighted = on;
    return true;
}

std::size_t CadDrawing::CountOnLayer(std::string_view layer) const {
    return static_cast<std::size_t>(
        std::count_if(entities_.begin(), entities_.end(), [&](const Entity& e) { return e.layer == layer; }));
}

}  // namespace cad
