/*
 * Checks a scripted platform and the one on Qt: messages, file dialogs, a file viewer, the date,
 * and a clock with yields to the event loop. The fake answers from public fields that a test sets
 * beforehand, and it records what it was asked. The file tests share a fixture that builds a
 * scratch tree, and the viewer tests expect the same name rules as the lookup tested first. The Qt
 * dialogs block their caller, so a handler has to be armed before each such call to close the
 * dialog from inside its event loop.
 */
#include "platform/fake_platform.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "support/scratch.h"

namespace fs = std::filesystem;
using platform::FakePlatform;
using platform::FindFileIgnoringCase;

namespace {

// The stream is a temporary, so the file is closed and on disk when the statement ends. The folder
// has to exist already.
void Touch(const fs::path& p) { std::ofstream(p) << "x\r\n"; }

// A scratch folder with the files the tests look for, removed afterwards.
class WithFiles : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "here" / "sub");
        dir = root / "here";
        Touch(dir / "vorOutput.txt");
        Touch(dir / "VorMQN.txt");
        // These two names differ only in case, so the fixture needs a file system that keeps them
        // apart. They make "DATA.TXT" ambiguous: 'D' sorts before 'd', which gives "Data.txt".
        Touch(dir / "Data.txt");
        Touch(dir / "data.txt");
        Touch(dir / "sub" / "inner.txt");
        // A real file beside the directory, so that a lookup through ".." is refused by rule and
        // not for want of a file.
        Touch(root / "outside.txt");
    }
    const testsupport::ScratchDir scratch_{"ostravelin-platform"};
    // Initialised from scratch_, so it has to stay declared after it.
    const fs::path root = scratch_.path();
    fs::path dir;
};

// Runs `body` in `dir` as the current directory.
void InDirectory(const fs::path& dir, const std::function<void()>& body) {
    // The current directory belongs to the whole process, so it is put back for the tests that run
    // later.
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    body();
    fs::current_path(old);
}

}  // namespace

using FindFile = WithFiles;

TEST_F(FindFile, MatchesWithoutRegardToCaseAndNeverLeavesTheDirectory) {
    struct Case {
        const char* asked;
        const char* found;  // nullptr: no file
    } cases[] = {
        {"VorOutput.txt", "vorOutput.txt"},
        {"VOROUTPUT.TXT", "vorOutput.txt"},
        {"vorOutput.txt", "vorOutput.txt"},
        {"vormqn.txt", "VorMQN.txt"},
        {"data.txt", "data.txt"},        // the exact name wins
        {"Data.txt", "Data.txt"},
        {"DATA.TXT", "Data.txt"},        // else the first in name order
        {"VorDeform.txt", nullptr},
        {"vorOutput.tx", nullptr},
        {"", nullptr},
        {".", nullptr},
        {"..", nullptr},
        {"sub", nullptr},                // a directory is no file
        {"sub/inner.txt", nullptr},
        {"SUB/INNER.TXT", nullptr},
        {"sub\\inner.txt", nullptr},
        {"../outside.txt", nullptr},
        {"..\\outside.txt", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const auto found = FindFileIgnoringCase(dir, c.asked);
        if (c.found) {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->filename().string(), c.found);
            // The result has to be a direct child of the directory asked, spelled as on disk and
            // not as in the request.
            EXPECT_EQ(found->parent_path(), dir);
        } else {
            EXPECT_FALSE(found.has_value());
        }
    }
    EXPECT_FALSE(FindFileIgnoringCase(root / "absent", "vorOutput.txt").has_value());
    // Joining an absolute path to `dir` with the / operator would replace `dir` altogether and
    // reach this existing file, so such a name has to be refused.
    EXPECT_FALSE(FindFileIgnoringCase(dir, (root / "outside.txt").string()).has_value());
}

// An empty title counts as none given. A message sent through the MessageSink interface lands in
// the same list, and the fake keeps its carriage return as it came.
TEST(FakePlatformTest, MessagesCarryTheApplicationTitleUnlessGivenOne) {
    FakePlatform p;
    p.MessageBox("one");
    p.MessageBox("two", "Design");
    p.MessageBox("three", "");
    core::MessageSink& sink = p;
    sink.Message("four\rsecond line");
    ASSERT_EQ(p.messages.size(), 4u);
    EXPECT_EQ(p.messages[0].text, "one");
    EXPECT_EQ(p.messages[0].title, "Ostravelin");
    EXPECT_EQ(p.messages[1].title, "Design");
    EXPECT_EQ(p.messages[2].title, "Ostravelin");
    EXPECT_EQ(p.messages[3].text, "four\rsecond line");
    EXPECT_EQ(p.messages[3].title, "Ostravelin");
}

TEST(FakePlatformTest, DialogsAnswerFromTheQueueInOrderThenCancel) {
    FakePlatform p;
    // Open and save dialogs draw on this one queue. Once it is empty the answer is "", the same as
    // a cancel, but the dialog is still recorded, hence four entries for two answers.
    p.dialogAnswers = {"a.Vor", "b.Vor"};
    EXPECT_EQ(p.OpenFileDialog("*.Vor"), "a.Vor");
    EXPECT_EQ(p.SaveFileDialog(), "b.Vor");
    EXPECT_EQ(p.OpenFileDialog("*.Vor"), "");
    EXPECT_EQ(p.SaveFileDialog(), "");
    ASSERT_EQ(p.dialogs.size(), 4u);
    EXPECT_EQ(p.dialogs[0].kind, FakePlatform::DialogKind::Open);
    EXPECT_EQ(p.dialogs[0].presetName, "*.Vor");
    EXPECT_EQ(p.dialogs[1].kind, FakePlatform::DialogKind::Save);
    EXPECT_EQ(p.dialogs[3].kind, FakePlatform::DialogKind::Save);
}

using FakeViewer = WithFiles;

TEST_F(FakeViewer, RecordsTheFileFoundAndRefusesAnAbsentOne) {
    FakePlatform p;
    p.viewerDirectory = dir;
    EXPECT_TRUE(p.OpenInViewer("VorOutput.txt"));
    EXPECT_FALSE(p.OpenInViewer("VorSDesign.txt"));
    EXPECT_FALSE(p.OpenInViewer("../outside.txt"));
    // Requests are logged as asked, found or not; viewerFiles gets only the hits, under their
    // names on disk.
    EXPECT_EQ(p.viewerRequests, (std::vector<std::string>{"VorOutput.txt", "VorSDesign.txt", "../outside.txt"}));
    EXPECT_EQ(p.viewerFiles, (std::vector<std::string>{"vorOutput.txt"}));
}

TEST_F(FakeViewer, LooksInTheCurrentDirectoryByDefault) {
    FakePlatform p;
    InDirectory(dir, [&] {
        EXPECT_TRUE(p.OpenInViewer("VORMQN.TXT"));
        EXPECT_FALSE(p.OpenInViewer("outside.txt"));
    });
    EXPECT_EQ(p.viewerFiles, (std::vector<std::string>{"VorMQN.txt"}));
}

TEST(FakePlatformTest, PacedWaitEndsAtOnceOnTheAdvancingClock) {
    FakePlatform p;
    // Each reading moves the clock on by this step, a yield does not. After `start` the readings
    // differ by 0.004, 0.008 and 0.012, so the loop yields twice and ends at the third: 26 yields
    // in 13 frames.
    p.clockStep = 0.004;
    int seenInYield = 0;
    p.onYield = [&] { ++seenInYield; };
    // The waits of an animation: yield until the clock has moved on by 0.01 s, 13 times.
    for (int frame = 0; frame < 13; ++frame) {
        const double start = p.NowSeconds();
        while (p.NowSeconds() - start < 0.01) p.YieldToEventLoop();
    }
    EXPECT_EQ(p.yields, 13 * 2);
    EXPECT_EQ(seenInYield, p.yields);

    // With no step the clock stands still, and a test sets the time through `now`.
    p.clockStep = 0;
    const double t = p.NowSeconds();
    EXPECT_EQ(p.NowSeconds(), t);
    p.now = 5.5;
    EXPECT_EQ(p.NowSeconds(), 5.5);
}

TEST(FakePlatformTest, TodayIsSettable) {
    FakePlatform p;
    p.today = core::Date{2003, 11, 7};
    const core::Date d = p.Today();
    EXPECT_EQ(d.Year, 2003);
    EXPECT_EQ(d.Month, 11);
    EXPECT_EQ(d.Day, 7);
}

// ---- the Qt platform ----

namespace {

// Runs `act` on the first modal widget of type W once the event loop shows it.
template <class W>
void WhenModalShown(std::function<void(W*)> act) {
    // On the heap because it has to outlive this call: it fires later, in the event loop that the
    // modal dialog runs.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            // Stopped before `act`, which may run events itself and would otherwise be entered
            // again. Deletion is deferred because this code runs inside the timer's own signal.
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start(0);
}

}  // namespace

TEST(QtPlatformTest, MessageTextLinesBreakAtCarriageReturns) {
    EXPECT_EQ(platform::MessageBoxText("a\rb"), "a\nb");
    // A "\r\n" pair gives one break, not two.
    EXPECT_EQ(platform::MessageBoxText("a\r\nb\nc"), "a\nb\nc");
    EXPECT_EQ(platform::MessageBoxText("plain"), "plain");
}

TEST(QtPlatformTest, MessageBoxIsModalWithOkAndTheApplicationTitle) {
    platform::QtPlatform p;
    QString title, text;
    int buttons = -1;
    WhenModalShown<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        buttons = int(box->buttons().size());
        // The click ends the modal loop, so what the test needs of the box is copied out before
        // it.
        box->button(QMessageBox::Ok)->click();
    });
    p.MessageBox("Perhaps Unstability\rat Joint 4");
    EXPECT_EQ(title, "Ostravelin");
    EXPECT_EQ(text, "Perhaps Unstability\nat Joint 4");
    EXPECT_EQ(buttons, 1);
}

using QtDialogs = WithFiles;

TEST_F(QtDialogs, OpenReturnsTheChosenFileAndCancelReturnsEmpty) {
    platform::QtPlatform p;
    InDirectory(dir, [&] {
        WhenModalShown<QFileDialog>([&](QFileDialog* d) {
            d->selectFile(QString::fromStdString((dir / "data.txt").string()));
            // QFileDialog makes accept() protected, so the call goes through the base class. It is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(d)->accept();  // the file dialog checks the choice
        });
        EXPECT_EQ(fs::path(p.OpenFileDialog("*.Vor")).filename(), "data.txt");

        WhenModalShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
        EXPECT_EQ(p.OpenFileDialog("*.Vor"), "");
        WhenModalShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
        EXPECT_EQ(p.SaveFileDialog(), "");
    });
}

using QtViewer = WithFiles;

TEST_F(QtViewer, StartsTheViewerOnlyOnAFileOfTheCurrentDirectory) {
    // A program that ends at once with success, so no window opens. Where it is not installed the
    // test is skipped.
    const QString viewer = QStandardPaths::findExecutable("true");
    if (viewer.isEmpty()) GTEST_SKIP() << "no 'true' program to stand for the viewer";
    platform::QtPlatform p(nullptr, viewer);
    InDirectory(dir, [&] {
        EXPECT_TRUE(p.OpenInViewer("VorOutput.txt"));
        EXPECT_FALSE(p.OpenInViewer("VorDeform.txt"));
        EXPECT_FALSE(p.OpenInViewer("../outside.txt"));
    });
}

TEST(QtPlatformTest, DateAndClock) {
    platform::QtPlatform p;
    // The date is read on both sides of the call, so the test also holds when midnight falls in
    // between.
    const QDate before = QDate::currentDate();
    const core::Date d = p.Today();
    const QDate after = QDate::currentDate();
    const QDate got(d.Year, d.Month, d.Day);
    EXPECT_TRUE(got == before || got == after);

    const double t1 = p.NowSeconds();
    p.YieldToEventLoop();
    const double t2 = p.NowSeconds();
    EXPECT_GE(t1, 0.0);
    EXPECT_GE(t2, t1);
}
