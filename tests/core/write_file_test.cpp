// How WriteTextFile treats the protection of the file it replaces and of its folder, its
// owner, symbolic links to it, a full disk and a write that fails.
//
// Permission bits bind only a process without root's rights. When the tests run as root,
// the cases that need an ordinary user run in a child process that has given up root for
// the user "nobody"; where that is not possible they are skipped with the reason. A full
// disk is a small memory file system mounted in a child process's own mount namespace,
// which only root may make; a write that fails is one past the file size limit that a
// child process sets for itself.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/textfile.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t NobodyId = 65534;

using testsupport::ReadFile;
using testsupport::WriteFile;

// The start of every message about the file `p`.
std::string TheFile(const fs::path& p) { return "The file \"" + p.string() + "\""; }

fs::perms ModeOf(const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; }

std::string Octal(fs::perms mode) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04o", static_cast<unsigned>(mode));
    return buf;
}

using testsupport::ScratchDir;

// True when this process can write a file whose mode forbids it (root, or a process with
// the capability to override file permissions).
bool PermissionBitsAreBypassed() {
    ScratchDir dir;
    const fs::path p = dir.path() / "probe";
    WriteFile(p, "x");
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
            try {
                const ScratchDir dir;
                problem = check(dir.path());
            } catch (const std::exception& e) {
                problem = std::string("no scratch folder for nobody: ") + e.what();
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
        WriteFile(p, "old\r\n");
        fs::permissions(p, mode, fs::perm_options::replace);
        ASSERT_EQ(core::WriteTextFile(p.string(), "new\r\n"), "");
        EXPECT_EQ(ReadFile(p), "new\r\n");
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
        WriteFile(p, "old\r\n");
        fs::permissions(p, mode, fs::perm_options::replace);
        EXPECT_EQ(core::WriteTextFile(p.string(), "new\r\n"), TheFile(p) + " is read-only: it is not replaced.");
        EXPECT_EQ(ReadFile(p), "old\r\n");
        EXPECT_EQ(Octal(ModeOf(p)), Octal(mode));
        EXPECT_FALSE(fs::exists(p.string() + ".tmp~"));
    }
}

// In a folder that takes no new file, a file that may be written is written in place,
// keeping its mode, with no message; a new file there cannot be made, which is said.
TEST(WriteFileFaults, WritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
    const bool ran = RunAsOrdinaryUser([](const fs::path& dir) -> std::string {
        const fs::path p = dir / "frame.Vor";
        WriteFile(p, "old content that is longer\r\n");
        fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        std::string problem;
        const std::string message = core::WriteTextFile(p.string(), "new\r\n");
        if (!message.empty()) problem += "message: " + message + "; ";
        if (ReadFile(p) != "new\r\n") problem += "content: " + ReadFile(p) + "; ";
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
        WriteFile(p, "old\r\n");
        fs::permissions(p, fs::perms::owner_read, fs::perm_options::replace);
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        std::string problem;
        const std::string message = core::WriteTextFile(p.string(), "new\r\n");
        if (message != TheFile(p) + " is read-only: it is not replaced.") problem += "message: " + message + "; ";
        if (ReadFile(p) != "old\r\n") problem += "content: " + ReadFile(p) + "; ";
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
    fs::permissions(shared.path(), fs::perms::all, fs::perm_options::replace);  // 0777, no sticky bit
    const fs::path p = shared.path() / "frame.Vor";
    WriteFile(p, "root's\r\n");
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
    EXPECT_EQ(ReadFile(p), "root's\r\n");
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
    EXPECT_EQ(ReadFile(p), "a\r\nb\r\n");
    EXPECT_FALSE(fs::exists(p.string() + ".tmp~"));
}

// The temporary file is made anew beside the target: a name left there, as a file or as a
// link to another file, is taken away, never written through (once it was opened where it
// stood, so a link there made the save overwrite the file it led to).
TEST(WriteFile, TemporaryNameLeftBesideTheFileIsNeverWrittenThrough) {
    for (const bool link : {false, true}) {
        ScratchDir dir;
        const fs::path p = dir.path() / "drawing.dxf", other = dir.path() / "other.txt";
        const fs::path temp = p.string() + ".tmp~";
        WriteFile(p, "old\r\n");
        WriteFile(other, "someone else's\r\n");
        if (link)
            fs::create_symlink(other, temp);
        else
            WriteFile(temp, "left by a write that failed\r\n");
        ASSERT_EQ(core::WriteTextFile(p.string(), "new\r\n"), "") << link;
        EXPECT_EQ(ReadFile(p), "new\r\n") << link;
        EXPECT_EQ(ReadFile(other), "someone else's\r\n") << link;
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << link;
    }
}

// What a check run in a child process found: nothing when `problem` is empty; `skipped`
// when the child could not make the condition the check needs (the reason in `problem`).
struct ChildOutcome {
    bool skipped = false;
    std::string problem;
};

constexpr const char* SkipMark = "skip: ";

// Runs `check` in a child process, so that what it changes in its process (user, mount
// namespace, limits) ends with it. The check returns "" when it holds, what went wrong
// otherwise, or SkipMark and the reason when its condition cannot be made here.
ChildOutcome InChild(const std::function<std::string()>& check) {
    int channel[2];
    if (pipe(channel) != 0) return {true, "no pipe"};
    const pid_t pid = fork();
    if (pid < 0) return {true, "no child process"};
    if (pid == 0) {
        close(channel[0]);
        std::string problem;
        try {
            problem = check();
        } catch (const std::exception& e) {  // the child never returns into the test program
            problem = e.what();
        }
        const char* p = problem.data();
        for (std::size_t left = problem.size(); left > 0;) {
            const ssize_t n = write(channel[1], p, left);
            if (n <= 0) break;
            p += n, left -= static_cast<std::size_t>(n);
        }
        close(channel[1]);
        _exit(0);
    }
    close(channel[1]);
    std::string said;
    char buf[512];
    for (ssize_t n; (n = read(channel[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {false, "the child process ended abnormally: " + said};
    if (said.rfind(SkipMark, 0) == 0) return {true, said.substr(std::string(SkipMark).size())};
    return {false, said};
}

// Content of `size` bytes in CR LF lines, marked by `mark`.
std::string Lines(std::size_t size, char mark) {
    std::string s;
    while (s.size() < size) s += std::string(38, mark) + "\r\n";
    s.resize(size);
    return s;
}

// A symbolic link stays a link, and the file it leads to gets the new content, its mode
// and no leftover (once the link was replaced by a regular file and its target kept the
// old content). `link` is the name the program is given, `target` the file it leads to,
// both in the scratch folder; folders named on the way are made.
TEST(WriteFileLinks, LinkLeadsToTheFileThatIsWritten) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> links;  // link -> what it holds ("@" = the folder)
        const char* link;
        const char* target;
        bool targetExists;
    } cases[] = {
        {"absolute link", {{"link.Vor", "@/real.Vor"}}, "link.Vor", "real.Vor", true},
        {"relative link", {{"link.Vor", "real.Vor"}}, "link.Vor", "real.Vor", true},
        {"chain of links", {{"link.Vor", "second.Vor"}, {"second.Vor", "sub/real.Vor"}}, "link.Vor", "sub/real.Vor",
         true},
        {"relative link out of its folder", {{"a/link.Vor", "../b/real.Vor"}}, "a/link.Vor", "b/real.Vor", true},
        {"link to a file not yet made", {{"link.Vor", "new.Vor"}}, "link.Vor", "new.Vor", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const fs::path target = dir.path() / c.target;
        fs::create_directories(target.parent_path());
        constexpr auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;  // 0640
        if (c.targetExists) {
            WriteFile(target, "old\r\n");
            fs::permissions(target, mode, fs::perm_options::replace);
        }
        // What the link `to` holds: "@" stands for the folder.
        const auto held = [&dir](const std::string& to) {
            return to[0] == '@' ? dir.path().string() + to.substr(1) : to;
        };
        for (const auto& [from, to] : c.links) {
            fs::create_directories((dir.path() / from).parent_path());
            fs::create_symlink(held(to), dir.path() / from);
        }
        const fs::path link = dir.path() / c.link;
        ASSERT_EQ(core::WriteTextFile(link.string(), "new\r\n"), "");
        EXPECT_EQ(ReadFile(target), "new\r\n");
        if (c.targetExists) {
            EXPECT_EQ(Octal(ModeOf(target)), Octal(mode));
        }
        for (const auto& [from, to] : c.links) {
            ASSERT_TRUE(fs::is_symlink(dir.path() / from)) << from;
            EXPECT_EQ(fs::read_symlink(dir.path() / from).string(), held(to)) << from;
        }
        for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().string().find(".tmp~"), std::string::npos) << entry.path();
    }
}

// A link that leads nowhere writable is refused with a message and stays as it was: links in
// a circle (once the circle was replaced by a regular file), a link to a device (the write
// would fail: /dev/full takes nothing) and a link to a folder.
TEST(WriteFileLinks, LinkToNoOrdinaryFileIsRefused) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> links;
        const char* message;
    } cases[] = {
        {"links in a circle", {{"link.Vor", "other.Vor"}, {"other.Vor", "link.Vor"}},
         " cannot be written: its symbolic links lead round in a circle."},
        {"link to /dev/full", {{"link.Vor", "/dev/full"}}, " cannot be written: it is no ordinary file."},
        {"link to a folder", {{"link.Vor", "."}}, " cannot be written: a folder has that name."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        for (const auto& [from, to] : c.links) fs::create_symlink(to, dir.path() / from);
        const fs::path link = dir.path() / "link.Vor";
        EXPECT_EQ(core::WriteTextFile(link.string(), "new\r\n"), TheFile(link) + c.message);
        for (const auto& [from, to] : c.links) {
            ASSERT_TRUE(fs::is_symlink(dir.path() / from)) << from;
            EXPECT_EQ(fs::read_symlink(dir.path() / from).string(), to) << from;
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "link.Vor.tmp~")));
    }
}

// A file of another user, saved by root, keeps its owner and group and its mode; a file that
// an ordinary user may write but not give its owner (root's file in a shared folder) is
// written in place and keeps its owner too (once the rename made it the writer's).
TEST(WriteFileOwner, ReplacedFileKeepsItsOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give the file another owner";
    struct Case {
        const char* name;
        uid_t uid;
        gid_t gid;
        bool writerIsNobody;
    } cases[] = {
        {"nobody's file saved by root", NobodyId, NobodyId, false},
        {"a file of user 12345, group 54321, saved by root", 12345, 54321, false},
        {"root's file of group nogroup, saved by root", 0, NobodyId, false},
        {"root's shared file, saved by nobody", 0, 0, true},
    };
    const bool canBecomeNobody = CanBecomeNobody();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.writerIsNobody && !canBecomeNobody) continue;
        ScratchDir dir;
        fs::permissions(dir.path(), fs::perms::all, fs::perm_options::replace);  // 0777, no sticky bit
        const fs::path p = dir.path() / "frame.Vor";
        WriteFile(p, "old\r\n");
        ASSERT_EQ(chown(p.c_str(), c.uid, c.gid), 0);
        const auto mode = c.writerIsNobody ? fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                 fs::perms::group_write | fs::perms::others_read |
                                                 fs::perms::others_write  // 0666
                                           : fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
        fs::permissions(p, mode, fs::perm_options::replace);
        if (c.writerIsNobody) {
            const ChildOutcome out = InChild([&]() -> std::string {
                if (!BecomeNobody()) return std::string(SkipMark) + "cannot become nobody";
                return core::WriteTextFile(p.string(), "new\r\n");
            });
            ASSERT_FALSE(out.skipped) << out.problem;
            EXPECT_EQ(out.problem, "");
        } else {
            ASSERT_EQ(core::WriteTextFile(p.string(), "new\r\n"), "");
        }
        EXPECT_EQ(ReadFile(p), "new\r\n");
        struct stat st {};
        ASSERT_EQ(stat(p.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, c.uid);
        EXPECT_EQ(st.st_gid, c.gid);
        EXPECT_EQ(Octal(ModeOf(p)), Octal(mode));
        EXPECT_FALSE(fs::exists(p.string() + ".tmp~"));
    }
}

// On a full disk whose folder takes no new file (a 64 KB memory file system of 4 KB blocks
// with room for no more files), a file that would need another block is refused with a message and keeps every old byte
// (once a 2 KB file became 8 KB of the new content, cut short, that Open refused); one
// that does not grow is written in place.
TEST(WriteFileFullDisk, FileWrittenInPlaceOnAFullDiskKeepsItsOldBytes) {
    if (geteuid() != 0) GTEST_SKIP() << "a full disk is made by mounting a file system, which needs root";
    struct Case {
        const char* name;
        std::size_t newSize;
        bool written;
    } cases[] = {
        {"grows from 2 KB to 8 KB", 8192, false},
        {"grows within its last block", 3000, true},
        {"keeps its size", 2048, true},
        {"shrinks to 1 KB", 1024, true},
    };
    const std::string old = Lines(2048, 'o');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const std::string content = Lines(c.newSize, 'n');
        const ChildOutcome out = InChild([&]() -> std::string {
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return std::string(SkipMark) + "no mount namespace of its own for this process";
            // The root folder, the project file and the filler are the three files it holds.
            if (mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=64k,nr_inodes=3,mode=0700") != 0)
                return std::string(SkipMark) + "no memory file system can be mounted here";
            const fs::path p = dir.path() / "frame.Vor";
            WriteFile(p, old);
            testsupport::FillDisk(dir.path() / "filler");
            std::string problem;
            if (fs::space(dir.path()).available != 0) problem += "the disk is not full; ";
            if (std::ofstream(dir.path() / "more")) problem += "the folder takes a new file; ";
            const std::string message = core::WriteTextFile(p.string(), content);
            if (c.written) {
                if (!message.empty()) problem += "message: " + message + "; ";
                if (ReadFile(p) != content) problem += "the file does not hold the new content; ";
            } else {
                const std::string expected = TheFile(p) + " is not written: the disk has 0 bytes free and the new "
                                                          "content needs 4096 more. The file stays as it was.";
                if (message != expected) problem += "message: " + message + "; ";
                if (ReadFile(p) != old)
                    problem += "the old file lost bytes: " + std::to_string(ReadFile(p).size()) + "; ";
            }
            umount(dir.path().c_str());
            return problem;
        });
        if (out.skipped) GTEST_SKIP() << out.problem;
        EXPECT_EQ(out.problem, "");
    }
}

// A write that fails part way (past the file size limit of the process) leaves the old file
// whole: in a folder that takes new files the temporary file goes, in one that does not
// the old content is put back (once the file was left cut short).
TEST(WriteFileFaults, WriteThatFailsLeavesTheOldFileWhole) {
    struct Case {
        const char* name;
        bool folderTakesNewFiles;
        const char* message;
    } cases[] = {
        {"through a temporary file", true, " cannot be written: the disk may be full."},
        {"in place", false, " could not be written completely (the disk may be full). It was put back as it was."},
    };
    const std::string old = Lines(2048, 'o'), content = Lines(8192, 'n');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildOutcome out = InChild([&]() -> std::string {
            // Root's rights pass over the folder's mode: an ordinary user is needed for a
            // folder that takes no new file.
            if (PermissionBitsAreBypassed() && !(geteuid() == 0 && BecomeNobody()))
                return std::string(SkipMark) + NeedsOrdinaryUser;
            ScratchDir dir;
            const fs::path p = dir.path() / "frame.Vor";
            WriteFile(p, old);
            if (!c.folderTakesNewFiles)
                fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string(SkipMark) + "no file size limit";
            std::string problem;
            const std::string message = core::WriteTextFile(p.string(), content);
            if (message != TheFile(p) + c.message) problem += "message: " + message + "; ";
            if (ReadFile(p) != old) problem += "the old file changed, " + std::to_string(ReadFile(p).size()) + " bytes; ";
            if (fs::exists(p.string() + ".tmp~")) problem += "temporary file left; ";
            return problem;
        });
        if (out.skipped) GTEST_SKIP() << out.problem;
        EXPECT_EQ(out.problem, "");
    }
}

}  // namespace
