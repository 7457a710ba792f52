// The print commands on the real window with the test platform: every button prints one
// page to a PDF file, and a cancelled dialog, a missing printer, a printer error and a view
// without a scale each leave the model, the results and the view as they were.
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <QScrollBar>

#include "analysis/stations.h"
#include "app/form1.h"
#include "app/widgets.h"
#include "model/project_file.h"
#include "platform/fake_platform.h"
#include "print/diagram_pages.h"
#include "print/frame_page.h"
#include "core/textfile.h"
#include "view/view_state.h"
#include "platform/recording_canvas.h"
#include "pdf_reader.h"
#include "window_test.h"

namespace fs = std::filesystem;

namespace {

using printtest::PdfPages;
using printtest::PdfText;

bool SameModel(const model::FrameModel& a, const model::FrameModel& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class PrintWindowTest : public WindowTest {
protected:
    // Two bays with loads of every kind, opened through the editor and analysed.
    void OpenAndRun() { OpenAndRunTwoBays(60, 60); }

    // What a failed or cancelled print must leave as it was.
    struct State {
        std::unique_ptr<model::FrameModel> m;
        double secMoment, secDeflY, viewOriginY, viewScale;
    };
    State Keep() const {
        return {std::make_unique<model::FrameModel>(form_->Model()), form_->Results().SecMoment(2, 7, 1),
                form_->Results().SecDeflY(2, 7, 1), form_->View().ViewOriginY, form_->View().ViewScale};
    }
    void ExpectUnchanged(const State& s) {
        EXPECT_TRUE(SameModel(*s.m, form_->Model()));
        EXPECT_EQ(form_->Results().SecMoment(2, 7, 1), s.secMoment);
        EXPECT_EQ(form_->Results().SecDeflY(2, 7, 1), s.secDeflY);
        EXPECT_EQ(form_->View().ViewOriginY, s.viewOriginY);
        EXPECT_EQ(form_->View().ViewScale, s.viewScale);
    }
    // Values a page would overwrite: a typed cell, station values, a panned view.
    void Disturb() {
        form_->Text21[1]->SetText("-7");
        form_->Results().SecMoment(2, 7, 1) = 12345;
        form_->Results().SecDeflY(2, 7, 1) = 12345;
        form_->View().ViewOriginY = 3000;
    }

    std::vector<QPushButton*> PrintButtons() const {
        return {form_->Command19, form_->Command10, form_->Command11, form_->Command12, form_->Command13, form_->Command14};
    }
};

TEST_F(PrintWindowTest, EveryPrintButtonPrintsOnePage) {
    OpenAndRun();
    const char* headings[] = {"Frame Configuration", "Shearing Force Diagram", "Bending Moment Diagram",
                              "Normal Force Diagram", "Deformation Shape", "Normal Force Diagram"};
    int k = 0;
    for (QPushButton* b : PrintButtons()) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_FALSE(b->isHidden());
        const fs::path file = dir_ / ("page" + std::to_string(k) + ".pdf");
        platform_.printAnswers.push_back(file.string());
        UserClick(b);
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(PdfPages(file), 1);
        const std::string text = PdfText(file);
        EXPECT_NE(text.find("Ostravelin Program"), std::string::npos);
        EXPECT_NE(text.find(headings[k]), std::string::npos) << text;
        ++k;
    }
    EXPECT_EQ(platform_.printRequests.size(), 6u);
    EXPECT_TRUE(platform_.messages.empty());
}

TEST_F(PrintWindowTest, CancelledDialogPrintsNothingAndChangesNothing) {
    OpenAndRun();
    Disturb();
    const State before = Keep();
    for (QPushButton* b : PrintButtons()) UserClick(b);
    EXPECT_EQ(platform_.printRequests.size(), 6u);
    ExpectUnchanged(before);
    EXPECT_TRUE(platform_.messages.empty());
    for (const auto& entry : fs::directory_iterator(dir_)) EXPECT_NE(entry.path().extension(), ".pdf");
}

TEST_F(PrintWindowTest, NoPrinterSaysSoAndChangesNothing) {
    OpenAndRun();
    Disturb();
    const State before = Keep();
    platform_.noPrinter = true;
    for (QPushButton* b : PrintButtons()) {
        platform_.messages.clear();
        UserClick(b);
        ASSERT_EQ(platform_.messages.size(), 1u);
        EXPECT_NE(platform_.messages[0].text.find("no printer"), std::string::npos);
        EXPECT_NE(platform_.messages[0].text.find("No printer is installed."), std::string::npos);
    }
    ExpectUnchanged(before);
}

TEST_F(PrintWindowTest, PrinterErrorRestoresModelResultsAndView) {
    OpenAndRun();
    Disturb();
    const State before = Keep();
    platform_.printerError = "The printer is out of paper.";
    int k = 0;
    for (QPushButton* b : PrintButtons()) {
        SCOPED_TRACE(b->text().toStdString());
        platform_.messages.clear();
        const fs::path file = dir_ / ("failed" + std::to_string(k++) + ".pdf");
        platform_.printAnswers.push_back(file.string());
        UserClick(b);
        ASSERT_EQ(platform_.messages.size(), 1u);
        EXPECT_NE(platform_.messages[0].text.find(file.string()), std::string::npos) << platform_.messages[0].text;
        EXPECT_NE(platform_.messages[0].text.find("out of paper"), std::string::npos);
        ExpectUnchanged(before);
    }
}

// A PDF file that cannot be written (/dev/full, which keeps no byte; a read-only file of an
// earlier print) is named in a message, the page is not taken as printed (the model, the
// results and the view are put back), and the old file keeps its bytes.
TEST_F(PrintWindowTest, FileThatCannotBeWrittenIsNamedAndKeepsItsBytes) {
    OpenAndRun();
    Disturb();
    const State before = Keep();
    const fs::path readOnly = dir_ / "earlier.pdf";
    std::ofstream(readOnly, std::ios::binary) << "%PDF-1.4 an earlier print";
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    for (const std::string& file : {std::string("/dev/full"), readOnly.string()}) {
        for (QPushButton* b : PrintButtons()) {
            SCOPED_TRACE(file + " " + b->text().toStdString());
            platform_.messages.clear();
            platform_.printAnswers.push_back(file);
            UserClick(b);
            ASSERT_EQ(platform_.messages.size(), 1u);
            const std::string& text = platform_.messages[0].text;
            EXPECT_EQ(text.rfind("The page could not be printed to the file " + file + ".\r", 0), 0u) << text;
            EXPECT_NE(text.find("\"" + file + "\""), std::string::npos) << text;
            ExpectUnchanged(before);
        }
    }
    std::ifstream in(readOnly, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "%PDF-1.4 an earlier print");
}

TEST_F(PrintWindowTest, ZeroViewScaleIsRefused) {
    OpenAndRun();
    Disturb();
    form_->View().ViewScale = 0;
    const State before = Keep();
    for (QPushButton* b : PrintButtons()) {
        platform_.messages.clear();
        UserClick(b);
        ASSERT_EQ(platform_.messages.size(), 1u);
        EXPECT_NE(platform_.messages[0].text.find("no scale"), std::string::npos);
    }
    EXPECT_TRUE(platform_.printRequests.empty());
    ExpectUnchanged(before);
}

// The frame page stores the shown rows through the window's one StoreMemberRows: a typed
// load is stored and printed, a J1 that names no joint is refused with the window's message
// and the model keeps its joint.
TEST_F(PrintWindowTest, FramePageStoresTheShownRows) {
    OpenAndRun();
    form_->Text21[1]->SetText("-7");
    form_->Text16[2]->SetText("99");
    const double j1 = form_->Model().MemberJ1[2];
    const fs::path file = dir_ / "frame.pdf";
    platform_.printAnswers.push_back(file.string());
    Click("Print");
    EXPECT_EQ(form_->Model().Wy[1][1], -7);
    EXPECT_EQ(form_->Model().WyTotal[1][1], -7);
    EXPECT_EQ(form_->Model().MemberJ1[2], j1);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].text.find("J1"), std::string::npos);
    const std::string text = PdfText(file);
    EXPECT_NE(text.find("-7 t/m'"), std::string::npos) << text;
}

// The combined page draws its panels on copies of the view: a panned view stays panned.
TEST_F(PrintWindowTest, CombinedPageKeepsThePannedView) {
    OpenAndRun();
    form_->View().ViewOriginY = 3000;
    platform_.printAnswers.push_back((dir_ / "mqn.pdf").string());
    Click("Print N, Q, M");
    EXPECT_EQ(form_->View().ViewOriginY, 3000);
    EXPECT_TRUE(fs::exists(dir_ / "mqn.pdf"));
}

// After a vertical pan on the screen (the view's scroll bar, moved down and up), every word of
// the N, Q, M sheet stands inside one of its three panels, the member numbers of the frame in
// each panel and each table's last line above its own panel's bottom; the view keeps its pan.
// (The lower panels' copies moved with the pan and left the sheet, and the middle table's
// "... and N more members" was printed inside the bottom panel.)
TEST_F(PrintWindowTest, CombinedPanelsKeepTheirOwnAfterAPan) {
    OpenAndRun();
    for (int value : {24000 - 7200, 24000 - 11000}) {
        SCOPED_TRACE(value);
        form_->VScroll1->setValue(value);
        const double origin = form_->View().ViewOriginY;
        ASSERT_EQ(origin, 24000 - value);
        const fs::path file = dir_ / ("mqn" + std::to_string(value) + ".pdf");
        platform_.printAnswers.push_back(file.string());
        Click("Print N, Q, M");
        EXPECT_EQ(form_->View().ViewOriginY, origin);
        const auto words = printtest::PdfBoxes(file).words;
        const auto twips = printtest::TitleBlockTwips(words, 8300);
        ASSERT_TRUE(twips);
        const auto [pt, ox, oy] = *twips;
        int numbers[3] = {0, 0, 0};  // member numbers left of the tables, by panel
        for (const auto& w : words) {
            const double x1 = (w.xMin - ox) / pt, x2 = (w.xMax - ox) / pt;
            const double y1 = (w.yMin - oy) / pt, y2 = (w.yMax - oy) / pt;
            int panel = -1;
            for (int p = 0; p < 3; ++p)
                if (x1 > 500 - 20 && x2 < 11000 && y1 > print::PanelTops[p] - 5 && y2 < print::PanelBottoms[p]) panel = p;
            EXPECT_GE(panel, 0) << "\"" << w.text << "\" at " << x1 << ", " << y1;
            const bool number = !w.text.empty() && w.text.find_first_not_of("0123456789") == std::string::npos;
            if (panel >= 0 && number && x2 < 8100) ++numbers[panel];
        }
        for (int p = 0; p < 3; ++p) EXPECT_GT(numbers[p], 3) << p;
    }
}

// A print command given while the deformed shape plays waits for its end and then prints.
TEST_F(PrintWindowTest, PrintDuringTheAnimationRunsWhenItEnds) {
    OpenAndRun();
    Form1& f = *form_;
    const fs::path file = dir_ / "moment.pdf";
    platform_.printAnswers.push_back(file.string());
    int yields = 0;
    bool printedWhilePlaying = false;
    platform_.onYield = [&] {
        if (yields++ == 0) Click("Print Moment");
        if (f.AnimationPlaying() && !platform_.printRequests.empty()) printedWhilePlaying = true;
    };
    Click("Deformation");
    platform_.onYield = nullptr;
    EXPECT_GT(yields, 0);
    EXPECT_FALSE(printedWhilePlaying);
    EXPECT_EQ(platform_.printRequests.size(), 1u);
    EXPECT_EQ(PdfPages(file), 1);
}

// The printed diagrams have the screen's ordinates: the moment, shear and normal-force
// hatch lines of a page are as long as those of the diagram on the window, at any slider.
TEST_F(PrintWindowTest, PageDiagramsMatchTheScreen) {
    OpenAndRun();
    Form1& f = *form_;
    auto hatch = [](const std::vector<platform::Primitive>& drawn) {
        std::vector<double> lengths;
        for (const auto& p : drawn)
            if (p.kind == platform::Primitive::Kind::Line && p.color == platform::QBColor(7) && p.drawWidth == 1)
                lengths.push_back(std::hypot(p.x2 - p.x1, p.y2 - p.y1));
        return lengths;
    };
    f.HScroll1[0]->setValue(350);
    Click("Moment");
    const auto screenMoment = hatch(f.Surface->Drawn());
    Click("Normal");
    const auto screenNormal = hatch(f.Surface->Drawn());
    print::Sliders s;
    s.Moment = f.HScroll1[0]->value(), s.Shear = f.HScroll1[1]->value(), s.Normal = f.HScroll1[2]->value();
    platform::RecordingCanvas moment(800, 1100), normal(800, 1100);
    print::PrintMomentPage(moment, f.Model(), f.Results(), f.View(), s);
    print::PrintNormalPage(normal, f.Model(), f.Results(), f.View(), s);
    const auto pageMoment = hatch(moment.primitives), pageNormal = hatch(normal.primitives);
    ASSERT_EQ(screenMoment.size(), pageMoment.size());
    for (std::size_t i = 0; i < pageMoment.size(); ++i) EXPECT_NEAR(screenMoment[i], pageMoment[i], 1e-6) << i;
    // The screen draws a normal-force hatch line at every station but the first, as the page.
    ASSERT_EQ(screenNormal.size(), pageNormal.size());
    for (std::size_t i = 0; i < pageNormal.size(); ++i) EXPECT_NEAR(screenNormal[i], pageNormal[i], 1e-6) << i;
}

// The end-moment tables read as the moment diagram, sagging positive, on the screen, on the
// printed moment page and in the combined page's moment panel: for member 2 of the two bays,
// sagging at J1 and hogging at J2, the same signs as the band report and the moments of the
// station routine at stations 1 and 21. The tables printed the stored end moments, so the
// J1 column showed the opposite sign of the diagram and of the band report.
TEST_F(PrintWindowTest, MomentTablesReadTheSignsOfTheDiagram) {
    OpenAndRunTwoBays(40, 60);
    Form1& f = *form_;
    const double atJ1 = analysis::MemberStation(f.Model(), f.Results(), 2, 1, 1).Moment;
    const double atJ2 = analysis::MemberStation(f.Model(), f.Results(), 2, 21, 1).Moment;
    ASSERT_GT(atJ1, 0.5);
    ASSERT_LT(atJ2, -0.5);

    Click("Moment");
    // The band report of member 2, from (0, 4) to (6, 4) m.
    const auto& v = f.View();
    auto px = [&](double twips) { return app::Twips(f.Surface, twips); };
    UserBand(f.Surface, QPoint(px(view::ScreenX(v, -0.5)), px(view::ScreenY(v, 4.5))),
             QPoint(px(view::ScreenX(v, 6.5)), px(view::ScreenY(v, 3.5))));
    ASSERT_EQ(platform_.messages.size(), 1u);
    std::smatch ends;
    ASSERT_TRUE(std::regex_search(platform_.messages[0].text, ends,
                                  std::regex("Moment at ends= (\\S+) m\\.t,  (\\S+) m\\.t")))
        << platform_.messages[0].text;
    EXPECT_NEAR(std::stod(ends[1]), atJ1, 1e-4);
    EXPECT_NEAR(std::stod(ends[2]), atJ2, 1e-4);

    // The screen table: member 2 in the second row, at y = 700.
    std::vector<platform::Primitive> row;
    for (const auto& p : f.Surface->Drawn())
        if (p.kind == platform::Primitive::Kind::Text && p.y1 == 700) row.push_back(p);
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.x1 < b.x1; });
    ASSERT_GE(row.size(), 3u);
    EXPECT_EQ(row[row.size() - 3].text, " 2 ");
    EXPECT_EQ(row[row.size() - 2].text, core::FormatNumber(atJ1, "#####0.##"));
    EXPECT_EQ(row[row.size() - 1].text, core::FormatNumber(atJ2, "#####0.##"));

    // The printed pages, read back from the PDF.
    auto printed = [&](QPushButton* button, const std::string& name) {
        const fs::path file = dir_ / (name + ".pdf");
        platform_.printAnswers.push_back(file.string());
        UserClick(button);
        return PdfText(file);
    };
    auto rowOf = [](const std::string& text, const std::string& a, const std::string& b) {
        auto quoted = [](const std::string& t) { return std::regex_replace(t, std::regex("[.+]"), "\\$&"); };
        return std::regex_search(text, std::regex("(^|\\s)2\\s+" + quoted(a) + "\\s+" + quoted(b) + "(\\s|$)"));
    };
    const std::string moment = printed(f.Command11, "moment");
    EXPECT_TRUE(rowOf(moment, core::FormatNumber(atJ1, "#####0.##"), core::FormatNumber(atJ2, "#####0.##")))
        << moment;
    const std::string combined = printed(f.Command14, "combined");
    EXPECT_TRUE(rowOf(combined, core::FormatNumber(atJ1, "#####0.###"), core::FormatNumber(atJ2, "#####0.###")))
        << combined;
    EXPECT_EQ(platform_.messages.size(), 1u);
}

// The shear page takes its scale from the rule, not from whether the screen's Shear
// display has been shown: the sheet printed before it is the sheet printed after it.
TEST_F(PrintWindowTest, ShearPageDoesNotDependOnTheShearDisplay) {
    OpenAndRun();
    auto printShear = [&](const std::string& name) {
        const fs::path file = dir_ / (name + ".pdf");
        platform_.printAnswers.push_back(file.string());
        Click("Print Shear");
        const std::string png = (dir_ / name).string();
        printtest::CommandOutput("pdftoppm -png -r 40 -singlefile '" + file.string() + "' '" + png + "'");
        std::ifstream in(png + ".png", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = printShear("before");
    Click("Shear");
    const std::string after = printShear("after");
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(before == after);
}

}  // namespace
