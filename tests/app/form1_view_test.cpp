// The result view on the real window: the diagram commands after a Run, navigation, the
// member zoom box, the pick and the commands given while the animation plays.
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/form1.h"
#include "window_test.h"
#include "view/navigation.h"
#include "app/widgets.h"
#include "model/project_file.h"
#include "platform/fake_platform.h"
#include "view/diagrams.h"

namespace fs = std::filesystem;

namespace {

class Form1ViewTest : public WindowTest {
protected:

    void OpenAndRun() { OpenAndRunTwoBays(40, 60); }
    // A click at a point of `w`, given as fractions of its width and height.
    static void ClickAt(QWidget* w, double x, double y) { UserClick(w, QPoint(int(w->width() * x), int(w->height() * y))); }

    bool SurfaceHasText(const std::string& text) const {
        for (const auto& p : form_->Surface->Drawn())
            if (p.kind == platform::Primitive::Kind::Text && p.text == text) return true;
        return false;
    }

};

// Open, Run, then every diagram: each draws a picture and names itself in ViewMode. With
// OSTRAVELIN_SHOTS set to a directory, the window is kept there after each step.
TEST_F(Form1ViewTest, RunThenEveryDiagram) {
    form_->show();
    OpenAndRun();
    Form1& f = *form_;
    const char* shots = std::getenv("OSTRAVELIN_SHOTS");
    auto shot = [&](const char* file) {
        QApplication::processEvents();
        if (shots) f.grab().save(QString::fromStdString((fs::path(shots) / file).string()));
    };
    EXPECT_EQ(f.View().ViewMode, "Deflection");
    EXPECT_EQ(f.DeformFramesDrawn(), 13);
    EXPECT_TRUE(SurfaceHasText(view::DeformHeading1));
    EXPECT_TRUE(f.HScroll1[3]->isVisible());
    shot("view-deformation.png");
    struct Step {
        QPushButton* button;
        const char* mode;
        const char* text;  // a text the picture shows, or none
        int slider;        // the slider shown, -1 none
        const char* file;
    } steps[] = {
        {f.Command1, "Moment", view::MomentTitle, 0, "view-moment.png"},
        {f.Command2, "Shear", view::ShearTitle, 1, "view-shear.png"},
        {f.Command3, "Normal", view::NormalTitle, 2, "view-normal.png"},
        {f.Command7, "MQN", nullptr, -1, "view-mqn.png"},
        {f.Command8, "Deflection", view::DeformHeading1, 3, "view-deformation-again.png"},
    };
    for (const auto& s : steps) {
        UserClick(s.button);
        EXPECT_EQ(f.View().ViewMode, s.mode);
        EXPECT_GT(f.Surface->Drawn().size(), 100u) << s.mode;
        if (s.text) {
            EXPECT_TRUE(SurfaceHasText(s.text)) << s.mode;
        }
        for (int k = 0; k < 4; ++k) EXPECT_EQ(f.HScroll1[k]->isVisible(), k == s.slider) << s.mode << k;
        shot(s.file);
    }
    UserClick(f.Command20);
    shot("view-frame-maximized.png");
    EXPECT_EQ(f.Command20->text(), "Minimize");
    EXPECT_TRUE(f.Command16->isHidden());
    UserClick(f.Command20);
    EXPECT_EQ(f.Command20->text(), "Maximize");
    EXPECT_FALSE(f.Command16->isHidden());
    Click("Moment");
    shot("view-frame.png");
    EXPECT_TRUE(platform_.messages.empty());
}

// Zoom, a scroll bar and a slider redraw the diagram that ViewMode names.
TEST_F(Form1ViewTest, NavigationRedrawsTheNamedDiagram) {
    OpenAndRun();
    Form1& f = *form_;
    Click("Shear");
    const double scale = f.View().ViewScale;
    Click("Zoom In");
    EXPECT_DOUBLE_EQ(f.View().ViewScale, scale * 0.8);
    EXPECT_EQ(f.View().ViewMode, "Shear");
    f.HScroll1[1]->setValue(400);
    EXPECT_DOUBLE_EQ(f.Scales().ShearScale,
                     view::DiagramScales::TwipsPerUnit(f.Model(), f.Results(), view::DiagramKind::Shear,
                                                     5000 * f.View().BoxFactor, 2.0));
    f.HScroll2->setValue(2000);
    EXPECT_DOUBLE_EQ(f.View().ViewOriginX, -1000);
    EXPECT_TRUE(SurfaceHasText(view::ShearTitle));
    // An emptied member zoom box fits the whole frame and draws the moment diagram.
    f.Text14->SetText("2");
    EXPECT_DOUBLE_EQ(f.View().ViewScale, 6.0 * 6 / 8000);
    EXPECT_EQ(f.View().ViewMode, "Shear");
    f.Text14->SetText("0");
    EXPECT_EQ(f.Text14->Text(), "1");
    f.Text14->SetText("");
    EXPECT_EQ(f.View().ViewMode, "Moment");
    EXPECT_DOUBLE_EQ(f.View().ViewScale, 12.0 / (view::FitRight - view::FitLeft));
}

// A band dragged on the window around member 2 reports it for the moment view.
TEST_F(Form1ViewTest, RubberBandReportsEnclosedMember) {
    OpenAndRun();
    Form1& f = *form_;
    Click("Moment");
    const auto& v = f.View();
    auto px = [&](double twips) { return app::Twips(f.Surface, twips); };
    // Member 2 runs from (0, 4) to (6, 4) m.
    const QPoint from(px(view::ScreenX(v, -0.5)), px(view::ScreenY(v, 4.5)));
    const QPoint to(px(view::ScreenX(v, 6.5)), px(view::ScreenY(v, 3.5)));
    UserBand(f.Surface, from, to);
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].title, "Member No. 2");
    EXPECT_EQ(platform_.messages[0].text.rfind("@@@@@@@   Moment on Member No. 2   @@@@@@@\r", 0), 0u);
    EXPECT_TRUE(f.Shape5->isHidden());
}

// A diagram command given while the deformed shape plays is not thrown away: it runs when
// the animation has ended.
TEST_F(Form1ViewTest, DiagramCommandDuringAnimationIsNotDropped) {
    OpenAndRun();
    Form1& f = *form_;
    int tries = 0;
    platform_.onYield = [&] {
        if (tries++ == 0) Click("Moment");
    };
    const int before = f.DeformFramesDrawn();
    Click("Deformation");
    platform_.onYield = nullptr;
    EXPECT_GT(tries, 0);
    EXPECT_EQ(f.DeformFramesDrawn(), before + 13);
    EXPECT_EQ(f.View().ViewMode, "Moment");
    EXPECT_TRUE(SurfaceHasText(view::MomentTitle));
}

// A click during the deformed shape's animation: a view command (zoom, Maximize, Close, a
// scroll bar, the slider) acts at once and the next frame reads it; a command that computes,
// prints or draws a new picture waits and runs when the animation has ended. Guards the
// commands that were thrown away while the animation played.
TEST_F(Form1ViewTest, ClickDuringAnimationActsAtOnceOrRunsWhenItEnds) {
    enum class When { AtOnce, AtTheEnd };
    const auto viewMode = Changes([this] { return form_->View().ViewMode; });
    const auto printed = Changes([this] { return platform_.printRequests.size(); });
    struct Case {
        const char* command;
        When when;
        std::function<void()> click;
        std::function<std::function<bool()>()> watch;
    } cases[] = {
        {"Zoom In", When::AtOnce, [this] { UserClick(form_->Command17); },
         Changes([this] { return form_->View().ViewScale; })},
        {"Zoom Out", When::AtOnce, [this] { UserClick(form_->Command18); },
         Changes([this] { return form_->View().ViewScale; })},
        {"Maximize", When::AtOnce, [this] { UserClick(form_->Command20); },
         Changes([this] { return form_->Command20->text(); })},
        {"Close", When::AtOnce, [this] { UserClick(form_->Command34); },
         Changes([this] { return form_->Picture1->isHidden(); })},
        {"horizontal scroll bar", When::AtOnce, [&] { ClickAt(form_->HScroll2, 0.9, 0.5); },
         Changes([this] { return form_->View().ViewOriginX; })},
        {"vertical scroll bar", When::AtOnce, [&] { ClickAt(form_->VScroll1, 0.5, 0.1); },
         Changes([this] { return form_->View().ViewOriginY; })},
        {"slider", When::AtOnce, [&] { ClickAt(form_->HScroll1[3], 0.9, 0.5); },
         Changes([this] { return form_->Scales().DeformScale; })},
        {"Shear", When::AtTheEnd, [this] { UserClick(form_->Command2); }, viewMode},
        {"Normal", When::AtTheEnd, [this] { UserClick(form_->Command3); }, viewMode},
        {"M, Q and N", When::AtTheEnd, [this] { UserClick(form_->Command7); }, viewMode},
        {"Deformation", When::AtTheEnd, [this] { UserClick(form_->Command8); },
         [this] {
             // More frames than the rest of the animation playing can draw.
             const int before = form_->DeformFramesDrawn();
             return std::function<bool()>([this, before] { return form_->DeformFramesDrawn() > before + 13; });
         }},
        {"Design", When::AtTheEnd, [this] { UserClick(form_->Command9); },
         Changes([this] { return form_->Frame1->isHidden(); })},
        {"Print Shear", When::AtTheEnd, [this] { UserClick(form_->Command10); }, printed},
        {"Print Moment", When::AtTheEnd, [this] { UserClick(form_->Command11); }, printed},
        {"Print Normal", When::AtTheEnd, [this] { UserClick(form_->Command12); }, printed},
        {"Print Deform.", When::AtTheEnd, [this] { UserClick(form_->Command13); }, printed},
        {"Print N, Q, M", When::AtTheEnd, [this] { UserClick(form_->Command14); }, printed},
        {"Print", When::AtTheEnd, [this] { UserClick(form_->Command19); }, printed},
        {"Modify Input Data", When::AtTheEnd, [this] { UserClick(form_->Command16); },
         Changes([this] { return form_->Frame2->isHidden(); })},
        {"Help", When::AtTheEnd,
         [this] { ChooseMenu("Help"); },
         Changes([this] { return platform_.viewerRequests.size(); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        NewWindow(true);
        platform_.messages.clear();
        OpenAndRun();
        const auto seen = ClickDuringAnimation([this] { UserClick(form_->Command8); }, c.click, c.watch());
        EXPECT_EQ(seen.whilePlaying, c.when == When::AtOnce);
        EXPECT_TRUE(seen.afterwards);
    }
}

// Commands given one after the other while the animation plays all run when it has ended,
// in the order they were given.
TEST_F(Form1ViewTest, CommandsDuringAnimationRunInTheirOrder) {
    OpenAndRun();
    Form1& f = *form_;
    const auto seen = ClickDuringAnimation(
        [&] { UserClick(f.Command8); },
        [&] {
            for (QPushButton* b : {f.Command11, f.Command10, f.Command3}) UserClick(b);
        },
        [this] { return !platform_.printRequests.empty(); });
    EXPECT_FALSE(seen.whilePlaying);
    EXPECT_EQ(platform_.printRequests,
              (std::vector<std::string>{"Ostravelin - Bending Moment Diagram", "Ostravelin - Shearing Force Diagram"}));
    EXPECT_EQ(f.View().ViewMode, "Normal");
    EXPECT_TRUE(SurfaceHasText(view::NormalTitle));
}

// The 13 frames are paced on the clock to take about 0.6 s together (the fake clock counts
// the time; nothing here waits for real time).
TEST_F(Form1ViewTest, AnimationTakesAboutSixTenthsOfASecond) {
    OpenAndRun();
    platform_.clockStep = 0.001;
    const double start = platform_.now;
    Click("Deformation");
    const double took = platform_.now - start;
    EXPECT_GE(took, view::DeformAnimationSeconds);
    EXPECT_LT(took, view::DeformAnimationSeconds + 0.01);
}

// The slider, a scroll bar and the member zoom box set during playback apply at once and
// all show in the picture that stays after the last frame (they used to be thrown away).
TEST_F(Form1ViewTest, ViewCommandsDuringAnimationShowInFinalPicture) {
    OpenAndRun();
    Form1& f = *form_;
    int yield = 0;
    platform_.onYield = [&] {
        ++yield;
        if (yield == 3) f.HScroll1[3]->setValue(400);
        if (yield == 6) f.Text14->SetText("2");
        if (yield == 9) f.HScroll2->setValue(f.HScroll2->value() + 500);
    };
    Click("Deformation");
    platform_.onYield = nullptr;
    ASSERT_GE(yield, 9);
    EXPECT_EQ(f.View().ViewMode, "Deflection");
    EXPECT_DOUBLE_EQ(f.View().ViewScale, 6.0 * 6 / 8000);  // member 2's view
    const double expected = view::DeformTwipsPerMetre(f.Model(), f.Results(), f.View(), 400);
    ASSERT_GT(expected, 0);
    EXPECT_DOUBLE_EQ(f.Scales().DeformScale, expected);
    // The joint numbers of the last frame stand where the current transform puts them (J2 of
    // member 2: its J1 lies left of the box, where no label is written).
    const auto& m = f.Model();
    const int j2 = static_cast<int>(m.MemberJ2[2]);
    const double x = view::ScreenX(f.View(), m.JointX[j2]) - 100, y = view::ScreenY(f.View(), m.JointY[j2]) - 100;
    ASSERT_GT(x, 100);
    bool found = false;
    for (const auto& p : f.Surface->Drawn())
        found |= p.kind == platform::Primitive::Kind::Text && std::abs(p.x1 - x) < 1e-6 && std::abs(p.y1 - y) < 1e-6;
    EXPECT_TRUE(found);
}

// With the deformed shape shown, a zoom, a pan and the slider each show the
// finished shape at once (one frame, at the frame factor of the animation's last frame);
// only "Deformation" (and Run) play the 13 frames. Guards the animation that played again
// on every zoom or pan, 570 ms for the large frame.
TEST_F(Form1ViewTest, ViewCommandShowsFinishedDeformedShapeAtOnce) {
    form_->show();
    OpenAndRun();
    Form1& f = *form_;
    ASSERT_EQ(f.View().ViewMode, "Deflection");
    const double lastFactor = view::DeformFrameFactors().back();
    struct Step {
        const char* name;
        std::function<void()> act;
    } steps[] = {
        {"Zoom In", [&] { Click("Zoom In"); }},
        {"Zoom Out", [&] { Click("Zoom Out"); }},
        {"pan", [&] { ClickAt(f.HScroll2, 0.9, 0.5); }},
        {"slider", [&] { ClickAt(f.HScroll1[3], 0.9, 0.5); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const int before = f.DeformFramesDrawn();
        const double start = platform_.now;
        s.act();
        EXPECT_EQ(f.DeformFramesDrawn(), before);  // no frame of an animation
        EXPECT_EQ(platform_.now, start);           // and no wait for one
        EXPECT_EQ(f.View().ViewMode, "Deflection");
        EXPECT_TRUE(f.HScroll1[3]->isVisible());
        // The shape of member 1 ends where joint 2 lies, displaced by the last frame's factor.
        const auto& m = f.Model();
        const int j2 = static_cast<int>(m.MemberJ2[1]);
        const double K = f.Scales().DeformScale;
        const double x = view::ScreenX(f.View(), m.JointX[j2]) +
                         lastFactor * f.Results().Disp(model::Dof(j2, 1), 1) * K;
        const double y = view::ScreenY(f.View(), m.JointY[j2]) -
                         lastFactor * f.Results().Disp(model::Dof(j2, 2), 1) * K;
        bool found = false;
        for (const auto& p : f.Surface->Drawn())
            found |= p.kind == platform::Primitive::Kind::Line && p.color == platform::QBColor(9) &&
                     std::abs(p.x2 - x) < 1e-6 && std::abs(p.y2 - y) < 1e-6;
        EXPECT_TRUE(found);
    }
    const int before = f.DeformFramesDrawn();
    Click("Deformation");
    EXPECT_EQ(f.DeformFramesDrawn(), before + 13);
}

// The Close button stays in front of the maximized picture (it was hidden under it).
TEST_F(Form1ViewTest, CloseButtonStaysInFrontOfMaximizedPicture) {
    form_->show();
    OpenAndRun();
    Form1& f = *form_;
    UserClick(f.Command20);
    ASSERT_EQ(f.Command20->text(), "Minimize");
    ASSERT_TRUE(f.Command34->isVisible());
    const QPoint centre = f.Command34->geometry().center();
    ASSERT_TRUE(f.Picture1->geometry().contains(centre));
    EXPECT_EQ(f.Surface->childAt(centre), f.Command34);
}

// Leaving the result view for the editor takes its controls with it (once Close, the member
// zoom box and the sliders stayed standing at the right of the editor).
TEST_F(Form1ViewTest, EditorShowsNoResultControls) {
    form_->show();
    OpenAndRun();
    Form1& f = *form_;
    Click("Moment");
    ASSERT_TRUE(f.Command34->isVisible());
    ASSERT_TRUE(f.mVelmisket->isEnabled());
    ChooseMenu("Input File", "Back to Velmisket");
    for (QWidget* w : {static_cast<QWidget*>(f.Command34), static_cast<QWidget*>(f.Label19),
                       static_cast<QWidget*>(f.Text14), static_cast<QWidget*>(f.Picture1)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    for (QScrollBar* s : f.HScroll1) EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(f.Picture2->isVisible());
}

}  // namespace
