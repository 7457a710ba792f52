// The fixture of the window's tests: the real Form1 on the test platform, in a directory of
// its own, since the window reads and writes its files in the current directory.
#pragma once

#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/widgets.h"
#include "model/project_file.h"
#include "platform/fake_platform.h"
#include "support/scratch.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        old_ = fs::current_path();
        fs::current_path(dir_);
        platform_.viewerDirectory = dir_;
        NewWindow(false);
    }
    // A new main window, as at the start of the program (the old one closed first).
    void NewWindow(bool shown) {
        form_.reset();
        form_ = std::make_unique<Form1>(platform_);
        form_->Load(false);
        if (shown) form_->show();
    }
    // The editor canvas's pixel of the world point (x, y) in metres.
    QPoint Pixel(double x, double y) const {
        const auto& ed = form_->Editor();
        return form_->EditorPixel(x + ed.EdPanX, y + ed.EdPanY).toPoint();
    }

    // Events as the user makes them: sent to the top-level window at the place of `w` (its
    // centre when no point is given), so the toolkit delivers them to the control under the
    // mouse and passes on what that control does not take. A press where `w` is hidden or
    // covered by another control is a fault of the test's path: a user could not make it.
    static QPoint At(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }
    // The top-level window of `w`, shown and made the active one, as the user's click on it
    // makes it (a display without a window manager activates nothing by itself).
    static QWindow* WindowOf(QWidget* w) {
        QWidget* top = w->window();
        if (!top->isVisible()) top->show();
        if (!top->isActiveWindow()) {
            top->activateWindow();
            (void)QTest::qWaitForWindowActive(top, 1000);
        }
        return top->windowHandle();
    }
    static void UserPress(QWidget* w, QPoint p) {
        QWindow* window = WindowOf(w);
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString() << " is not shown";
        QWidget* top = w->window();
        const QPoint at = At(w, p);
        QWidget* hit = top->childAt(at);
        EXPECT_TRUE(hit == w || w->isAncestorOf(hit))
            << w->objectName().toStdString() << " is covered at (" << at.x() << ", " << at.y() << ") by "
            << (hit ? hit->objectName().toStdString() : std::string("nothing"));
        QTest::mouseMove(window, at);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    }
    static void UserMove(QWidget* w, QPoint p) { QTest::mouseMove(WindowOf(w), At(w, p)); }
    static void UserRelease(QWidget* w, QPoint p) {
        QTest::mouseRelease(WindowOf(w), Qt::LeftButton, Qt::NoModifier, At(w, p));
    }
    static void UserClick(QWidget* w, QPoint p) {
        UserPress(w, p);
        UserRelease(w, p);
    }
    static void UserClick(QWidget* w) { UserClick(w, w->rect().center()); }
    static void UserDoubleClick(QWidget* w, QPoint p) {
        UserClick(w, p);
        QTest::mouseDClick(WindowOf(w), Qt::LeftButton, Qt::NoModifier, At(w, p));
    }
    // The user clicks the button captioned `caption` (mnemonic marks and runs of blanks aside):
    // the one shown anywhere in the window, or, with `frame`, the one shown among the buttons
    // of that frame itself, not of a panel inside it (the eight "OK"s are told apart by their
    // frames). The test fails, and nothing is clicked, when no shown button or more than one
    // carries the caption.
    void Click(const std::string& caption, std::source_location at = std::source_location::current()) {
        ClickCaptioned(form_.get(), caption, Qt::FindChildrenRecursively, at);
    }
    static void Click(QWidget* frame, const std::string& caption,
                      std::source_location at = std::source_location::current()) {
        ClickCaptioned(frame, caption, Qt::FindDirectChildrenOnly, at);
    }
    // A caption as the user reads it: without its mnemonic marks, a run of blanks as one.
    static QString Plain(QString caption) { return caption.remove('&').simplified(); }
    static void ClickCaptioned(QWidget* within, const std::string& caption, Qt::FindChildOptions depth,
                               std::source_location at) {
        WindowOf(within);  // the window on the screen, so that isVisible tells what the user sees
        const QString wanted = Plain(QString::fromStdString(caption));
        std::vector<QPushButton*> found;
        std::string shown;
        for (QPushButton* b : within->findChildren<QPushButton*>(QString(), depth)) {
            if (!b->isVisible()) continue;
            shown += " \"" + b->text().toStdString() + "\"";
            if (Plain(b->text()) == wanted) found.push_back(b);
        }
        if (found.size() == 1) return UserClick(found.front());
        std::string names;
        for (QPushButton* b : found) names += " " + b->objectName().toStdString();
        const std::string where = within->objectName().toStdString();
        if (found.empty())
            ADD_FAILURE_AT(at.file_name(), at.line())
                << "no button shown in " << where << " is captioned \"" << caption << "\"; shown:" << shown;
        else
            ADD_FAILURE_AT(at.file_name(), at.line())
                << found.size() << " buttons shown in " << where << " are captioned \"" << caption << "\":" << names
                << "; name the frame of the one meant";
    }
    // The user chooses `item` of the menu `title` in the window's menu bar: a click on the
    // title, then one on the item in the menu that opens (the title alone when it is an item of
    // the bar itself, as "Help"). The test fails when the title or the item is not shown.
    void ChooseMenu(const std::string& title, const std::string& item = "",
                    std::source_location at = std::source_location::current()) {
        QMenuBar* bar = form_->menuBar();
        QWindow* window = WindowOf(bar);
        const auto shown = [](const QList<QAction*>& actions, const std::string& caption) -> QAction* {
            const QString wanted = QString::fromStdString(caption).simplified();
            for (QAction* a : actions)
                if (a->isVisible() && Plain(a->text()) == wanted) return a;
            return nullptr;
        };
        QAction* entry = shown(bar->actions(), title);
        if (!entry) {
            ADD_FAILURE_AT(at.file_name(), at.line()) << "the menu bar shows no \"" << title << "\"";
            return;
        }
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          bar->mapTo(bar->window(), bar->actionGeometry(entry).center()));
        if (item.empty()) return;
        QMenu* menu = entry->menu();
        QAction* choice = menu && menu->isVisible() ? shown(menu->actions(), item) : nullptr;
        if (!choice) {
            ADD_FAILURE_AT(at.file_name(), at.line()) << "the menu \"" << title << "\" shows no \"" << item << "\"";
            if (menu) menu->close();
            return;
        }
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(choice).center());
    }
    // Keys as the user types them: the user clicks into `box`, selects its text and types
    // `text`; the keys go to the top-level window, which hands them to the control that has
    // the focus.
    static void UserType(QWidget* box, const std::string& text) {
        UserClick(box);
        QWindow* window = WindowOf(box);
        EXPECT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString() << " did not take the focus";
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (char c : text) QTest::keyClick(window, c);
    }
    // The design frame, which covers the result view's commands, slid aside by the user's
    // double-click on its bare corner (and back again by the next one).
    void SlideDesignFrame() { UserDoubleClick(form_->Frame1, QPoint(5, 5)); }
    // A band dragged on `w` from p1 to p2, through a point half way.
    static void UserBand(QWidget* w, QPoint p1, QPoint p2) {
        UserPress(w, p1);
        UserMove(w, (p1 + p2) / 2);
        UserMove(w, p2);
        UserRelease(w, p2);
    }

    // A click of the user while an animation plays: `start` plays it, `click` is made at its
    // first pause, and `acted` is asked a few pauses later, while it still plays, and again
    // once it has ended.
    struct Seen {
        bool whilePlaying, afterwards;
    };
    Seen ClickDuringAnimation(const std::function<void()>& start, const std::function<void()>& click,
                              const std::function<bool()>& acted) {
        Seen seen{false, false};
        int pauses = 0;
        bool playing = false;
        platform_.onYield = [&] {
            if (++pauses == 1) click();
            if (pauses == 8) {
                playing = form_->AnimationPlaying();
                seen.whilePlaying = acted();
            }
        };
        start();
        platform_.onYield = nullptr;
        EXPECT_TRUE(playing) << "the animation ended before the command could be seen";
        seen.afterwards = acted();
        return seen;
    }
    // Waits for a change: called before the click, it keeps what `get` reads then and
    // returns whether `get` reads something else when asked.
    template <class Get>
    static std::function<std::function<bool()>()> Changes(Get get) {
        return [get] {
            auto before = get();
            return std::function<bool()>([get, before] { return get() != before; });
        };
    }

    // Into the editor (Start from Velmisket at the title screen, else Back to Velmisket),
    // Open `name`, OK: the first input page is shown.
    void OpenThroughEditor(const std::string& name) {
        if (!form_->Command24->isHidden())
            Click("Start from Velmisket");
        else if (form_->Picture2->isHidden())
            ChooseMenu("Input File", "Back to Velmisket");
        platform_.dialogAnswers.push_back(name);
        ChooseMenu("Input File", "Open");
        Click(form_->Picture2, "OK");
    }
    // Two bays: columns at x = 0, 6, 12 (4 m), beams at y = 4; the right beam hinged at its
    // right end; a fixed, a hinged and a roller support; loads of every kind. Members 30 cm
    // wide, the odd ones tOdd deep and the even ones tEven; opened through the editor and run.
    void OpenAndRunTwoBays(double tOdd, double tEven) {
        auto m = std::make_unique<model::FrameModel>();
        model::ResetModel(*m);
        const double xy[][2] = {{0, 0}, {0, 0}, {0, 4}, {6, 4}, {6, 0}, {12, 4}, {12, 0}};
        m->NJoints = 6;
        for (int j = 1; j <= 6; ++j) m->JointX[j] = xy[j][0], m->JointY[j] = xy[j][1];
        const double members[][3] = {{1, 2, 11}, {2, 3, 11}, {4, 3, 11}, {3, 5, 10}, {6, 5, 11}};
        m->NMembers = 5;
        for (int i = 1; i <= 5; ++i) {
            m->MemberJ1[i] = members[i - 1][0], m->MemberJ2[i] = members[i - 1][1], m->MemberEnds[i] = members[i - 1][2];
            m->MemberB[i] = 30, m->MemberT[i] = i % 2 ? tOdd : tEven;
        }
        m->Wy[2][1] = -2, m->UorT[2][1] = 11, m->Py[2][1] = -5;
        m->Wy[4][1] = -3, m->UorT[4][1] = 1;
        m->Wx[5][1] = 1, m->UorT[5][1] = 11;
        m->JointLoad[model::Dof(2, 1)][1] = 2;
        m->JointLoad[model::Dof(3, 3)][1] = 3;
        m->JointLoad[model::Dof(5, 2)][1] = -1;
        m->NSupports = 3;
        m->SupportJoint[1] = 1, m->SupportRestraint[1] = 111;
        m->SupportJoint[2] = 4, m->SupportRestraint[2] = 110;
        m->SupportJoint[3] = 6, m->SupportRestraint[3] = 110;
        ASSERT_EQ(model::WriteProjectFile("bays.Vor", *m, {}, {}), "");
        OpenThroughEditor("bays.Vor");
        Click("Run");
        ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    }

    void TearDown() override {
        form_.reset();
        std::filesystem::current_path(old_);
    }

    // The scratch folder of this test, removed after it.
    const testsupport::ScratchDir scratch_{"ostravelin-window"};
    const std::filesystem::path dir_ = scratch_.path();
    std::filesystem::path old_;
    platform::FakePlatform platform_;
    std::unique_ptr<Form1> form_;
};
