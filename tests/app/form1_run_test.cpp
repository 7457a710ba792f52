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
