// The window as an engineer reads it, on every screen: captions fit, nothing overlaps that
// should not, headings stand over their columns, diagrams stay in their box. With
// OSTRAVELIN_SHOTS set to a directory, every screen is kept there as a picture.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/form1.h"
#include "app/widgets.h"
#include "layout_check.h"
#include "model/project_file.h"
#include "platform/interface_font.h"
#include "view/diagrams.h"
#include "window_test.h"

namespace fs = std::filesystem;
using layoutcheck::Heading;

namespace {

// The headings of the window's tables and the cells of row 1 under them.
std::vector<Heading> Headings() {
    std::vector<Heading> h;
    auto add = [&](const char* label, std::initializer_list<std::array<const char*, 3>> columns) {
        for (const auto& c : columns) h.push_back({label, c[0], c[1], c[2]});
    };
    add("Label6", {{"No.", "Text38_1", "Text38_1"},
                   {"Ends", "Text15_1", "Text15_1"},
                   {"J1", "Text16_1", "Text16_1"},
                   {"J2", "Text17_1", "Text17_1"},
                   {"b", "Text18_1", "Text18_1"},
                   {"t", "Text19_1", "Text19_1"},
                   {"Wx", "Text20_1", "Text20_1"},
                   {"Wy", "Text21_1", "Text21_1"},
                   {"UorT", "Text22_1", "Text22_1"},
                   {"Py", "Text23_1", "Text23_1"}});
    add("Label8", {{"Joint", "Text39_1", "Text39_1"}, {"Forces at Joint(t)", "Text7_0", "Text7_2"}});
    add("Label26", {{"Dimensions", "Text28_1", "Text29_1"},
                    {"Section of M max.", "Text30_1", "Text33_1"},
                    {"Section of M min.", "Text34_1", "Text37_1"}});
    add("Label17", {{"cm", "Text28_1", "Text28_1"},
                    {"cm", "Text29_1", "Text29_1"},
                    {"As ten.", "Text30_1", "Text31_1"},
                    {"As comp.", "Text32_1", "Text33_1"},
                    {"As ten.", "Text34_1", "Text35_1"},
                    {"As comp.", "Text36_1", "Text37_1"}});
    add("Label18", {{"No.", "Text40_1", "Text40_1"},
                    {"b", "Text28_1", "Text28_1"},
                    {"t", "Text29_1", "Text29_1"},
                    {"N", "Text30_1", "Text30_1"},
                    {"Dia.", "Text31_1", "Text31_1"},
                    {"N", "Text32_1", "Text32_1"},
                    {"Dia.", "Text33_1", "Text33_1"},
                    {"N", "Text34_1", "Text34_1"},
                    {"Dia.", "Text35_1", "Text35_1"},
                    {"N", "Text36_1", "Text36_1"},
                    {"Dia.", "Text37_1", "Text37_1"}});
    add("Label27", {{"X", "Label24", "Label24"}, {"Y", "Label25", "Label25"}});
    add("LabelXY", {{"X", "Text24_10", "Text24_12"}, {"Y", "Text24_11", "Text24_13"}});
    add("LabelFx", {{"Fx", "Text24_3", "Text24_3"}});
    add("LabelFy", {{"Fy", "Text24_4", "Text24_4"}});
    add("LabelM", {{"M", "Text24_5", "Text24_5"}});
    return h;
}

class Form1LayoutTest : public WindowTest {
protected:
    // Six bays of 5 m and three storeys of 3.5 m on fixed feet, with three braces: 28 joints,
    // 42 members, beams under 2 t/m and a sideways force at the top.
    std::string WriteBigFrame() {
        auto m = std::make_unique<model::FrameModel>();
        model::ResetModel(*m);
        auto joint = [](int col, int storey) { return 1 + col + 7 * storey; };
        m->NJoints = 28;
        for (int s = 0; s <= 3; ++s)
            for (int c = 0; c <= 6; ++c) m->JointX[joint(c, s)] = 5.0 * c, m->JointY[joint(c, s)] = 3.5 * s;
        int i = 0;
        auto member = [&](int a, int b, double t, double wy) {
            ++i;
            m->MemberJ1[i] = a, m->MemberJ2[i] = b, m->MemberEnds[i] = 11;
            m->MemberB[i] = 30, m->MemberT[i] = t, m->Wy[i][1] = wy;
        };
        for (int s = 0; s < 3; ++s)
            for (int c = 0; c <= 6; ++c) member(joint(c, s), joint(c, s + 1), 40, 0);
        for (int s = 1; s <= 3; ++s)
            for (int c = 0; c < 6; ++c) member(joint(c, s), joint(c + 1, s), 50, -2);
        for (int s = 0; s < 3; ++s) member(joint(0, s), joint(1, s + 1), 25, 0);
        m->NMembers = i;
        m->NSupports = 7;
        for (int c = 0; c <= 6; ++c) m->SupportJoint[c + 1] = joint(c, 0), m->SupportRestraint[c + 1] = 111;
        m->JointLoad[model::Dof(joint(0, 3), 1)][1] = 3;
        EXPECT_EQ(m->NMembers, 42);
        EXPECT_EQ(model::WriteProjectFile("big.Vor", *m, {}, {}), "");
        return "big.Vor";
    }

    // Checks the screen and keeps its picture; returns the faults found.
    std::vector<std::string> Screen(const std::string& name) {
        QApplication::processEvents();
        if (const char* shots = std::getenv("OSTRAVELIN_SHOTS"))
            form_->grab().save(QString::fromStdString((fs::path(shots) / (name + ".png")).string()));
        auto faults = layoutcheck::Check(form_.get(), Headings());
        for (auto& f : faults) f = name + ": " + f;
        return faults;
    }
};

std::string Lines(const std::vector<std::string>& faults) {
    std::ostringstream out;
    for (const auto& f : faults) out << "\n  " << f;
    return out.str();
}

// Every screen of the program, from the title screen through the input table, each result
// diagram, the maximized view, the design table and the editor with each of its panels.
TEST_F(Form1LayoutTest, EveryScreenReadsCleanly) {
    Form1& f = *form_;
    f.show();
    std::vector<std::string> faults;
    auto screen = [&](const std::string& name) {
        auto more = Screen(name);
        faults.insert(faults.end(), more.begin(), more.end());
    };
    screen("start");
    Click("Start from Velmisket");
    platform_.dialogAnswers.push_back(WriteBigFrame());
    ChooseMenu("Input File", "Open");
    screen("editor");
    Click(f.Picture2, "OK");
    screen("input-table");
    Click("Run");
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    screen("deformation");
    for (auto [button, name] : {std::pair{f.Command1, "moment-diagram"}, {f.Command2, "shear-diagram"},
                                {f.Command3, "normal-diagram"}, {f.Command7, "combined-diagram"}}) {
        UserClick(button);
        screen(name);
    }
    Click("Moment");
    UserClick(f.Command20);
    screen("maximized-view");
    UserClick(f.Command20);
    Click("Design");
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    screen("design-table");
    ASSERT_TRUE(f.mVelmisket->isEnabled());
    ChooseMenu("Input File", "Back to Velmisket");
    // The pointer over the canvas fills the X and Y read-outs.
    QTest::mouseMove(f.windowHandle(), f.Picture2->mapTo(&f, QPoint(f.Picture2->width() - 40, 40)));
    QTest::mouseMove(f.windowHandle(), f.Picture2->mapTo(&f, QPoint(f.Picture2->width() - 50, 50)));
    ASSERT_FALSE(f.Label24->text().isEmpty());
    screen("editor-back");
    for (auto [button, name] : {std::pair{f.Command35, "editor-member-loads"}, {f.Command38, "editor-joint-loads"},
                                {f.Command46, "editor-supports"}, {f.Command53, "editor-hinges"},
                                {f.Command31, "editor-grid"}}) {
        UserClick(button);
        screen(name);
        for (QGroupBox* panel : {f.Frame3, f.Frame4, f.Frame5, f.Frame7, f.Frame9, f.Frame11}) panel->hide();
    }
    UserClick(f.Command45);
    screen("editor-maximized");
    Click("Change x, y");
    screen("editor-maximized-properties");
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Lines(faults);
}

// The start-up picture is drawn clear of the title labels: no line of the sample frame,
// at any moment of its animation, crosses the text of "Design and Drawing" or of the
// version (once the version label stood across the frame's columns).
TEST_F(Form1LayoutTest, StartPictureKeepsClearOfTheTitleLabels) {
    Form1& f = *form_;
    f.show();
    f.Load(true);
    auto textRect = [](const QLabel* l) {
        const QFontMetrics fm(l->font());
        QRect r(0, 0, fm.horizontalAdvance(l->text()), fm.height());
        r.moveCenter(l->geometry().center());
        return r;
    };
    const QRect titles[] = {textRect(f.Label14), textRect(f.Label15)};
    int lines = 0;
    for (const auto& p : f.Surface->Drawn()) {
        if (p.kind != platform::Primitive::Kind::Line) continue;
        ++lines;
        const QPoint a(app::Twips(f.Surface, p.x1), app::Twips(f.Surface, p.y1));
        const QPoint b(app::Twips(f.Surface, p.x2), app::Twips(f.Surface, p.y2));
        const QRect segment = QRect(a, b).normalized().adjusted(-1, -1, 1, 1);
        for (const QRect& t : titles)
            EXPECT_FALSE(segment.intersects(t)) << "line (" << p.x1 << ", " << p.y1 << ") - (" << p.x2 << ", "
                                                << p.y2 << ") twips crosses a title at y " << t.top() << " px";
    }
    EXPECT_GT(lines, 100);
}

// The window and the pictures on it use the program's own interface font.
TEST_F(Form1LayoutTest, InterfaceFontLoadedByTheProgram) {
    EXPECT_EQ(QFontInfo(form_->font()).family(), platform::InterfaceFamily);
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), platform::InterfaceFamily);
    EXPECT_EQ(QFontInfo(form_->Label6->font()).family(), platform::InterfaceFamily);
}

// A report that exists is never called missing: when the desktop viewer cannot start, the
// program's own window shows it; a missing report and one that cannot be shown at all give
// different messages.
TEST_F(Form1LayoutTest, ReportThatExistsIsNotCalledMissing) {
    Form1& f = *form_;
    f.VorelOut->setEnabled(true);
    std::ofstream("vorOutput.txt") << "report\r\n";
    platform_.desktopViewerStarts = false;
    ChooseMenu("Open Output Files", "Output");
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(platform_.ownWindowFiles, (std::vector<std::string>{"vorOutput.txt"}));
    platform_.ownWindowShows = false;
    ChooseMenu("Open Output Files", "Output");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text.find("cannot be found"), std::string::npos);
    fs::remove("vorOutput.txt");
    ChooseMenu("Open Output Files", "Output");
    ASSERT_EQ(platform_.messages.size(), 2u);
    EXPECT_EQ(platform_.messages[1].text, "The report \"VorOutput.txt\" cannot be found in the program's directory.");
}

// The input table, shown again over a picture drawn on the window, paints its own
// background: nothing of the picture shows through it (the design sketch and the deformed
// shape used to).
TEST_F(Form1LayoutTest, InputTableHidesThePictureBehindIt) {
    Form1& f = *form_;
    f.show();
    OpenThroughEditor(WriteBigFrame());
    Click("Run");
    ASSERT_TRUE(platform_.messages.empty());
    {
        // The whole window's surface in red.
        auto c = f.Surface->Draw();
        c->SetTwipsScale();
        c->SetFillStyle(platform::FillStyle::Solid);
        c->SetFillColor(platform::Color{255, 0, 0});
        c->Box(0, 0, 20000, 20000, platform::Color{255, 0, 0}, platform::BoxStyle::Filled);
    }
    Click("Modify Input Data");
    ASSERT_TRUE(f.Frame2->isVisible());
    QApplication::processEvents();
    const QImage shot = f.grab().toImage();
    const QRect table(f.Frame2->mapTo(&f, QPoint(0, 0)), f.Frame2->size());
    int red = 0;
    for (int y = table.top(); y <= table.bottom(); ++y)
        for (int x = table.left(); x <= table.right(); ++x) red += shot.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_EQ(red, 0);
    for (QScrollBar* s : f.HScroll1) EXPECT_FALSE(s->isVisible());
}

}  // namespace
