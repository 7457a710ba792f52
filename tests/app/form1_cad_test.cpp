// The CAD drawing on the real window: a frame taken from a DXF file into the editor, and the
// moment diagram drawn back into that file after a Run.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/cad_window.h"
#include "app/form1.h"
#include "app/widgets.h"
#include "cad/dxf_file.h"
#include "core/textfile.h"
#include "model/project_file.h"
#include "ezdxf_check.h"
#include "window_test.h"

namespace fs = std::filesystem;

namespace {

class Form1CadTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form_->show();
    }
    void Band(double x1, double y1, double x2, double y2) {
        UserBand(form_->Picture2, Pixel(x1, y1), Pixel(x2, y2));
    }
    void Press(QWidget* w) { UserClick(w); }
    // On the editor's canvas, by bands across the frame from x = -1 to `right`: fixed
    // supports at the joints on y = 0, and the uniform load of the load box (-2 t/m) on the
    // members along y = 4.
    void FixBaseAndLoadBeams(double right) {
        Form1& f = *form_;
        Press(f.Command46);
        Press(f.Frame6[8]);
        Press(f.Command47);
        Band(-1, -1, right, 1);
        Press(f.Command35);
        Press(f.Frame6[0]);
        Press(f.Command36);
        Band(-1, 3, right, 5);
    }
    // The project file `name` of a continuous beam of `spans` spans of 5 m, 25 x 40 cm under
    // 2 t/m, fixed at its left end and supported with restraint `others` at the other joints.
    void WriteBeam(const std::string& name, int spans, double others) {
        auto m = std::make_unique<model::FrameModel>();
        model::ResetModel(*m);
        m->NJoints = spans + 1;
        for (int j = 2; j <= spans + 1; ++j) m->JointX[j] = 5 * (j - 1);
        m->NMembers = spans;
        for (int i = 1; i <= spans; ++i) {
            m->MemberJ1[i] = i, m->MemberJ2[i] = i + 1, m->MemberEnds[i] = 11;
            m->MemberB[i] = 25, m->MemberT[i] = 40;
            m->Wy[i][1] = -2;
        }
        m->NSupports = spans + 1;
        for (int k = 1; k <= spans + 1; ++k) m->SupportJoint[k] = k, m->SupportRestraint[k] = k == 1 ? 111 : others;
        ASSERT_EQ(model::WriteProjectFile(name, *m, {}, {}), "");
    }
    // A fixed-ended beam of 5 m under 2 t/m read from a project file, run, designed, and its
    // detail sheet drawn: the design frame stays open with "Draw Foundations".
    void DrawSheetOfBeam() {
        Form1& f = *form_;
        ASSERT_NO_FATAL_FAILURE(WriteBeam("beam.Vor", 1, 111));
        OpenThroughEditor("beam.Vor");
        Press(f.Command15);
        Press(f.Command9);
        Press(f.Command23);
    }
    void Shot(QWidget* w, const char* file) {
        QApplication::processEvents();
        const QPixmap picture = w->grab();
        EXPECT_FALSE(picture.isNull());
        if (const char* shots = std::getenv("OSTRAVELIN_SHOTS"))
            picture.save(QString::fromStdString((fs::path(shots) / file).string()));
    }
    // A drawing file `name` with the lines (x1, y1, x2, y2) on the layer "Frame", and a line
    // on another layer.
    struct Line {
        double x1, y1, x2, y2;
    };
    void WriteFrameLines(const std::string& name, std::initializer_list<Line> lines) {
        cad::CadDrawing d;
        d.AddLayer("Frame");
        d.SetActiveLayer("Frame");
        for (const Line& l : lines) d.AddLine({l.x1, l.y1, 0}, {l.x2, l.y2, 0});
        d.AddLayer("Walls");
        d.SetActiveLayer("Walls");
        d.AddLine({-1, -1, 0}, {7, -1, 0});
        ASSERT_EQ(cad::WriteDxf(d, name), "");
    }
    // A portal 6 m wide and 4 m high.
    void WritePortal(const std::string& name) { WriteFrameLines(name, {{0, 0, 0, 4}, {0, 4, 6, 4}, {6, 4, 6, 0}}); }
};

// Start from AutoCad on a portal drawing, supports and a load by bands, OK, Run, Draw Moment:
// the file then holds the moment diagram's lines and its title on the layer "Moment".
TEST_F(Form1CadTest, PortalFromDrawingToMomentDiagram) {
    Form1& f = *form_;
    WritePortal("portal.dxf");
    platform_.dialogAnswers.push_back("portal.dxf");
    Press(f.Command5);
    ASSERT_EQ(platform_.dialogs.size(), 1u);
    EXPECT_EQ(platform_.dialogs[0].presetName, "*.dxf");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, "Now Ostravelin Started Dealing With The AutoCad 2000 or 2002 File  portal.dxf");
    EXPECT_EQ(f.AcadConnected(), 1);
    EXPECT_FALSE(f.Picture2->isHidden());
    EXPECT_TRUE(f.Command5->isHidden());
    EXPECT_TRUE(f.Command24->isHidden());
    auto& m = f.Model();
    ASSERT_EQ(m.NJoints, 4);
    ASSERT_EQ(m.NMembers, 3);
    EXPECT_EQ(f.Editor().EdNMembers, 3);
    ASSERT_NE(f.DrawingWindow(), nullptr);
    EXPECT_EQ(f.DrawingWindow()->windowTitle(), "portal.dxf");
    Shot(&f, "cad-1-editor.png");
    Shot(f.DrawingWindow(), "cad-1-drawing.png");

    FixBaseAndLoadBeams(7);
    ASSERT_EQ(m.NSupports, 2);
    EXPECT_EQ(m.Wy[2][1], -2);
    platform_.messages.clear();
    Press(f.Command33);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_TRUE(f.Command6->isHidden());
    Press(f.Command15);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    ASSERT_FALSE(f.Command6->isHidden());

    Press(f.Command6);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_TRUE(f.Command6->isHidden());
    Shot(f.DrawingWindow(), "cad-2-moment.png");
    f.DrawingWindow()->ZoomAll();
    Shot(f.DrawingWindow(), "cad-3-whole.png");

    if (const char* shots = std::getenv("OSTRAVELIN_SHOTS"))
        fs::copy_file("portal.dxf", fs::path(shots) / "cad-portal-moment.dxf", fs::copy_options::overwrite_existing);
    cad::CadDrawing back;
    ASSERT_EQ(cad::ReadDxf("portal.dxf", back), "");
    EXPECT_EQ(back.CountOnLayer("Frame"), 3u);
    EXPECT_EQ(back.CountOnLayer("Walls"), 1u);
    // Per member: two end ordinates; the columns 20 hatching lines and the outline, the
    // loaded beam 20 hatching lines and 20 outline pieces; and the title.
    EXPECT_EQ(back.CountOnLayer("Moment"), 1u + 2 * (2 + 20 + 1) + (2 + 40));
    bool title = false;
    for (const auto& e : back.Entities())
        if (e.kind == cad::EntityKind::Text && e.layer == "Moment") {
            title = e.text == "The Scale of Moment 1:10 m.t";
            EXPECT_NEAR(e.p[0].y, -5, 1e-9);
            EXPECT_NEAR(e.height, 6.0 / 15, 1e-9);
        }
    EXPECT_TRUE(title);
}

// A cancelled dialog and a file that is no drawing: the fixed message (and the reason), and
// the program stays at its title screen.
TEST_F(Form1CadTest, FailedAttachLeavesTitleScreen) {
    Form1& f = *form_;
    Press(f.Command5);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text.rfind("AutoCad 2000 or 2002 File is not ready.\r", 0), 0u);
    std::ofstream("junk.dxf") << "no drawing\n";
    platform_.dialogAnswers.push_back("junk.dxf");
    Press(f.Command5);
    ASSERT_EQ(platform_.messages.size(), 3u);
    EXPECT_NE(platform_.messages[2].text.find("junk.dxf"), std::string::npos);
    EXPECT_EQ(f.AcadConnected(), 0);
    EXPECT_FALSE(f.Command5->isHidden());
    EXPECT_TRUE(f.Picture2->isHidden());
}

// A drawing whose frame lines exceed the model: the message names the limit, and the frame
// and the way in stay as they were.
TEST_F(Form1CadTest, RefusedImportKeepsTheWayIn) {
    Form1& f = *form_;
    cad::CadDrawing d;
    d.AddLayer("Frame");
    d.SetActiveLayer("Frame");
    for (int k = 0; k < 502; ++k) d.AddLine({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(cad::WriteDxf(d, "big.dxf"), "");
    platform_.dialogAnswers.push_back("big.dxf");
    Press(f.Command5);
    ASSERT_EQ(platform_.messages.size(), 2u);
    EXPECT_NE(platform_.messages[1].text.find("501"), std::string::npos);
    EXPECT_EQ(f.Model().NMembers, 0);
    EXPECT_FALSE(f.Command5->isHidden());
}

// A two-bay portal taken from a drawing, analysed and designed: "Draw to  AutoCad" draws the
// detail sheet and "Draw Foundations" the footings into the same file; ezdxf reads it with a
// clean audit.
TEST_F(Form1CadTest, TwoBayPortalDetailSheetAndFootings) {
    Form1& f = *form_;
    WriteFrameLines("bays.dxf", {{0, 0, 0, 4}, {0, 4, 6, 4}, {6, 4, 6, 0}, {6, 4, 12, 4}, {12, 0, 12, 4}});
    platform_.dialogAnswers.push_back("bays.dxf");
    Press(f.Command5);
    auto& m = f.Model();
    ASSERT_EQ(m.NMembers, 5);
    FixBaseAndLoadBeams(13);
    ASSERT_EQ(m.NSupports, 3);
    Press(f.Command33);
    Press(f.Command15);
    // The editor's OK builds a new model: the reference above is stale from here on.
    platform_.messages.clear();
    // No drawing without a design (the command itself: its button is not shown yet).
    ASSERT_TRUE(f.Command58->isHidden());
    f.DrawFoundationsCommand();
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].text.find("no design"), std::string::npos);
    platform_.messages.clear();
    Press(f.Command9);
    ASSERT_FALSE(f.Command23->isHidden());
    platform_.messages.clear();
    Press(f.Command23);
    // The frame was taken from the drawing: no notice, the same document.
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_TRUE(f.Command23->isHidden());
    EXPECT_FALSE(f.Command58->isHidden());
    f.DrawingWindow()->ZoomAll();
    Shot(f.DrawingWindow(), "cad-4-sheet.png");
    {
        // The wheel zooms about the mouse: in on the section of member 2.
        app::CadWindow& w = *f.DrawingWindow();
        const double x0 = w.ViewLeft(), y0 = w.ViewTop();
        const QPointF at((8.6 - x0) / w.UnitsPerPixel(), (y0 - (-6.5)) / w.UnitsPerPixel());
        const double before = w.UnitsPerPixel();
        for (int k = 0; k < 10; ++k) {
            QWheelEvent wheel(at, w.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(&w, &wheel);
        }
        EXPECT_LT(w.UnitsPerPixel(), before / 5);
        EXPECT_NEAR(w.ViewLeft() + at.x() * w.UnitsPerPixel(), 8.6, 1e-6);
        Shot(&w, "cad-4b-section.png");
        w.ZoomAll();
    }
    Press(f.Command58);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    f.DrawingWindow()->ZoomAll();
    Shot(f.DrawingWindow(), "cad-5-footings.png");
    if (const char* shots = std::getenv("OSTRAVELIN_SHOTS"))
        fs::copy_file("bays.dxf", fs::path(shots) / "cad-bays.dxf", fs::copy_options::overwrite_existing);

    cad::CadDrawing back;
    ASSERT_EQ(cad::ReadDxf("bays.dxf", back), "");
    for (const char* layer : {"ConcreteP", "StirrupP", "RftP", "ConcreteN", "StirrupN", "RftN", "ConcFrame", "RftF",
                              "StirrupF", "FoundationT", "Columns", "FoundationP", "FoundationR", "FoundationRft"})
        EXPECT_GT(back.CountOnLayer(layer), 0u) << layer;
    // Two face lines a member.
    std::size_t faces = 0;
    for (const auto& e : back.Entities()) faces += e.layer == "ConcFrame" && e.kind == cad::EntityKind::Line;
    EXPECT_EQ(faces, 10u);
    // Per positive section: four outline lines and two dimensions on "ConcreteP", with the
    // title and two cut marks.
    EXPECT_EQ(back.CountOnLayer("ConcreteP"), 5u * (4 + 2 + 3));
    EXPECT_EQ(back.CountOnLayer("Columns"), 3u * 6);

    if (!cadtest::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed: /usr/bin/python3 cannot import ezdxf";
    std::string out;
    ASSERT_EQ(cadtest::RunPython(cadtest::AuditScript, dir_ / "bays.dxf", out), 0) << out;
    EXPECT_NE(out.find("audit errors=0"), std::string::npos) << out;
    EXPECT_NE(out.find("removed=0"), std::string::npos) << out;
    for (const char* text : {"text StirrupF Scale:  1 : 25 |", "text StirrupF Details of Reinforcement|",
                             "text ConcreteP Sec. 1-1|", "text ConcreteN Sec. 5-5|", "text FoundationT Foundations Table|",
                             "text FoundationT At Joint 1|"})
        EXPECT_NE(out.find(text), std::string::npos) << text;
    // One row a support, at the row's baseline.
    for (int k = 1; k <= 3; ++k) {
        const int joint = static_cast<int>(f.Model().SupportJoint[k]);
        char row[96];
        std::snprintf(row, sizeof row, "text FoundationT At Joint %d|-8.500000|%.6f|", joint, -4.5 - 0.3 * k);
        EXPECT_NE(out.find(row), std::string::npos) << row << "\n" << out.substr(0, 2000);
    }
}

// A frame read from a project file, never taken from a drawing: "Draw to  AutoCad" asks for a
// drawing, starts a new one beside the user's files when the dialog is cancelled, shows the
// notice, and the footings are designed with Fs = 2000 from the start.
TEST_F(Form1CadTest, ProjectFileFrameStartsNewDrawingAndDesignsFootings) {
    Form1& f = *form_;
    ASSERT_NO_FATAL_FAILURE(WriteBeam("frame.Vor", 2, 110));
    OpenThroughEditor("frame.Vor");
    Press(f.Command15);
    Press(f.Command9);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    ASSERT_FALSE(f.Command23->isHidden());
    std::ofstream("Drawing1.dxf") << "a drawing of the user\n";
    // A bar count of 0 on the shown page is refused; the stored count stays.
    const std::string stored = f.Text30[1]->Text();
    f.Text30[1]->SetText("0");
    Press(f.Command23);
    ASSERT_EQ(platform_.dialogs.size(), 2u);
    EXPECT_EQ(platform_.dialogs[1].presetName, "*.dxf");
    ASSERT_EQ(platform_.messages.size(), 2u);
    EXPECT_EQ(platform_.messages[0].text.rfind("The Active AutoCad 2000 or 2002 File is Drawing2.dxf\rPlease note that:\r"
                                               "This is not a final drawing.\r", 0),
              0u)
        << platform_.messages[0].text;
    EXPECT_NE(platform_.messages[1].text.find("Member 1"), std::string::npos) << platform_.messages[1].text;
    EXPECT_NE(platform_.messages[1].text.find("NBarMaxT"), std::string::npos) << platform_.messages[1].text;
    EXPECT_EQ(f.Text30[1]->Text(), stored);
    EXPECT_EQ(core::GeneralForm(f.DesignArrays().NBarMaxT[1]), stored);
    EXPECT_EQ(f.Cad().drawing->GetLimits(), (cad::Limits{0, 0, 30, 20}));
    ASSERT_TRUE(fs::exists("Drawing2.dxf"));
    std::ifstream user("Drawing1.dxf");
    std::string line;
    std::getline(user, line);
    EXPECT_EQ(line, "a drawing of the user");

    platform_.messages.clear();
    Press(f.Command58);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    cad::CadDrawing back;
    ASSERT_EQ(cad::ReadDxf("Drawing2.dxf", back), "");
    int rows = 0;
    for (const auto& e : back.Entities()) rows += e.kind == cad::EntityKind::Text && e.text.rfind("At Joint ", 0) == 0;
    EXPECT_EQ(rows, 3);
    EXPECT_GT(back.CountOnLayer("FoundationR"), 0u);
}

// A soil pressure box without a number refuses the footings instead of dividing by zero.
TEST_F(Form1CadTest, FootingsRefusedWithoutSoilPressure) {
    Form1& f = *form_;
    DrawSheetOfBeam();
    platform_.messages.clear();
    const std::size_t before = f.Cad().drawing->EntityCount();
    f.Text27->SetText("");
    Press(f.Command58);
    ASSERT_FALSE(platform_.messages.empty());
    EXPECT_NE(platform_.messages.back().text.find("soil pressure"), std::string::npos) << platform_.messages.back().text;
    EXPECT_EQ(f.Cad().drawing->EntityCount(), before);
}

// "Draw Foundations" appears beside the design frame that stays open after the detail
// sheet: inside the window, and under no other control, so the user can click it (it stood
// at the window's right edge, cut off there and under the design frame).
TEST_F(Form1CadTest, DrawFoundationsButtonCoveredByDesignFrame) {
    Form1& f = *form_;
    DrawSheetOfBeam();
    ASSERT_TRUE(f.Frame1->isVisible());
    ASSERT_TRUE(f.Command58->isVisible());
    EXPECT_TRUE(f.rect().contains(f.Command58->geometry())) << "the window ends at x " << f.width();
    for (QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The window's own drawing surface lies below every control.
        if (w == f.Command58 || w == f.Surface || w->isWindow() || !w->isVisible() ||
            w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        EXPECT_FALSE(w->geometry().intersects(f.Command58->geometry()))
            << w->objectName().toStdString() << " " << w->metaObject()->className();
    }
    EXPECT_LE(QFontMetrics(f.Command58->font()).horizontalAdvance(f.Command58->text()), f.Command58->width() - 6);
    platform_.messages.clear();
    const std::size_t before = f.Cad().drawing->EntityCount();
    Press(f.Command58);
    EXPECT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_GT(f.Cad().drawing->EntityCount(), before);
}

// "Draw Foundations" goes with the design it draws: Modify Input Data clears the design and
// hides the command, which no longer stays on the result screen only to refuse.
TEST_F(Form1CadTest, DrawFoundationsShownWithoutDesign) {
    Form1& f = *form_;
    DrawSheetOfBeam();
    ASSERT_TRUE(f.Command58->isVisible());
    platform_.messages.clear();
    SlideDesignFrame();
    Press(f.Command16);
    EXPECT_TRUE(f.Command58->isHidden());
    Press(f.Command15);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_TRUE(f.Command58->isHidden());
    Press(f.Command9);
    EXPECT_TRUE(f.Command58->isHidden());
    Press(f.Command23);
    EXPECT_TRUE(f.Command58->isVisible());
}

// The moment diagram without analysis results (before a Run, or after the editor cleared
// them) is refused with a message and draws nothing.
TEST_F(Form1CadTest, MomentDiagramRefusedWithoutResults) {
    Form1& f = *form_;
    WritePortal("portal.dxf");
    platform_.dialogAnswers.push_back("portal.dxf");
    Press(f.Command5);
    platform_.messages.clear();
    const std::size_t before = f.Cad().drawing->EntityCount();
    f.DrawMomentCommand();
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].text.find("no analysis results"), std::string::npos);
    EXPECT_EQ(f.Cad().drawing->EntityCount(), before);
}

}  // namespace
