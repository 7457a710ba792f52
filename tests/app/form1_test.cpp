#include "app/form1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

// The first window carries the program's caption and title screen and ends on Exit.
TEST(Form1, ShowsTitleScreenAndExits) {
    Form1 w;
    w.show();
    EXPECT_TRUE(w.windowTitle().startsWith("Ostravelin"));
    auto* title = w.findChild<QLabel*>("Label13");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "O S T R A V E L I N");
    auto* open = w.findChild<QAction*>("mOpen");
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->isEnabled());
    EXPECT_FALSE(w.findChild<QAction*>("mSave")->isVisible());

    auto* exit = w.findChild<QPushButton*>("Command4");
    ASSERT_NE(exit, nullptr);
    // Exit ends the event loop with code 0; the guard ends it with 99 if Exit did nothing.
    QTimer::singleShot(0, exit, [exit] { QTest::mouseClick(exit, Qt::LeftButton); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}
