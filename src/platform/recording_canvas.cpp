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

}  // namespace platform
