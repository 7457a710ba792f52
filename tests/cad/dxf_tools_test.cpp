// The checking tools of the drawing tests themselves: the sample drawings of "another CAD
// program" are written, the second reader (ezdxf) passes a drawing compared with itself and
// names what was changed in a copy, its audit refuses broken files, and LibreCAD renders
// the sample to a PDF page.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ezdxf_check.h"
#include "support/scratch.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// A DXF file as its (code, value) pairs, read and written without any DXF library, so that
// a test can change one thing in the text of a file.
struct DxfText {
    // The pairs stand in file order, and their indexes are the positions that the methods below
    // take and return. An insert or erase shifts what follows, so an index taken before a change
    // holds afterwards only if it lies ahead of the changed place.
    std::vector<std::pair<std::string, std::string>> tags;

    // Reads two lines at a time, so a last line without a partner is dropped. Codes lose their
    // padding ("  0" becomes "0") because the searches compare them as text; values keep their
    // blanks and lose only the CR of a CR LF file.
    static DxfText Load(const fs::path& file) {
        DxfText t;
        std::istringstream in(ReadFile(file));
        std::string code, value;
        while (std::getline(in, code) && std::getline(in, value)) {
            if (!value.empty() && value.back() == '\r') value.pop_back();
            // A code line of nothing but blanks gives npos here, and substr would throw on it, so
            // such a line becomes an empty code.
            const auto first = code.find_first_not_of(" \r");
            const auto last = code.find_last_not_of(" \r");
            t.tags.emplace_back(first == std::string::npos ? "" : code.substr(first, last - first + 1), value);
        }
        return t;
    }

    // Writes codes right-aligned to three columns ("0" as "  0", "62" as " 62", "1001" as it is)
    // and ends lines with LF. A loaded file therefore comes back with the same pairs, not
    // necessarily with the same bytes.
    void Save(const fs::path& file) const {
        std::string text;
        for (const auto& [code, value] : tags) {
            char padded[16];
            std::snprintf(padded, sizeof padded, "%3s", code.c_str());
            text += std::string(padded) + "\n" + value + "\n";
        }
        WriteFile(file, text);
    }

    // The index of the pair after the SECTION start of `name`, and of its ENDSEC.
    std::pair<size_t, size_t> Section(const std::string& name) const {
        // Starts at 1 because the pair before the name must be the SECTION start; a table or block
        // of the same name is passed over.
        for (size_t i = 1; i < tags.size(); ++i) {
            if (tags[i] == std::make_pair(std::string("2"), name) && tags[i - 1].second == "SECTION") {
                // Without an ENDSEC the section runs to the end of the text, so the returned range
                // stays within the pairs.
                size_t end = i;
                while (end < tags.size() && !(tags[end].first == "0" && tags[end].second == "ENDSEC")) ++end;
                return {i + 1, end};
            }
        }
        // A missing section is an empty range at the end, which makes Find return tags.size()
        // without a check of its own.
        return {tags.size(), tags.size()};
    }

    // The end (the next code 0) of the structure starting at `start`.
    size_t End(size_t start) const {
        // Begins one past `start`, so the structure's own code 0 does not end it. For a LINE at
        // index 10 whose last pair is at 15 the result is 16, the start of the next structure, or
        // tags.size() if nothing follows.
        size_t i = start + 1;
        while (i < tags.size() && tags[i].first != "0") ++i;
        return i;
    }

    // Gives the first pair with the code and never looks past the next code 0, so an INSERT's
    // value is not taken from the ATTRIB behind it. An absent code and an empty value both give
    // "", and so does the index tags.size() that Find returns for no match.
    std::string Value(size_t start, const std::string& code) const {
        for (size_t i = start + 1; i < End(start); ++i)
            if (tags[i].first == code) return tags[i].second;
        return "";
    }

    // The `nth` entity of `type` whose `code` is `value` in `section` (index of its code 0).
    size_t Find(const std::string& section, const std::string& type, const std::string& code,
                const std::string& value, int nth = 0) const {
        const auto [begin, end] = Section(section);
        // Steps from one code 0 to the next, so sub-entities such as ATTRIB are visited as
        // structures of their own and can be searched for directly.
        for (size_t i = begin; i < end; i = End(i)) {
            // The count-down stands last in the condition, so it runs only for entities that match
            // in all else: with `nth` 1 the first match lowers it to 0 and the second is returned.
            if (tags[i].first == "0" && tags[i].second == type && Value(i, code) == value && nth-- == 0) return i;
        }
        return tags.size();
    }

    // Sets the value of `code` in the structure at `start`, or adds the pair after its layer.
    void Set(size_t start, const std::string& code, const std::string& value) {
        // `start` must be the index of an existing structure, not the tags.size() of a failed
        // search. Only the first pair with the code is replaced; a repeated code keeps its later
        // values.
        const size_t end = End(start);
        for (size_t i = start + 1; i < end; ++i) {
            if (tags[i].first == code) {
                tags[i].second = value;
                return;
            }
        }
        // Behind the layer a new pair falls among the properties common to all entities, ahead of
        // the next subclass marker (code 100). At the end of a LINE a colour would land in the
        // AcDbLine part instead.
        for (size_t i = start + 1; i < end; ++i) {
            if (tags[i].first == "8") {
                tags.insert(tags.begin() + static_cast<long>(i) + 1, {code, value});
                return;
            }
        }
        // A structure with neither the code nor a layer gets the pair as its last one, just before
        // the next code 0.
        tags.insert(tags.begin() + static_cast<long>(end), {code, value});
    }

    // Takes out the pairs up to the next code 0, so the sub-entities of a compound entity stay
    // behind. `start` must be a found index, and indexes beyond it are stale afterwards.
    void Erase(size_t start) {
        tags.erase(tags.begin() + static_cast<long>(start), tags.begin() + static_cast<long>(End(start)));
    }

    // Returns the index of the value, which is the pair after the code 9 that holds the name, so
    // callers can assign to its `second` directly. tags.size() means the variable is absent and
    // must not be used as an index.
    size_t HeaderVariable(const std::string& name) const {
        for (size_t i = 0; i + 1 < tags.size(); ++i)
            if (tags[i].first == "9" && tags[i].second == name) return i + 1;
        return tags.size();
    }
};

// The sample drawings are written once for all tests of the suite.
class DxfTools : public ::testing::Test {
protected:
    // Without ezdxf nothing is written and `dir_` stays null; SetUp then skips each test before
    // the folder is touched. The exit code and output are kept rather than checked here, so that
    // SetUp can show the script's output in the test that needed the samples.
    static void SetUpTestSuite() {
        if (!cadtest::EzdxfAvailable()) return;
        dir_ = std::make_unique<testsupport::ScratchDir>("ostravelin-dxf-tools");
        exitCode_ = cadtest::WriteSampleDrawings(dir_->path() / "samples", output_);
    }
    static void TearDownTestSuite() { dir_.reset(); }

    // The order matters: the skip comes first, since a null folder is expected without ezdxf, and
    // then the folder and the exit code are asserted, so a test body can use Sample and Scratch
    // without checks.
    void SetUp() override {
        if (!cadtest::EzdxfAvailable())
            GTEST_SKIP() << "python3-ezdxf is not installed: /usr/bin/python3 cannot import ezdxf";
        ASSERT_TRUE(dir_);
        ASSERT_EQ(exitCode_, 0) << output_;
    }

    static fs::path Sample(const std::string& name) { return dir_->path() / "samples" / name; }
    // A file of this test's own in the suite's folder.
    static fs::path Scratch(const std::string& name) {
        // The test's name in front keeps copies of one sample apart between tests, which share the
        // folder. Rows of one test get the same path and save over each other. There is no current
        // test outside a running one, so this cannot be called from the suite's set-up.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return dir_->path() / (std::string(info->name()) + "_" + name);
    }

    static std::unique_ptr<testsupport::ScratchDir> dir_;
    static std::string output_;
    static int exitCode_;
};

std::unique_ptr<testsupport::ScratchDir> DxfTools::dir_;
std::string DxfTools::output_;
// Starts at a failing value, so samples that were never written cannot pass SetUp's check for 0.
int DxfTools::exitCode_ = -1;

bool Contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// Takes the `nth` entity of `type` on `layer` out of the model space; what a "fail" line
// says of it.
std::string RemoveFromModelSpace(DxfText& t, const std::string& type, const std::string& layer, int nth = 0) {
    // The handle has to be read before the erase, after which index `i` belongs to the next
    // structure. The returned text needs a handle, so the rows for the drawing without handles
    // build their own.
    const size_t i = t.Find("ENTITIES", type, "8", layer, nth);
    const std::string handle = t.Value(i, "5");
    t.Erase(i);
    return "fail missing " + handle + " " + type + " in layout Model layer " + layer;
}

// Appends a LINE from (1, 1) to (2, 2) on `layer` with the handle `handle` to the model
// space, owned as its frame lines are, `xdata` after it.
void AppendLine(DxfText& t, const std::string& handle, const std::string& layer,
                const std::vector<std::pair<std::string, std::string>>& xdata = {}) {
    // The owner (code 330) is copied from an existing frame line, which puts the new line in the
    // same layout without knowing the handle of the model space's block record.
    const std::string owner = t.Value(t.Find("ENTITIES", "LINE", "8", "Frame"), "330");
    std::vector<std::pair<std::string, std::string>> line = {
        {"0", "LINE"}, {"5", handle}, {"330", owner}, {"100", "AcDbEntity"}, {"8", layer}, {"100", "AcDbLine"},
        {"10", "1"},   {"20", "1"},   {"30", "0"},    {"11", "2"},           {"21", "2"},  {"31", "0"}};
    // XDATA has to follow an entity's own data, so it goes behind the end point. The line itself
    // goes just before ENDSEC, which leaves the indexes of earlier structures valid. $HANDSEED is
    // not touched: the caller raises it past `handle`.
    line.insert(line.end(), xdata.begin(), xdata.end());
    const size_t end = t.Section("ENTITIES").second;
    t.tags.insert(t.tags.begin() + static_cast<long>(end), line.begin(), line.end());
}

}  // namespace

// Every sample is there, and the same on a second run.
TEST_F(DxfTools, SamplesAreWrittenAndTheSameEachTime) {
    const char* files[] = {"user_r2000.dxf",     "user_r2004.dxf",       "user_r12.dxf",
                           "user_r12_nohandles.dxf", "entity_LINE.dxf",  "entity_CIRCLE.dxf",
                           "entity_ARC.dxf",     "entity_POINT.dxf",     "entity_SOLID.dxf",
                           "entity_TRACE.dxf",   "entity_3DFACE.dxf",    "entity_TEXT.dxf",
                           "entity_MTEXT.dxf",   "entity_LWPOLYLINE.dxf", "entity_POLYLINE2D.dxf",
                           "entity_POLYLINE3D.dxf", "entity_SPLINE.dxf", "entity_ELLIPSE.dxf",
                           "entity_HATCH.dxf",   "entity_XLINE.dxf",     "entity_RAY.dxf",
                           "entity_LEADER.dxf",  "entity_DIMENSION_LINEAR.dxf", "entity_DIMENSION_ALIGNED.dxf",
                           "entity_INSERT.dxf",  "entity_IMAGE.dxf"};
    std::string again;
    ASSERT_EQ(cadtest::WriteSampleDrawings(dir_->path() / "again", again), 0) << again;
    for (const char* file : files) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(fs::exists(Sample(file)));
        EXPECT_GT(fs::file_size(Sample(file)), 1000u);
        // Compared inside EXPECT_TRUE, so a difference prints the short message and not two whole
        // drawings.
        EXPECT_TRUE(ReadFile(Sample(file)) == ReadFile(dir_->path() / "again" / file)) << "differs between runs";
    }
}

// What the user drawings hold, as ezdxf reads them.
TEST_F(DxfTools, UserDrawingHoldsWhatTheTestsNeed) {
    std::string out;
    // The script prints one line per fact, and the checks below look for those lines in its
    // output, most of them with the line end included so that a longer list or number does not
    // match.
    ASSERT_EQ(cadtest::RunPython(R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
print("styles %d linetypes %d" % (len(doc.styles), len(doc.linetypes)))
print("frame " + " ".join("%s:%g,%g-%g,%g" % (e.dxftype(), e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)
                          if e.dxftype() == "LINE" else e.dxftype() for e in msp if e.dxf.layer == "Frame"))
print("types " + " ".join(sorted({e.dxftype() for e in msp})))
print("paper " + " ".join(sorted(e.dxftype() for e in doc.layout("Layout1"))))
for name in ("MOMENT", "ConcreteP"):
    print("layer %s %d" % (name, doc.layers.get(name).dxf.color))
print("xdata %d" % sum(1 for e in msp if e.has_xdata("USERAPP")))
print("insunits %d" % doc.header["$INSUNITS"])
print("xrecord %d" % sum(1 for o in doc.objects if o.dxftype() == "XRECORD"))
print("groups %d" % len(doc.groups))
)PY",
                                 Sample("user_r2000.dxf"), out),
              0)
        << out;
    // The line end closes the list: a fourth entity on the layer Frame, or another order, would
    // fail. Other tests rely on these three lines when they ask for the line with `nth` 0, 1 or 2.
    EXPECT_TRUE(Contains(out, "frame LINE:0,0-0,4 LINE:0,4-6,4 LINE:6,4-6,0\n")) << out;
    // The blank in front and the blank or line end behind keep LINE from being found inside XLINE,
    // and TEXT inside MTEXT.
    for (const char* type : {"LINE", "CIRCLE", "ARC", "POINT", "SOLID", "TRACE", "3DFACE", "TEXT", "MTEXT",
                             "LWPOLYLINE", "POLYLINE", "SPLINE", "ELLIPSE", "HATCH", "XLINE", "RAY", "LEADER",
                             "DIMENSION", "INSERT", "IMAGE"})
        EXPECT_TRUE(Contains(out, std::string(" ") + type + " ") || Contains(out, std::string(" ") + type + "\n"))
            << type << "\n" << out;
    EXPECT_TRUE(Contains(out, "paper LINE TEXT VIEWPORT\n")) << out;
    EXPECT_TRUE(Contains(out, "layer MOMENT 5\n")) << out;
    EXPECT_TRUE(Contains(out, "layer ConcreteP 1\n")) << out;
    EXPECT_TRUE(Contains(out, "xdata 2\n")) << out;
    EXPECT_TRUE(Contains(out, "insunits 6\n")) << out;
    EXPECT_TRUE(Contains(out, "xrecord 1\n")) << out;
    EXPECT_TRUE(Contains(out, "groups 1\n")) << out;
    int styles = 0, linetypes = 0;
    // sscanf matches from the first character, so the script has to print the styles line before
    // anything else.
    ASSERT_EQ(std::sscanf(out.c_str(), "styles %d linetypes %d", &styles, &linetypes), 2) << out;
    EXPECT_GE(styles, 20);
    EXPECT_GE(linetypes, 20);
}

// A file compared with itself keeps everything and adds nothing, in every release.
TEST_F(DxfTools, ADrawingComparedWithItselfPasses) {
    for (const char* file : {"user_r2000.dxf", "user_r2004.dxf", "user_r12.dxf", "user_r12_nohandles.dxf",
                             "entity_HATCH.dxf", "entity_INSERT.dxf"}) {
        SCOPED_TRACE(file);
        std::string out;
        EXPECT_EQ(cadtest::CompareDrawings(Sample(file), Sample(file), out), 0) << out;
        // The line ends on both sides make this a match of the whole line, so "new-total 0" cannot
        // be found in a longer entry.
        EXPECT_TRUE(Contains(out, "\nnew-total 0\n")) << out;
        EXPECT_TRUE(Contains(out, "\nverdict ok\n")) << out;
        EXPECT_TRUE(cadtest::OutputLines(out, "fail").empty()) << out;
    }
}

// One change in the text of a copy: the comparison fails and names the entity, table entry or
// header variable; a copy the way the program should write it passes.
TEST_F(DxfTools, ComparisonNamesWhatAChangedCopyLost) {
    struct Row {
        const char* name;
        const char* sample;
        // changes the text; returns what a "fail" line must hold, "" when it must pass
        std::function<std::string(DxfText&)> change;
    };
    // A row's change works on a freshly loaded text and returns the expected report, built from
    // handles found in the sample itself, so the rows do not depend on which handles the sample
    // was given.
    const Row rows[] = {
        {"colour of a frame line", "user_r2000.dxf",
         [](DxfText& t) {
             // The frame line has no colour of its own, so Set adds the pair after the layer and
             // the report says "(none) -> 3". The pair goes in behind `i`, which therefore still
             // points to the line when its handle is read.
             const size_t i = t.Find("ENTITIES", "LINE", "8", "Frame");
             t.Set(i, "62", "3");
             return "fail changed " + t.Value(i, "5") + " LINE in layout Model color (none) -> 3";
         }},
        {"a frame line removed", "user_r2000.dxf",
         [](DxfText& t) { return RemoveFromModelSpace(t, "LINE", "Frame", 1); }},
        {"the handle of a frame line", "user_r2000.dxf",
         [](DxfText& t) {
             // The geometry stays and only the handle changes, yet the line must count as missing:
             // a handle is the entity's identity in this comparison. The old one is read before it
             // is overwritten.
             const size_t i = t.Find("ENTITIES", "LINE", "8", "Frame", 2);
             const std::string handle = t.Value(i, "5");
             t.Set(i, "5", "FFFF0");
             return "fail missing " + handle + " LINE in layout Model layer Frame";
         }},
        {"the circle on ConcreteP removed", "user_r2000.dxf",
         [](DxfText& t) { return RemoveFromModelSpace(t, "CIRCLE", "ConcreteP"); }},
        {"the text of an attribute", "user_r2000.dxf",
         [](DxfText& t) {
             // The attribute is changed in its own structure, but the report names the INSERT that
             // carries it, so the handle expected is the INSERT's.
             const size_t i = t.Find("ENTITIES", "INSERT", "8", "Blocks");
             const size_t a = t.Find("ENTITIES", "ATTRIB", "1", "A-17");
             t.Set(a, "1", "A-18");
             return "fail changed " + t.Value(i, "5") +
                    " INSERT in layout Model data in ATTRIB #1: tag 1 'A-17' -> 'A-18'";
         }},
        {"the user's XDATA", "user_r2000.dxf",
         [](DxfText& t) {
             const size_t i = t.Find("ENTITIES", "LINE", "1000", "user's own data");
             t.Set(i, "1000", "changed");
             return "fail xdata " + t.Value(i, "5") + " LINE in layout Model USERAPP";
         }},
        {"a paper-space text removed", "user_r2000.dxf",
         [](DxfText& t) {
             // Paper-space entities of this layout stand in the ENTITIES section too and are told
             // apart here by their layer. The report names Layout1, so RemoveFromModelSpace, whose
             // text says Model, does not fit.
             const size_t i = t.Find("ENTITIES", "TEXT", "8", "Paper");
             const std::string handle = t.Value(i, "5");
             t.Erase(i);
             return "fail missing " + handle + " TEXT in layout Layout1";
         }},
        {"colour of the layer MOMENT", "user_r2000.dxf",
         [](DxfText& t) {
             t.Set(t.Find("TABLES", "LAYER", "2", "MOMENT"), "62", "3");
             return std::string("fail changed LAYER MOMENT");
         }},
        {"a linetype removed", "user_r2000.dxf",
         [](DxfText& t) {
             t.Erase(t.Find("TABLES", "LTYPE", "2", "USER_FINE"));
             return std::string("fail table-missing LTYPE USER_FINE");
         }},
        {"$INSUNITS", "user_r2000.dxf",
         [](DxfText& t) {
             t.tags[t.HeaderVariable("$INSUNITS")].second = "4";
             return std::string("fail header-changed $INSUNITS 6 -> 4");
         }},
        {"the release", "user_r2000.dxf",
         [](DxfText& t) {
             t.tags[t.HeaderVariable("$ACADVER")].second = "AC1018";
             return std::string("fail version AC1015 (R2000) -> AC1018 (R2004)");
         }},
        {"the XRECORD removed", "user_r2000.dxf",
         [](DxfText& t) {
             // An XRECORD has no layer, so it is found by the text it holds.
             const size_t i = t.Find("OBJECTS", "XRECORD", "1", "project Ostrava");
             const std::string handle = t.Value(i, "5");
             t.Erase(i);
             return "fail object-missing " + handle + " XRECORD";
         }},
        {"a line appended without the program's XDATA", "user_r2000.dxf",
         [](DxfText& t) {
             // The line takes the handle that the seed offers, and the seed is then raised, so the
             // handle is in order and the missing XDATA is what the report has to name.
             const size_t seed = t.HeaderVariable("$HANDSEED");
             const std::string handle = t.tags[seed].second;
             t.tags[seed].second = "FFFFF";
             AppendLine(t, handle, "0");
             return "fail new-untagged " + handle + " LINE layer 0";
         }},
        {"a line appended as the program should", "user_r2000.dxf",
         [](DxfText& t) {
             const size_t seed = t.HeaderVariable("$HANDSEED");
             const long next = std::stol(t.tags[seed].second, nullptr, 16);
             char appHandle[16], lineHandle[16], newSeed[16];
             std::snprintf(appHandle, sizeof appHandle, "%lX", next);
             std::snprintf(lineHandle, sizeof lineHandle, "%lX", next + 1);
             std::snprintf(newSeed, sizeof newSeed, "%lX", next + 2);
             t.tags[seed].second = newSeed;
             AppendLine(t, lineHandle, "MOMENT", {{"1001", "OSTRAVELIN"}, {"1000", "Moment"}});
             // the app id at the end of the APPID table
             const size_t appTable = t.Find("TABLES", "TABLE", "2", "APPID");
             // The first code 5 after the TABLE start is the table's own handle, which the new
             // entry names as its owner.
             const std::string tableHandle = t.Value(appTable, "5");
             // Walks pair by pair to the table's ENDTAB; End would stop at the first entry of the
             // table.
             size_t endTab = appTable;
             while (!(t.tags[endTab].first == "0" && t.tags[endTab].second == "ENDTAB")) ++endTab;
             // XDATA under a name needs that name in the APPID table, so the line appended above
             // is complete only with this entry.
             t.tags.insert(t.tags.begin() + static_cast<long>(endTab),
                           {{"0", "APPID"}, {"5", appHandle}, {"330", tableHandle}, {"100", "AcDbSymbolTableRecord"},
                            {"100", "AcDbRegAppTableRecord"}, {"2", "OSTRAVELIN"}, {"70", "0"}});
             return std::string();
         }},
        {"a frame line removed, R12", "user_r12.dxf",
         [](DxfText& t) { return RemoveFromModelSpace(t, "LINE", "Frame"); }},
        {"colour of a circle, R12", "user_r12.dxf",
         [](DxfText& t) {
             const size_t i = t.Find("ENTITIES", "CIRCLE", "8", "Curves");
             t.Set(i, "62", "2");
             return "fail changed " + t.Value(i, "5") + " CIRCLE in layout Model color 1 -> 2";
         }},
        {"a frame line removed, R12 without handles", "user_r12_nohandles.dxf",
         [](DxfText& t) {
             // With no handles in the file the report identifies the line by "#1" where a handle
             // would stand.
             t.Erase(t.Find("ENTITIES", "LINE", "8", "Frame", 1));
             return std::string("fail missing #1 LINE in layout Model layer Frame");
         }},
        {"colour of a circle, R12 without handles", "user_r12_nohandles.dxf",
         [](DxfText& t) {
             t.Set(t.Find("ENTITIES", "CIRCLE", "8", "Curves"), "62", "2");
             return std::string("CIRCLE in layout Model color 1 -> 2");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DxfText text = DxfText::Load(Sample(row.sample));
        // A sample that loaded empty would make the searches return tags.size(), which the changes
        // would then use as an index.
        ASSERT_GT(text.tags.size(), 100u);
        const std::string expected = row.change(text);
        const fs::path copy = Scratch(std::string(row.sample));
        text.Save(copy);
        std::string out;
        const int code = cadtest::CompareDrawings(Sample(row.sample), copy, out);
        if (expected.empty()) {
            EXPECT_EQ(code, 0) << out;
            EXPECT_TRUE(Contains(out, "\nverdict ok\n")) << out;
        } else {
            // Exactly 1 is asked for, not just a failure, so a run that ends with another exit
            // code does not pass for a difference found.
            EXPECT_EQ(code, 1) << out;
            EXPECT_TRUE(Contains(out, expected)) << "expected: " << expected << "\n" << out;
            EXPECT_TRUE(Contains(out, "\nverdict failed ")) << out;
        }
    }
}

// The text of a sample written back unchanged by the test's own DXF text: nothing is lost.
TEST_F(DxfTools, RewritingTheTextUnchangedPasses) {
    // The control for the comparison rows: loading and saving alone must cause no difference, so
    // what a row reports comes from its change and not from the new padding or line ends.
    for (const char* file : {"user_r2000.dxf", "user_r12.dxf", "user_r12_nohandles.dxf"}) {
        SCOPED_TRACE(file);
        const fs::path copy = Scratch(file);
        DxfText::Load(Sample(file)).Save(copy);
        std::string out;
        EXPECT_EQ(cadtest::CompareDrawings(Sample(file), copy, out), 0) << out;
    }
}

// The audit alone: refuses a file cut short or with a handle twice, passes the samples.
TEST_F(DxfTools, AuditOnlyRefusesBrokenFiles) {
    struct Row {
        const char* name;
        std::function<void(DxfText&)> change;
        const char* expected;  // in the output; nullptr when the audit passes
    } rows[] = {
        {"unchanged", [](DxfText&) {}, nullptr},
        {"cut in the middle", [](DxfText& t) { t.tags.resize(t.tags.size() / 2); }, "fail read drawn"},
        {"a handle twice",
         [](DxfText& t) {
             // Both lines are looked up before the change. Set replaces the second one's handle in
             // place, so the first one's index stays valid.
             const size_t a = t.Find("ENTITIES", "LINE", "8", "Frame");
             const size_t b = t.Find("ENTITIES", "LINE", "8", "Frame", 1);
             t.Set(b, "5", t.Value(a, "5"));
         },
         "fail handle-duplicate"},
        {"$HANDSEED too low",
         [](DxfText& t) { t.tags[t.HeaderVariable("$HANDSEED")].second = "20"; },
         "fail handseed-low $HANDSEED 20"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DxfText text = DxfText::Load(Sample("user_r2000.dxf"));
        row.change(text);
        const fs::path copy = Scratch("audit.dxf");
        text.Save(copy);
        std::string out;
        const int code = cadtest::AuditOnly(copy, out);
        if (row.expected == nullptr) {
            EXPECT_EQ(code, 0) << out;
            // An exit code of 0 alone would not show that the drawing was read; the three frame
            // lines listed in the output do.
            EXPECT_EQ(cadtest::OutputLines(out, "entity Frame LINE").size(), 3u) << out;
        } else {
            EXPECT_EQ(code, 1) << out;
            EXPECT_TRUE(Contains(out, row.expected)) << out;
        }
    }
}

// LibreCAD renders the user's drawing to a PDF page, and a drawing of nothing it can draw
// comes out as a blank page, which is refused.
TEST_F(DxfTools, LibreCadRendersTheUserDrawing) {
    if (!cadtest::LibreCadAvailable()) GTEST_SKIP() << "librecad, pdfinfo or timeout is not installed";
    std::string out;
    const fs::path pdf = Scratch("user_r2000.pdf");
    // The third argument says where the PDF is to be kept, so that its opening bytes can be
    // checked below; the calls without it look only at the result and the output.
    EXPECT_TRUE(cadtest::RendersInLibreCad(Sample("user_r2000.dxf"), out, pdf)) << out;
    EXPECT_TRUE(Contains(out, "render pdf bytes=")) << out;
    EXPECT_TRUE(Contains(out, "pages=1")) << out;
    EXPECT_TRUE(Contains(out, "render ok")) << out;
    EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");

    EXPECT_TRUE(cadtest::RendersInLibreCad(Sample("user_r12.dxf"), out)) << out;

    // a polyface mesh alone: LibreCAD draws none of it
    EXPECT_FALSE(cadtest::RendersInLibreCad(Sample("entity_POLYFACE.dxf"), out)) << out;
    // The reason is checked as well, since a false result alone could also come from a rendering
    // that failed in another way.
    EXPECT_TRUE(Contains(out, "render failed: the page is blank")) << out;
}
