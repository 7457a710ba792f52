/*
 * Checks the project file in both directions: a small frame is composed into CR LF text, the text
 * is compared line by line, and it is read back into a second model that must agree with the
 * first. Portal supplies the shared frame, Compose turns it into text, and WithLine and Truncated
 * damage that text so that the reader's refusals can be checked. Reading takes a starting model
 * and delivers a new one in ProjectFileContents, and DeriveOpenedModel has to run on that result
 * before total loads, angles or editor coordinates can be compared. Composing also changes the
 * model it is given. The last tests cover the write to disk, the file names and an empty model.
 */
#include "model/project_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "core/textfile.h"
#include "support/scratch.h"

namespace {

using model::EditorGrid;
using model::FrameModel;
using model::ProjectBoxes;
using model::ProjectFileContents;

std::unique_ptr<FrameModel> NewModel() {
    // The model is held on the heap because its tables have room for 501 members and 1503 joint
    // load entries. ResetModel must run before use: it sets one load case and shape code 11 for
    // the members, which a test would otherwise have to fill in itself.
    auto m = std::make_unique<FrameModel>();
    model::ResetModel(*m);
    return m;
}

// Two-bay portal: fixed foot, hinged foot, roller held in Y, a hinge at the J2 end of member
// 2, a triangular load with a mid-span load, a horizontal load, a joint force and a moment.
std::unique_ptr<FrameModel> Portal() {
    auto m = NewModel();
    // The model's tables count from 1 and this array from 0, hence the j - 1 below: joint 3 takes
    // xy[2], the point (6, 4).
    const double xy[][2] = {{0, 0}, {0, 4}, {6, 4}, {6, 0}, {12, 4}, {12, 0}};
    m->NJoints = 6;
    for (int j = 1; j <= 6; ++j) {
        m->JointX[j] = xy[j - 1][0];
        m->JointY[j] = xy[j - 1][1];
    }
    // The columns are start joint, end joint, ends code, width and thickness in cm. In the ends
    // code 11 has no hinge and 10 has one at the end joint, so member 2 is hinged at joint 3.
    const double members[][5] = {{1, 2, 11, 25, 40}, {2, 3, 10, 25, 50}, {3, 4, 11, 25, 40},
                                 {3, 5, 11, 25, 50}, {5, 6, 11, 30, 40}};
    m->NMembers = 5;
    for (int i = 1; i <= 5; ++i) {
        m->MemberJ1[i] = members[i - 1][0];
        m->MemberJ2[i] = members[i - 1][1];
        m->MemberEnds[i] = members[i - 1][2];
        m->MemberB[i] = members[i - 1][3];
        m->MemberT[i] = members[i - 1][4];
    }
    m->NSupports = 3;
    // The restraint's decimal digits stand for X, Y and rotation, 1 meaning held: 111 is fixed,
    // 110 hinged, and 10 holds Y alone. The last is written without its leading zero because 010
    // would be an octal 8 in C++.
    m->SupportJoint[1] = 1, m->SupportRestraint[1] = 111;
    m->SupportJoint[2] = 4, m->SupportRestraint[2] = 110;
    m->SupportJoint[3] = 6, m->SupportRestraint[3] = 10;
    // Loads are positive upward, so the factor -1 turns the own weight downward. Member 2 then
    // carries -2 - 0.3125 = -2.3125 t/m in total.
    m->OwnWeightFactor[1] = -1;
    m->Wx[1][1] = 0.5;
    m->Wy[2][1] = -2;
    // Shape code 10 is a triangle with its full value at the start joint and 0 at the end joint;
    // members not set here keep 11, the uniform load. Py adds a single force at mid-span.
    m->Wy[4][1] = -3, m->UorT[4][1] = 10, m->Py[4][1] = -5;
    // Dof gives the row of a joint's force as 3 x (joint - 1) + direction, with 1 for X, 2 for Y
    // and 3 for the moment. This is row 4, and the moment at joint 5 below is row 15.
    m->JointLoad[model::Dof(2, 1)][1] = 1.5;
    m->JointLoad[model::Dof(5, 3)][1] = 2.25;
    return m;
}

std::vector<std::string> Lines(const std::string& content) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < content.size()) {
        const auto e = content.find("\r\n", pos);
        // EXPECT is used because an ASSERT returns without a value and so does not compile in a
        // function that returns one; the next line does the stopping instead.
        EXPECT_NE(e, std::string::npos) << "every line ends with CR LF";
        // Without this break the loop would not end: npos + 2 wraps round to 1, and the search
        // would start again near the beginning. A last line without CR LF is reported and left out
        // of the result.
        if (e == std::string::npos) break;
        out.push_back(content.substr(pos, e - pos));
        pos = e + 2;
    }
    return out;
}

// The model is not const because composing stores the modulus and the section values in it. The
// file name is fixed, so the title line is the same for each caller.
std::string Compose(FrameModel& m, const ProjectBoxes& boxes = {}, const EditorGrid& grid = {}) {
    std::string content, error;
    // A refusal is reported as a failure with its message, but the function still returns the
    // content, so the caller's own checks run on as well.
    EXPECT_TRUE(model::ComposeProjectFile(m, boxes, grid, "portal.Vor", content, error)) << error;
    return content;
}

// The written text: exact zones and blanks, so the file reads well in a text editor.
TEST(ProjectFile, WritesTheExactLayout) {
    auto m = Portal();
    const auto lines = Lines(Compose(*m));
    ASSERT_EQ(lines.size(), 8u + 6 + 1 + 2 + 3 + 1 + 1 + 1 + 5 + 4 + 5 + 5 + 6 + 2 + 3 + 2);
    EXPECT_EQ(lines[0], std::string(88, '@'));
    EXPECT_EQ(lines[1], "@@@    Ostravelin Program Input File:  portal.Vor    @@@");
    EXPECT_EQ(lines[2], std::string(88, '@'));
    EXPECT_EQ(lines[3], " Modulus of Elasticity (t/cm2), 200 ");
    EXPECT_EQ(lines[4], " No. of Members, 5 ");
    EXPECT_EQ(lines[5], " No. of Joints, 6 ");
    EXPECT_EQ(lines[6], "------------  Coordinates of Joints --------------");
    EXPECT_EQ(lines[7], "Joint No.      X-Coordinate  Y-Coordinate");
    // Numbers stand in zones of 14 columns with a blank in front for the sign and a blank behind.
    // The digits of the second value therefore start at column 15, counted from 0.
    EXPECT_EQ(lines[8], " 1             0             0 ");
    EXPECT_EQ(lines[10], " 3             6             4 ");
    EXPECT_EQ(lines[14], "");
    EXPECT_EQ(lines[15], " No. of Supports, 3 ");
    EXPECT_EQ(lines[16], " The following Joints are supports");
    EXPECT_EQ(lines[17], " 1             111 ");
    // A minus takes the place of the sign blank, so the comma is followed directly by -1, whereas
    // a positive count shows a blank there.
    EXPECT_EQ(lines[20], " OwnWeight Factor,-1 ");
    EXPECT_EQ(lines[21], " ");
    EXPECT_EQ(lines[22], "Mem.    Ends Condition  Start Joint    End Joint      Width(cm)    Thick.(cm)");
    EXPECT_EQ(lines[24], " 2             10            2             3             25            50 ");
    EXPECT_EQ(lines[28], std::string(76, '-'));
    EXPECT_EQ(lines[29], "-----------------     L o a d s   o n   M e m b e r s    -------------------");
    EXPECT_EQ(lines[31], "Member      Wx(t/m')     Wy(t/m')        U or T   Py at middle(t)  OwnWeight(t/m')");
    // Own weight is written as its own column and is not added to Wy: -3 stays as entered, and
    // 0.3125 comes from 50 x (25 x 0.25) / 1000.
    EXPECT_EQ(lines[35], " 4             0            -3             10           -5             0.3125 ");
    EXPECT_EQ(lines[37], " ");
    EXPECT_EQ(lines[39], "-------------   F o r c e s    a t    J o i n t s    -----------------------");
    EXPECT_EQ(lines[41], "Joint       Fx(t)         Fy(t)        Moment(m.t)");
    EXPECT_EQ(lines[46], " 5             0             0             2.25 ");
    EXPECT_EQ(lines[48], "");
    EXPECT_EQ(lines[49], " Parameters");
    EXPECT_EQ(lines[50], " 25            40            0.15          2 ");
    EXPECT_EQ(lines[51], " 4             4             2.5           20 ");
    EXPECT_EQ(lines[52], " 300           2 ");
    // The grid row is the last line, index 54; the tests that damage the grid replace or cut off
    // just this one.
    EXPECT_EQ(lines[53], " For Drawing aid");
    EXPECT_EQ(lines[54], " 20            20            20            1             1 ");
}

// Saving sets E from the box and A, I and the own weight of every member from its section.
TEST(ProjectFile, WritingRefreshesModulusAndSections) {
    auto m = Portal();
    ProjectBoxes boxes;
    boxes.Text1 = "210";
    Compose(*m, boxes);
    // The box is in t/cm2 and the model in t/m2, a factor of 10000: 210 becomes 2100000.
    EXPECT_DOUBLE_EQ(m->EModulus, 2100000);
    // Width and thickness are in cm and the area in m2: 0.30 x 0.40 = 0.12. Portal does not set
    // this value, so it can only come from composing.
    EXPECT_DOUBLE_EQ(m->MemberA[5], 0.12);
    EXPECT_DOUBLE_EQ(m->MemberOwnWeight[2], 0.3125);
}

// Everything the file carries comes back; E comes back in t/cm2, as written.
TEST(ProjectFile, RoundTripKeepsTheModel) {
    auto m = Portal();
    ProjectBoxes boxes;
    // The values differ from the default boxes, so a reader that ignored the file and kept its
    // defaults would be noticed.
    boxes.Text10 = "30", boxes.Text11 = "45", boxes.Text5 = "0.2", boxes.Text8 = "2.5";
    boxes.Text2 = "5", boxes.Text3 = "3.5", boxes.Text4 = "2", boxes.Text12 = "15", boxes.Text9 = "250";
    boxes.List9 = 1;
    // The order is GridMaxX, GridMaxY, GridExtent, GridSpacingX, GridSpacingY. Unequal sizes and
    // spacings show up an X and Y exchanged on the way.
    EditorGrid grid{24, 16, 24, 2, 0.5};
    const std::string text = Compose(*m, boxes, grid);

    ProjectFileContents c;
    std::string error;
    // The starting model is a fresh one, not Portal, so the values compared below must come from
    // the text.
    auto before = NewModel();
    ASSERT_TRUE(model::ReadProjectFile(text, *before, c, error)) << error;
    // Needed before the editor coordinates, own weights and total loads are compared, since these
    // are derived from what was read.
    model::DeriveOpenedModel(*c.Model);
    const FrameModel& r = *c.Model;
    // The source model holds E in t/m2 after composing, so the expected value is the box's 200 and
    // not m->EModulus.
    EXPECT_EQ(r.EModulus, 200);
    ASSERT_EQ(r.NJoints, 6);
    ASSERT_EQ(r.NMembers, 5);
    ASSERT_EQ(r.NSupports, 3);
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(r.JointX[j], m->JointX[j]);
        EXPECT_EQ(r.JointY[j], m->JointY[j]);
        EXPECT_EQ(r.EdJointX[j], m->JointX[j]);
        EXPECT_EQ(r.EdJointY[j], m->JointY[j]);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(r.JointLoad[model::Dof(j, k)][1], m->JointLoad[model::Dof(j, k)][1]);
    }
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(r.SupportJoint[k], m->SupportJoint[k]);
        EXPECT_EQ(r.SupportRestraint[k], m->SupportRestraint[k]);
    }
    EXPECT_EQ(r.OwnWeightFactor[1], -1);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(r.MemberJ1[i], m->MemberJ1[i]);
        EXPECT_EQ(r.MemberJ2[i], m->MemberJ2[i]);
        EXPECT_EQ(r.MemberEnds[i], m->MemberEnds[i]);
        EXPECT_EQ(r.MemberB[i], m->MemberB[i]);
        EXPECT_EQ(r.MemberT[i], m->MemberT[i]);
        EXPECT_EQ(r.Wx[i][1], m->Wx[i][1]);
        EXPECT_EQ(r.Wy[i][1], m->Wy[i][1]);
        EXPECT_EQ(r.UorT[i][1], m->UorT[i][1]);
        EXPECT_EQ(r.Py[i][1], m->Py[i][1]);
        EXPECT_DOUBLE_EQ(r.MemberOwnWeight[i], m->MemberT[i] * (m->MemberB[i] * 0.25) / 1000);
        // The subtraction stands for the own weight factor -1 set in Portal; with another factor
        // this expected value would have to change too.
        EXPECT_DOUBLE_EQ(r.WyTotal[i][1], m->Wy[i][1] - r.MemberOwnWeight[i]);
    }
    EXPECT_EQ(c.Text10, 30);
    EXPECT_EQ(c.Text11, 45);
    EXPECT_EQ(c.Text5, 0.2);
    EXPECT_EQ(c.Text8, 2.5);
    EXPECT_EQ(c.Text2, 5);
    EXPECT_EQ(c.Text3, 3.5);
    EXPECT_EQ(c.Text4, 2);
    EXPECT_EQ(c.Text12, 15);
    EXPECT_EQ(c.Text9, 250);
    EXPECT_EQ(c.List9, 1);
    EXPECT_EQ(c.Grid.GridMaxX, 24);
    EXPECT_EQ(c.Grid.GridMaxY, 16);
    EXPECT_EQ(c.Grid.GridExtent, 24);
    EXPECT_EQ(c.Grid.GridSpacingX, 2);
    EXPECT_EQ(c.Grid.GridSpacingY, 0.5);
    EXPECT_FALSE(c.GridDefaulted);
    EXPECT_EQ(c.LastLabel, "For Drawing aid");
    // The scale is the largest coordinate divided by 4000. Here that is the X of joints 5 and 6,
    // so 12 / 4000 = 0.003.
    EXPECT_DOUBLE_EQ(c.ViewScale, 12.0 / 4000);
    EXPECT_EQ(r.ModelFromFile, 1);
    EXPECT_EQ(r.DesignDone, 0);
}

// A file written by hand, with exponent forms, values without a 0 before the point, a title
// holding commas, wrong row numbers and CR LF line ends.
TEST(ProjectFile, ReadsHandWrittenFixture) {
    std::string text, error;
    // The fixture folder comes from a macro that the build must define as a string literal, as the
    // + needs a string. ASSERT stops here if the file can't be read, so the reader isn't blamed
    // for a missing fixture.
    ASSERT_TRUE(core::ReadTextFile(std::string(OSTRAVELIN_FIXTURES) + "/two_span_beam.Vor", text, error)) << error;
    auto before = NewModel();
    ProjectFileContents c;
    ASSERT_TRUE(model::ReadProjectFile(text, *before, c, error)) << error;
    FrameModel& r = *c.Model;
    EXPECT_EQ(r.EModulus, 210);
    EXPECT_EQ(r.NMembers, 2);
    EXPECT_EQ(r.NJoints, 3);
    EXPECT_EQ(r.JointX[2], 5);
    EXPECT_EQ(r.JointX[3], 12);  // the row numbered 7 fills entry 3
    EXPECT_EQ(r.JointY[3], -0.5);
    EXPECT_EQ(r.SupportRestraint[2], 10);
    EXPECT_EQ(r.OwnWeightFactor[1], -1);
    EXPECT_EQ(r.MemberT[2], 60);
    EXPECT_EQ(r.MemberEnds[2], 10);
    EXPECT_EQ(r.Wx[2][1], 0.5);
    EXPECT_EQ(r.UorT[2][1], 1);
    EXPECT_EQ(r.Py[2][1], -4);
    // The stored own weight is what WyTotal takes; afterwards it is computed from b and t.
    EXPECT_EQ(r.MemberOwnWeight[2], 0.45);
    model::DeriveOpenedModel(r);
    // Wy of -1.5 and the factor -1 on 0.45 give -1.95.
    EXPECT_DOUBLE_EQ(r.WyTotal[2][1], -1.5 - 0.45);
    EXPECT_DOUBLE_EQ(r.MemberOwnWeight[2], 60 * (30 * 0.25) / 1000);
    // Member 2 runs 7 m to the right and 0.5 m down. With DX positive the arc tangent is the angle
    // itself, without half a turn added.
    EXPECT_DOUBLE_EQ(r.MemberAngle[2], std::atan(-0.5 / 7));
    EXPECT_EQ(r.JointLoad[model::Dof(2, 3)][1], -2.25);
    EXPECT_EQ(c.Text9, 250);
    EXPECT_EQ(c.List9, 3);
    EXPECT_EQ(c.Grid.GridSpacingY, 0.5);
    EXPECT_EQ(c.ViewScale, 12.0 / 4000);
}

// LF line ends and blank lines after the last row read as well.
TEST(ProjectFile, ReadsLfOnlyAndTrailingBlankLines) {
    auto m = Portal();
    std::string text = Compose(*m);
    std::string lf;
    for (char ch : text)
        if (ch != '\r') lf.push_back(ch);
    // The third added line holds blanks, so a line of spaces after the grid row has to be accepted
    // like an empty one.
    lf += "\n\n   \n";
    auto before = NewModel();
    ProjectFileContents c;
    std::string error;
    ASSERT_TRUE(model::ReadProjectFile(lf, *before, c, error)) << error;
    EXPECT_EQ(c.Model->NMembers, 5);
    EXPECT_EQ(c.Grid.GridSpacingY, 1);
}

// Members and joints above the counts keep what they held.
TEST(ProjectFile, EntriesAboveTheCountsAreKept) {
    auto m = Portal();
    const std::string text = Compose(*m);
    auto before = NewModel();
    // Portal has 5 members and 6 joints, so member 7 and joint 8 lie above both counts; the reader
    // starts from the model it is given and overwrites the announced entries.
    before->Wy[7][1] = -9;
    before->JointX[8] = 33;
    ProjectFileContents c;
    std::string error;
    ASSERT_TRUE(model::ReadProjectFile(text, *before, c, error)) << error;
    EXPECT_EQ(c.Model->Wy[7][1], -9);
    EXPECT_EQ(c.Model->JointX[8], 33);
}

// Replaces line `index` (0-based) of the portal's file text.
std::string WithLine(std::size_t index, const std::string& replacement) {
    auto m = Portal();
    auto lines = Lines(Compose(*m));
    lines.at(index) = replacement;
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

std::string Truncated(std::size_t keepLines) {
    auto m = Portal();
    auto lines = Lines(Compose(*m));
    std::string out;
    for (std::size_t i = 0; i < keepLines && i < lines.size(); ++i) out += lines[i] + "\r\n";
    return out;
}

// A file that cannot be used is refused with a message naming its line; the model is untouched.
TEST(ProjectFile, RefusesUnusableFiles) {
    struct Case {
        const char* what;
        std::string text;
        // A part of the expected message is enough, as it is searched for within the error; cases
        // without a line number check the wording alone.
        const char* message;
    } cases[] = {
        {"empty file", "", "Line 1 of the project file: the file ends early"},
        {"ends in the joint table", Truncated(10), "Line 11"},
        {"ends before the grid", Truncated(54), "Line 55 of the project file: the file ends early, before the grid"},
        {"text for a coordinate", WithLine(9, " 2             zero          4 "), "Line 10 of the project file: there is no number for the X-coordinate of joint 2"},
        {"empty count", WithLine(4, " No. of Members,"), "Line 5 of the project file: there is no number for the number of members"},
        {"502 joints", WithLine(5, " No. of Joints, 502 "), "Line 6 of the project file: the file announces 502 joints; at most 501 can be held"},
        {"502 members", WithLine(4, " No. of Members, 502 "), "announces 502 members"},
        {"502 supports", WithLine(15, " No. of Supports, 502 "), "announces 502 supports"},
        {"negative count", WithLine(5, " No. of Joints,-1 "), "the number of joints is not a whole number of 0 or more"},
        {"fractional count", WithLine(4, " No. of Members, 2.5 "), "the number of members is not a whole number"},
        {"member joint outside", WithLine(24, " 2             10            2             7             25            50 "), "Line 25 of the project file: member 2 ends at joint 7, which is not a joint of the file"},
        {"member joint zero", WithLine(23, " 1             11            0             2             25            40 "), "member 1 ends at joint 0"},
        {"member joint fractional", WithLine(23, " 1             11            1.5           2             25            40 "), "member 1 ends at joint 1.5"},
        {"support joint outside", WithLine(18, " 9             110 "), "Line 19 of the project file: support 2 stands at joint 9, which is not a joint of the file"},
        {"steel grade 4", WithLine(52, " 300           4 "), "Line 53 of the project file: the steel grade index 4 is not one of 0, 1, 2 and 3"},
        {"steel grade -1", WithLine(52, " 300          -1 "), "the steel grade index -1"},
        {"steel grade 1.5", WithLine(52, " 300           1.5 "), "the steel grade index 1.5"},
        {"huge number", WithLine(8, " 1             1e999         0 "), "no number for the X-coordinate of joint 1"},
    };
    for (const auto& c : cases) {
        // The starting model is a filled one, so that a reader which cleared or overwrote it
        // before noticing the error would be caught.
        auto before = Portal();
        before->JointX[1] = 77;  // a marker the reader must not touch
        const auto copy = std::make_unique<FrameModel>(*before);
        ProjectFileContents out;
        std::string error;
        EXPECT_FALSE(model::ReadProjectFile(c.text, *before, out, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("The file was not opened."), std::string::npos) << c.what;
        // A refused file must leave no half-read model behind, so the caller can tell from the
        // null pointer that there is nothing to take over.
        EXPECT_EQ(out.Model, nullptr) << c.what;
        EXPECT_EQ(before->JointX[1], 77) << c.what;
        EXPECT_EQ(before->NMembers, copy->NMembers) << c.what;
    }
}

// A grid size or spacing of 0 or less: the file is read, the grid takes its defaults, and a
// message says so, so no grid loop ever sees such a value.
TEST(ProjectFile, NonPositiveGridTakesDefaults) {
    for (const char* row : {" 20            20            20            0             1 ",
                            " 20            20            20            1            -1 ",
                            "-5             20            20            1             1 ",
                            " 20            20            0             1             1 "}) {
        auto before = NewModel();
        ProjectFileContents c;
        std::string error;
        // Unlike the cases of the previous test, a bad grid value doesn't stop the opening: the
        // call succeeds, and the message arrives in Warning instead of error.
        ASSERT_TRUE(model::ReadProjectFile(WithLine(54, row), *before, c, error)) << error;
        EXPECT_TRUE(c.GridDefaulted) << row;
        EXPECT_FALSE(c.Warning.empty());
        EXPECT_EQ(c.Grid.GridMaxX, 20);
        EXPECT_EQ(c.Grid.GridExtent, 20);
        EXPECT_EQ(c.Grid.GridSpacingX, 1);
        EXPECT_EQ(c.Grid.GridSpacingY, 1);
    }
}

// Negative coordinates never enlarge the view scale; all coordinates <= 0 give 0.
TEST(ProjectFile, ViewScaleFromLargestPositiveCoordinate) {
    auto m = Portal();
    // The extra 1 moves the zeros as well: 0 becomes -1 and 12 becomes -13, which leaves no
    // coordinate at 0 or above. Joint 3 is then set to 8 as the one positive value, giving 8 /
    // 4000 = 0.002.
    for (int j = 1; j <= 6; ++j) m->JointX[j] = -m->JointX[j] - 1, m->JointY[j] = -m->JointY[j] - 1;
    m->JointX[3] = 8;
    ProjectFileContents c;
    std::string error;
    auto before = NewModel();
    ASSERT_TRUE(model::ReadProjectFile(Compose(*m), *before, c, error)) << error;
    EXPECT_DOUBLE_EQ(c.ViewScale, 0.002);
    m->JointX[3] = -8;
    ASSERT_TRUE(model::ReadProjectFile(Compose(*m), *before, c, error)) << error;
    // The same contents object is used for the second read, so the 0 also shows that the earlier
    // 0.002 was replaced.
    EXPECT_EQ(c.ViewScale, 0);
}

// A box that holds no number stops the save before anything is written.
TEST(ProjectFile, SaveRefusesBoxWithoutNumber) {
    auto m = Portal();
    ProjectBoxes boxes;
    boxes.Text12 = "";
    std::string content, error;
    // A marker: the modulus box is valid and would store 2000000 here. Finding 5 afterwards shows
    // that the boxes are checked before the model is changed.
    m->EModulus = 5;
    EXPECT_FALSE(model::ComposeProjectFile(*m, boxes, {}, "x.Vor", content, error));
    EXPECT_NE(error.find("maximum stirrup spacing"), std::string::npos) << error;
    EXPECT_EQ(m->EModulus, 5);
    EXPECT_TRUE(content.empty());
}

// A write that fails leaves the existing file whole.
TEST(ProjectFile, FailedWriteKeepsExistingFile) {
    namespace fs = std::filesystem;
    const testsupport::ScratchDir dir;
    const std::string path = (dir / "frame.Vor").string();
    auto m = Portal();
    // An empty string means success; a failure returns its message. This first write provides the
    // file that the second one must not damage.
    ASSERT_EQ(model::WriteProjectFile(path, *m, {}, {}), "");
    std::string original, error;
    ASSERT_TRUE(core::ReadTextFile(path, original, error));
    // The title carries the path as it was passed, folder included, not just the file's name.
    EXPECT_NE(original.find("Ostravelin Program Input File:  " + path), std::string::npos);

    // A read-only file is not written.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    // Changing the model makes the second text differ from the first; otherwise an overwritten
    // file would look the same as an untouched one.
    m->NMembers = 1;
    const std::string msg = model::WriteProjectFile(path, *m, {}, {});
    EXPECT_NE(msg.find("is read-only"), std::string::npos) << msg;
    std::string after;
    ASSERT_TRUE(core::ReadTextFile(path, after, error));
    EXPECT_EQ(after, original);
}

// An empty name and a pattern with a star both give the default name for saving, while a real file
// name passes through unchanged.
TEST(ProjectFile, NamesAndCaption) {
    EXPECT_EQ(model::WindowCaption("Vorel1.Vor"), "Ostravelin - File: Vorel1.Vor");
    EXPECT_EQ(model::SaveFileName(""), "Vorel1.Vor");
    EXPECT_EQ(model::SaveFileName("*.Vor"), "Vorel1.Vor");
    EXPECT_EQ(model::SaveFileName("frame.Vor"), "frame.Vor");
    EXPECT_TRUE(model::IsNoFileName(""));
    EXPECT_FALSE(model::IsNoFileName("a.Vor"));
}

// Save As with no members writes counts of 0 and empty tables, which read back.
TEST(ProjectFile, EmptyModelRoundTrip) {
    auto m = NewModel();
    ProjectFileContents c;
    std::string error;
    // The same model is both written and used as the starting model. That works because Compose
    // has finished before the reader is called and the result arrives in c.Model.
    ASSERT_TRUE(model::ReadProjectFile(Compose(*m), *m, c, error)) << error;
    EXPECT_EQ(c.Model->NMembers, 0);
    EXPECT_EQ(c.Model->NJoints, 0);
}

}  // namespace
