// The print commands: "Print" on the frame view and the five result-diagram pages.
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "app/form1.h"
#include "platform/platform.h"
#include "print/diagram_pages.h"
#include "print/frame_page.h"

namespace {

// Prints one of six pages when its button is clicked. WirePrint ties each button to a page and
// hands the click to RunOrQueue, which leads to PrintCommand. PrintCommand refuses a view without
// a scale, copies the model, results and view, and passes the platform a callback that draws the
// page from the live objects. A failed outcome writes the copies back and shows a message; after
// another outcome, whatever the page wrote stays.
const char* const NoScaleMessage =
    "The frame has no place on the page yet: the view has no scale (no frame, or no joint with a "
    "coordinate above 0). Nothing was printed.";

const char* PrintJobName(Form1::PrintedPage page) {
    switch (page) {
        case Form1::PrintedPage::Frame: return "Ostravelin - Frame Configuration";
        case Form1::PrintedPage::Shear: return "Ostravelin - Shearing Force Diagram";
        case Form1::PrintedPage::Moment: return "Ostravelin - Bending Moment Diagram";
        case Form1::PrintedPage::Normal: return "Ostravelin - Normal Force Diagram";
        case Form1::PrintedPage::Deform: return "Ostravelin - Deformation Shape";
        case Form1::PrintedPage::Combined: return "Ostravelin - Normal, Shear and Moment";
    }
    // Reached by a value that no case above names.
    return "Ostravelin";
}

}  // namespace

void Form1::WirePrint() {
    Command19->show();
    const std::pair<QPushButton*, PrintedPage> buttons[] = {
        {Command19, PrintedPage::Frame},  {Command10, PrintedPage::Shear},  {Command11, PrintedPage::Moment},
        {Command12, PrintedPage::Normal}, {Command13, PrintedPage::Deform}, {Command14, PrintedPage::Combined}};
    // The handler outlives this loop, so it keeps its own copy of page; a reference would dangle
    // once WirePrint returns.
    for (const auto& [button, page] : buttons)
        // A page stores the input rows and station values: while the animation plays it
        // waits, and runs when the animation ends.
        connect(button, &QPushButton::clicked, this,
                [this, page = page] { RunOrQueue([this, page] { PrintCommand(page); }); });
}

void Form1::PrintCommand(PrintedPage page) {
    // Tested before the copies are made, so this early return has nothing to undo.
    if (!view::HasScale(view_)) {
        platform_.MessageBox(NoScaleMessage);
        return;
    }
    // A page writes into the model (the shown rows) and the results (the station
    // values it draws); when the printer fails, everything goes back to what it was.
    const auto modelBefore = std::make_unique<model::FrameModel>(*model_);
    const auto resultsBefore = std::make_unique<analysis::AnalysisResults>(*results_);
    const view::ViewState viewBefore = view_;
    // The slider order is the one the result view uses: 0 moment, 1 shear, 2 normal, 3
    // deformation.
    print::Sliders sliders;
    sliders.Moment = HScroll1[0]->value();
    sliders.Shear = HScroll1[1]->value();
    sliders.Normal = HScroll1[2]->value();
    sliders.Deform = HScroll1[3]->value();

    // The callback refers to locals such as page and sliders, so it must not be kept beyond this
    // call.
    const auto outcome = platform_.PrintDocument(PrintJobName(page), [&](platform::Canvas& c) {
        auto& m = *model_;
        auto& r = *results_;
        switch (page) {
            case PrintedPage::Frame:
                // The frame page also gets a way to store the shown member rows while it prints.
                print::PrintFramePage(c, m, r, view_, grid_, [this] { StoreMemberRows(); });
                break;
            case PrintedPage::Shear: print::PrintShearPage(c, m, r, view_, sliders); break;
            case PrintedPage::Moment: print::PrintMomentPage(c, m, r, view_, sliders); break;
            case PrintedPage::Normal: print::PrintNormalPage(c, m, r, view_, sliders); break;
            case PrintedPage::Deform: print::PrintDeformPage(c, m, r, view_, sliders); break;
            case PrintedPage::Combined: print::PrintCombinedPage(c, m, r, view_, sliders); break;
        }
    });
    if (outcome.status != platform::PrintOutcome::Status::Failed) return;
    *model_ = *modelBefore;
    *results_ = *resultsBefore;
    view_ = viewBefore;
    // With toFile set, outcome.printer holds the name of the file.
    if (outcome.toFile) {
        platform_.MessageBox("The page could not be printed to the file " + outcome.printer + ".\r" + outcome.error);
        return;
    }
    const std::string where = outcome.printer.empty() ? std::string("no printer") : "the printer " + outcome.printer;
    platform_.MessageBox("The page could not be printed on " + where + ".\r" + outcome.error);
}
