// The Run command on the window: what a stopped Run leaves, and which reports the menu
// offers after a Run.
#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/form1.h"
#include "app/widgets.h"
#include "model/project_file.h"
#include "window_test.h"

namespace fs = std::filesystem;

namespace {

bool Shown(QWidget* w) { return !w->isHidden(); }

class Form1RunTest : public WindowTest {
protected:
    // Three beams along X between a fixed support at joint 1 and a hinge at joint 4, each
    // under 1 t/m.
    void OpenBeam() {
        auto m = std::make_unique<model::FrameModel>();
        model::ResetModel(*m);
        m->NJoints = 4;
        for (int j = 1; j <= 4; ++j) m->JointX[j] = 4.0 * (j - 1);
        m->NMembers = 3;
        for (int i = 1; i <= 3; ++i) {
            m->MemberJ1[i] = i;
            m->MemberJ2[i] = i + 1;
            m->MemberEnds[i] = 11;
            m->MemberB[i] = 25;
            m->MemberT[i] = 40;
            m->Wy[i][1] = -1;
            m->UorT[i][1] = 11;
        }
        m->NSupports = 2;
        m->SupportJoint[1] = 1, m->SupportRestraint[1] = 111;
        m->SupportJoint[2] = 4, m->SupportRestraint[2] = 110;
        ASSERT_EQ(model::WriteProjectFile("beam.Vor", *m, {}, {}), "");
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_->windowHandle()));
        OpenThroughEditor("beam.Vor");
        ASSERT_TRUE(Shown(form_->Frame2));
    }

    void Click(QWidget* w) { UserClick(w); }

    void Run() { Click(form_->Command15); }

    struct Entries {
        bool output, mqn, deform, maxMqn;
    };
    Entries Enabled() const {
        return {form_->VorelOut->isEnabled(), form_->VorelMQN->isEnabled(), form_->VorelDef->isEnabled(),
                form_->VorMMQN->isEnabled()};
    }
};

// A command given while the Run's deformed shape plays waits for the whole Run, not only
// for its animation: "Back to Velmisket" chosen then leaves the editor on the screen with
// no result view over it. Guards the command that ran at the last frame, before the Run
// had put its results in place and shown its result view over the editor.
TEST_F(Form1RunTest, CommandDuringTheRunsAnimationWaitsForTheWholeRun) {
    OpenBeam();
    const auto seen = ClickDuringAnimation([this] { Run(); }, [this] { UserChoose(form_->mFile, form_->mVelmisket); },
                                           [this] { return Shown(form_->Picture2); });
    EXPECT_FALSE(seen.whilePlaying);
    EXPECT_TRUE(seen.afterwards);
    EXPECT_FALSE(Shown(form_->Picture1));
    EXPECT_FALSE(Shown(form_->Command1));
    EXPECT_TRUE(platform_.messages.empty());
}

// A mechanism was once analysed to the end with displacements of 1e10 m. The Run stops
// with one message that starts with the warning for the degree of freedom; the previous
// results stay, the input table stays, and of the reports only this Run's "vorOutput.txt"
// is offered.
TEST_F(Form1RunTest, MechanismStopsRunWithOneMessageAndKeepsPreviousResults) {
    OpenBeam();
    Run();
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    const double before = form_->Results().Disp(model::Dof(2, 2), 1);
    ASSERT_LT(before, 0);

    Click(form_->Command16);  // Modify Input Data
    for (int r = 1; r <= 3; ++r) form_->Text15[r]->SetText("0");  // every bar hinged at both ends
    Run();
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text,
              "Perhaps Unstability in Vertical Dir. will occur at Joint 2: the frame is unstable (a mechanism), "
              "and nothing was analysed.");
    EXPECT_TRUE(Shown(form_->Frame2));
    EXPECT_EQ(form_->Results().Disp(model::Dof(2, 2), 1), before);
    const Entries e = Enabled();
    EXPECT_TRUE(e.output);
    EXPECT_FALSE(e.mqn);
    EXPECT_FALSE(e.deform);
    EXPECT_FALSE(e.maxMqn);
}

// A modulus, own-weight factor, section or load whose results cannot be finite (1e308,
// 1e-30 cm) was once analysed and reported as an unstable frame. Typed into its box or
// cell, it is refused before the Run with a message that names the member, joint or box and
// the range; the input table stays, the model keeps its values and no report is written.
// Put right, the same frame runs.
TEST_F(Form1RunTest, ValueOutsideItsRangeIsRefusedNamingItsBoxOrCell) {
    OpenBeam();
    Form1& f = *form_;
    const struct {
        app::TextBox* cell;
        const char* text;
        const char* message;
    } cases[] = {
        {f.Text1, "1e308", "The modulus of elasticity must lie between 0.001 and 100000 t/cm2; it is 1E+308 t/cm2."},
        {f.Text1, "0.0005", "The modulus of elasticity must lie between 0.001 and 100000 t/cm2; it is 0.0005 t/cm2."},
        {f.Text6, "1e308", "The own-weight factor must lie between -100 and 100; it is 1E+308."},
        {f.Text18[2], "0.05", "Member 2: its width b must lie between 0.1 and 10000 cm; it is 0.05 cm."},
        {f.Text19[3], "1e-30", "Member 3: its depth t must lie between 0.1 and 10000 cm; it is 1E-30 cm."},
        {f.Text20[1], "20000000",
         "Member 1: its load Wx must lie between -10000000 and 10000000 t/m; it is 20000000 t/m."},
        {f.Text21[2], "-2e7",
         "Member 2: its load Wy must lie between -10000000 and 10000000 t/m; it is -20000000 t/m."},
        {f.Text23[3], "1e300", "Member 3: its load Py must lie between -10000000 and 10000000 t; it is 1E+300 t."},
        {f.Text7[3], "-1e8", "Joint 2: its force Fx must lie between -10000000 and 10000000 t; it is -100000000 t."},
        {f.Text7[4], "1e8", "Joint 2: its force Fy must lie between -10000000 and 10000000 t; it is 100000000 t."},
        {f.Text7[8], "-1.5e7", "Joint 3: its moment must lie between -10000000 and 10000000 m.t; it is -15000000 m.t."},
    };
    const model::FrameModel before = f.Model();
    for (const auto& c : cases) {
        const std::string shown = c.cell->Text();
        platform_.messages.clear();
        UserType(c.cell, c.text);
        ASSERT_EQ(c.cell->Text(), c.text);
        Run();
        ASSERT_EQ(platform_.messages.size(), 1u) << c.text;
        EXPECT_EQ(platform_.messages[0].text, c.message);
        EXPECT_TRUE(Shown(f.Frame2)) << c.text;
        EXPECT_FALSE(Shown(f.Command1)) << c.text;  // no result view is offered
        EXPECT_EQ(f.Model().MemberB, before.MemberB) << c.text;
        EXPECT_EQ(f.Model().MemberT, before.MemberT) << c.text;
        EXPECT_EQ(f.Model().Wy, before.Wy) << c.text;
        EXPECT_EQ(f.Model().JointLoad, before.JointLoad) << c.text;
        EXPECT_FALSE(fs::exists(dir_ / "vorOutput.txt")) << c.text;
        UserType(c.cell, shown);
    }
    platform_.messages.clear();
    Run();
    EXPECT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_TRUE(fs::exists(dir_ / "VorMQN.txt"));
}

// A joint at 1e15 m, read from a project file, is refused by the Run naming the joint.
TEST_F(Form1RunTest, JointBeyondItsRangeIsRefusedNamingTheJoint) {
    auto m = std::make_unique<model::FrameModel>();
    model::ResetModel(*m);
    m->NJoints = 3;
    m->JointX[2] = 4, m->JointX[3] = 1e15;
    m->NMembers = 2;
    for (int i = 1; i <= 2; ++i) {
        m->MemberJ1[i] = i, m->MemberJ2[i] = i + 1, m->MemberEnds[i] = 11;
        m->MemberB[i] = 25, m->MemberT[i] = 40;
    }
    m->NSupports = 1;
    m->SupportJoint[1] = 1, m->SupportRestraint[1] = 111;
    ASSERT_EQ(model::WriteProjectFile("far.Vor", *m, {}, {}), "");
    form_->show();
    OpenThroughEditor("far.Vor");
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    ASSERT_TRUE(Shown(form_->Frame2));
    Run();
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text,
              "Joint 3: its coordinate x must lie between -100000 and 100000 m; it is 1E+15 m.");
    EXPECT_TRUE(Shown(form_->Frame2));
    EXPECT_FALSE(fs::exists(dir_ / "vorOutput.txt"));
}

// A report that a Run could not write was once offered from the menu with the previous
// Run's content. After every Run an entry is enabled only when this Run wrote its file.
TEST_F(Form1RunTest, ReportEntryOfFileNotWrittenByThisRunIsDisabled) {
    OpenBeam();
    Run();
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    const struct {
        const char* blocked;  // a directory of the report's name keeps it from being written
        Entries expected;
    } cases[] = {{"vorOutput.txt", {false, true, true, true}},
                 {"VorMQN.txt", {true, false, true, true}},
                 {"VorDeform.txt", {true, true, false, true}},
                 {"VorMaxMQN.txt", {true, true, true, false}},
                 {"", {true, true, true, true}}};
    for (const auto& c : cases) {
        for (const char* f : {"vorOutput.txt", "VorMQN.txt", "VorDeform.txt", "VorMaxMQN.txt"}) fs::remove_all(dir_ / f);
        if (*c.blocked) fs::create_directory(dir_ / c.blocked);
        Click(form_->Command16);
        platform_.messages.clear();
        Run();
        ASSERT_EQ(platform_.messages.size(), *c.blocked ? 1u : 0u) << c.blocked;
        if (*c.blocked) {
            EXPECT_NE(platform_.messages[0].text.find(c.blocked), std::string::npos) << platform_.messages[0].text;
        }
        const Entries e = Enabled();
        EXPECT_EQ(e.output, c.expected.output) << c.blocked;
        EXPECT_EQ(e.mqn, c.expected.mqn) << c.blocked;
        EXPECT_EQ(e.deform, c.expected.deform) << c.blocked;
        EXPECT_EQ(e.maxMqn, c.expected.maxMqn) << c.blocked;
        // The results themselves are complete: the result views are offered.
        EXPECT_TRUE(Shown(form_->Command1)) << c.blocked;
        EXPECT_FALSE(Shown(form_->Frame2)) << c.blocked;
    }
}

}  // namespace
