// The printed PDF as another program reads it: written whole or not at all (a file that
// cannot be written is reported and an old file keeps its bytes), the page on any paper
// inside its printable area, words stored as letters, hinge circles that read as rings.
// Read back with poppler's pdftotext -bbox and pdftoppm.
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/fake_platform.h"
#include "platform/printer.h"
#include "platform/recording_canvas.h"
#include "print/diagram_pages.h"
#include "print/frame_page.h"
#include "view/symbols.h"
#include "pdf_reader.h"
#include "print_fixtures.h"

namespace {

namespace fs = std::filesystem;
using platform::PrintOutcome;
using printtest::Analysed;

// A print folder that another user (the tests' "nobody") works in too.
struct Scratch : printtest::PrintFolder {
    Scratch() : PrintFolder("ostravelin-paper") { fs::permissions(path(), fs::perms::all, fs::perm_options::replace); }
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& p, const std::string& content) { std::ofstream(p, std::ios::binary) << content; }

using printtest::PagePrinter;
using printtest::AllPages;

// The combined page of the two-bay portal, as a command prints it.
void Combined(platform::Canvas& c, Analysed& a) { print::PrintCombinedPage(c, *a.m, *a.r, a.v, print::Sliders{}); }

// Prints `page` of the portal to `file` through the test platform, on the paper that
// `paper` sets in the dialog (Letter, as the program sets it, when none).
PrintOutcome PrintTo(const fs::path& file, const PagePrinter& page, Analysed& a,
                     const std::function<void(QPrinter&)>& paper = {}) {
    platform::FakePlatform p;
    p.printAnswers.push_back(file.string());
    p.printDialogChanges = paper;
    return p.PrintDocument("Ostravelin", [&](platform::Canvas& c) { page(c, a); });
}
PrintOutcome PrintTo(const fs::path& file, const PagePrinter& page, const std::function<void(QPrinter&)>& paper = {}) {
    Analysed a = printtest::TwoBayPortal();
    return PrintTo(file, page, a, paper);
}

using printtest::BoxedPage;
using printtest::Word;

// ---- 1. A page that cannot be written is reported ----

// A good print is a whole PDF: pdfinfo reads its one page, and pdftotext the combined
// page's last words, the caption of its bottom panel near the foot of the sheet.
TEST(PdfFile, GoodPrintIsReadWholeDownToThePagesFoot) {
    Scratch dir;
    const fs::path file = dir.path() / "combined.pdf";
    const PrintOutcome out = PrintTo(file, Combined);
    ASSERT_EQ(out.status, PrintOutcome::Status::Printed) << out.error;
    EXPECT_TRUE(out.toFile);
    EXPECT_EQ(out.printer, file.string());
    EXPECT_EQ(printtest::PdfPages(file), 1);
    const std::string bytes = ReadAll(file);
    EXPECT_EQ(bytes.rfind("%%EOF"), bytes.size() - std::string("%%EOF\n").size()) << bytes.size() << " bytes";
    const BoxedPage page = printtest::PdfBoxes(file);
    const Word* caption = printtest::FindWord(page.words, "(Normal");
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(printtest::FindWord(page.words, "Diagram)"), nullptr);
    // y 14800 twips of the page, a quarter inch below the sheet's top: 758 points.
    EXPECT_GT(caption->yMin, 740);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp~"));
}

// /dev/full takes every byte and keeps none: it is no file to print to, the page is not
// printed, and the outcome names it; the device stays.
TEST(PdfFile, DevFullIsReportedByName) {
    const PrintOutcome out = PrintTo("/dev/full", Combined);
    EXPECT_EQ(out.status, PrintOutcome::Status::Failed);
    EXPECT_TRUE(out.toFile);
    EXPECT_EQ(out.printer, "/dev/full");
    EXPECT_NE(out.error.find("\"/dev/full\""), std::string::npos) << out.error;
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// A read-only PDF of an earlier print keeps every byte; the outcome names it.
TEST(PdfFile, ReadOnlyFileKeepsItsBytes) {
    Scratch dir;
    const fs::path file = dir.path() / "old.pdf";
    ASSERT_EQ(PrintTo(file, Combined).status, PrintOutcome::Status::Printed);
    const std::string old = ReadAll(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    const PrintOutcome out = PrintTo(file, AllPages()[0].print);
    EXPECT_EQ(out.status, PrintOutcome::Status::Failed);
    EXPECT_EQ(out.printer, file.string());
    EXPECT_NE(out.error.find("\"" + file.string() + "\""), std::string::npos) << out.error;
    EXPECT_EQ(ReadAll(file), old);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp~"));
}

// A folder that does not exist takes no file: reported by name, nothing is made.
TEST(PdfFile, MissingFolderIsReportedByName) {
    const PrintOutcome out = PrintTo("/nonexistent-folder/page.pdf", Combined);
    EXPECT_EQ(out.status, PrintOutcome::Status::Failed);
    EXPECT_EQ(out.printer, "/nonexistent-folder/page.pdf");
    EXPECT_NE(out.error.find("/nonexistent-folder/page.pdf"), std::string::npos) << out.error;
    EXPECT_FALSE(fs::exists("/nonexistent-folder"));
}

constexpr uid_t Nobody = 65534;

// Runs `check` in a child process, which returns "" when it holds; as the user nobody when
// `asNobody` (root's rights pass over a folder's mode), in a mount namespace of its own
// when `ownMounts`. "skip: ..." when the machine allows neither.
std::string InChild(bool asNobody, bool ownMounts, const std::function<std::string()>& check) {
    int pipefd[2];
    if (::pipe(pipefd) != 0) return "skip: no pipe";
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return "skip: no child process";
    if (pid == 0) {
        ::close(pipefd[0]);
        std::string result;
        if (ownMounts && (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0))
            result = "skip: no mount namespace of its own for this process";
        else if (asNobody && ::geteuid() == 0 &&
                 !(::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0))
            result = "skip: root cannot become nobody here";
        else
            result = check();
        if (::write(pipefd[1], result.data(), result.size()) < 0) _exit(3);
        _exit(0);
    }
    ::close(pipefd[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipefd[0], buffer, sizeof buffer)) > 0;) result.append(buffer, std::size_t(n));
    ::close(pipefd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child process died: " + result;
    return result;
}

// A new file in a folder that takes none: reported by name, nothing is made.
TEST(PdfFile, FileInAReadOnlyFolderIsReportedByName) {
    Scratch dir;
    const fs::path folder = dir.path() / "read-only";
    fs::create_directory(folder);
    ::chown(folder.c_str(), ::geteuid() == 0 ? Nobody : ::geteuid(), ::getegid());
    const fs::path file = folder / "page.pdf";
    // The analysis writes its reports in the current folder: it runs here, as this user.
    Analysed portal = printtest::TwoBayPortal();
    const std::string problem = InChild(::geteuid() == 0, false, [&]() -> std::string {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::replace);
        const PrintOutcome out = PrintTo(file, Combined, portal);
        std::string problem;
        if (out.status != PrintOutcome::Status::Failed) problem += "printed; ";
        if (out.printer != file.string()) problem += "printer " + out.printer + "; ";
        if (out.error.find("\"" + file.string() + "\"") == std::string::npos) problem += "error: " + out.error + "; ";
        if (fs::exists(file) || fs::exists(file.string() + ".tmp~")) problem += "a file was made; ";
        return problem;
    });
    if (problem.rfind("skip: ", 0) == 0) GTEST_SKIP() << problem;
    EXPECT_EQ(problem, "");
}

// On a full disk (a memory file system of 64 KB, filled) the PDF of an earlier print keeps
// every byte, and the outcome says the page was not written (once the file was cut to
// 8192 bytes and the page reported as printed).
TEST(PdfFile, FullDiskKeepsTheOldFileWhole) {
    if (::geteuid() != 0) GTEST_SKIP() << "a full disk is made by mounting a file system, which needs root";
    Scratch dir;
    Analysed portal = printtest::TwoBayPortal();
    const std::string problem = InChild(false, true, [&]() -> std::string {
        if (::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
            return "skip: no memory file system can be mounted here";
        const fs::path file = dir.path() / "frame.pdf";
        const std::string old(10000, 'o');
        WriteAll(file, old);
        testsupport::FillDisk(dir.path() / "filler");
        std::string problem;
        if (fs::space(dir.path()).available != 0) problem += "the disk is not full; ";
        const PrintOutcome out = PrintTo(file, Combined, portal);
        if (out.status != PrintOutcome::Status::Failed) problem += "printed; ";
        if (out.error.find("\"" + file.string() + "\"") == std::string::npos) problem += "error: " + out.error + "; ";
        if (ReadAll(file) != old) problem += "the old file has " + std::to_string(ReadAll(file).size()) + " bytes; ";
        ::umount(dir.path().c_str());
        return problem;
    });
    if (problem.rfind("skip: ", 0) == 0) GTEST_SKIP() << problem;
    EXPECT_EQ(problem, "");
}

// ---- 2. Any paper ----

struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
};
const Paper Papers[] = {
    {"Letter", QPageSize::Letter, QPageLayout::Portrait},
    {"A4", QPageSize::A4, QPageLayout::Portrait},
    {"A4 landscape", QPageSize::A4, QPageLayout::Landscape},
    {"Legal", QPageSize::Legal, QPageLayout::Portrait},
    {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape},
};

// The dialog's choice of paper, with the program's quarter-inch margins.
std::function<void(QPrinter&)> Choose(const Paper& paper) {
    return [paper](QPrinter& printer) {
        printer.setPageLayout(QPageLayout(QPageSize(paper.size), paper.orientation, QMarginsF(0.25, 0.25, 0.25, 0.25),
                                          QPageLayout::Inch));
    };
}

// Every word of every page lies inside the printable area of every paper, and the page
// keeps its proportions: the title stands where the page's twips, scaled uniformly into
// the area and centred, put it. The combined page keeps its bottom panel.
TEST(PaperFit, EveryWordOfEveryPageLiesInsideThePrintableAreaOfEveryPaper) {
    Scratch dir;
    for (const Paper& paper : Papers) {
        SCOPED_TRACE(paper.name);
        for (const auto& page : AllPages()) {
            SCOPED_TRACE(page.name);
            const fs::path file = dir.path() / (std::string(page.name) + ".pdf");
            const PrintOutcome out = PrintTo(file, page.print, Choose(paper));
            ASSERT_EQ(out.status, PrintOutcome::Status::Printed) << out.error;
            const BoxedPage boxes = printtest::PdfBoxes(file);
            const QSizeF sheet = QPageSize(paper.size).size(QPageSize::Point);
            const bool landscape = paper.orientation == QPageLayout::Landscape;
            const double w = landscape ? sheet.height() : sheet.width(), h = landscape ? sheet.width() : sheet.height();
            EXPECT_NEAR(boxes.width, w, 0.5);
            EXPECT_NEAR(boxes.height, h, 0.5);
            ASSERT_GT(boxes.words.size(), 20u);
            constexpr double Margin = 18, Slack = 0.5;  // points
            for (const Word& word : boxes.words) {
                EXPECT_GE(word.xMin, Margin - Slack) << word.text;
                EXPECT_GE(word.yMin, Margin - Slack) << word.text;
                EXPECT_LE(word.xMax, w - Margin + Slack) << word.text;
                EXPECT_LE(word.yMax, h - Margin + Slack) << word.text;
            }
            // "Ostravelin Program" at the title block's twips (Right - W + 100, Top).
            const platform::PageFit fit = platform::FitPage(w - 2 * Margin, h - 2 * Margin, 72, 72);
            const Word* title = printtest::FindWord(boxes.words, "Ostravelin");
            ASSERT_NE(title, nullptr);
            EXPECT_NEAR(title->xMin, Margin + fit.left + fit.scale * page.TitleX() / 20, 2.0);
            EXPECT_NEAR(title->yMin, Margin + fit.top + fit.scale * 500 / 20, 2.0);
            if (std::string(page.name) == "combined") {
                for (const char* word : {"(Normal", "Diagram)", "Normal", "(Shearing"})
                    EXPECT_NE(printtest::FindWord(boxes.words, word), nullptr) << word;
            }
        }
    }
}

// The fit of the page: Letter takes it as it is; a paper narrower than Letter, or turned,
// shrinks it to its width or height and centres it along the other side; a longer one
// centres it unscaled.
TEST(PaperFit, PageIsScaledUniformlyAndCentred) {
    constexpr double dpi = 1200, page = 1200.0 / 1440;  // pixels per twip
    const auto letter = platform::FitPage(11520 * page, 15120 * page, dpi, dpi);
    EXPECT_EQ(letter.scale, 1);
    EXPECT_EQ(letter.left, 0);
    EXPECT_EQ(letter.top, 0);
    const auto a4 = platform::FitPage((8.27 - 0.5) * dpi, (11.69 - 0.5) * dpi, dpi, dpi);
    EXPECT_NEAR(a4.scale, 7.77 / 8, 1e-9);
    EXPECT_NEAR(a4.left, 0, 1e-6);
    EXPECT_NEAR(a4.top, ((11.69 - 0.5) - 10.5 * 7.77 / 8) * dpi / 2, 1e-6);
    const auto turned = platform::FitPage(10.5 * dpi, 8 * dpi, dpi, dpi);
    EXPECT_NEAR(turned.scale, 8 / 10.5, 1e-12);
    EXPECT_NEAR(turned.top, 0, 1e-6);
    EXPECT_NEAR(turned.left, (10.5 - 8 * 8 / 10.5) * dpi / 2, 1e-6);
    const auto legal = platform::FitPage(8 * dpi, 13.5 * dpi, dpi, dpi);
    EXPECT_EQ(legal.scale, 1);
    EXPECT_NEAR(legal.top, 1.5 * dpi, 1e-6);
}

// ---- 6. Text other programs can read ----

// The heading is stored as its letters: a search of the PDF for "Configuration" finds it,
// with no ligature put back by the reader.
TEST(PdfText, FramePageHeadingIsFoundByASearch) {
    Scratch dir;
    const fs::path file = dir.path() / "frame.pdf";
    ASSERT_EQ(PrintTo(file, AllPages()[0].print).status, PrintOutcome::Status::Printed);
    const std::string raw = printtest::CommandOutput("pdftotext '" + file.string() + "' -");
    EXPECT_NE(raw.find("Frame Configuration"), std::string::npos) << raw;
    EXPECT_EQ(raw.find("\xEF\xAC\x81"), std::string::npos) << "an fi ligature";
    EXPECT_EQ(raw.find("\xEF\xAC\x82"), std::string::npos) << "an fl ligature";
}

// The hinge circles of every page are hairlines; after them the symbols' width is in force
// again (the deformed-shape page draws its frame in it).
TEST(HingeCircles, DrawnWithAHairline) {
    for (const auto& page : AllPages()) {
        SCOPED_TRACE(page.name);
        Analysed a = printtest::TwoBayPortal();
        auto c = printtest::Paper();
        page.print(c, a);
        const auto circles = c.OfKind(platform::Primitive::Kind::Circle);
        ASSERT_FALSE(circles.empty());
        for (const auto& p : circles) {
            EXPECT_EQ(p.drawWidth, platform::HairlineWidth);
            EXPECT_EQ(p.radius, view::HingeRadius);
        }
    }
    Analysed a = printtest::TwoBayPortal();
    auto c = printtest::Paper();
    print::PrintDeformPage(c, *a.m, *a.r, a.v, print::Sliders{});
    int frameLines = 0;
    for (const auto& p : printtest::Lines(c)) {
        if (!(p.x1 == 500 && p.y1 == 500 && p.x2 == 500 && p.y2 == 8000)) continue;
        ++frameLines;
        EXPECT_EQ(p.drawWidth, 3);
    }
    EXPECT_EQ(frameLines, 1);
}

// A P6 image of pdftoppm.
struct Pixels {
    int width = 0, height = 0;
    std::string rgb;
    bool White(int x, int y) const {
        const std::size_t at = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
        return (unsigned char)rgb[at] > 235 && (unsigned char)rgb[at + 1] > 235 && (unsigned char)rgb[at + 2] > 235;
    }
};

Pixels ReadPpm(const fs::path& file) {
    const std::string data = ReadAll(file);
    Pixels p;
    std::smatch m;
    if (!std::regex_search(data, m, std::regex(R"(^P6\s+(\d+)\s+(\d+)\s+255\s)"))) return p;
    p.width = std::stoi(m[1]);
    p.height = std::stoi(m[2]);
    p.rgb = data.substr(std::size_t(m.length(0)));
    if (p.rgb.size() < std::size_t(p.width) * std::size_t(p.height) * 3) p.width = p.height = 0;
    return p;
}

// The hinge circle (100 twips along the beam from joint 2 at twips 1000, 2866.7) reads as a
// ring on paper: inside it, off the member line (30 twips wide), the paper is white; on its
// edge it is drawn; outside it the paper is white again. Drawn 3/96 inch wide, as before,
// the ring's stroke covered radii 17.5 to 62.5 twips: a dot.
TEST(HingeCircles, ReadAsRingsOnPaper) {
    Scratch dir;
    Analysed a = printtest::HingedBeam();
    const fs::path file = dir.path() / "hinge.pdf";
    ASSERT_EQ(PrintTo(file, AllPages()[0].print, a).status, PrintOutcome::Status::Printed);
    constexpr int dpi = 600;
    const double cx = 1000 + 100, cy = 4200 - 4 / (12.0 / 4000);  // twips of the page
    auto px = [](double twips) { return (0.25 + twips / 1440) * dpi; };  // a quarter inch of margin
    const int x0 = int(px(cx - 100)), y0 = int(px(cy - 100)), size = int(200.0 / 1440 * dpi);
    const fs::path image = dir.path() / "hinge";
    printtest::CommandOutput("pdftoppm -r " + std::to_string(dpi) + " -x " + std::to_string(x0) + " -y " +
                             std::to_string(y0) + " -W " + std::to_string(size) + " -H " + std::to_string(size) +
                             " -singlefile '" + file.string() + "' '" + image.string() + "'");
    const Pixels p = ReadPpm(image.string() + ".ppm");
    ASSERT_EQ(p.width, size);
    // Whether the 3 x 3 pixels at (dx, dy) twips from the centre are all white.
    auto white = [&](double dx, double dy) {
        const int x = int(px(cx + dx)) - x0, y = int(px(cy + dy)) - y0;
        for (int yy = y - 1; yy <= y + 1; ++yy)
            for (int xx = x - 1; xx <= x + 1; ++xx)
                if (!p.White(xx, yy)) return false;
        return true;
    };
    EXPECT_FALSE(white(0, 0)) << "the member line";
    for (const auto& [dx, dy] : {std::pair{0.0, -26.0}, {0.0, 26.0}, {-20.0, -25.0}, {20.0, 25.0}})
        EXPECT_TRUE(white(dx, dy)) << "inside the ring at " << dx << ", " << dy;
    for (const auto& [dx, dy] : {std::pair{0.0, -40.0}, {0.0, 40.0}, {-40.0, -0.0}, {40.0, 0.0}})
        EXPECT_FALSE(white(dx, dy)) << "on the ring at " << dx << ", " << dy;
    for (const auto& [dx, dy] : {std::pair{0.0, -60.0}, {0.0, 60.0}})
        EXPECT_TRUE(white(dx, dy)) << "outside the ring at " << dx << ", " << dy;
}

}  // namespace
