/*
 * Saves a frame model as a text file of fixed rows and opens it again, and settles the file name
 * and caption that go with it. Saving runs from WriteProjectFile through ComposeProjectFile, which
 * checks the box texts, refreshes derived model values and builds the whole text in memory before
 * the disk is touched. Opening runs through ReadProjectFile, which pulls fields through a
 * ProjectReader into a copy of the current model, and DeriveOpenedModel then completes the model
 * that was read. Row numbers in the comments tie each written row to its reading code, so a row
 * changed on one side must change on the other.
 */
#include "model/project_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/textfile.h"

namespace model {

namespace {

using core::TextLine;

// The reader takes this line as one label field, so it must stay free of commas; its length is
// only for the eye.
const std::string AtLine88(88, '@');
const std::string DashLine76(76, '-');

// False for NaN, since NaN equals nothing, but true for infinity. Callers therefore pair it with a
// range check before they cast to int.
bool IsWhole(double v) { return std::floor(v) == v; }

}  // namespace

std::string WindowCaption(std::string_view fileName) {
    return "Ostravelin - File: " + std::string(fileName);
}

// The comparison with the pattern is exact and case-sensitive: "*.Vor" counts as no name, "*.vor"
// as a name.
bool IsNoFileName(std::string_view name) { return name.empty() || name == ProjectFilePattern; }

std::string WithProjectExtension(std::string_view chosenName) {
    std::string name(chosenName);
    // substr(1) drops the asterisk of "*.Vor" and leaves ".Vor". So "hall" becomes "hall.Vor",
    // while "hall.txt" and "hall.v2" stay as they are because they already have an extension.
    if (std::filesystem::path(name).extension().empty()) name += ProjectFilePattern.substr(1);
    return name;
}

std::string SaveFileName(std::string_view currentName) {
    return IsNoFileName(currentName) ? std::string(DefaultProjectFileName) : std::string(currentName);
}

std::string ComposeProjectFile(FrameModel& model, const ProjectBoxes& boxes, const EditorGrid& grid,
                               std::string_view titleName, std::string& content) {
    struct Box {
        const char* name;
        const char* meaning;
        const std::string* text;
    };
    // The order here fixes the indices of `values`: 0 is the modulus for row 4, 1 to 4 make up row
    // 23, 5 to 8 row 24 and 9 starts row 25. Moving an entry moves its number to another place in
    // the file.
    const Box numericBoxes[] = {
        {"Text1", "modulus of elasticity", &boxes.Text1},
        {"Text10", "minimum width b", &boxes.Text10},
        {"Text11", "minimum depth t", &boxes.Text11},
        {"Text5", "minimum steel ratio", &boxes.Text5},
        {"Text8", "maximum steel ratio", &boxes.Text8},
        {"Text2", "bottom cover", &boxes.Text2},
        {"Text3", "top cover", &boxes.Text3},
        {"Text4", "side cover", &boxes.Text4},
        {"Text12", "maximum stirrup spacing", &boxes.Text12},
        {"Text9", "concrete strength fc'", &boxes.Text9},
    };
    double values[std::size(numericBoxes)];
    // Every box is converted before the model is changed, so a bad text returns with the model as
    // it was. A Text2 of "abc" gives: The bottom cover holds no number ("abc"). The file was not
    // written.
    for (std::size_t i = 0; i < std::size(numericBoxes); ++i) {
        const auto v = core::ToNumber(*numericBoxes[i].text);
        if (!v)
            return std::string("The ") + numericBoxes[i].meaning + " holds no number (\"" + *numericBoxes[i].text +
                   "\"). The file was not written.";
        values[i] = *v;
    }
    // The loops below index the model's arrays from 1 up to these counts, so the counts are
    // checked before the first access and before EModulus is set.
    if (model.NJoints < 0 || model.NJoints > core::MaxJoints || model.NMembers < 0 ||
        model.NMembers > core::MaxMembers || model.NSupports < 0 || model.NSupports > core::MaxSupports)
        return "The model holds more joints, members or supports than a project file can carry.";

    core::TextWriter w;
    // The box holds t/cm2 and the model 10000 times that: the default "200" becomes 2000000 here,
    // and row 4 divides it back to 200.
    model.EModulus = values[0] * 10000;

    w.Line(AtLine88);                                                                        // 1
    // The title may hold a path with commas. The reader passes over this row as a whole line
    // instead of reading it as a field.
    w.Line(TextLine("@@@    Ostravelin Program Input File:  ").Text(titleName).Text("    @@@"));  // 2
    w.Line(AtLine88);                                                                        // 3
    // The comma inside the label ends the label field, so the reader can skip the text and then
    // read the number from the same row. The count rows and the own-weight rows work the same way.
    w.Line(TextLine(" Modulus of Elasticity (t/cm2),").Number(model.EModulus / 10000));       // 4
    w.Line(TextLine(" No. of Members,").Number(model.NMembers));                             // 5
    w.Line(TextLine(" No. of Joints,").Number(model.NJoints));                               // 6
    w.Line("------------  Coordinates of Joints --------------");                            // 7
    w.Line("Joint No.      X-Coordinate  Y-Coordinate");                                     // 8
    for (int j = 1; j <= model.NJoints; ++j)                                                 // 9
        w.Line(TextLine().Number(j).Zone().Number(model.JointX[j]).Zone().Number(model.JointY[j]));
    // This row carries no data but still counts as one label for the reader; leaving it out would
    // shift every later field.
    w.EmptyLine();                                                                           // 10
    w.Line(TextLine(" No. of Supports,").Number(model.NSupports));                           // 11
    w.Line(" The following Joints are supports");                                            // 12
    for (int k = 1; k <= model.NSupports; ++k)                                               // 13
        w.Line(TextLine().Number(model.SupportJoint[k]).Zone().Number(model.SupportRestraint[k]));
    // One row is written for each load case from 1 to NLoadCases, stopping below LoadCaseRows so
    // that the index stays inside the array. The reader loops with the same two limits.
    for (int c = 1; c <= model.NLoadCases && c < core::LoadCaseRows; ++c)                    // 14
        w.Line(TextLine(" OwnWeight Factor,").Number(model.OwnWeightFactor[c]));
    w.Line(" ");                                                                             // 15
    w.Line("Mem.    Ends Condition  Start Joint    End Joint      Width(cm)    Thick.(cm)");  // 16
    for (int m = 1; m <= model.NMembers; ++m) {                                              // 17
        // Called before the row is written, so the area, inertia and own weight in the model match
        // the width and thickness that go into the file.
        ComputeSectionProperties(model, m);
        w.Line(TextLine()
                   .Number(m).Zone()
                   .Number(model.MemberEnds[m]).Zone()
                   .Number(model.MemberJ1[m]).Zone()
                   .Number(model.MemberJ2[m]).Zone()
                   .Number(model.MemberB[m]).Zone()
                   .Number(model.MemberT[m]));
    }
    // These four heading lines match the loop of four Skip calls ahead of the member loads in
    // ReadProjectFile.
    w.Line(DashLine76);                                                                      // 18
    w.Line("-----------------     L o a d s   o n   M e m b e r s    -------------------");
    w.Line(DashLine76);
    w.Line("Member      Wx(t/m')     Wy(t/m')        U or T   Py at middle(t)  OwnWeight(t/m')");
    // Only index 1 of the load arrays is written, here and for the joint forces below; the loads
    // of further load cases do not go into the file.
    for (int m = 1; m <= model.NMembers; ++m) {                                              // 19
        ComputeSectionProperties(model, m);
        w.Line(TextLine()
                   .Number(m).Zone()
                   .Number(model.Wx[m][1]).Zone()
                   .Number(model.Wy[m][1]).Zone()
                   .Number(model.UorT[m][1]).Zone()
                   .Number(model.Py[m][1]).Zone()
                   .Number(model.MemberOwnWeight[m]));
    }
    // Five label lines from here to the column headings, matched by the loop of five Skip calls
    // before the joint forces are read.
    w.Line(" ");                                                                             // 20
    w.Line(DashLine76);
    w.Line("-------------   F o r c e s    a t    J o i n t s    -----------------------");
    w.Line(DashLine76);
    w.Line("Joint       Fx(t)         Fy(t)        Moment(m.t)");
    for (int j = 1; j <= model.NJoints; ++j)                                                 // 21
        w.Line(TextLine()
                   .Number(j).Zone()
                   .Number(model.JointLoad[Dof(j, 1)][1]).Zone()
                   .Number(model.JointLoad[Dof(j, 2)][1]).Zone()
                   .Number(model.JointLoad[Dof(j, 3)][1]));
    w.EmptyLine();                                                                           // 22
    w.Line(" Parameters");
    // With the default box texts this row holds 25, 40, 0.15 and 2, the next 4, 4, 2.5 and 20, and
    // row 25 holds 300 and the grade index 2.
    w.Line(TextLine().Number(values[1]).Zone().Number(values[2]).Zone().Number(values[3]).Zone().Number(values[4]));  // 23
    w.Line(TextLine().Number(values[5]).Zone().Number(values[6]).Zone().Number(values[7]).Zone().Number(values[8]));  // 24
    w.Line(TextLine().Number(values[9]).Zone().Number(boxes.List9));                         // 25
    w.Line(" For Drawing aid");                                                              // 26
    w.Line(TextLine()                                                                        // 27
               .Number(grid.GridMaxX).Zone()
               .Number(grid.GridMaxY).Zone()
               .Number(grid.GridExtent).Zone()
               .Number(grid.GridSpacingX).Zone()
               .Number(grid.GridSpacingY));
    // `content` is set only here, so the caller's string is unchanged after an error return.
    content = w.content();
    return {};
}

std::string WriteProjectFile(const std::string& path, FrameModel& model, const ProjectBoxes& boxes,
                             const EditorGrid& grid) {
    std::string content;
    // An error in composing returns before the file is touched. Once composing succeeds, the model
    // keeps its new modulus and section values even if the write then fails.
    if (std::string error = ComposeProjectFile(model, boxes, grid, path, content); !error.empty()) return error;
    return core::WriteTextFile(path, content);
}

namespace {

// What a field holds, named in the message when it fails: "the X-coordinate of joint " and
// the joint's number. The text is put together only then, as reading a file asks for
// thousands of fields.
struct Field {
    // Not explicit on purpose of use: Number and Count are handed plain string literals, which
    // turn into a Field without an index.
    Field(const char* what, int index = -1) : what(what), index(index) {}
    const char* what;
    int index;  // -1: none
    std::string Text() const {
        std::string text(what);
        if (index >= 0) text += std::to_string(index);
        return text;
    }
};

// Reads the fields of a project file in layout order and turns the first failure into a
// message that names the line and what was expected there.
class ProjectReader {
public:
    explicit ProjectReader(std::string_view content) : in_(content) {}

    // Reads one text field as a label, not necessarily a whole line: on " No. of Joints,12" it
    // stops at the comma and leaves 12 for the next call. `label` changes only on success.
    bool Skip(std::string& label) {
        // After a failure each read returns false without moving on, so a chain of reads joined by
        // || stops at the first one that fails.
        if (failed_) return false;
        const int line = in_.LineNumber();
        auto t = in_.Text();
        if (!t) return Fail(line, "the file ends early");
        label = std::move(*t);
        return true;
    }
    bool SkipLine() {
        if (failed_) return false;
        const int line = in_.LineNumber();
        if (!in_.SkipLine()) return Fail(line, "the file ends early");
        return true;
    }
    bool Number(double& v, Field what) {
        if (failed_) return false;
        // The line number is taken before the read, because reading may move on to a later line
        // and the message must name the line where the field was expected.
        const int line = in_.LineNumber();
        // Checked apart from the conversion so that a file cut short gets a different message from
        // one with text where a number belongs.
        if (in_.AtEnd()) return Fail(line, "the file ends early, before " + what.Text());
        auto n = in_.Number();
        if (!n) return Fail(line, "there is no number for " + what.Text());
        v = *n;
        return true;
    }
    // `what` is "the number of joints" and the like.
    bool Count(int& n, int capacity, const char* what) {
        double v = 0;
        const int line = in_.LineNumber();
        if (!Number(v, what)) return false;
        // Rejects negatives, fractions and NaN; the capacity check after it rejects infinity and
        // large values. With a capacity of 100, 2.5 fails here, 101 fails below and 100 passes, so
        // the cast to int gets a value from 0 to capacity.
        if (v < 0 || !IsWhole(v)) return Fail(line, std::string(what) + " is not a whole number of 0 or more");
        if (v > capacity)
            return Fail(line, "the file announces " + core::GeneralForm(v) + " " + Plural(what) + "; at most " +
                                  std::to_string(capacity) + " can be held");
        n = static_cast<int>(v);
        return true;
    }
    bool Fail(int line, const std::string& what) {
        // Only the first failure is stored; later ones leave its text alone. The result is false
        // in either case, so callers can write `return Fail(...)`.
        if (!failed_) {
            failed_ = true;
            error_ = "Line " + std::to_string(line) + " of the project file: " + what + ".";
        }
        return false;
    }
    int Line() const { return in_.LineNumber(); }
    const std::string& Error() const { return error_; }

private:
    static std::string Plural(std::string_view what) {
        // "the number of joints" -> "joints"
        constexpr std::string_view prefix = "the number of ";
        // A text without the prefix comes back unchanged.
        return std::string(what.substr(0, prefix.size()) == prefix ? what.substr(prefix.size()) : what);
    }

    core::FieldReader in_;
    bool failed_ = false;
    std::string error_;
};

}  // namespace

std::string ReadProjectFile(std::string_view content, const FrameModel& current, ProjectFileContents& out) {
    // Work goes on in a copy, so an early return leaves both `current` and `out` alone. What the
    // file does not carry stays as in `current`, including NLoadCases, which sets how many
    // own-weight rows are read in row 14.
    auto model = std::make_unique<FrameModel>(current);
    FrameModel& m = *model;
    ProjectReader r(content);
    std::string label;
    double v = 0;
    int line = 0;

    auto fail = [&]() { return r.Error() + " The file was not opened."; };

    // Rows 1 to 3: the title lines; the file name on row 2 may hold commas.
    if (!r.Skip(label) || !r.SkipLine() || !r.Skip(label)) return fail();
    // Rows 4 to 6.
    if (!r.Skip(label) || !r.Number(m.EModulus, "the modulus of elasticity")) return fail();
    // Members come before joints in the file, so the members' joint numbers can be checked only
    // later, when NJoints is known.
    if (!r.Skip(label) || !r.Count(m.NMembers, core::MaxMembers, "the number of members")) return fail();
    if (!r.Skip(label) || !r.Count(m.NJoints, core::MaxJoints, "the number of joints")) return fail();
    // Rows 7 to 9.
    if (!r.Skip(label) || !r.Skip(label)) return fail();
    for (int j = 1; j <= m.NJoints; ++j) {
        // The row's own number is read into `v` and dropped: joints are numbered by their position
        // in the file. Member, load and force rows are treated alike.
        if (!r.Number(v, Field{"the number of joint row ", j}) ||
            !r.Number(m.EdJointX[j], Field{"the X-coordinate of joint ", j}) ||
            !r.Number(m.EdJointY[j], Field{"the Y-coordinate of joint ", j}))
            return fail();
    }
    // Starts at 0, so negative coordinates never count; a model with none above 0 gives a
    // ViewScale of 0.
    double largest = 0;
    for (int j = 1; j <= m.NJoints; ++j) {
        m.JointX[j] = m.EdJointX[j];
        m.JointY[j] = m.EdJointY[j];
        largest = std::max({largest, m.JointX[j], m.JointY[j]});
    }
    // Rows 10 to 13.
    if (!r.Skip(label) || !r.Skip(label) || !r.Count(m.NSupports, core::MaxSupports, "the number of supports") ||
        !r.Skip(label))
        return fail();
    for (int k = 1; k <= m.NSupports; ++k) {
        // Kept before the row is read, because the joint is checked only after both fields are
        // taken and the reader may then stand on the next line.
        line = r.Line();
        if (!r.Number(m.SupportJoint[k], Field{"the joint of support ", k}) ||
            !r.Number(m.SupportRestraint[k], Field{"the restraint code of support ", k}))
            return fail();
        const double j = m.SupportJoint[k];
        // JointIndex gives 0 for a value that is no joint from 1 to NJoints. Refusing it here
        // keeps later code from using it as an index.
        if (JointIndex(j, m.NJoints) == 0) {
            r.Fail(line, "support " + std::to_string(k) + " stands at joint " + core::GeneralForm(j) +
                             ", which is not a joint of the file");
            return fail();
        }
    }
    // Row 14.
    for (int c = 1; c <= m.NLoadCases && c < core::LoadCaseRows; ++c)
        if (!r.Skip(label) || !r.Number(m.OwnWeightFactor[c], "the own-weight factor")) return fail();
    // Rows 15 to 17.
    if (!r.Skip(label) || !r.Skip(label)) return fail();
    for (int i = 1; i <= m.NMembers; ++i) {
        line = r.Line();
        if (!r.Number(v, Field{"the number of member row ", i}) ||
            !r.Number(m.MemberEnds[i], Field{"the end condition of member ", i}) ||
            !r.Number(m.MemberJ1[i], Field{"the start joint of member ", i}) ||
            !r.Number(m.MemberJ2[i], Field{"the end joint of member ", i}) ||
            !r.Number(m.MemberB[i], Field{"the width of member ", i}) ||
            !r.Number(m.MemberT[i], Field{"the depth of member ", i}))
            return fail();
        for (double j : {m.MemberJ1[i], m.MemberJ2[i]}) {
            if (JointIndex(j, m.NJoints) == 0) {
                r.Fail(line, "member " + std::to_string(i) + " ends at joint " + core::GeneralForm(j) +
                                 ", which is not a joint of the file");
                return fail();
            }
        }
        // Sets an own weight from width and depth, which the stored own weight of the load rows
        // replaces further down.
        ComputeSectionProperties(m, i);
    }
    // The loads of the members and joints of the file are cleared before they are read.
    for (int i = 1; i <= m.NMembers; ++i)
        for (int c = 1; c <= m.NLoadCases && c < core::LoadCaseRows; ++c) {
            // All load cases in range are cleared although the file fills only case 1, so loads of
            // the former model do not linger in the others.
            m.Wx[i][c] = 0;
            m.Wy[i][c] = 0;
            m.Py[i][c] = 0;
            m.UorT[i][c] = Shape::Uniform;
        }
    for (int j = 1; j <= m.NJoints; ++j)
        for (int c = 1; c <= m.NLoadCases && c < core::LoadCaseRows; ++c)
            for (int k = 1; k <= 3; ++k) m.JointLoad[Dof(j, k)][c] = 0;
    // Rows 18 and 19.
    for (int i = 0; i < 4; ++i)
        if (!r.Skip(label)) return fail();
    for (int i = 1; i <= m.NMembers; ++i) {
        if (!r.Number(v, Field{"the number of load row ", i}) || !r.Number(m.Wx[i][1], Field{"Wx of member ", i}) ||
            !r.Number(m.Wy[i][1], Field{"Wy of member ", i}) ||
            !r.Number(m.UorT[i][1], Field{"the load shape of member ", i}) ||
            !r.Number(m.Py[i][1], Field{"Py of member ", i}) ||
            !r.Number(m.MemberOwnWeight[i], Field{"the own weight of member ", i}))
            return fail();
    }
    // Rows 20 and 21.
    for (int i = 0; i < 5; ++i)
        if (!r.Skip(label)) return fail();
    for (int j = 1; j <= m.NJoints; ++j) {
        if (!r.Number(v, Field{"the number of joint force row ", j}) ||
            !r.Number(m.JointLoad[Dof(j, 1)][1], Field{"Fx at joint ", j}) ||
            !r.Number(m.JointLoad[Dof(j, 2)][1], Field{"Fy at joint ", j}) ||
            !r.Number(m.JointLoad[Dof(j, 3)][1], Field{"the moment at joint ", j}))
            return fail();
    }
    // Rows 22 to 25.
    ProjectFileContents c;
    if (!r.Skip(label) || !r.Skip(label)) return fail();
    if (!r.Number(c.Text10, "the minimum width b") || !r.Number(c.Text11, "the minimum depth t") ||
        !r.Number(c.Text5, "the minimum steel ratio") || !r.Number(c.Text8, "the maximum steel ratio") ||
        !r.Number(c.Text2, "the bottom cover") || !r.Number(c.Text3, "the top cover") ||
        !r.Number(c.Text4, "the side cover") || !r.Number(c.Text12, "the maximum stirrup spacing") ||
        !r.Number(c.Text9, "the concrete strength fc'"))
        return fail();
    // The grade is read as a double and checked before the cast: 2 passes, while 2.5, -1 and 4 are
    // refused with the line kept here.
    line = r.Line();
    if (!r.Number(v, "the steel grade")) return fail();
    if (!IsWhole(v) || v < 0 || v >= SteelGrades) {
        r.Fail(line, "the steel grade index " + core::GeneralForm(v) + " is not one of 0, 1, 2 and 3");
        return fail();
    }
    c.List9 = static_cast<int>(v);
    // Rows 26 and 27.
    if (!r.Skip(label)) return fail();
    // `label` is reused for every heading, so at this point it holds the one just above the grid
    // row.
    c.LastLabel = label;
    EditorGrid g;
    if (!r.Number(g.GridMaxX, "the grid's largest X") || !r.Number(g.GridMaxY, "the grid's largest Y") ||
        !r.Number(g.GridExtent, "the grid extent") || !r.Number(g.GridSpacingX, "the grid spacing in X") ||
        !r.Number(g.GridSpacingY, "the grid spacing in Y"))
        return fail();
    // A missing grid number fails the whole read, but one of 0 or less only costs the stored grid.
    // All five values are then replaced together: a 30 by 30 grid with a spacing of 0 becomes 20
    // by 20 with a spacing of 1.
    if (g.GridMaxX <= 0 || g.GridMaxY <= 0 || g.GridExtent <= 0 || g.GridSpacingX <= 0 || g.GridSpacingY <= 0) {
        c.Grid = EditorGrid{};
        c.GridDefaulted = true;
        c.Warning =
            "The drawing grid stored in the file holds a size or spacing of 0 or less; the grid takes its defaults "
            "(20 m by 20 m, spacing 1 m).";
    } else {
        c.Grid = g;
    }
    // A largest coordinate of 20 m gives 20 / 4000 = 0.005 m per twip.
    c.ViewScale = largest / 4000;
    c.Model = std::move(model);
    // The only assignment to `out`, made after the last check that can fail.
    out = std::move(c);
    return {};
}

void DeriveOpenedModel(FrameModel& m) {
    // Must run before the loop below: the totals use the own weight stored in the file, and
    // ComputeSectionProperties then overwrites that weight with a fresh one.
    for (int i = 1; i <= m.NMembers; ++i)
        for (int c = 1; c <= m.NLoadCases && c < core::LoadCaseRows; ++c) ComputeWyTotal(m, i, c);
    m.DesignDone = 0;
    m.ModelFromFile = 1;
    for (int i = 1; i <= m.NMembers; ++i) {
        ComputeSectionProperties(m, i);
        ComputeMemberGeometry(m, i);
    }
}

}  // namespace model
