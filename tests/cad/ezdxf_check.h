// The second reader of the drawing files in the tests: /usr/bin/python3 with ezdxf.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace cadtest {

inline bool EzdxfAvailable() {
    return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
}

// Runs `script` with the file name as its one argument; returns its exit code and puts what
// it printed (stdout and stderr) into `output`.
inline int RunPython(const std::string& script, const std::filesystem::path& file, std::string& output) {
    const auto scriptFile = std::filesystem::temp_directory_path() /
                            ("ostravelin_ezdxf_" + std::to_string(::getpid()) + "_" +
                             std::to_string(std::rand()) + ".py");
    {
        std::ofstream out(scriptFile);
        out << script;
    }
    const std::string command = "/usr/bin/python3 '" + scriptFile.string() + "' '" + file.string() + "' 2>&1";
    output.clear();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = ::pclose(pipe);
    std::filesystem::remove(scriptFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
