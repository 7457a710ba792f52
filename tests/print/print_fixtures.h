// Frames for the printed-page tests, analysed by the Run of the analysis.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/results.h"
#include "model/frame_model.h"
#include "model/project_file.h"
#include "platform/recording_canvas.h"
#include "support/scratch.h"
#include "view/view_state.h"

namespace printtest {

struct Analysed {
    std::unique_ptr<model::FrameModel> m = std::make_unique<model::FrameModel>();
    std::unique_ptr<analysis::AnalysisResults> r = std::make_unique<analysis::AnalysisResults>();
    view::ViewState v;
    model::EditorGrid grid;
};

// Two bays of 6 m on 4 m columns with every kind of load: a uniform load and a mid-span
// force on beam 2, a triangular load on beam 4 (hinged at its end J2), a horizontal
// triangular load on column 5, a horizontal joint force, a vertical joint force and a
// joint moment. Supports: fixed (joint 1), roller held in Y (4), hinged (6). Column 3 is
// typed from its top (J1, joint 3) down to its foot (J2, joint 4). View scale 12 m / 4000.
Analysed TwoBayPortal();
// 10 bays of 6 m, 23 storeys of 3.5 m: 264 joints, 483 members, fixed feet; uniform loads
// on the beams, a horizontal force per storey.
Analysed Frame483();
// A continuous beam of `members` spans of 2 m on rollers, uniform load; enough rows to cut
// the combined page's tables.
Analysed Beam(int members);
// A 4 m column fixed at its foot (0, 0) and a 6 m beam from its head, hinged there and held
// by a pin at its far end (6, 4); no load. On the frame page only the two members and the
// hinge circle stand near the hinge.
Analysed HingedBeam();
// Runs the analysis; the test fails on any message.
void Run(Analysed& a);

// A canvas of the printable area of the program's paper (8 x 10.5 inches at 96 dpi), or
// one taller than the page's lowest y when `tall`.
platform::RecordingCanvas Paper(bool tall = false);

std::vector<platform::Primitive> Lines(const platform::RecordingCanvas& c);
std::vector<platform::Primitive> LinesOf(const platform::RecordingCanvas& c, int palette);
// The texts printed with their top left at (x, y).
std::vector<std::string> TextsAt(const platform::RecordingCanvas& c, double x, double y);
bool HasText(const platform::RecordingCanvas& c, const std::string& text);

// A page as its print command composes it, of the frame `a`.
using PagePrinter = std::function<void(platform::Canvas&, Analysed&)>;

// Each page with its page frame (the combined page's: its top panel) and the width of its
// title block, in twips; the sliders at their start.
struct PageCase {
    const char* name;
    PagePrinter print;
    double left, top, right, bottom, titleWidth;
    // The x of the title block's texts, 100 twips inside the block.
    double TitleX() const { return right - titleWidth + 100; }
};
// The frame page, the shear, moment, normal-force and deformed-shape pages, and the combined page.
std::vector<PageCase> AllPages();

// A scratch folder for the printed files, removed with what it holds; made in
// $OSTRAVELIN_PRINT_DIR, and kept there, when that is set (to look at the files).
class PrintFolder : public testsupport::ScratchDir {
public:
    explicit PrintFolder(std::string_view prefix);
};

}  // namespace printtest
