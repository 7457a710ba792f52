// The drawing editor on the real window: drawing by clicks on the canvas, bands with the
// tool buttons and the palette, the OK into the input table and a Run; the boxes and
// commands of the canvas.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "app/form1.h"
#include "window_test.h"
#include "view/navigation.h"
#include "app/widgets.h"
#include "platform/fake_platform.h"

namespace fs = std::filesystem;

namespace {

class Form1EditorTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form_->show();
    }

    // A click at the world point (x, y) of the canvas, and a band from (x1, y1) to (x2, y2).
    void CanvasClick(double x, double y) { UserClick(form_->Picture2, Pixel(x, y)); }
    void CanvasBand(double x1, double y1, double x2, double y2) {
        UserBand(form_->Picture2, Pixel(x1, y1), Pixel(x2, y2));
    }
    // The editor opened and two members drawn by clicks: the column (0, 0)-(0, 4) and the beam
    // (0, 4)-(6, 4).
    void DrawColumnAndBeam() {
        Click("Start from Velmisket");
        Click("DrawMember");
        CanvasClick(0, 0);
        CanvasClick(0, 4);
        CanvasClick(0, 4);
        CanvasClick(6, 4);
    }
    // The same in a new window.
    Form1& NewWindowWithColumnAndBeam() {
        NewWindow(true);
        DrawColumnAndBeam();
        return *form_;
    }
    // A point of `w` where no child control lies: its bare background.
    static QPoint Bare(QWidget* w) {
        for (int y = w->height() - 4; y > 2; y -= 3)
            for (int x = 4; x < w->width() - 4; x += 3)
                if (w->childAt(x, y) == nullptr) return {x, y};
        ADD_FAILURE() << w->objectName().toStdString() << " has no bare point";
        return {};
    }
    void Shot(const char* file) {
        QApplication::processEvents();
        const QPixmap picture = form_->grab();
        EXPECT_FALSE(picture.isNull());
        if (const char* shots = std::getenv("OSTRAVELIN_SHOTS"))
            picture.save(QString::fromStdString((fs::path(shots) / file).string()));
    }

};

// The read-outs of the pointer's x and y and their heading show on their own ground: no
// grid dot (light blue) of a fine grid lies in them, while the canvas around holds dots.
// Guards the read-out that the grid dots overdrew.
TEST_F(Form1EditorTest, ReadOutNotOverdrawnByGridDots) {
    Form1& f = *form_;
    Click("Start from Velmisket");
    Click("Change Grid");
    UserType(f.Xspas, "0.25");
    UserType(f.Yspas, "0.25");
    Click(f.Frame3, "OK");
    UserMove(f.Picture2, Pixel(2, 2));
    QApplication::processEvents();
    const QImage canvas = f.Picture2->grab().toImage();
    const QRgb dot = qRgb(0, 0, 255);
    auto dotsIn = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (canvas.rect().contains(x, y) && canvas.pixel(x, y) == dot) ++n;
        return n;
    };
    ASSERT_TRUE(f.Label24->isVisible());
    EXPECT_FALSE(f.Label24->text().isEmpty());
    for (QWidget* w : {static_cast<QWidget*>(f.Label24), static_cast<QWidget*>(f.Label25),
                       static_cast<QWidget*>(f.Label27)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(dotsIn(w->geometry()), 0);
    }
    // The grid runs on just below them.
    const QRect readOut = f.Label24->geometry().united(f.Label27->geometry());
    EXPECT_GT(dotsIn(readOut.translated(0, readOut.height() + 40)), 0);
}

// Start from Velmisket, draw a two-bay frame by clicks, supports by bands, loads from the
// palette, OK and Run: the model holds the drawing and the reports are written.
TEST_F(Form1EditorTest, DrawTwoBaysByClicksThenOkAndRun) {
    Form1& f = *form_;
    Shot("editor-0-start.png");
    Click("Start from Velmisket");
    EXPECT_FALSE(f.Picture2->isHidden());
    // No tool is on at first: a click adds nothing.
    CanvasClick(2, 2);
    CanvasClick(4, 2);
    EXPECT_EQ(f.Editor().EdNMembers, 0);
    Shot("editor-1-grid.png");

    Click("DrawMember");
    // Clicks a little off the grid nodes snap to them; the second column starts at the beam's
    // end joint.
    const double ends[][4] = {{0.1, -0.1, 0, 4.2}, {0, 4, 6.1, 3.9}, {6.05, 4, 5.9, 0.2},
                              {6, 4, 12, 4},        {12.2, 0.1, 12, 4}};
    for (const auto& e : ends) {
        CanvasClick(e[0], e[1]);
        CanvasClick(e[2], e[3]);
    }
    auto& m = f.Model();
    ASSERT_EQ(f.Editor().EdNMembers, 5);
    ASSERT_EQ(m.NJoints, 6);
    EXPECT_EQ(m.JointX[3], 6);
    EXPECT_EQ(m.JointY[3], 4);
    EXPECT_EQ(m.MemberJ1[3], 4);  // the middle column, drawn downwards, starts at its foot
    EXPECT_EQ(m.MemberJ2[3], 3);
    Shot("editor-2-members.png");

    // Fixed supports under all three columns.
    Click("Supports");
    EXPECT_FALSE(f.Frame7->isHidden());
    UserClick(f.Frame6[8]);
    Shot("editor-3a-support-panel.png");
    Click(f.Frame7, "OK");
    CanvasBand(-1, -1, 13, 1);
    ASSERT_EQ(m.NSupports, 3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(m.SupportRestraint[k], 111);
    Shot("editor-3-supports.png");

    // A uniform load of the default value on both beams.
    Click("Load on Members");
    UserClick(f.Frame6[0]);
    Shot("editor-4a-load-panel.png");
    Click(f.Frame4, "OK");
    CanvasBand(-1, 3, 13, 5);
    EXPECT_EQ(m.Wy[2][1], -2);
    EXPECT_EQ(m.Wy[4][1], -2);
    EXPECT_EQ(m.UorT[4][1], 11);
    EXPECT_EQ(m.Wy[1][1], 0);
    // A horizontal force at the top left joint.
    Click("Load at Joints");
    f.Text24[3]->SetText("1.5");
    Click(f.Frame5, "OK");
    CanvasBand(-1, 3, 1, 5);
    EXPECT_EQ(m.JointLoad[model::Dof(2, 1)][1], 1.5);
    Shot("editor-4-loads.png");

    Click(f.Picture2, "OK");
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_TRUE(f.Picture2->isHidden());
    EXPECT_FALSE(f.Frame2->isHidden());
    EXPECT_EQ(f.Text18[2]->Text(), "25");  // b of a 6 m beam
    EXPECT_EQ(f.Text19[2]->Text(), "50");
    EXPECT_EQ(f.Text21[4]->Text(), "-2");
    EXPECT_EQ(f.Text7[3]->Text(), "1.5");
    EXPECT_FALSE(f.mOpen->isVisible());
    EXPECT_TRUE(f.mVelmisket->isVisible());
    EXPECT_DOUBLE_EQ(f.View().ViewScale, 12.0 / (view::FitRight - view::FitLeft));
    Shot("editor-5-ok.png");
    Click("Run");
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    for (const char* report : {"vorOutput.txt", "VorMQN.txt", "VorDeform.txt", "VorMaxMQN.txt"})
        EXPECT_TRUE(fs::exists(dir_ / report)) << report;
    Shot("editor-6-run.png");

    // Back to Velmisket shows the drawing again in the compact layout.
    ChooseMenu("Input File", "Back to Velmisket");
    EXPECT_FALSE(f.Picture2->isHidden());
    EXPECT_EQ(f.Command45->text(), "Maximize");
    EXPECT_EQ(f.Results().Reaction(1, 2, 1), 0);
    UserClick(f.Command45);
    EXPECT_EQ(f.Command45->text(), "Minimize");
    EXPECT_FALSE(f.Command55->isHidden());
    Shot("editor-7-large.png");
}

// OK with nothing drawn: the message, and the editor stays open.
TEST_F(Form1EditorTest, OkWithoutMembersShowsMessage) {
    Form1& f = *form_;
    Click("Start from Velmisket");
    Click(f.Picture2, "OK");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, "Draw the frame or open a file.");
    EXPECT_FALSE(f.Picture2->isHidden());
    EXPECT_TRUE(f.Frame2->isHidden());
}

// The grid dialog refuses values that cannot be drawn: a message, the previous grid and
// its boxes stay; good values redraw the grid at their extent.
TEST_F(Form1EditorTest, GridDialogRefusesBadValues) {
    Form1& f = *form_;
    Click("Start from Velmisket");
    Click("Change Grid");
    EXPECT_FALSE(f.Frame3->isHidden());
    for (const char* bad : {"0", "-3", "x", "1000"}) {
        f.XGmax->SetText(bad);
        Click(f.Frame3, "OK");
        EXPECT_EQ(f.Grid().GridMaxX, 20) << bad;
        EXPECT_EQ(f.XGmax->Text(), "20") << bad;
        EXPECT_FALSE(f.Frame3->isHidden());
    }
    EXPECT_EQ(platform_.messages.size(), 4u);
    f.XGmax->SetText("30");
    Click(f.Frame3, "OK");
    EXPECT_EQ(f.Grid().GridExtent, 30);
    EXPECT_TRUE(f.Frame3->isHidden());
    // Zoom and the scroll bars.
    Click("Zoom In");
    EXPECT_EQ(f.Grid().GridExtent, 25);
    f.HScroll3->setValue(30);
    f.VScroll2->setValue(70);
    EXPECT_EQ(f.Editor().EdPanX, -30);
    EXPECT_EQ(f.Editor().EdPanY, -30);
}

// The member box and the coordinate boxes: held in 1..NMembers, a length that follows the
// coordinates, nothing at all with no member (no endless nested change); "Change x, y"
// moves both members at the shared joint and refuses a member of no length.
TEST_F(Form1EditorTest, MemberPanelBoxesAndChangeXY) {
    Form1& f = *form_;
    Click("Start from Velmisket");
    f.Text26[0]->SetText("5");
    EXPECT_EQ(f.Text26[0]->Text(), "5");  // no member: left as typed
    Click("DrawMember");
    CanvasClick(0, 0);
    CanvasClick(0, 4);
    CanvasClick(0, 4);
    CanvasClick(6, 4);
    f.Text26[0]->SetText("25");
    EXPECT_EQ(f.Text26[0]->Text(), "2");
    EXPECT_EQ(f.Text24[12]->Text(), "6");
    f.Text26[0]->SetText("0");
    EXPECT_EQ(f.Text26[0]->Text(), "1");
    f.Text24[12]->SetText("1");
    f.Text24[13]->SetText("1");
    f.Text24[10]->SetText("0");
    f.Text24[11]->SetText("0");
    EXPECT_EQ(f.Text24[0]->Text(), "1.4142");
    f.Text24[1]->SetText("");
    EXPECT_EQ(f.Text24[1]->Text(), "0");

    UserClick(f.Command45);  // the large layout shows "Change x, y"
    f.Text26[0]->SetText("1");
    Click("Change x, y");
    EXPECT_FALSE(f.Frame11->isHidden());
    EXPECT_EQ(f.Text24[13]->Text(), "4");
    f.Text24[13]->SetText("0");
    Click(f.Frame11, "OK");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].text.find("one point"), std::string::npos);
    f.Text24[13]->SetText("5");
    Click(f.Frame11, "OK");
    EXPECT_TRUE(f.Frame11->isHidden());
    EXPECT_EQ(f.Editor().EdY1[2], 5);  // the beam's first end followed the joint
    Click(f.Picture2, "OK");
    EXPECT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(f.Model().NJoints, 3);
    EXPECT_NEAR(f.Model().MemberLength[2], std::sqrt(36.0 + 1.0), 1e-12);
}

// A support at the end of a member that Undo took back was once dropped by the OK without a
// word, and the Run then reported a mechanism. The OK names the support it left out, and
// the column that is left, fixed at x = 0 and loaded along its axis (once refused as
// unstable by the balance check), runs.
TEST_F(Form1EditorTest, OkNamesTheSupportItDropsAndTheColumnLeftRuns) {
    Form1& f = *form_;
    Click("Start from Velmisket");
    Click("DrawMember");
    CanvasClick(0, 0);
    CanvasClick(0, 4);
    CanvasClick(0, 4);
    CanvasClick(4, 4);
    Click("Supports");
    UserClick(f.Frame6[8]);  // fixed
    CanvasBand(-1, -1, 1, 1);
    UserClick(f.Frame6[9]);  // hinged
    CanvasBand(3, 3, 5, 5);
    auto& m = f.Model();
    ASSERT_EQ(m.NSupports, 2);
    Click(f.Frame7, "OK");
    Click("Undo");  // Undo: the beam goes, its hinge stays at (4, 4)
    ASSERT_EQ(f.Editor().EdNMembers, 1);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;

    Click(f.Picture2, "OK");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text,
              "The hinged support at x = 4 m, y = 4 m stands at a joint that no member meets: it was left out of "
              "the frame.");
    EXPECT_FALSE(f.Frame2->isHidden());
    ASSERT_EQ(m.NSupports, 1);
    EXPECT_EQ(m.SupportRestraint[1], 111);

    platform_.messages.clear();
    UserType(f.Text7[4], "-10");  // Fy at the column's head, joint 2
    Click("Run");
    EXPECT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_NEAR(f.Results().Reaction(1, 2, 1), 10, 1e-9);
    EXPECT_NEAR(f.Results().Reaction(1, 3, 1), 0, 1e-5);
    EXPECT_TRUE(fs::exists(dir_ / "VorMQN.txt"));
}

// Undo and Redo on the canvas, and the drag pan from the x read-out.
TEST_F(Form1EditorTest, UndoRedoAndDragPan) {
    Form1& f = *form_;
    Click("Start from Velmisket");
    Click("DrawMember");
    CanvasClick(0, 0);
    CanvasClick(4, 0);
    CanvasClick(4, 0);
    CanvasClick(4, 3);
    Click("Undo");
    EXPECT_EQ(f.Editor().EdNMembers, 1);
    EXPECT_EQ(f.Model().NJoints, 2);
    Click("Redo");
    EXPECT_EQ(f.Editor().EdNMembers, 2);
    UserClick(f.Label24);
    const QPoint a = Pixel(2, 2), b = Pixel(8, 2);
    UserPress(f.Picture2, a);
    UserMove(f.Picture2, b);
    UserRelease(f.Picture2, b);
    EXPECT_EQ(f.Editor().EdPanX, 0.5);
    EXPECT_EQ(f.Editor().EdNMembers, 2);  // no click reached the drawing
    UserClick(f.Label25);
    EXPECT_FALSE(f.Editor().DragPan);
}

// Choosing a symbol changes the tool's values, never the model (once the release of the
// click on "Hinged" ran the support tool on the last band again and turned the fixed support
// into a hinge, and "None" removed it).
TEST_F(Form1EditorTest, ChoosingASupportSymbolChangesNoSupport) {
    Form1& f = *form_;
    Click("Start from Velmisket");
    Click("DrawMember");
    CanvasClick(0, 0);
    CanvasClick(0, 4);
    Click("Supports");
    UserClick(f.Frame6[8]);
    CanvasBand(-1, -1, 1, 1);
    auto& m = f.Model();
    ASSERT_EQ(m.NSupports, 1);
    ASSERT_EQ(m.SupportRestraint[1], 111);
    for (int symbol : {9, 12, 10, 11}) {
        UserClick(f.Frame6[symbol]);
        EXPECT_EQ(f.Editor().ChosenSymbol, symbol);
        ASSERT_EQ(m.NSupports, 1) << symbol;
        EXPECT_EQ(m.SupportRestraint[1], 111) << symbol;
    }
    // The next band applies the code chosen last.
    UserClick(f.Frame6[9]);
    CanvasBand(-1, -1, 1, 1);
    EXPECT_EQ(m.SupportRestraint[1], 110);
}

// A uniform load banded onto the beam; other symbols chosen afterwards load nothing (once
// the release of each choice loaded every member of the old band with the new values).
TEST_F(Form1EditorTest, ChoosingALoadSymbolLoadsNothing) {
    Form1& f = *form_;
    DrawColumnAndBeam();
    Click("Load on Members");
    UserClick(f.Frame6[0]);
    CanvasBand(-1, 3, 7, 5);
    auto& m = f.Model();
    ASSERT_EQ(m.Wy[2][1], -2);
    ASSERT_EQ(m.UorT[2][1], 11);
    ASSERT_EQ(m.Wy[1][1], 0);
    for (int symbol : {1, 2, 3, 4, 5, 6, 7, 0}) {
        UserClick(f.Frame6[symbol]);
        EXPECT_EQ(m.Wy[2][1], -2) << symbol;
        EXPECT_EQ(m.UorT[2][1], 11) << symbol;
        EXPECT_EQ(m.Wx[2][1], 0) << symbol;
        EXPECT_EQ(m.Py[2][1], 0) << symbol;
        for (auto* load : {&m.Wx, &m.Wy, &m.Py}) EXPECT_EQ((*load)[1][1], 0) << symbol;
    }
}

// With the drawing tool on, two clicks on a panel's background, a label in it, the "X Y"
// heading or a read-out add no member (once the click passed on to the canvas and drew a
// member from a point the user never chose).
TEST_F(Form1EditorTest, ClickOnAPanelOrHeadingDrawsNoMember) {
    Form1& f = *form_;
    Click("Start from Velmisket");
    Click("DrawMember");
    // A member drawn and undone: Redo stays open while nothing reaches the canvas.
    CanvasClick(0, 0);
    CanvasClick(0, 4);
    Click("Undo");
    ASSERT_EQ(f.Editor().EdNMembersDrawn, 1);
    // Two clicks on each target; none may reach the canvas.
    auto noMember = [&](QWidget* w, QPoint p) {
        UserClick(w, p);
        UserClick(w, p);
        EXPECT_EQ(f.Editor().EdNMembers, 0) << w->objectName().toStdString();
        EXPECT_EQ(f.Editor().EdClickPhase, -1) << w->objectName().toStdString();
        EXPECT_EQ(f.Editor().EdNMembersDrawn, 1) << w->objectName().toStdString();
    };
    noMember(f.Label27, f.Label27->rect().center());
    const std::pair<QPushButton*, QWidget*> panels[] = {{f.Command35, f.Frame4}, {f.Command38, f.Frame5},
                                                        {f.Command46, f.Frame7}, {f.Command53, f.Frame9},
                                                        {f.Command31, f.Frame3}, {f.Command55, f.Frame11}};
    for (auto [button, panel] : panels) {
        if (button == f.Command55) UserClick(f.Command45);  // the large layout shows "Change x, y"
        UserClick(button);
        ASSERT_FALSE(panel->isHidden()) << panel->objectName().toStdString();
        Click("DrawMember");
        ASSERT_EQ(f.Editor().EdModeDrawMember, 1);
        noMember(panel, Bare(panel));
        noMember(panel, QPoint(panel->width() / 2, 3));  // its caption
        for (QLabel* label : panel->findChildren<QLabel*>()) noMember(label, label->rect().center());
        panel->hide();
    }
    UserClick(f.Command45);
    // The read-outs switch the drag pan and draw nothing.
    UserClick(f.Label24);
    EXPECT_TRUE(f.Editor().DragPan);
    UserClick(f.Label25);
    EXPECT_FALSE(f.Editor().DragPan);
    EXPECT_EQ(f.Editor().EdNMembersDrawn, 1);
    Click("Redo");
    EXPECT_EQ(f.Editor().EdNMembers, 1);
    // The canvas itself still draws.
    CanvasClick(2, 2);
    CanvasClick(4, 2);
    EXPECT_EQ(f.Editor().EdNMembers, 2);
}

// Undo, then a symbol chosen: Redo still brings the member back (once the release of the
// choice renumbered the drawing and closed Redo).
TEST_F(Form1EditorTest, ChoosingASymbolAfterUndoKeepsRedo) {
    Form1& f = *form_;
    DrawColumnAndBeam();
    Click("Undo");
    ASSERT_EQ(f.Editor().EdNMembers, 1);
    Click("Supports");
    UserClick(f.Frame6[8]);
    Click(f.Frame7, "OK");  // the panel's OK uncovers the hinge tool's button
    Click("Inter. Hinge");
    UserClick(f.Frame6[14]);
    EXPECT_EQ(f.Model().MemberEnds[2], 11);
    Click("Redo");
    EXPECT_EQ(f.Editor().EdNMembers, 2);
    EXPECT_EQ(f.Model().NMembers, 2);
}

// A first end placed, then a tool changed or the picture dragged: the next click starts a
// new member (once it ended one from the band's corner or the drag's last point).
TEST_F(Form1EditorTest, ToolChangeOrDragStartsANewMember) {
    Form1& f = *form_;
    Click("Start from Velmisket");
    Click("DrawMember");
    CanvasClick(2, 2);
    Click("Supports");
    UserClick(f.Frame6[12]);
    CanvasBand(8, 8, 10, 10);
    Click(f.Frame7, "OK");
    Click("DrawMember");
    CanvasClick(5, 5);
    EXPECT_EQ(f.Editor().EdNMembers, 0);
    CanvasClick(5, 8);
    ASSERT_EQ(f.Editor().EdNMembers, 1);
    EXPECT_EQ(f.Editor().EdX1[1], 5);
    EXPECT_EQ(f.Editor().EdY1[1], 5);

    // The drag pan moves the anchor too.
    CanvasClick(1, 1);
    UserClick(f.Label24);
    UserPress(f.Picture2, Pixel(3, 3));
    UserMove(f.Picture2, Pixel(4, 3));
    UserRelease(f.Picture2, Pixel(4, 3));
    UserClick(f.Label25);
    ASSERT_FALSE(f.Editor().DragPan);
    CanvasClick(3, 1);
    EXPECT_EQ(f.Editor().EdNMembers, 1);
}

// A grid of 6 m with spacing 1 m has its nodes on whole metres: clicks near the origin and
// near (0, 4) draw a column from (0, 0) to (0, 4) (once the nodes lay at -0.2, 0.8, 1.8 ...
// and a foot could not be put at y = 0).
TEST_F(Form1EditorTest, FootCanBePutAtYZero) {
    Form1& f = *form_;
    Click("Start from Velmisket");
    Click("Change Grid");
    f.XGmax->SetText("6");
    f.YGmax->SetText("6");
    Click(f.Frame3, "OK");
    ASSERT_EQ(f.Grid().GridExtent, 6);
    Click("DrawMember");
    CanvasClick(0.1, -0.1);
    CanvasClick(-0.1, 3.9);
    ASSERT_EQ(f.Editor().EdNMembers, 1);
    EXPECT_EQ(f.Editor().EdX1[1], 0);
    EXPECT_EQ(f.Editor().EdY1[1], 0);
    EXPECT_EQ(f.Editor().EdX2[1], 0);
    EXPECT_EQ(f.Editor().EdY2[1], 4);
}

// A member drawn after Undo takes the undone member's number and starts without loads;
// Redo of the undone member brings its loads back (once the new member inherited a
// -3 t/m load the user never applied to it).
TEST_F(Form1EditorTest, MemberDrawnAfterUndoStartsWithoutLoads) {
    struct Case {
        const char* name;
        std::function<void(Form1&)> afterUndo;
        const char* wy;
        const char* shape;
        const char* py;
    } cases[] = {
        {"Redo", [this](Form1&) { Click("Redo"); }, "-3", "10", "-5"},
        {"drawn anew where the undone one was",
         [this](Form1&) {
             Click("DrawMember");
             CanvasClick(0, 4);
             CanvasClick(6, 4);
         },
         "0", "11", "0"},
        {"drawn anew elsewhere",
         [this](Form1&) {
             Click("DrawMember");
             CanvasClick(0, 4);
             CanvasClick(3, 8);
         },
         "0", "11", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = NewWindowWithColumnAndBeam();
        // On the beam: a triangle of -3 t/m full at its left end, and -5 t at mid-span.
        for (auto [symbol, value] : {std::pair{1, "-3"}, std::pair{6, "-5"}}) {
            Click("Load on Members");
            UserType(f.Text24[1], value);
            UserClick(f.Frame6[symbol]);
            Click(f.Frame4, "OK");
            CanvasBand(-1, 3, 7, 5);
        }
        ASSERT_EQ(f.Model().Wy[2][1], -3);
        ASSERT_EQ(f.Model().Py[2][1], -5);
        Click("Undo");
        ASSERT_EQ(f.Editor().EdNMembers, 1);
        c.afterUndo(f);
        ASSERT_EQ(f.Editor().EdNMembers, 2);
        Click(f.Picture2, "OK");
        ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
        EXPECT_EQ(f.Text38[2]->Text(), "2");
        EXPECT_EQ(f.Text20[2]->Text(), "0");
        EXPECT_EQ(f.Text21[2]->Text(), c.wy);
        EXPECT_EQ(f.Text22[2]->Text(), c.shape);
        EXPECT_EQ(f.Text23[2]->Text(), c.py);
        // The column kept what it had: no load.
        EXPECT_EQ(f.Text21[1]->Text(), "0");
        EXPECT_EQ(f.Text23[1]->Text(), "0");
    }
}

// Undo and Redo leave the tool the user chose: the next band applies it (once Undo switched
// the drawing tool on without showing it, and the band's press placed a member end).
TEST_F(Form1EditorTest, UndoAndRedoLeaveTheChosenTool) {
    struct Tool {
        const char* name;
        std::function<void(Form1&)> choose;
        std::function<bool(const model::FrameModel&)> applied;
    } tools[] = {
        {"fixed supports",
         [this](Form1& f) {
             Click("Supports");
             UserClick(f.Frame6[8]);
             Click(f.Frame7, "OK");
         },
         [](const model::FrameModel& m) {
             return m.NSupports == 2 && m.SupportRestraint[1] == 111 && m.SupportRestraint[2] == 111;
         }},
        {"a uniform member load",
         [this](Form1& f) {
             Click("Load on Members");
             UserClick(f.Frame6[0]);
             Click(f.Frame4, "OK");
         },
         [](const model::FrameModel& m) { return m.Wy[1][1] == -2 && m.UorT[1][1] == 11; }},
        {"a hinge at both ends",
         [this](Form1& f) {
             Click("Inter. Hinge");
             UserClick(f.Frame6[14]);
             Click(f.Frame9, "OK");
         },
         [](const model::FrameModel& m) { return m.MemberEnds[1] == 0; }},
    };
    for (const auto& tool : tools)
        for (const bool redo : {false, true}) {
            SCOPED_TRACE(std::string(tool.name) + (redo ? ", Redo" : ", Undo"));
            Form1& f = NewWindowWithColumnAndBeam();
            if (redo) Click("Undo");
            tool.choose(f);
            Click(redo ? "Redo" : "Undo");
            ASSERT_EQ(f.Editor().EdNMembers, redo ? 2 : 1);
            EXPECT_EQ(f.Editor().EdModeDrawMember, 0);
            // A band around the column (0, 0)-(0, 4) and its two joints.
            CanvasBand(-1, -1, 1, 5);
            EXPECT_TRUE(tool.applied(f.Model()));
            EXPECT_EQ(f.Editor().EdClickPhase, -1);  // no member end waits for its second
            EXPECT_EQ(f.Editor().EdNMembers, redo ? 2 : 1);
        }
}

}  // namespace
