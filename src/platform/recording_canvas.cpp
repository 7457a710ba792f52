#include "platform/recording_canvas.h"

namespace platform {

RecordingCanvas::RecordingCanvas(double width, double height, double dpi)
    : device_{width, height, dpi, dpi} {}

double RecordingCanvas::DeviceTextWidth(std::string_view text) const {
    return double(text.size()) * CharWidthPerPoint * FontSize() * device_.dpiX / 72.0;
}

double RecordingCanvas::DeviceTextHeight() const { return LineHeightPerPoint * FontSize() * device_.dpiY / 72.0; }

std::vector<Primitive> RecordingCanvas::OfKind(Primitive::Kind kind) const {
    std::vector<Primitive> result;
    for (const Primitive& p : primitives)
        if (p.kind == kind) result.push_back(p);
    return result;
}

std::vector<std::string> RecordingCanvas::Texts() const {
    std::vector<std::string> result;
    for (const Primitive& p : primitives)
        if (p.kind == Primitive::Kind::Text) result.push_back(p.text);
    return result;
}

LabelBox RecordingCanvas::BoxOf(const Primitive& text) const {
    const Point at = ToDevice(text.x1, text.y1);
    const double w = double(text.text.size()) * CharWidthPerPoint * text.fontSize * device_.dpiX / 72.0;
    const double h = LineHeightPerPoint * text.fontSize * device_.dpiY / 72.0;
    return {at.x, at.y, at.x + w, at.y + h};
}

std::vector<std::string> RecordingCanvas::OverlappingTexts() const {
    std::vector<std::string> pairs;
    std::vector<Primitive> texts;
    for (const Primitive& p : primitives) {
        if (p.kind == Primitive::Kind::Clear) texts.clear();
        if (p.kind == Primitive::Kind::Text) texts.push_back(p);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (BoxOf(texts[i]).Overlaps(BoxOf(texts[j]))) pairs.push_back("\"" + texts[i].text + "\" / \"" + texts[j].text + "\"");
    return pairs;
}

}  // namespace platform
