// How WriteTextFile treats the protection of the file it replaces and of its folder.
//
// Permission bits bind only a process without root's rights. When the tests run as root,
// the cases that need an ordinary user run in a child process that has given up root for
// the user "nobody"; where that is not possible they are skipped with the reason.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/textfile.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t NobodyId = 65534;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteRaw(const fs::path& p, const std::string& content) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << content;
}

// The start of every message about the file `p`.
std::string TheFile(const fs::path& p) { return "The file \"" + p.string() + "\""; }

fs::perms ModeOf(const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; }

std::string Octal(fs::perms mode) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04o", static_cast<unsigned>(mode));
    return buf;
}

// A fresh directory of this process, removed with everything in it.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "ostravelin-write-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchDir() {
        if (path_.empty()) return;
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// True when this process can write a file whose mode forbids it (root, or a process with
// the capability to override file permissions).
bool PermissionBitsAreBypassed() {
    ScratchDir dir;
    const fs::path p = dir.path() / "probe";
    WriteRaw(p, "x");
    fs::permissions(p, fs::perms::owner_read, fs::perm_options::replace);
    std::ofstream out(p, std::ios::binary | std::ios::app);
    return static_cast<bool>(out);
}

// Gives up root for the user nobody: supplementary groups, then group, then user.
bool BecomeNobody() {
    return setgroups(0, nullptr) == 0 && setgid(NobodyId) == 0 && setuid(NobodyId) == 0 && geteuid() == NobodyId;
}

// Whether a child process of root can become nobody (a container may forbid it).
bool CanBecomeNobody() {
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) _exit(BecomeNobody() ? 0 : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A check that returns "" when it holds and else what went wrong; it runs in a directory
// that the user running it owns and may write.
using Check = std::function<std::string(const fs::path& dir)>;

// Runs `check` as an ordinary user: this process when it is one, else a child that has
// become nobody. Returns false when neither is possible (the caller skips).
bool RunAsOrdinaryUser(const Check& check) {
    if (!PermissionBitsAreBypassed()) {
        ScratchDir dir;
        EXPECT_EQ(check(dir.path()), "");
        return true;
    }
    if (geteuid() != 0 || !CanBecomeNobody()) return false;
    EXPECT_EXIT(
        {
            if (!BecomeNobody()) _exit(2);
            std::string problem;
            {
                ScratchDir dir;
                problem = dir.path().empty() ? "no scratch directory for nobody" : check(dir.path());
            }
            if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
            std::fflush(stderr);
            _exit(problem.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    return true;
}

constexpr const char* NeedsOrdinaryUser =
    "permission bits bind no process here: the tests run with root's rights and cannot become an ordinary user";

// The replacing file keeps the mode of the file it replaces: a private file stays private,
// a shared one shared.
TEST(WriteFileFaults, ReplacedFileKeepsItsPermissionBits) {
    using P = fs::perms;
    const P modes[] = {
        P::owner_read | P::owner_write,                                                  // 0600
        P::owner_read | P::owner_write | P::group_read,                                  // 0640
        P::owner_read | P::owner_write | P::group_read | P::others_read,                 // 0644
        P::owner_read | P::owner_write | P::group_read | P::group_write,                 // 0660
        P::owner_all | P::group_read | P::group_exec | P::others_read | P::others_exec,  // 0755
    };
    for (const P mode : modes) {
        SCOPED_TRACE(Octal(mode));
        ScratchDir dir;
        const fs::path p = dir.path() / "frame.Vor";
        WriteRaw(p, "old\r\n");
        fs::permissions(p, mode, fs::perm_options::replace);
        ASSERT_EQ(core::WriteTextFile(p.string(), "new\r\n"), "");
        EXPECT_EQ(ReadAll(p), "new\r\n");
        EXPECT_EQ(Octal(ModeOf(p)), Octal(mode));
        EXPECT_FALSE(fs::exists(p.string() + ".tmp~"));
    }
}

// A file whose mode grants writing to nobody is refused with a message that says so, and
// keeps its content and mode; no temporary file is left.
TEST(WriteFileFaults, ReadOnlyFileIsRefusedWithAMessage) {
    using P = fs::perms;
    const P modes[] = {
        P::owner_read | P::group_read | P::others_read,                                                   // 0444
        P::owner_read,                                                                                    // 0400
        P::owner_read | P::owner_exec | P::group_read | P::group_exec | P::others_read | P::others_exec,  // 0555
    };
    for (const P mode : modes) {
        SCOPED_TRACE(Octal(mode));
        ScratchDir dir;
        const fs::path p = dir.path() / "frame.Vor";
        WriteRaw(p, "old\r\n");
        fs::permissions(p, mode, fs::perm_options::replace);
        EXPECT_EQ(core::WriteTextFile(p.string(), "new\r\n"), TheFile(p) + " is read-only: it is not replaced.");
        EXPECT_EQ(ReadAll(p), "old\r\n");
        EXPECT_EQ(Octal(ModeOf(p)), Octal(mode));
        EXPECT_FALSE(fs::exists(p.string() + ".tmp~"));
    }
}

// In a folder that takes no new file, a file that may be written is written in place,
// keeping its mode, with no message; a new file there cannot be made, which is said.
TEST(WriteFileFaults, WritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
    const bool ran = RunAsOrdinaryUser([](const fs::path& dir) -> std::string {
        const fs::path p = dir / "frame.Vor";
        WriteRaw(p, "old content that is longer\r\n");
        fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        std::string problem;
        const std::string message = core::WriteTextFile(p.string(), "new\r\n");
        if (!message.empty()) problem += "message: " + message + "; ";
        if (ReadAll(p) != "new\r\n") problem += "content: " + ReadAll(p) + "; ";
        if (ModeOf(p) != (fs::perms::owner_read | fs::perms::owner_write)) problem += "mode " + Octal(ModeOf(p)) + "; ";
        if (fs::exists(p.string() + ".tmp~")) problem += "temporary file left; ";
        const fs::path fresh = dir / "new.Vor";
        const std::string refused = core::WriteTextFile(fresh.string(), "x\r\n");
        if (refused != TheFile(fresh) + " cannot be written.") problem += "new file: " + refused + "; ";
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
        return problem;
    });
    if (!ran) GTEST_SKIP() << NeedsOrdinaryUser;
}

// A read-only file of the user in a folder that takes no new file stays as it was.
TEST(WriteFileFaults, ReadOnlyFileInAFolderThatTakesNoNewFileIsRefused) {
    const bool ran = RunAsOrdinaryUser([](const fs::path& dir) -> std::string {
        const fs::path p = dir / "frame.Vor";
        WriteRaw(p, "old\r\n");
        fs::permissions(p, fs::perms::owner_read, fs::perm_options::replace);
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        std::string problem;
        const std::string message = core::WriteTextFile(p.string(), "new\r\n");
        if (message != TheFile(p) + " is read-only: it is not replaced.") problem += "message: " + message + "; ";
        if (ReadAll(p) != "old\r\n") problem += "content: " + ReadAll(p) + "; ";
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
        return problem;
    });
    if (!ran) GTEST_SKIP() << NeedsOrdinaryUser;
}

// Another user's file that the user may not write is not replaced, even in a folder where
// the user may make and rename files (the rename alone would have replaced it).
TEST(WriteFileFaults, AnotherUsersFileIsNotReplacedThroughTheFolder) {
    if (geteuid() != 0 || !CanBecomeNobody())
        GTEST_SKIP() << "needs a file of a second user: the tests run as one ordinary user";
    ScratchDir shared;
    ASSERT_FALSE(shared.path().empty());
    fs::permissions(shared.path(), fs::perms::all, fs::perm_options::replace);  // 0777, no sticky bit
    const fs::path p = shared.path() / "frame.Vor";
    WriteRaw(p, "root's\r\n");
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    EXPECT_EXIT(
        {
            if (!BecomeNobody()) _exit(2);
            const std::string message = core::WriteTextFile(p.string(), "nobody's\r\n");
            const bool ok =
                message == TheFile(p) + " is read-only: it is not replaced." && !fs::exists(p.string() + ".tmp~");
            if (!ok) std::fprintf(stderr, "message: %s\n", message.c_str());
            std::fflush(stderr);
            _exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadAll(p), "root's\r\n");
}

// A folder in the place of the file is named in the message and left alone.
TEST(WriteFileFaults, FolderOfTheFilesNameIsNotReplaced) {
    ScratchDir dir;
    const fs::path p = dir.path() / "VorOutput.txt";
    fs::create_directory(p);
    EXPECT_EQ(core::WriteTextFile(p.string(), "x\r\n"), TheFile(p) + " cannot be written: a folder has that name.");
    EXPECT_TRUE(fs::is_directory(p));
    EXPECT_FALSE(fs::exists(p.string() + ".tmp~"));
}

// A pipe of the file's name is neither replaced nor opened (which would wait for a reader).
TEST(WriteFileFaults, PipeOfTheFilesNameIsNotReplaced) {
    ScratchDir dir;
    const fs::path p = dir.path() / "VorOutput.txt";
    ASSERT_EQ(mkfifo(p.c_str(), 0644), 0);
    EXPECT_EQ(core::WriteTextFile(p.string(), "x\r\n"), TheFile(p) + " cannot be written: it is no ordinary file.");
    EXPECT_TRUE(fs::is_fifo(p));
    EXPECT_FALSE(fs::exists(p.string() + ".tmp~"));
}

// A new file in an ordinary folder is made with the content given.
TEST(WriteFile, NewFileIsMade) {
    ScratchDir dir;
    const fs::path p = dir.path() / "new.txt";
    ASSERT_EQ(core::WriteTextFile(p.string(), "a\r\nb\r\n"), "");
    EXPECT_EQ(ReadAll(p), "a\r\nb\r\n");
    EXPECT_FALSE(fs::exists(p.string() + ".tmp~"));
}

}  // namespace
