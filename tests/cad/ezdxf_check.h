// The second reader of the drawing files in the tests: /usr/bin/python3 with ezdxf, and
// LibreCAD for rendering. The Python tools live in the folder OSTRAVELIN_CAD_TEST_SCRIPTS:
//   dxf_samples.py OUTDIR            drawings "from another CAD program"
//   dxf_compare.py ORIGINAL DRAWN    does DRAWN still hold everything of ORIGINAL
//   dxf_compare.py --only-audit F    ezdxf's audit of one file
//   render_check.sh DXF PDF          LibreCAD renders the file to a PDF page
// Programs are started with an argument vector (no shell reads the paths) and their
// standard output and error are read through a pipe.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch.h"

extern char** environ;

namespace cadtest {

inline std::filesystem::path ScriptsDir() {
#ifdef OSTRAVELIN_CAD_TEST_SCRIPTS
    return OSTRAVELIN_CAD_TEST_SCRIPTS;
#else
    return {};
#endif
}

// Runs argv[0] (an absolute path) with the arguments argv[1...]; puts what it printed on
// standard output and error into `output` and returns its exit code, or -1 when it could
// not be started, was killed by a signal or ran longer than `timeoutSeconds` (then it and
// the processes it started are killed; it runs in a process group of its own).
inline int RunProgram(const std::vector<std::string>& argv, std::string& output, int timeoutSeconds = 300) {
    output.clear();
    if (argv.empty()) return -1;
    int fds[2];
    if (::pipe(fds) != 0) {
        output = std::string("pipe: ") + std::strerror(errno);
        return -1;
    }
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0].c_str(), &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        output = "cannot start " + argv[0] + ": " + std::strerror(spawned);
        return -1;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    bool timedOut = false;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left < 1000 ? left : 1000));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the program and all it started closed the pipe
        output.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    if (timedOut) ::kill(-pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut) {
        output += "\n[killed after " + std::to_string(timeoutSeconds) + " s]\n";
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Asked of python3 once a test program: every test of the drawings asks it first.
inline bool EzdxfAvailable() {
    static const bool available = [] {
        std::string out;
        return RunProgram({"/usr/bin/python3", "-c", "import ezdxf"}, out, 60) == 0;
    }();
    return available;
}

// The program's full path when it is on PATH, else "".
inline std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        const std::string candidate = dir + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

inline bool LibreCadAvailable() {
    return !FindOnPath("librecad").empty() && !FindOnPath("pdfinfo").empty() && !FindOnPath("timeout").empty() &&
           !FindOnPath("python3").empty();
}

// Runs `script` with the file name as its one argument; returns its exit code and puts what
// it printed (stdout and stderr) into `output`.
inline int RunPython(const std::string& script, const std::filesystem::path& file, std::string& output) {
    const testsupport::ScratchDir dir("ostravelin-ezdxf");
    const auto scriptFile = dir / "check.py";
    {
        std::ofstream out(scriptFile);
        out << script;
    }
    return RunProgram({"/usr/bin/python3", scriptFile.string(), file.string()}, output);
}

inline int RunScript(const std::string& script, std::vector<std::string> args, std::string& output,
                     int timeoutSeconds = 300) {
    if (ScriptsDir().empty()) {
        output = "OSTRAVELIN_CAD_TEST_SCRIPTS is not defined for this test program";
        return -1;
    }
    args.insert(args.begin(), {"/usr/bin/python3", (ScriptsDir() / script).string()});
    return RunProgram(args, output, timeoutSeconds);
}

// dxf_samples.py: writes user_r2000.dxf, user_r2004.dxf, user_r12.dxf, user_r12_nohandles.dxf
// and entity_<KIND>.dxf into `dir`. Returns the exit code (0 when written).
inline int WriteSampleDrawings(const std::filesystem::path& dir, std::string& output) {
    return RunScript("dxf_samples.py", {dir.string()}, output);
}

// dxf_compare.py: 0 when `drawn` keeps all of `original` and adds only what it may; the
// findings are in `output` ("fail ...", "new <layer> <type> <n>", ..., "verdict ...").
// `options`: "--ignore-header", "$VAR" to let a header variable change; "--allow-untagged".
inline int CompareDrawings(const std::filesystem::path& original, const std::filesystem::path& drawn,
                           std::string& output, const std::vector<std::string>& options = {}) {
    std::vector<std::string> args = options;
    args.push_back(original.string());
    args.push_back(drawn.string());
    return RunScript("dxf_compare.py", args, output);
}

// dxf_compare.py --only-audit: 0 when ezdxf reads the file, its audit finds no error and the
// handles are unique and below $HANDSEED; `output` lists "entity <layer> <type>" lines.
inline int AuditOnly(const std::filesystem::path& file, std::string& output) {
    return RunScript("dxf_compare.py", {"--only-audit", file.string()}, output);
}

// render_check.sh: LibreCAD renders `file` to a PDF with a page that has something drawn
// on it. The PDF goes to `pdf`, or into a temporary folder that is removed afterwards.
inline bool RendersInLibreCad(const std::filesystem::path& file, std::string& output,
                              const std::filesystem::path& pdf = {}) {
    if (ScriptsDir().empty()) {
        output = "OSTRAVELIN_CAD_TEST_SCRIPTS is not defined for this test program";
        return false;
    }
    const testsupport::ScratchDir dir("ostravelin-render");
    const std::filesystem::path target = pdf.empty() ? dir / "render.pdf" : pdf;
    const int code = RunProgram({"/bin/sh", (ScriptsDir() / "render_check.sh").string(), file.string(),
                                 target.string()},
                                output, 600);
    return code == 0;
}

// The lines of `output` that start with `prefix`.
inline std::vector<std::string> OutputLines(const std::string& output, const std::string& prefix) {
    std::vector<std::string> lines;
    std::stringstream in(output);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
    return lines;
}

// The audit of ezdxf and the model-space entities by layer and type, one per line:
// "audit errors=<n>", "entity <LAYER> <TYPE>", and for each dimension
// "dimension <measurement> <dimlfac> <dimtxt> <block>"; texts as "text <layer> <string>".
inline const char* AuditScript = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
before = len(msp)
auditor = doc.audit()
print("audit errors=%d" % len(auditor.errors))
print("removed=%d" % (before - len(doc.modelspace())))
print("version=%s" % doc.dxfversion)
for layer in doc.layers:
    print("layer %s %d %d" % (layer.dxf.name, layer.dxf.color, layer.dxf.lineweight))
for e in msp:
    print("entity %s %s" % (e.dxf.layer, e.dxftype()))
    if e.dxftype() == "DIMENSION":
        o = e.override()
        blk = doc.blocks.get(e.dxf.geometry)
        print("dimension %.6f %.6f %.6f %s %d" % (e.get_measurement(), o.get("dimlfac", 1.0), o.get("dimtxt", 0.0),
              e.dxf.geometry, 0 if blk is None else len(blk)))
    if e.dxftype() == "TEXT":
        print("text %s %s|%.6f|%.6f|%.6f|%.6f" % (e.dxf.layer, e.dxf.text, e.dxf.insert.x, e.dxf.insert.y, e.dxf.height, e.dxf.rotation))
)PY";

}  // namespace cadtest
