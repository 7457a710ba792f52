// The fixture of the window's tests: the real Form1 on the test platform, in a directory of
// its own, since the window reads and writes its files in the current directory.
#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/form1.h"
#include "platform/fake_platform.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        old_ = fs::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A folder of this process: the same test run elsewhere at the same time has its own.
        dir_ = fs::temp_directory_path() / ("ostravelin_" + std::string(info->test_suite_name()) + "_" +
                                            std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        platform_.viewerDirectory = dir_;
        form_ = std::make_unique<Form1>(platform_);
        form_->Load(false);
    }
    // Events as the user makes them: sent to the top-level window at the place of `w` (its
    // centre when no point is given), so the toolkit delivers them to the control under the
    // mouse and passes on what that control does not take. A press where `w` is hidden or
    // covered by another control is a fault of the test's path: a user could not make it.
    static QPoint At(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }
    static QWindow* WindowOf(QWidget* w) {
        QWidget* top = w->window();
        if (!top->isVisible()) top->show();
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
    // A band dragged on `w` from p1 to p2, through a point half way.
    static void UserBand(QWidget* w, QPoint p1, QPoint p2) {
        UserPress(w, p1);
        UserMove(w, (p1 + p2) / 2);
        UserMove(w, p2);
        UserRelease(w, p2);
    }

    void TearDown() override {
        form_.reset();
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path old_, dir_;
    platform::FakePlatform platform_;
    std::unique_ptr<Form1> form_;
};
