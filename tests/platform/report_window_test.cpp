// The program's own report window and the way a text file reaches a viewer.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QFontInfo>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/fake_platform.h"
#include "platform/report_window.h"
#include "support/scratch.h"

namespace fs = std::filesystem;

namespace {

// The window shows the file read-only in a fixed-width font, one line per CRLF, LF or CR
// line end, captioned with the file's name.
TEST(ReportWindow, ReadOnlyFixedWidthLinesAndCaption) {
    const testsupport::ScratchDir dir("ostravelin-report");
    const fs::path file = dir / "VorOutput.txt";
    std::ofstream(file, std::ios::binary) << "Joint   X\r\n  1   0.5\r\n  2\n  3\r" << char(0xB2) << "\r\n";
    std::unique_ptr<platform::ReportWindow> w(platform::ReportWindow::Open(file));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isReadOnly());
    EXPECT_TRUE(QFontInfo(w->font()).fixedPitch());
    EXPECT_TRUE(w->windowTitle().contains("VorOutput.txt"));
    const QTextDocument* doc = w->document();
    ASSERT_GE(doc->blockCount(), 5);
    EXPECT_EQ(doc->findBlockByNumber(0).text(), "Joint   X");
    EXPECT_EQ(doc->findBlockByNumber(1).text(), "  1   0.5");
    EXPECT_EQ(doc->findBlockByNumber(2).text(), "  2");
    EXPECT_EQ(doc->findBlockByNumber(3).text(), "  3");
    EXPECT_EQ(doc->findBlockByNumber(4).text(), QString(QChar(0xB2)));  // one byte, one character
    EXPECT_EQ(platform::ReportWindow::Open(dir / "missing.txt"), nullptr);
    if (const char* shots = std::getenv("OSTRAVELIN_SHOTS")) {
        w->show();
        w->grab().save(QString::fromStdString((fs::path(shots) / "report-window.png").string()));
    }
}

// A file the desktop viewer cannot take goes to the own window; a missing file and a file
// that neither can show give different answers.
TEST(ReportWindow, DesktopThenOwnWindowAndDistinctFailures) {
    const testsupport::ScratchDir dir("ostravelin-report");
    std::ofstream(dir / "VorMQN.txt") << "x\n";
    platform::FakePlatform p;
    p.viewerDirectory = dir.path();
    using R = platform::Platform::ViewerResult;
    EXPECT_EQ(p.ShowTextFile("vormqn.txt"), R::Shown);
    EXPECT_EQ(p.viewerFiles, (std::vector<std::string>{"VorMQN.txt"}));
    EXPECT_TRUE(p.ownWindowFiles.empty());
    p.desktopViewerStarts = false;
    EXPECT_EQ(p.ShowTextFile("VorMQN.txt"), R::Shown);
    EXPECT_EQ(p.ownWindowFiles, (std::vector<std::string>{"VorMQN.txt"}));
    p.ownWindowShows = false;
    EXPECT_EQ(p.ShowTextFile("VorMQN.txt"), R::CannotShow);
    EXPECT_EQ(p.ShowTextFile("VorDeform.txt"), R::NotFound);
}

}  // namespace
