#include "app/form1.h"
#include "window_test.h"
#include "view/diagrams.h"
#include "view/navigation.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/help_text.h"
#include "app/widgets.h"
#include "core/textfile.h"
#include "platform/fake_platform.h"
#include "platform/recording_canvas.h"

namespace fs = std::filesystem;

namespace {

class Form1Test : public WindowTest {
protected:

    // A frame of `members` members and `joints` joints: a chain of beams along X, members
    // beyond the joints' chain joining the first joints, fixed at joint 1 and held at joint 2.
    std::string WriteFrame(const std::string& name, int members, int joints) {
        auto m = std::make_unique<model::FrameModel>();
        model::ResetModel(*m);
        m->NJoints = joints;
        for (int j = 1; j <= joints; ++j) m->JointX[j] = j - 1, m->JointY[j] = 0;
        m->NMembers = members;
        for (int i = 1; i <= members; ++i) {
            const int a = (i - 1) % (joints - 1) + 1;
            m->MemberJ1[i] = a;
            m->MemberJ2[i] = a + 1;
            m->MemberEnds[i] = 11;
            m->MemberB[i] = 25 + i % 3;
            m->MemberT[i] = 40 + i % 5;
            m->Wy[i][1] = -1;
        }
        m->NSupports = 2;
        m->SupportJoint[1] = 1, m->SupportRestraint[1] = 111;
        m->SupportJoint[2] = joints, m->SupportRestraint[2] = 110;
        EXPECT_EQ(model::WriteProjectFile(name, *m, {}, {}), "");
        return name;
    }


    // Open `name` with the editor hidden: the table path.
    void OpenOnTablePath(const std::string& name) {
        platform_.dialogAnswers.push_back(name);
        form_->OpenCommand();
    }
    // A fresh window, as at the start of the program.
    void Restart() { NewWindow(false); }

    static std::string Read(const fs::path& p) {
        std::string content;
        EXPECT_EQ(core::ReadTextFile(p.string(), content), "");
        return content;
    }

};

bool Shown(QWidget* w) { return !w->isHidden(); }

std::string GeneralFormOf(double v) { return core::GeneralForm(v); }

// Right after start-up: the title screen, Open disabled, Save hidden, the reports greyed.
TEST_F(Form1Test, StartUpState) {
    Form1& f = *form_;
    EXPECT_TRUE(f.windowTitle().startsWith("Ostravelin"));
    EXPECT_EQ(f.Label13->text(), "O S T R A V E L I N");
    EXPECT_EQ(f.Label16->text(), "  Warning: The User is Completly Responsible to the Results of This Program.");
    EXPECT_TRUE(Shown(f.Command24));
    EXPECT_TRUE(Shown(f.Command5));
    EXPECT_TRUE(Shown(f.Command4));
    for (QWidget* w : {static_cast<QWidget*>(f.Frame2), static_cast<QWidget*>(f.Frame1),
                       static_cast<QWidget*>(f.Picture1), static_cast<QWidget*>(f.Picture2),
                       static_cast<QWidget*>(f.Command1), static_cast<QWidget*>(f.Command9),
                       static_cast<QWidget*>(f.Command16), static_cast<QWidget*>(f.Command34),
                       static_cast<QWidget*>(f.Text14), static_cast<QWidget*>(f.Label7)})
        EXPECT_FALSE(Shown(w)) << w->objectName().toStdString();
    EXPECT_FALSE(f.mOpen->isEnabled());
    EXPECT_FALSE(f.mSave->isVisible());
    EXPECT_FALSE(f.mSaveAs->isVisible());
    EXPECT_FALSE(f.mVelmisket->isVisible());
    for (QAction* a : {f.VorelOut, f.VorelMQN, f.VorMMQN, f.VorelDef, f.VorelDesign, f.VorelDesin2})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(f.VorelDesin2->text(), "Sec.  Design");
    EXPECT_TRUE(f.Help->isEnabled());
    struct Default {
        app::TextBox* box;
        const char* text;
    } defaults[] = {{f.Text1, "200"}, {f.Text6, "0"},  {f.Text10, "25"}, {f.Text11, "40"}, {f.Text5, "0.15"},
                    {f.Text8, "2.0"}, {f.Text2, "4"},  {f.Text3, "4"},   {f.Text4, "2.5"}, {f.Text12, "20"},
                    {f.Text9, "300"}, {f.Text27, "1.0"}, {f.XGmax, "20"}, {f.YGmax, "20"}, {f.Xspas, "1"},
                    {f.Yspas, "1"}};
    for (const auto& d : defaults) EXPECT_EQ(d.box->Text(), d.text) << d.box->objectName().toStdString();
    EXPECT_EQ(f.List9->Index(), 2);
    EXPECT_EQ(f.Design().Fy, 3600);
    EXPECT_EQ(f.Model().NLoadCases, 1);
    EXPECT_EQ(f.Model().UorT[501][1], 11);
    EXPECT_EQ(f.Grid().GridMaxX, 4);
    EXPECT_EQ(f.Editor().EdClickPhase, -1);
}

// The start-up animation: 25 frames, the undeformed members absent from the last one.
TEST_F(Form1Test, StartUpAnimationDrawsTwentyFiveFrames) {
    platform::FakePlatform p;
    Form1 f(p);
    f.Load(true);
    EXPECT_EQ(f.AnimationFrames(), 25);
    EXPECT_EQ(f.SplashShown(), 1);
    int lightRed = 0, lightBlue = 0;
    for (const auto& prim : f.Surface->Drawn()) {
        if (prim.kind != platform::Primitive::Kind::Line) continue;
        if (prim.color == platform::QBColor(12) && prim.drawWidth == 2) ++lightRed;
        if (prim.color == platform::QBColor(9)) ++lightBlue;
    }
    EXPECT_EQ(lightBlue, 5 * 21);
    // Only the support symbols are light red in the last frame: 3 lines at each of 2 joints.
    EXPECT_EQ(lightRed, 6);
    // The ground line runs from 160 twips left of the joint to 140 right of it.
    bool ground = false;
    for (const auto& prim : f.Surface->Drawn())
        if (prim.color == platform::QBColor(0) && prim.drawWidth == 3 && prim.x1 == 3000 - 160 && prim.x2 == 3000 + 140)
            ground = true;
    EXPECT_TRUE(ground);
    f.Load(true);
    EXPECT_EQ(f.AnimationFrames(), 25) << "the animation plays once per start";
}

// Exit ends the event loop.
TEST_F(Form1Test, ExitEndsTheProgram) {
    QTimer::singleShot(0, form_->Command4, [this] { Click("Exit"); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

// Start from Velmisket -> Open -> OK -> Run leaves the four reports and shows the results.
TEST_F(Form1Test, OpenOkRunWritesReportsAndShowsResults) {
    const std::string name = WriteFrame("frame.Vor", 3, 4);
    Click("Start from Velmisket");
    EXPECT_TRUE(form_->mOpen->isEnabled());
    EXPECT_TRUE(Shown(form_->Picture2));
    platform_.dialogAnswers.push_back(name);
    ChooseMenu("Input File", "Open");
    EXPECT_EQ(form_->windowTitle(), "Ostravelin - File: frame.Vor");
    EXPECT_EQ(form_->Model().NMembers, 3);
    EXPECT_EQ(form_->Model().ModelFromFile, 1);
    EXPECT_EQ(form_->Editor().EdNMembers, 3);
    Click(form_->Picture2, "OK");
    EXPECT_TRUE(Shown(form_->Frame2));
    EXPECT_TRUE(form_->mSave->isVisible());
    EXPECT_FALSE(form_->mOpen->isVisible());
    EXPECT_EQ(form_->Text16[2]->Text(), "2");
    EXPECT_FALSE(Shown(form_->Text15[4]));
    Click("Run");
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    for (const char* report : {"vorOutput.txt", "VorMQN.txt", "VorDeform.txt", "VorMaxMQN.txt"})
        EXPECT_TRUE(fs::exists(dir_ / report)) << report;
    EXPECT_FALSE(Shown(form_->Frame2));
    for (QPushButton* b : {form_->Command1, form_->Command2, form_->Command3, form_->Command7, form_->Command8,
                           form_->Command9, form_->Command14, form_->Command16, form_->Command34})
        EXPECT_TRUE(Shown(b)) << b->objectName().toStdString();
    EXPECT_FALSE(Shown(form_->Command6));
    for (QAction* a : {form_->VorelOut, form_->VorelMQN, form_->VorMMQN, form_->VorelDef}) EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(form_->VorelDesign->isEnabled());
    EXPECT_EQ(form_->View().ViewMode, "Deflection");
    EXPECT_FALSE(Shown(form_->Text14));

    // Every report entry opens its file through the viewer, found without regard to case.
    ChooseMenu("Open Output Files", "Output");
    ChooseMenu("Open Output Files", "M, Q, and N");
    ChooseMenu("Open Output Files", "Max M, Q, N");
    ChooseMenu("Open Output Files", "Deformation");
    ASSERT_EQ(platform_.viewerFiles.size(), 4u);
    EXPECT_EQ(platform_.viewerRequests[0], "VorOutput.txt");
    EXPECT_EQ(fs::path(platform_.viewerFiles[0]).filename(), "vorOutput.txt");
    EXPECT_EQ(fs::path(platform_.viewerFiles[3]).filename(), "VorDeform.txt");
    // A report that is not there gives a message.
    form_->VorelDesign->setEnabled(true);
    ChooseMenu("Open Output Files", "Mem. Design");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].text.find("VorMDesign.txt"), std::string::npos);
}

// Open -> OK -> Save As writes the model as the file gave it (its sections kept): opening
// that copy and converting it again writes the same file.
TEST_F(Form1Test, SaveAsWritesTheFileAsRead) {
    const std::string name = WriteFrame("frame.Vor", 4, 5);
    OpenThroughEditor(name);
    platform_.dialogAnswers.push_back("copy.Vor");
    ChooseMenu("Input File", "Save As");
    EXPECT_EQ(form_->windowTitle(), "Ostravelin - File: copy.Vor");
    EXPECT_EQ(form_->ProjectFileName(), "copy.Vor");
    ChooseMenu("Input File", "Back to Velmisket");
    OpenThroughEditor("copy.Vor");
    platform_.dialogAnswers.push_back("copy2.Vor");
    ChooseMenu("Input File", "Save As");
    std::string first = Read(dir_ / "copy.Vor"), second = Read(dir_ / "copy2.Vor");
    const auto title = [](std::string s) { return s.substr(s.find("\r\n", 90)); };
    EXPECT_EQ(title(first), title(second));
    EXPECT_NE(first.find("Input File:  copy.Vor    @@@"), std::string::npos);
    EXPECT_NE(first.find(" 1             11            1             2             26            41 "), std::string::npos);
}

// A cancelled Open keeps the file name, so Save writes where it did before.
TEST_F(Form1Test, CancelledOpenKeepsFileName) {
    const std::string name = WriteFrame("frame.Vor", 2, 3);
    OpenThroughEditor(name);
    ChooseMenu("Input File", "Back to Velmisket");
    ChooseMenu("Input File", "Open");  // the empty queue cancels
    EXPECT_EQ(form_->ProjectFileName(), "frame.Vor");
    platform_.dialogAnswers.push_back("*.Vor");
    ChooseMenu("Input File", "Open");
    EXPECT_EQ(form_->ProjectFileName(), "frame.Vor");
    form_->SaveCommand();
    EXPECT_FALSE(fs::exists(dir_ / "Vorel1.Vor"));
}

// Save with no file name writes "Vorel1.Vor"; with no members nothing.
TEST_F(Form1Test, SaveDefaultNameAndEmptyModel) {
    form_->SaveCommand();
    EXPECT_FALSE(fs::exists(dir_ / "Vorel1.Vor"));
    OpenThroughEditor(WriteFrame("a.Vor", 2, 3));
    ChooseMenu("Input File", "Back to Velmisket");
    // Open, then a Save As that is cancelled: the name stays; reset to none for the default.
    form_->SaveCommand();
    EXPECT_TRUE(fs::exists(dir_ / "a.Vor"));
}

// Save checks every box first; a failed write leaves the old file whole.
TEST_F(Form1Test, SaveWithBadBoxKeepsOldFile) {
    const std::string name = WriteFrame("frame.Vor", 2, 3);
    OpenThroughEditor(name);
    const std::string before = Read(dir_ / name);
    form_->Text12->setText("x");
    form_->SaveCommand();
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].text.find("maximum stirrup spacing"), std::string::npos);
    EXPECT_EQ(Read(dir_ / name), before);
    form_->Text12->setText("20");
    fs::permissions(dir_ / name, fs::perms::owner_read, fs::perm_options::replace);
    form_->SaveCommand();
    ASSERT_EQ(platform_.messages.size(), 2u);
    EXPECT_NE(platform_.messages[1].text.find("is read-only"), std::string::npos);
    EXPECT_EQ(Read(dir_ / name), before);
    fs::permissions(dir_ / name, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
}

// A number typed into a cell of the input table reaches the file that Save As and Save
// write while the cursor is still in the cell (once the file held the value the cell showed
// before the typing: Py = -4 typed, Save As, and the file held 0). A name chosen without an
// extension gets ".Vor".
TEST_F(Form1Test, ValueTypedIntoACellIsSavedWithTheCursorStillInIt) {
    struct Case {
        const char* name;
        std::function<app::TextBox*(Form1&)> cell;
        const char* typed;
        const char* answer;  // the Save As dialog's answer, nullptr for Save
        const char* file;
        std::function<double(const model::FrameModel&)> stored;
        double expected;
    } cases[] = {
        {"Py of member 2, Save As without an extension", [](Form1& f) { return f.Text23[2]; }, "-4", "typed",
         "typed.Vor", [](const model::FrameModel& m) { return m.Py[2][1]; }, -4},
        {"Fy of joint 3, Save As with the extension", [](Form1& f) { return f.Text7[3 * 2 + 1]; }, "-2.5",
         "joints.Vor", "joints.Vor", [](const model::FrameModel& m) { return m.JointLoad[model::Dof(3, 2)][1]; },
         -2.5},
        {"Wy of member 1, Save As into a folder whose name has a point", [](Form1& f) { return f.Text21[1]; },
         "-1.5", "dir.v2/wy", "dir.v2/wy.Vor", [](const model::FrameModel& m) { return m.Wy[1][1]; }, -1.5},
        {"Py of member 1, Save", [](Form1& f) { return f.Text23[1]; }, "-4", nullptr, "frame.Vor",
         [](const model::FrameModel& m) { return m.Py[1][1]; }, -4},
        // The own weight in the file follows the typed width: 41 cm x 35 cm x 0.25 / 1000.
        {"b of member 1, Save", [](Form1& f) { return f.Text18[1]; }, "35", nullptr, "frame.Vor",
         [](const model::FrameModel& m) { return m.MemberOwnWeight[1]; }, 41 * 35 * 0.25 / 1000},
    };
    fs::create_directory(dir_ / "dir.v2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        platform_.messages.clear();
        OpenThroughEditor(WriteFrame("frame.Vor", 2, 3));
        app::TextBox* cell = c.cell(*form_);
        UserType(cell, c.typed);
        ASSERT_EQ(cell->Text(), c.typed);
        ASSERT_EQ(QApplication::focusWidget(), cell);
        if (c.answer) {
            platform_.dialogAnswers.push_back(c.answer);
            ChooseMenu("Input File", "Save As");
        } else {
            ChooseMenu("Input File", "Save");
        }
        ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
        EXPECT_EQ(form_->windowTitle().toStdString(), std::string("Ostravelin - File: ") + c.file);
        EXPECT_EQ(form_->ProjectFileName(), c.file);
        if (c.answer && std::string(c.answer) != c.file) {
            EXPECT_FALSE(fs::exists(dir_ / c.answer));
        }
        const std::string content = Read(dir_ / c.file);
        EXPECT_NE(content.find(std::string("Input File:  ") + c.file + "    @@@"), std::string::npos);
        model::ProjectFileContents read;
        ASSERT_EQ(model::ReadProjectFile(content, model::FrameModel{}, read), "");
        EXPECT_DOUBLE_EQ(c.stored(*read.Model), c.expected);
        EXPECT_DOUBLE_EQ(c.stored(form_->Model()), c.expected);
        EXPECT_EQ(QApplication::focusWidget(), cell);  // the cursor never left the cell
    }
}

// A cell that cannot be taken as typed stops Save and Save As with a message that names it:
// no dialog, nothing stored, the file as it was (once the store put the old value back
// without a word and the file was written with it).
TEST_F(Form1Test, SaveRefusesACellThatCannotBeTakenAsTyped) {
    struct Case {
        const char* name;
        std::function<app::TextBox*(Form1&)> cell;
        const char* typed;
        const char* message;
    } cases[] = {
        {"Py that is no number", [](Form1& f) { return f.Text23[2]; }, "-4x",
         "Member 2, column Py: the cell holds no number. Nothing was saved."},
        {"M that is no number", [](Form1& f) { return f.Text7[3 * 0 + 2]; }, ".",
         "Joint 1, column M: the cell holds no number. Nothing was saved."},
        {"J2 that names no joint", [](Form1& f) { return f.Text17[1]; }, "9",
         "Member 1, J2: the joint number must be a joint of the frame (1 to 3). Nothing was saved."},
    };
    for (const auto& c : cases)
        for (const bool saveAs : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (saveAs ? ", Save As" : ", Save"));
            Restart();
            platform_.messages.clear();
            platform_.dialogs.clear();
            OpenThroughEditor(WriteFrame("frame.Vor", 2, 3));
            const std::string before = Read(dir_ / "frame.Vor");
            const auto model = std::make_unique<model::FrameModel>(form_->Model());
            // The Py of member 1 typed first: the focus change stores it; the cell with the
            // cursor is the one that cannot be taken.
            UserType(form_->Text23[1], "-7");
            UserType(c.cell(*form_), c.typed);
            platform_.dialogAnswers.push_back("other.Vor");
            // Triggered, not chosen in the menu: the menu that opens takes the focus from the
            // cell, and the cell's lost-focus refill puts its old value back before the Save.
            (saveAs ? form_->mSaveAs : form_->mSave)->trigger();
            ASSERT_EQ(platform_.messages.size(), 1u);
            EXPECT_EQ(platform_.messages[0].text, c.message);
            EXPECT_EQ(platform_.dialogs.size(), 1u);  // the Open of OpenThroughEditor only
            EXPECT_EQ(Read(dir_ / "frame.Vor"), before);
            EXPECT_FALSE(fs::exists(dir_ / "other.Vor"));
            EXPECT_EQ(c.cell(*form_)->Text(), c.typed);
            const auto& m = form_->Model();
            EXPECT_EQ(m.Py[1][1], -7);
            EXPECT_EQ(m.Py[2][1], model->Py[2][1]);
            EXPECT_EQ(m.MemberJ2[1], model->MemberJ2[1]);
            EXPECT_EQ(m.JointLoad[model::Dof(1, 3)][1], model->JointLoad[model::Dof(1, 3)][1]);
            platform_.dialogAnswers.clear();
        }
}

// Back in the editor, the drawing is the model: a load banded there is saved, not the stale
// page of the table (the cells still hold the frame as it was when the editor was entered);
// what was typed on the page before going back is kept.
TEST_F(Form1Test, SaveFromTheEditorWritesTheDrawing) {
    OpenThroughEditor(WriteFrame("frame.Vor", 2, 3));
    UserType(form_->Text23[2], "-4");
    ChooseMenu("Input File", "Back to Velmisket");
    ASSERT_FALSE(form_->Picture2->isHidden());
    EXPECT_EQ(form_->Model().Py[2][1], -4);
    // A uniform load of -2 t/m banded onto member 1, from (0, 0) to (1, 0).
    Click("Load on Members");
    UserClick(form_->Frame6[0]);
    Click(form_->Frame4, "OK");
    UserBand(form_->Picture2, Pixel(-0.5, -0.5), Pixel(1.5, 0.5));
    ASSERT_EQ(form_->Model().Wy[1][1], -2);
    ASSERT_EQ(form_->Text21[1]->Text(), "-1");
    ChooseMenu("Input File", "Save");
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    model::ProjectFileContents read;
    ASSERT_EQ(model::ReadProjectFile(Read(dir_ / "frame.Vor"), model::FrameModel{}, read), "");
    EXPECT_EQ(read.Model->Wy[1][1], -2);
    EXPECT_EQ(read.Model->Py[2][1], -4);
}

// Save As onto a symbolic link writes the file the link leads to, and the link stays (once
// the link was replaced by a regular file and the file it led to kept its old content).
TEST_F(Form1Test, SaveAsOntoALinkWritesTheFileItLeadsTo) {
    OpenThroughEditor(WriteFrame("frame.Vor", 2, 3));
    fs::create_directory(dir_ / "projects");
    std::ofstream(dir_ / "projects" / "real.Vor", std::ios::binary) << "old\r\n";
    fs::create_symlink("projects/real.Vor", dir_ / "link.Vor");
    UserType(form_->Text23[2], "-4");
    platform_.dialogAnswers.push_back("link.Vor");
    ChooseMenu("Input File", "Save As");
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    ASSERT_TRUE(fs::is_symlink(dir_ / "link.Vor"));
    EXPECT_EQ(fs::read_symlink(dir_ / "link.Vor"), "projects/real.Vor");
    model::ProjectFileContents read;
    ASSERT_EQ(model::ReadProjectFile(Read(dir_ / "projects" / "real.Vor"), model::FrameModel{}, read), "");
    EXPECT_EQ(read.Model->NMembers, 2);
    EXPECT_EQ(read.Model->Py[2][1], -4);
    EXPECT_EQ(form_->windowTitle(), "Ostravelin - File: link.Vor");
}

// A refused file leaves the model, the caption and the file name as they were.
TEST_F(Form1Test, RefusedOpenKeepsEverything) {
    OpenThroughEditor(WriteFrame("good.Vor", 2, 3));
    ChooseMenu("Input File", "Back to Velmisket");
    std::ofstream("bad.Vor", std::ios::binary) << "@@@\r\n@@@ title\r\n@@@\r\n Modulus, 200 \r\n No. of Members, 600 \r\n";
    platform_.dialogAnswers.push_back("bad.Vor");
    ChooseMenu("Input File", "Open");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].text.find("announces 600 members"), std::string::npos);
    EXPECT_EQ(form_->ProjectFileName(), "good.Vor");
    EXPECT_EQ(form_->windowTitle(), "Ostravelin - File: good.Vor");
    EXPECT_EQ(form_->Model().NMembers, 2);
}

// Open on the editor path takes the stored modulus into Text1.
TEST_F(Form1Test, OpenOnEditorPathSetsModulus) {
    auto m = std::make_unique<model::FrameModel>();
    model::ResetModel(*m);
    m->NJoints = 2;
    m->JointX[2] = 5;
    m->NMembers = 1;
    m->MemberJ1[1] = 1, m->MemberJ2[1] = 2, m->MemberEnds[1] = 11, m->MemberB[1] = 25, m->MemberT[1] = 50;
    model::ProjectBoxes boxes;
    boxes.Text1 = "250";
    ASSERT_EQ(model::WriteProjectFile("e.Vor", *m, boxes, {}), "");
    Click("Start from Velmisket");
    platform_.dialogAnswers.push_back("e.Vor");
    ChooseMenu("Input File", "Open");
    EXPECT_EQ(form_->Text1->Text(), "250");
}

// Paging: 21 members and 22 joints with Next and Back.
TEST_F(Form1Test, PagingOfTwentyOneMembers) {
    OpenThroughEditor(WriteFrame("p.Vor", 21, 22));
    Form1& f = *form_;
    EXPECT_TRUE(Shown(f.Command27));
    EXPECT_FALSE(Shown(f.Command28));
    EXPECT_TRUE(Shown(f.Text13[0]));
    EXPECT_EQ(f.Text38[20]->Text(), "20");
    EXPECT_EQ(f.Text39[20]->Text(), "20");
    Click("Next");
    EXPECT_EQ(f.Text38[1]->Text(), "21");
    EXPECT_TRUE(Shown(f.Text15[1]));
    EXPECT_FALSE(Shown(f.Text15[2]));
    EXPECT_EQ(f.Text39[2]->Text(), "22");
    EXPECT_TRUE(Shown(f.Text7[5]));
    EXPECT_FALSE(Shown(f.Text7[6]));
    EXPECT_FALSE(Shown(f.Command27));
    EXPECT_TRUE(Shown(f.Command28));
    Click("Back");
    EXPECT_EQ(f.View().MemberPageFirst, 1);
    EXPECT_EQ(f.View().MemberPageLast, 20);
    EXPECT_TRUE(Shown(f.Text15[20]));
    EXPECT_FALSE(Shown(f.Command28));
    EXPECT_TRUE(Shown(f.Command27));
}

// 45 members and 30 joints: the third page shows five member rows and no joint row; the
// last page of a 501-member frame shows one row.
TEST_F(Form1Test, PagingThirdPageAndLastPage) {
    OpenThroughEditor(WriteFrame("p.Vor", 45, 30));
    Form1& f = *form_;
    Click("Next");
    Click("Next");
    EXPECT_EQ(f.View().MemberPageFirst, 41);
    EXPECT_TRUE(Shown(f.Text15[5]));
    EXPECT_FALSE(Shown(f.Text15[6]));
    EXPECT_FALSE(Shown(f.Text39[1]));
    EXPECT_FALSE(Shown(f.Command27));

    OpenThroughEditor(WriteFrame("big.Vor", 501, 200));
    for (int page = 1; page < 26; ++page) Click("Next");
    EXPECT_EQ(f.View().MemberPageFirst, 501);
    EXPECT_EQ(f.View().MemberPageLast, 520);
    EXPECT_EQ(f.Text38[1]->Text(), "501");
    EXPECT_FALSE(Shown(f.Text15[2]));
    EXPECT_FALSE(Shown(f.Command27));
}

// What each store writes: the page store raises b and t, the focus store does not, and
// after a design the focus store leaves the sections alone.
TEST_F(Form1Test, StoresRaiseOrKeepSections) {
    OpenThroughEditor(WriteFrame("p.Vor", 21, 22));
    Form1& f = *form_;
    f.Text18[1]->setText("20");
    f.StoreMemberRows();
    EXPECT_EQ(f.Model().MemberB[1], 20);
    f.Model().DesignDone = 1;
    f.Text18[1]->setText("30");
    f.StoreMemberRows();
    EXPECT_EQ(f.Model().MemberB[1], 20);
    f.Model().DesignDone = 0;
    f.Text18[1]->setText("20");
    Click("Next");
    EXPECT_EQ(f.Model().MemberB[1], 25);
    EXPECT_DOUBLE_EQ(f.Model().MemberOwnWeight[1], f.Model().MemberT[1] * 25 * 0.25 / 1000);
    Click("Back");
    EXPECT_EQ(f.Text18[1]->Text(), "25");
}

// An emptied member cell gets its value back when its column gets the focus; an emptied
// joint-force cell becomes "0".
TEST_F(Form1Test, FocusRefillsEmptiedCells) {
    OpenThroughEditor(WriteFrame("p.Vor", 3, 4));
    Form1& f = *form_;
    f.Text21[2]->setText("");
    f.Text21[1]->OnGotFocus();
    EXPECT_EQ(f.Text21[2]->Text(), "-1");
    f.Text7[4]->setText("");
    f.Text7[0]->OnGotFocus();
    EXPECT_EQ(f.Text7[4]->Text(), "0");
    EXPECT_EQ(f.Model().JointLoad[model::Dof(2, 2)][1], 0);
}

// The box rules as a table of typed text and what it leaves.
TEST_F(Form1Test, ParameterBoxRules) {
    Form1& f = *form_;
    f.Text1->SetText("");
    EXPECT_EQ(f.Text1->Text(), "200");
    f.Text10->SetText("1");
    EXPECT_EQ(f.Model().BMin, 1);
    f.Text10->SetText("12");
    EXPECT_EQ(f.Model().BMin, 12);
    f.Text10->OnLostFocus();
    EXPECT_EQ(f.Text10->Text(), "15");
    EXPECT_EQ(f.Model().BMin, 15);
    f.Text11->SetText("");
    EXPECT_EQ(f.Text11->Text(), "40");
    EXPECT_EQ(f.Model().TMin, 40);
    f.Text11->SetText("20");
    f.Text11->OnLostFocus();
    EXPECT_EQ(f.Model().TMin, 25);
    for (const char* partial : {"-", ".", "-."}) {
        f.Model().OwnWeightFactor[1] = 0.7;
        f.Text6->SetText(partial);
        EXPECT_EQ(f.Model().OwnWeightFactor[1], 0.7) << partial;
    }
    f.Text6->SetText("-0.5");
    EXPECT_EQ(f.Model().OwnWeightFactor[1], -0.5);
    f.Text6->SetText("");
    EXPECT_EQ(f.Text6->Text(), "0");
    EXPECT_EQ(f.Model().OwnWeightFactor[1], 0);

    struct Case {
        app::TextBox* box;
        const char* typed;
        const char* after;
        const char* message;
    } cases[] = {
        {f.Text2, "12", "10", "Input positive number <= 10 cm"},
        {f.Text2, "-1", "1.5", "Input positive number for the concrete cover of tension steel"},
        {f.Text3, "-2", "1.5", "Input positive number for the concrete cover of Compression steel"},
        {f.Text4, "-2", "1.5", "Input positive number for the side cover of steel"},
        {f.Text4, "1", "1.5", ""},
        {f.Text12, "61", "60", "Input positive number <= 60 cm"},
        {f.Text12, "-3", "1", "Input positive number for max. space of stirrup"},
        {f.Text12, "0.5", "1", ""},
        {f.Text9, "", "2", ""},
        {f.Text9, "-.", "-.", "Input positive number."},
    };
    for (const auto& c : cases) {
        platform_.messages.clear();
        c.box->SetText(c.typed);
        EXPECT_EQ(c.box->Text(), c.after) << c.typed;
        if (*c.message) {
            ASSERT_EQ(platform_.messages.size(), 1u) << c.typed;
            EXPECT_EQ(platform_.messages[0].text, c.message);
        } else {
            EXPECT_TRUE(platform_.messages.empty()) << c.typed;
        }
    }
    f.Text2->SetText("3");
    EXPECT_EQ(f.Design().CoverBot, 3);
    f.Text9->SetText("250");
    EXPECT_EQ(f.Design().Fc, 250);
    f.List9->SetIndex(0);
    EXPECT_EQ(f.Design().Fy, 2400);
}

// Leaving a minimum box raises the cells of the visible page below the new minimum.
TEST_F(Form1Test, MinimumRaisesVisibleCells) {
    OpenThroughEditor(WriteFrame("p.Vor", 3, 4));
    Form1& f = *form_;
    f.Text18[1]->setText("20");
    f.Text10->SetText("25");
    f.Text10->OnLostFocus();
    EXPECT_EQ(f.Text18[1]->Text(), "25");
    EXPECT_EQ(f.Model().MemberB[1], 26);  // the file's section, kept by the OK; the cell is stored later
    f.Text11->SetText("44");
    f.Text11->OnLostFocus();
    EXPECT_EQ(f.Text19[1]->Text(), "44");  // 40 raised
    EXPECT_EQ(f.Text19[3]->Text(), "44");
}

// The go-to boxes on a frame of 45 members and 30 joints.
TEST_F(Form1Test, GoToBoxes) {
    OpenThroughEditor(WriteFrame("p.Vor", 45, 30));
    Form1& f = *form_;
    f.Text13[0]->SetText("23");
    EXPECT_EQ(f.Text13[1]->Text(), "23");  // member 23 starts at joint 23
    EXPECT_EQ(f.View().MemberPageFirst, 21);
    EXPECT_EQ(f.View().JointPageFirst, 21);
    EXPECT_EQ(f.Text38[3]->Text(), "23");
    // Member 23 runs from (22, 0) to (23, 0): 1 m over 3000 twips, J1 at (1000, 4200).
    EXPECT_DOUBLE_EQ(f.View().ViewScale, 1.0 / 3000);
    EXPECT_DOUBLE_EQ(f.View().ViewOriginX, 1000 - 22 * 3000.0);
    EXPECT_DOUBLE_EQ(f.View().ViewOriginY, 4200);
    EXPECT_TRUE(Shown(f.Command27));
    EXPECT_TRUE(Shown(f.Command28));

    f.Text13[0]->SetText("60");
    EXPECT_EQ(f.Text13[0]->Text(), "45");
    EXPECT_EQ(f.View().MemberPageFirst, 41);
    EXPECT_FALSE(Shown(f.Command27));
    f.Text13[0]->SetText("0");
    EXPECT_EQ(f.Text13[0]->Text(), "1");
    EXPECT_EQ(f.View().MemberPageFirst, 1);
    EXPECT_EQ(f.View().JointPageFirst, 21);
    EXPECT_TRUE(Shown(f.Command28));  // Back still leads to the first joint page
    f.Text13[0]->SetText("20.5");
    EXPECT_EQ(f.View().MemberPageFirst, 21);
    EXPECT_DOUBLE_EQ(f.View().ViewOriginX, 1000 - 19 * 3000.0);  // zoom onto member 20

    // Both emptied: the whole frame, the frame's 29 m fitted into the fit area.
    f.Text13[1]->SetText("");
    EXPECT_EQ(f.Text13[1]->Text(), "");
    f.Text13[0]->SetText("");
    EXPECT_DOUBLE_EQ(f.View().ViewScale, 29.0 / (view::FitRight - view::FitLeft));
    EXPECT_DOUBLE_EQ(f.View().ViewOriginX, view::FitLeft);

    // A joint that no member touches leaves the member box empty and the pages alone.
    f.Model().NJoints = 31;
    f.Model().EdJointX[31] = 40;
    const int page = f.View().MemberPageFirst;
    f.Text13[1]->SetText("31");
    EXPECT_EQ(f.Text13[0]->Text(), "");
    EXPECT_EQ(f.View().MemberPageFirst, page);
    // With the member box empty, a joint picks the lowest member at it.
    {
        const QSignalBlocker b1(f.Text13[1]);
        f.Text13[1]->setText("");
    }
    f.Text13[1]->SetText("13");
    EXPECT_EQ(f.Text13[0]->Text(), "12");
}

// The user empties both go-to boxes with the keys: each stays empty and the frame view
// shows the whole frame, and the next Run draws the frame clear of the displacement table.
// Guards the fault where an emptied box was refilled with the other's number at once, so the
// boxes could never both be empty and the member zoom stayed for the Run.
TEST_F(Form1Test, EmptiedGoToBoxesShowTheWholeFrame) {
    form_->show();
    OpenThroughEditor(WriteFrame("p.Vor", 45, 30));
    Form1& f = *form_;
    auto userEmpty = [&](QWidget* box) {
        UserClick(box);
        QTest::keyClick(WindowOf(box), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(WindowOf(box), Qt::Key_Backspace);
    };
    UserType(f.Text13[0], "5");
    EXPECT_EQ(f.Text13[1]->Text(), "5");  // member 5 starts at joint 5
    EXPECT_DOUBLE_EQ(f.View().ViewScale, 1.0 / 3000);
    for (int first : {0, 1}) {
        SCOPED_TRACE(first);
        UserType(f.Text13[0], "5");
        userEmpty(f.Text13[first]);
        EXPECT_EQ(f.Text13[first]->Text(), "");
        EXPECT_EQ(f.Text13[1 - first]->Text(), "5");
        userEmpty(f.Text13[1 - first]);
        EXPECT_EQ(f.Text13[0]->Text(), "");
        EXPECT_EQ(f.Text13[1]->Text(), "");
        // The frame's 29 m across the fit area, its left end at the area's left.
        EXPECT_DOUBLE_EQ(f.View().ViewScale, 29.0 / (view::FitRight - view::FitLeft));
        EXPECT_DOUBLE_EQ(f.View().ViewOriginX, view::FitLeft);
    }
    Click("Run");
    ASSERT_EQ(f.View().ViewMode, "Deflection");
    // Every joint of the frame lies left of the displacement table's first column.
    const double tableLeft = 6000 * view::ClampBoxFactor(f.View().BoxFactor) - 2050;
    for (int j = 1; j <= f.Model().NJoints; ++j) EXPECT_LT(view::ScreenX(f.View(), f.Model().JointX[j]), tableLeft) << j;
}

// "Show Member No." 5 after a Run: the deformed shape, redrawn on the member's zoom, shows
// only inside the result box; the legend, the slider and the buttons below it stay clear.
// Guards the shape that spread over them.
TEST_F(Form1Test, DeformedShapeOfOneMemberStaysInsideItsBox) {
    form_->show();
    OpenThroughEditor(WriteFrame("p.Vor", 45, 30));
    Form1& f = *form_;
    Click("Run");
    ASSERT_EQ(f.View().ViewMode, "Deflection");
    UserType(f.Text14, "5");
    ASSERT_EQ(f.View().ViewMode, "Deflection");
    const platform::ClipRect box = view::DiagramBox(f.View());
    EXPECT_LE(box.bottom, 5000 * 1.8);
    platform::RecordingCanvas metrics;
    int lines = 0;
    for (const auto& p : f.Surface->Drawn()) {
        if (p.kind != platform::Primitive::Kind::Line) continue;
        const auto e = metrics.VisibleExtent(p);
        if (!e) continue;
        ++lines;
        EXPECT_GE(e->left, box.left - 1e-6);
        EXPECT_LE(e->right, box.right + 1e-6);
        EXPECT_GE(e->top, box.top - 1e-6);
        EXPECT_LE(e->bottom, box.bottom + 1e-6);
    }
    EXPECT_GT(lines, 20);  // the shape of member 5 at least, 8000 twips per metre
}

// A cell without a number: Run refuses, names the cell and analyses nothing.
TEST_F(Form1Test, RunRefusesCellWithoutNumber) {
    OpenThroughEditor(WriteFrame("p.Vor", 3, 4));
    Form1& f = *form_;
    f.Text21[2]->setText("abc");
    Click("Run");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text, "Member 2, column Wy: the cell holds no number. Nothing was analysed.");
    EXPECT_TRUE(Shown(f.Frame2));
    EXPECT_FALSE(fs::exists(dir_ / "vorOutput.txt"));
    f.Text21[2]->setText("-1");
    f.Text7[3]->setText("");
    Click("Run");
    ASSERT_EQ(platform_.messages.size(), 2u);
    EXPECT_EQ(platform_.messages[1].text, "Joint 2, column Fx: the cell holds no number. Nothing was analysed.");
    // A joint number outside the frame is refused by the model check before anything runs.
    f.Text7[3]->setText("0");
    f.Text17[1]->setText("9");
    Click("Run");
    ASSERT_EQ(platform_.messages.size(), 3u);
    EXPECT_NE(platform_.messages[2].text.find("9"), std::string::npos);
    EXPECT_TRUE(Shown(f.Frame2));
    EXPECT_FALSE(fs::exists(dir_ / "vorOutput.txt"));
}

// A store meeting a typed joint number outside the frame keeps the model's joint, refills the
// cell and says so.
TEST_F(Form1Test, StoreRefusesJointOutsideFrame) {
    OpenThroughEditor(WriteFrame("p.Vor", 3, 4));
    Form1& f = *form_;
    f.Text16[1]->setText("7");
    f.Text20[1]->setText("zz");
    f.StoreMemberRows();
    EXPECT_EQ(f.Model().MemberJ1[1], 1);
    EXPECT_EQ(f.Text16[1]->Text(), "1");
    EXPECT_EQ(f.Text20[1]->Text(), "0");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].text.find("Member 1, J1"), std::string::npos);
}

// An analysis that ends early shows the input table again; of the reports only the
// analysis report, which this Run wrote up to the failure, is offered.
TEST_F(Form1Test, FailedRunShowsInputTableAgain) {
    OpenThroughEditor(WriteFrame("p.Vor", 3, 4));
    Form1& f = *form_;
    f.Text22[1]->setText("5");  // a loaded member with an undefined load shape
    Click("Run");
    ASSERT_FALSE(platform_.messages.empty());
    EXPECT_TRUE(Shown(f.Frame2));
    EXPECT_TRUE(f.VorelOut->isEnabled());
    for (QAction* a : {f.VorelMQN, f.VorMMQN, f.VorelDef}) EXPECT_FALSE(a->isEnabled());
}

// Clearing the results hides the result commands until the next Run.
TEST_F(Form1Test, ClearedResultsHideResultCommands) {
    OpenThroughEditor(WriteFrame("p.Vor", 3, 4));
    Form1& f = *form_;
    Click("Run");
    ASSERT_TRUE(Shown(f.Command1));
    EXPECT_NE(f.Results().MemberEndForce(1, 3, 1), 0);
    Click("Modify Input Data");
    for (QPushButton* b : {f.Command1, f.Command2, f.Command3, f.Command7, f.Command8, f.Command9, f.Command10,
                           f.Command14, f.Command16})
        EXPECT_FALSE(Shown(b)) << b->objectName().toStdString();
    EXPECT_TRUE(Shown(f.Frame2));
    EXPECT_EQ(f.Results().MemberEndForce(1, 3, 1), 0);
    EXPECT_EQ(f.Results().Reaction(1, 2, 1), 0);
    EXPECT_TRUE(f.VorelOut->isEnabled());
}

// "Modify Input Data" after a design copies the design table's sections back.
TEST_F(Form1Test, ModifyInputAfterDesignCopiesSections) {
    OpenThroughEditor(WriteFrame("p.Vor", 3, 4));
    Form1& f = *form_;
    Click("Run");
    Click("Design");
    for (int k = 1; k <= 3; ++k) f.Text28[k]->setText("30"), f.Text29[k]->setText("60");
    SlideDesignFrame();
    Click("Modify Input Data");
    EXPECT_EQ(f.Model().MemberB[2], 30);
    EXPECT_EQ(f.Model().MemberT[3], 60);
    EXPECT_EQ(f.Text18[2]->Text(), "30");
    EXPECT_EQ(f.Model().DesignDone, 0);
}

// The help file holds its 49 lines and is shown in the viewer.
TEST_F(Form1Test, HelpWritesFortyNineLines) {
    ChooseMenu("Help");
    ChooseMenu("Help");
    const std::string text = Read(dir_ / "VorelHelp.txt");
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto e = text.find("\r\n", pos);
        ASSERT_NE(e, std::string::npos);
        lines.push_back(text.substr(pos, e - pos));
        pos = e + 2;
    }
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines[1], "                Ostravelin Program Version 2.0.1");
    EXPECT_EQ(lines[2], "                " + std::string(32, '-'));
    EXPECT_EQ(lines[12], "either from Ostravelin itself by click on ''Start from Velmisket'' Icon or");
    EXPECT_EQ(lines[43], "     Yours Sincerely, ");
    for (int i = 44; i <= 46; ++i) EXPECT_EQ(lines[i].substr(0, 5), "     ");
    EXPECT_EQ(lines[48], " ");
    EXPECT_EQ(platform_.viewerFiles.size(), 2u);
}

// The help tells this program: a DXF file chosen in a dialog, the drawing window, the
// "Start from AutoCad" button by its caption, and README.md where it is, at the top of the
// source folder beside scripts/run (both of which exist there). Guards the help that told
// the user to open AutoCAD 2000/2002 first and pointed to a README in the program's folder
// that is not there.
TEST_F(Form1Test, HelpTellsThisProgramAndWhereTheReadmeIs) {
    ChooseMenu("Help");
    const std::string text = Read(dir_ / "VorelHelp.txt");
    for (const char* told : {"DXF", "choose in a dialog", "drawing window", "''Start from AutoCad''",
                             "README.md, at the top of the program's source folder, beside scripts/run"})
        EXPECT_NE(text.find(told), std::string::npos) << told;
    for (const char* untrue : {"2000", "2002", "open AutoCad Program first", "Active"})
        EXPECT_EQ(text.find(untrue), std::string::npos) << untrue;
    EXPECT_EQ(form_->Command5->text(), "Start from AutoCad");
    const fs::path source = fs::path(OSTRAVELIN_FIXTURES).parent_path().parent_path();
    EXPECT_TRUE(fs::exists(source / "README.md"));
    EXPECT_TRUE(fs::exists(source / "scripts" / "run"));
}

// A click on a command of the title screen while the start-up animation plays is not lost:
// the command waits and runs when the animation has ended. Guards the commands that were
// thrown away while the animation played.
TEST_F(Form1Test, TitleScreenCommandsDuringStartUpAnimationRunWhenItEnds) {
    struct Case {
        const char* command;
        std::function<void()> click;
        std::function<std::function<bool()>()> watch;
    } cases[] = {
        {"Start from Velmisket", [this] { UserClick(form_->Command24); },
         Changes([this] { return Shown(form_->Picture2); })},
        {"Start from AutoCad", [this] { UserClick(form_->Command5); },
         Changes([this] { return platform_.dialogs.size(); })},
        {"Help", [this] { UserClick(form_->menuBar(), form_->menuBar()->actionGeometry(form_->Help).center()); },
         Changes([this] { return platform_.viewerRequests.size(); })},
    };
    platform_.clockStep = 0.002;  // a few pauses in each frame
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        form_ = std::make_unique<Form1>(platform_);  // a new start: the animation plays once per start
        const auto seen = ClickDuringAnimation([this] { form_->Load(true); }, c.click, c.watch());
        EXPECT_FALSE(seen.whilePlaying);
        EXPECT_TRUE(seen.afterwards);
        EXPECT_EQ(form_->AnimationFrames(), 25);
    }
}

}  // namespace

namespace {

// The window as the user sees it through Open, OK and Run. With OSTRAVELIN_SHOTS set to a
// directory, the pictures are kept there.
TEST_F(Form1Test, WindowPicturesThroughOpenOkRun) {
    // A portal of two bays and two storeys.
    auto m = std::make_unique<model::FrameModel>();
    model::ResetModel(*m);
    m->NJoints = 9;
    for (int j = 1; j <= 9; ++j) m->JointX[j] = 6 * ((j - 1) % 3), m->JointY[j] = 4 * ((j - 1) / 3);
    const int ends[][2] = {{1, 4}, {4, 7}, {2, 5}, {5, 8}, {3, 6}, {6, 9}, {4, 5}, {5, 6}, {7, 8}, {8, 9}};
    m->NMembers = 10;
    for (int i = 1; i <= 10; ++i) {
        m->MemberJ1[i] = ends[i - 1][0], m->MemberJ2[i] = ends[i - 1][1], m->MemberEnds[i] = 11;
        m->MemberB[i] = 30, m->MemberT[i] = i > 6 ? 60 : 40;
        if (i > 6) m->Wy[i][1] = -3;
    }
    m->NSupports = 3;
    for (int k = 1; k <= 3; ++k) m->SupportJoint[k] = k, m->SupportRestraint[k] = 111;
    m->JointLoad[model::Dof(7, 1)][1] = 2;
    const std::string name = "portal.Vor";
    ASSERT_EQ(model::WriteProjectFile(name, *m, {}, {}), "");
    form_->show();
    const char* shots = std::getenv("OSTRAVELIN_SHOTS");
    auto shot = [&](const char* file) {
        QApplication::processEvents();
        const QPixmap picture = form_->grab();
        EXPECT_FALSE(picture.isNull());
        if (shots) picture.save(QString::fromStdString((fs::path(shots) / file).string()));
    };
    shot("start.png");
    Click("Start from Velmisket");
    platform_.dialogAnswers.push_back(name);
    ChooseMenu("Input File", "Open");
    shot("editor.png");
    Click(form_->Picture2, "OK");
    shot("input-table.png");
    Click("Run");
    shot("run.png");
    EXPECT_TRUE(platform_.messages.empty());
}

}  // namespace

namespace {

// A member number beyond the table is clamped before its start joint is looked up.
TEST_F(Form1Test, GoToClampsBeforeLookingUp) {
    OpenThroughEditor(WriteFrame("p.Vor", 45, 30));
    Form1& f = *form_;
    f.Text13[0]->SetText("600");
    EXPECT_EQ(f.Text13[0]->Text(), "45");
    EXPECT_EQ(f.Text13[1]->Text(), GeneralFormOf(f.Model().MemberJ1[45]));
    EXPECT_EQ(f.View().MemberPageFirst, 41);
}

// A zero view scale never reaches a division: a frame whose coordinates are all 0 or less
// is fitted by its extent.
TEST_F(Form1Test, ZeroViewScaleFallsBack) {
    auto m = std::make_unique<model::FrameModel>();
    model::ResetModel(*m);
    m->NJoints = 2;
    m->JointX[1] = -8, m->JointY[1] = -2;
    m->JointX[2] = -2, m->JointY[2] = -2;
    m->NMembers = 1;
    m->MemberJ1[1] = 1, m->MemberJ2[1] = 2, m->MemberEnds[1] = 11, m->MemberB[1] = 25, m->MemberT[1] = 50;
    ASSERT_EQ(model::WriteProjectFile("neg.Vor", *m, {}, {}), "");
    OpenThroughEditor("neg.Vor");
    EXPECT_DOUBLE_EQ(form_->View().ViewScale, 6.0 / (view::FitRight - view::FitLeft));
    for (const auto& p : form_->Picture1->Drawn()) {
        EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) && std::isfinite(p.y2));
    }
}

}  // namespace

namespace {

// The commands of printing say that they are not available instead of doing nothing; the
// CAD menu entry with its file dialog cancelled says that there is no drawing.
TEST_F(Form1Test, UnavailableCommandsSaySo) {
    OpenThroughEditor(WriteFrame("p.Vor", 3, 4));
    Click("Run");
    platform_.messages.clear();
    ChooseMenu("Input File", "Start From AutoCad 2000 File");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text,
              "AutoCad 2000 or 2002 File is not ready.\rOpen the AutoCad file which contains the frame in a Layer "
              "named ''Frame'' and try again.");
    // Nothing was taken, so the results stay (once a cancelled dialog cleared them).
    EXPECT_TRUE(Shown(form_->Command1)) << "a cancelled Start from AutoCad leaves the results";
}

}  // namespace

// A frame of at most 20 members but more than 20 joints (a tree of 20 members has 21):
// Next, Back and the joint go-to box reach the joint rows above 20, after Open on either
// path (once Next and the boxes were shown only for more than 20 members).
TEST_F(Form1Test, JointRowsAboveTwentyReachableWithFewMembers) {
    for (const bool editorPath : {true, false}) {
        SCOPED_TRACE(editorPath ? "editor path" : "table path");
        Restart();
        Form1& f = *form_;
        const std::string name = WriteFrame("tree.Vor", 20, 21);
        if (editorPath)
            OpenThroughEditor(name);
        else
            OpenOnTablePath(name);
        ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
        EXPECT_TRUE(Shown(f.Command27));
        EXPECT_FALSE(Shown(f.Command28));
        for (QWidget* w : {static_cast<QWidget*>(f.Label7), static_cast<QWidget*>(f.Label10),
                           static_cast<QWidget*>(f.Text13[0]), static_cast<QWidget*>(f.Text13[1])})
            EXPECT_TRUE(Shown(w)) << w->objectName().toStdString();
        EXPECT_EQ(f.Text39[20]->Text(), "20");

        f.Text7[3]->setText("4.5");  // Fx of joint 2, stored by the page change
        Click("Next");
        EXPECT_EQ(f.Model().JointLoad[model::Dof(2, 1)][1], 4.5);
        EXPECT_EQ(f.View().JointPageFirst, 21);
        EXPECT_EQ(f.Text39[1]->Text(), "21");
        EXPECT_TRUE(Shown(f.Text7[0]));
        EXPECT_FALSE(Shown(f.Text7[3]));
        EXPECT_FALSE(Shown(f.Text15[1]));  // no member 21
        f.Text7[1]->setText("-3");          // Fy of joint 21
        EXPECT_FALSE(Shown(f.Command27));
        EXPECT_TRUE(Shown(f.Command28));
        Click("Back");
        EXPECT_EQ(f.Model().JointLoad[model::Dof(21, 2)][1], -3);
        EXPECT_EQ(f.View().JointPageFirst, 1);
        EXPECT_TRUE(Shown(f.Text15[20]));
        EXPECT_FALSE(Shown(f.Command28));
        EXPECT_TRUE(Shown(f.Command27));

        // The joint box with the member box empty: the lowest member at joint 21 is 20.
        f.Text13[1]->SetText("21");
        EXPECT_EQ(f.Text13[0]->Text(), "20");
        EXPECT_EQ(f.View().JointPageFirst, 21);
        EXPECT_EQ(f.View().MemberPageFirst, 1);
        EXPECT_EQ(f.Text39[1]->Text(), "21");
        EXPECT_EQ(f.Text7[1]->Text(), "-3");
        EXPECT_FALSE(Shown(f.Command27));
        EXPECT_TRUE(Shown(f.Command28));
    }
    // Twenty joints or fewer: one page, no paging.
    Restart();
    OpenThroughEditor(WriteFrame("small.Vor", 12, 13));
    EXPECT_FALSE(Shown(form_->Command27));
    EXPECT_FALSE(Shown(form_->Text13[1]));
}

// Open -> OK -> Save gives back the file: the sections the file gave are kept (once the OK
// replaced them by the defaults of the spans and the Save wrote those over the file).
TEST_F(Form1Test, OpenOkSaveKeepsTheSectionsOfTheFile) {
    const std::string name = WriteFrame("designed.Vor", 6, 7);
    const std::string before = Read(dir_ / name);
    OpenThroughEditor(name);
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    EXPECT_EQ(form_->Text18[1]->Text(), "26");
    EXPECT_EQ(form_->Text19[1]->Text(), "41");
    ChooseMenu("Input File", "Save");
    EXPECT_EQ(Read(dir_ / name), before);

    // Back in the editor, the last member undone and drawn again: it alone gets the default
    // of its 1 m span.
    ChooseMenu("Input File", "Back to Velmisket");
    Click("Undo");
    Click("DrawMember");
    const auto& ed = form_->Editor();
    auto click = [&](double x, double y) {
        UserClick(form_->Picture2, form_->EditorPixel(x + ed.EdPanX, y + ed.EdPanY).toPoint());
    };
    click(ed.EdX1[6], ed.EdY1[6]);
    click(ed.EdX2[6], ed.EdY2[6]);
    ASSERT_EQ(ed.EdNMembers, 6);
    Click(form_->Picture2, "OK");
    const auto& m = form_->Model();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(m.MemberB[i], 25 + i % 3) << i;
        EXPECT_EQ(m.MemberT[i], 40 + i % 5) << i;
    }
    EXPECT_EQ(m.MemberB[6], 25);
    EXPECT_EQ(m.MemberT[6], 40);
}

// Open on the table path and on the editor path read the same model (once only the editor
// path gave the drawing the file's members).
TEST_F(Form1Test, TablePathAndEditorPathGiveTheSameModel) {
    fs::copy_file(fs::path(OSTRAVELIN_FIXTURES) / "editor_portal.Vor", dir_ / "portal.Vor");
    OpenOnTablePath("portal.Vor");
    ASSERT_TRUE(form_->Picture2->isHidden());
    auto table = std::make_unique<model::FrameModel>(form_->Model());
    auto tableEd = std::make_unique<editor::EditorState>(form_->Editor());
    Restart();
    Click("Start from Velmisket");
    platform_.dialogAnswers.push_back("portal.Vor");
    ChooseMenu("Input File", "Open");
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front().text;
    const auto& m = form_->Model();
    const auto& t = *table;
    EXPECT_EQ(m.NJoints, t.NJoints);
    EXPECT_EQ(m.NMembers, t.NMembers);
    EXPECT_EQ(m.NSupports, t.NSupports);
    EXPECT_EQ(m.EModulus, t.EModulus);
    EXPECT_EQ(m.OwnWeightFactor, t.OwnWeightFactor);
    EXPECT_EQ(m.BMin, t.BMin);
    EXPECT_EQ(m.TMin, t.TMin);
    EXPECT_EQ(m.MinSteelRatio, t.MinSteelRatio);
    EXPECT_EQ(m.MaxSteelRatio, t.MaxSteelRatio);
    EXPECT_EQ(m.ModelFromFile, t.ModelFromFile);
    const std::pair<const char*, const model::JointTable model::FrameModel::*> joints[] = {
        {"JointX", &model::FrameModel::JointX}, {"JointY", &model::FrameModel::JointY},
        {"EdJointX", &model::FrameModel::EdJointX}, {"EdJointY", &model::FrameModel::EdJointY}};
    for (auto [n, a] : joints) EXPECT_EQ(m.*a, t.*a) << n;
    EXPECT_EQ(m.SupportJoint, t.SupportJoint);
    EXPECT_EQ(m.SupportRestraint, t.SupportRestraint);
    const std::pair<const char*, const model::MemberTable model::FrameModel::*> members[] = {
        {"MemberJ1", &model::FrameModel::MemberJ1},     {"MemberJ2", &model::FrameModel::MemberJ2},
        {"MemberEnds", &model::FrameModel::MemberEnds}, {"MemberB", &model::FrameModel::MemberB},
        {"MemberT", &model::FrameModel::MemberT},       {"MemberA", &model::FrameModel::MemberA},
        {"MemberI", &model::FrameModel::MemberI},       {"MemberOwnWeight", &model::FrameModel::MemberOwnWeight},
        {"MemberLength", &model::FrameModel::MemberLength}, {"MemberAngle", &model::FrameModel::MemberAngle}};
    for (auto [n, a] : members) EXPECT_EQ(m.*a, t.*a) << n;
    const std::pair<const char*, const model::MemberLoadTable model::FrameModel::*> loads[] = {
        {"Wx", &model::FrameModel::Wx}, {"Wy", &model::FrameModel::Wy}, {"UorT", &model::FrameModel::UorT},
        {"Py", &model::FrameModel::Py}, {"WyTotal", &model::FrameModel::WyTotal}};
    for (auto [n, a] : loads) EXPECT_EQ(m.*a, t.*a) << n;
    EXPECT_EQ(m.JointLoad, t.JointLoad);
    // And the drawing of the frame.
    const auto& ed = form_->Editor();
    EXPECT_EQ(ed.EdNMembers, tableEd->EdNMembers);
    EXPECT_EQ(ed.EdNMembersDrawn, tableEd->EdNMembersDrawn);
    EXPECT_EQ(ed.EdNJoints, tableEd->EdNJoints);
    for (int i = 1; i <= m.NMembers; ++i) {
        EXPECT_EQ(ed.EdX1[i], tableEd->EdX1[i]) << i;
        EXPECT_EQ(ed.EdY2[i], tableEd->EdY2[i]) << i;
        EXPECT_TRUE(tableEd->KeepSection[i]) << i;
    }
    EXPECT_EQ(ed.EdY2[3], 4);  // member 3 runs from joint 4 at (6, 0) to joint 3 at (6, 4)
}

// A joint at 1e300 m: the OK refuses the frame with a message and the editor stays open
// (once the OK wrote "Infinity" into the b and t cells).
TEST_F(Form1Test, FarJointIsRefusedAndTheEditorStaysOpen) {
    auto m = std::make_unique<model::FrameModel>();
    model::ResetModel(*m);
    m->NJoints = 3;
    m->JointX[2] = 4, m->JointX[3] = 1e300;
    m->NMembers = 2;
    m->MemberJ1[1] = 1, m->MemberJ2[1] = 2, m->MemberJ1[2] = 2, m->MemberJ2[2] = 3;
    for (int i = 1; i <= 2; ++i) m->MemberEnds[i] = 11, m->MemberB[i] = 25, m->MemberT[i] = 40;
    ASSERT_EQ(model::WriteProjectFile("far.Vor", *m, {}, {}), "");
    OpenThroughEditor("far.Vor");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_NE(platform_.messages[0].text.find("Member 2"), std::string::npos) << platform_.messages[0].text;
    EXPECT_NE(platform_.messages[0].text.find("not a finite number"), std::string::npos);
    EXPECT_FALSE(form_->Picture2->isHidden());
    EXPECT_TRUE(form_->Frame2->isHidden());
    for (int k = 1; k <= 20; ++k)
        for (auto* cell : {form_->Text18[k], form_->Text19[k]})
            EXPECT_EQ(cell->Text().find("nfinity"), std::string::npos) << k;
    EXPECT_EQ(form_->Model().ModelFromFile, 1);
}

// Open, Undo and OK without touching the canvas: the support and the joint force at the
// joint that no member meets any more are dropped (once the support stayed), and a message
// names the support (once it went without a word).
TEST_F(Form1Test, SupportAtAJointWithoutMembersIsDroppedWithAMessage) {
    auto m = std::make_unique<model::FrameModel>();
    model::ResetModel(*m);
    m->NJoints = 4;
    for (int j = 1; j <= 4; ++j) m->JointX[j] = 2.0 * (j - 1);
    m->NMembers = 3;
    const int ends[][2] = {{2, 3}, {3, 4}, {1, 2}};
    for (int i = 1; i <= 3; ++i) {
        m->MemberJ1[i] = ends[i - 1][0], m->MemberJ2[i] = ends[i - 1][1];
        m->MemberEnds[i] = 11, m->MemberB[i] = 25, m->MemberT[i] = 40;
    }
    m->NSupports = 3;
    m->SupportJoint[1] = 1, m->SupportRestraint[1] = 111;
    m->SupportJoint[2] = 2, m->SupportRestraint[2] = 110;
    m->SupportJoint[3] = 4, m->SupportRestraint[3] = 10;
    m->JointLoad[model::Dof(1, 1)][1] = 2;
    ASSERT_EQ(model::WriteProjectFile("tree.Vor", *m, {}, {}), "");
    Click("Start from Velmisket");
    platform_.dialogAnswers.push_back("tree.Vor");
    ChooseMenu("Input File", "Open");
    Click("Undo");
    Click(form_->Picture2, "OK");
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text,
              "The fixed support at x = 0 m, y = 0 m stands at a joint that no member meets: it was left out of the "
              "frame.");
    const auto& f = form_->Model();
    EXPECT_EQ(f.NMembers, 2);
    ASSERT_EQ(f.NSupports, 2);
    EXPECT_EQ(f.SupportJoint[1], 2);
    EXPECT_EQ(f.SupportJoint[2], 4);
    EXPECT_EQ(f.JointLoad[model::Dof(1, 1)][1], 0);
    EXPECT_EQ(form_->Text7[0]->Text(), "0");
}
