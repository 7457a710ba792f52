// The commands of the main window: Open, Save, Save As, Run, Modify Input Data, the entry
// into the editor and its OK, Help.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "analysis/analysis.h"
#include "app/form1.h"
#include "app/help_text.h"
#include "app/widgets.h"
#include "core/textfile.h"
#include "editor/drawing.h"
#include "platform/platform.h"
#include "view/frame_view.h"
#include "view/navigation.h"

using core::GeneralForm;
using core::ToNumber;

// --- Results --------------------------------------------------------------------------------

void Form1::ShowResultCommands(bool shown) {
    for (QPushButton* b : {Command1, Command2, Command3, Command7, Command8, Command9, Command10, Command11, Command12,
                           Command13, Command14})
        b->setVisible(shown);
}

// Zeroes the entries that belong to the current model's load cases, supports and members, so Open
// calls it only once model_ holds the new frame. Modify Input Data and the way back to the editor
// use it too.
void Form1::ClearResults() {
    auto& m = *model_;
    auto& r = *results_;
    for (int c = 1; c <= m.NLoadCases && c < core::LoadCaseRows; ++c) {
        for (int k = 1; k <= m.NSupports; ++k) {
            // The joint number of a support is held as a double and becomes an index here, so a
            // number outside 1 to MaxJoints, such as 0, is skipped.
            const double j = m.SupportJoint[k];
            if (j >= 1 && j <= core::MaxJoints)
                for (int row = 1; row <= 3; ++row) r.Reaction(static_cast<int>(j), row, c) = 0;
        }
        for (int i = 1; i <= m.NMembers; ++i)
            for (int row = 1; row <= 6; ++row) r.MemberEndForce(i, row, c) = 0;
    }
    // ModifyInputCommand needs the old value of this flag and therefore reads it before it calls
    // ClearResults.
    m.DesignDone = 0;
    // Diagrams of cleared results would show nothing true: their commands wait for the next Run.
    ShowResultCommands(false);
    // The footings need the design just cleared: the command comes back with the next sheet.
    Command58->hide();
}

void Form1::ShowInputTable() {
    app::PlaceTwips(Frame2, 50, 50, InputFrameWidth, 7900);
    // The sliders of the diagrams belong to the result view.
    ShowSlider(-1);
    Frame2->show();
    Frame2->raise();
}

// --- Open, Save, Save As ------------------------------------------------------------------------

void Form1::OpenCommand() {
    const std::string name = platform_.OpenFileDialog(model::ProjectFilePattern);
    // A cancelled dialog keeps the current file name, so a later Save writes where it did.
    if (model::IsNoFileName(name)) return;
    // The text and the parsed contents go into locals first. Both failures return before the file
    // name, the caption and the boxes are touched, so these stay as they were when a file cannot
    // be opened.
    std::string content;
    if (const std::string error = core::ReadTextFile(name, content); !error.empty()) {
        platform_.MessageBox(error);
        return;
    }
    model::ProjectFileContents file;
    if (const std::string error = model::ReadProjectFile(content, *model_, file); !error.empty()) {
        platform_.MessageBox("The project file \"" + name + "\" cannot be opened.\r" + error);
        return;
    }

    projectFileName_ = name;
    setWindowTitle(QString::fromStdString(model::WindowCaption(name)));
    // The old model ends with this move, so the reference m is taken only afterwards. Only the
    // Model member leaves file; its box values, grid and warning are still read below.
    model_ = std::move(file.Model);
    auto& m = *model_;
    // The drawing of the frame, on either path, so both give the editor the same frame.
    editor::TakeOpenedFrame(editor_, m);
    // The whole frame fitted into the frame view.
    view::FitWholeFrame(m.JointX, m.JointY, m.NJoints, view_);
    view_.ViewMode = file.LastLabel;
    grid_ = file.Grid;
    if (!file.Warning.empty()) platform_.MessageBox(file.Warning);

    // SetText runs the change handler of a box, unlike Qt's setText. For Text9, Text2, Text3 and
    // Text4 that handler checks the text and stores the concrete strength or cover in design_, so
    // these lines update the design parameters as well.
    Text10->SetText(GeneralForm(file.Text10));
    Text11->SetText(GeneralForm(file.Text11));
    Text5->SetText(GeneralForm(file.Text5));
    Text8->SetText(GeneralForm(file.Text8));
    Text2->SetText(GeneralForm(file.Text2));
    Text3->SetText(GeneralForm(file.Text3));
    Text4->SetText(GeneralForm(file.Text4));
    Text12->SetText(GeneralForm(file.Text12));
    Text9->SetText(GeneralForm(file.Text9));
    List9->SetIndex(file.List9);

    model::DeriveOpenedModel(m);
    ClearResults();
    // A box that holds no number leaves the model's value alone. Steel ratios are shown in percent
    // and kept as fractions: 1.5 in Text5 gives a MinSteelRatio of 0.015.
    if (auto v = ToNumber(Text10->Text())) m.BMin = *v;
    if (auto v = ToNumber(Text11->Text())) m.TMin = *v;
    if (auto v = ToNumber(Text5->Text())) m.MinSteelRatio = *v / 100;
    if (auto v = ToNumber(Text8->Text())) m.MaxSteelRatio = *v / 100;
    XGmax->SetText(GeneralForm(grid_.GridMaxX));
    YGmax->SetText(GeneralForm(grid_.GridMaxY));
    Xspas->SetText(GeneralForm(grid_.GridSpacingX));
    Yspas->SetText(GeneralForm(grid_.GridSpacingY));

    // The path follows what the window shows at this moment. isVisibleTo leaves out whether the
    // window itself is on screen, so the choice depends on the canvas alone.
    if (Picture2->isVisibleTo(this))
        OpenEditorPath();
    else
        OpenTablePath();
}

void Form1::OpenTablePath() {
    auto& m = *model_;
    for (QWidget* w : {static_cast<QWidget*>(Label11), static_cast<QWidget*>(Command5),
                       static_cast<QWidget*>(Command24), static_cast<QWidget*>(Frame1)})
        w->hide();
    HideRows(20, 20);
    // Next, Back and the go-to boxes are set by ShowPaging once the first page is shown.
    Text6->hide();
    // A page ends at the count or at 20, whichever is smaller: 7 members give 1 to 7, 45 members
    // give 1 to 20. The limits are set before FillInputPage fills the rows.
    view_.MemberPageFirst = 1;
    view_.MemberPageLast = std::min(m.NMembers, 20);
    view_.JointPageFirst = 1;
    view_.JointPageLast = std::min(m.NJoints, 20);
    Text1->SetText(GeneralForm(m.EModulus));
    FillInputPage(false);
    for (QWidget* w : {Label13, Label14, Label15, Label16}) w->hide();
    ShowInputTable();
    setFixedWidth(app::Twips(this, 12000));
    Text6->SetText(GeneralForm(m.OwnWeightFactor[m.LoadCase]));
    FrameConfigurationView();
    ShowPaging();
    FrameConfigurationView();
    Picture1->show();
}

// Gathers the box texts as typed, without converting them, and leaves the writing to the model
// code. An empty error string means success; on failure the user has already been told when false
// is returned, so callers just stop.
bool Form1::WriteProject(const std::string& name) {
    model::ProjectBoxes boxes;
    boxes.Text1 = Text1->Text();
    boxes.Text10 = Text10->Text();
    boxes.Text11 = Text11->Text();
    boxes.Text5 = Text5->Text();
    boxes.Text8 = Text8->Text();
    boxes.Text2 = Text2->Text();
    boxes.Text3 = Text3->Text();
    boxes.Text4 = Text4->Text();
    boxes.Text12 = Text12->Text();
    boxes.Text9 = Text9->Text();
    // The index is forced into the range of the steel grades, so an index of -1, Qt's value for no
    // current row, would be written as 0.
    boxes.List9 = std::clamp(List9->Index(), 0, model::SteelGrades - 1);
    const std::string error = model::WriteProjectFile(name, *model_, boxes, grid_);
    if (!error.empty()) {
        platform_.MessageBox(error);
        return false;
    }
    return true;
}

void Form1::StoreShownPage() {
    // While the editor is shown its drawing is the model: the cells hold the page of the
    // frame as it was when the editor was entered.
    if (Picture2->isVisibleTo(this)) return;
    auto& m = *model_;
    StoreMemberRows();
    StoreJointRows();
    // The totals are worked out again for all members, not just those on the shown page, but for
    // the current load case only.
    for (int i = 1; i <= m.NMembers; ++i) model::ComputeWyTotal(m, i, m.LoadCase);
}

bool Form1::StorePageForSave() {
    // The cells are checked before any of them is stored, so a refused page changes nothing in the
    // model. With the canvas shown there is no page to check, and StoreShownPage returns at once.
    if (!Picture2->isVisibleTo(this)) {
        const std::string problem = ShownPageProblem(true);
        if (!problem.empty()) {
            platform_.MessageBox(problem + " Nothing was saved.");
            return false;
        }
    }
    StoreShownPage();
    return true;
}

void Form1::SaveCommand() {
    if (model_->NMembers == 0) return;
    if (!StorePageForSave()) return;
    // The resulting name becomes the project's name and caption only after the write has
    // succeeded.
    const std::string name = model::SaveFileName(projectFileName_);
    if (!WriteProject(name)) return;
    projectFileName_ = name;
    setWindowTitle(QString::fromStdString(model::WindowCaption(name)));
}

void Form1::SaveAsCommand() {
    if (!StorePageForSave()) return;
    // The page was stored before this dialog opens, so cancelling it gives up the file but not the
    // cell values already taken into the model.
    const std::string chosen = platform_.SaveFileDialog();
    if (model::IsNoFileName(chosen)) return;
    saveAsFileName_ = model::WithProjectExtension(chosen);
    if (!WriteProject(saveAsFileName_)) return;
    projectFileName_ = saveAsFileName_;
    setWindowTitle(QString::fromStdString(model::WindowCaption(saveAsFileName_)));
}

// --- Run -------------------------------------------------------------------------------------

bool Form1::StoreRunInput(std::string& message) {
    // All input goes into a copy that replaces model_ in the last step. A refusal at any point
    // before that drops the copy, and the model is left as it was before Run.
    auto work = std::make_unique<model::FrameModel>(*model_);
    auto& m = *work;
    const int c = m.LoadCase;
    // Writes out only when the text is a number; otherwise it puts the box's name into the
    // message. The || chain below stops at the first box that fails, so the message names that
    // one.
    auto box = [&](app::TextBox* b, const char* what, double& out) {
        const auto v = ToNumber(b->Text());
        if (!v) {
            message = std::string("The ") + what + " holds no number. Nothing was analysed.";
            return false;
        }
        out = *v;
        return true;
    };
    double minRatio = 0, maxRatio = 0, factor = 0, modulus = 0;
    if (!box(Text1, "modulus of elasticity", modulus) || !box(Text5, "minimum steel ratio", minRatio) ||
        !box(Text6, "own-weight factor", factor) || !box(Text8, "maximum steel ratio", maxRatio))
        return false;
    m.MinSteelRatio = minRatio / 100;
    m.OwnWeightFactor[c] = factor;
    m.MaxSteelRatio = maxRatio / 100;

    // This check comes before the cells are converted, because the conversions below turn a cell
    // without a number silently into 0.
    if (const std::string problem = ShownPageProblem(false); !problem.empty()) {
        message = problem + " Nothing was analysed.";
        return false;
    }
    const auto columns = MemberColumns();
    // The loop ends at the page's last member, the last member of the frame or the 20th row,
    // whichever comes first. The order of MemberColumns must match the indexes of v: geometry in 0
    // to 4, loads of case c in 5 to 8.
    for (int i = view_.MemberPageFirst, r = 1; i <= view_.MemberPageLast && i <= m.NMembers && r <= 20; ++i, ++r) {
        double v[9];
        for (int col = 0; col < 9; ++col) v[col] = ToNumber((*columns[col])[r]->Text()).value_or(0);
        m.MemberEnds[i] = v[0];
        m.MemberJ1[i] = v[1];
        m.MemberJ2[i] = v[2];
        m.MemberB[i] = v[3];
        m.MemberT[i] = v[4];
        m.MemberOwnWeight[i] = model::OwnWeight(m.MemberB[i], m.MemberT[i]);
        m.Wx[i][c] = v[5];
        m.Wy[i][c] = v[6];
        m.UorT[i][c] = v[7];
        m.Py[i][c] = v[8];
        model::ComputeWyTotal(m, i, c);
    }
    // Text7 holds three boxes for each joint row, counted from 0: row 2 uses Text7[3] to Text7[5].
    // The degree of freedom counts from 1, hence k + 1.
    for (int j = view_.JointPageFirst, r = 1; j <= view_.JointPageLast && j <= m.NJoints && r <= 20; ++j, ++r)
        for (int k = 0; k < 3; ++k)
            m.JointLoad[model::Dof(j, k + 1)][c] = ToNumber(Text7[3 * (r - 1) + k]->Text()).value_or(0);
    if (!analysis::CheckModelForRun(m, modulus, message)) return false;
    model_ = std::move(work);
    return true;
}

void Form1::RunCommand() {
    std::string message;
    if (!StoreRunInput(message)) {
        platform_.MessageBox(message);
        return;
    }
    // StoreRunInput has just converted the same text, so the optional holds a value here.
    const double modulus = *ToNumber(Text1->Text());
    Command34->show();
    Frame2->hide();
    analysis::ReportsWritten written;
    const auto outcome = analysis::RunAnalysis(
        *model_, *results_, modulus, platform_.Today(), platform_, ".",
        [this](const model::FrameModel& m, analysis::AnalysisResults& r) { DeformationView(m, r); }, &written);
    // A report entry offers only a file that this Run wrote: one left by an earlier Run
    // belongs to other results.
    VorelOut->setEnabled(written.Output);
    VorelMQN->setEnabled(written.Mqn);
    VorelDef->setEnabled(written.Deform);
    VorMMQN->setEnabled(written.MaxMqn);
    // A report that could not be written does not count as a failed analysis: the results are
    // shown and only the menu entry of a missing report stays disabled.
    if (outcome != analysis::RunOutcome::Completed && outcome != analysis::RunOutcome::ReportNotWritten) {
        // The user is never left without the input table.
        ShowInputTable();
        return;
    }
    Command7->show();
    view_.ViewMode = "Deflection";
    openout->menuAction()->setVisible(true);
    for (QPushButton* b : {Command1, Command2, Command3, Command8, Command9, Command10, Command11, Command12, Command13,
                           Command14, Command16})
        b->show();
    // One page holds 20 members, so these controls appear from 21 members on.
    Label19->setVisible(model_->NMembers > 20);
    Text14->setVisible(model_->NMembers > 20);
    Command6->setVisible(acadConnected_ == 1);
    FrameConfigurationView();
    Picture1->show();
}

void Form1::ModifyInputCommand() {
    auto& m = *model_;
    // Read first, because ClearResults sets the flag to 0.
    const bool designed = m.DesignDone == 1;
    ClearResults();
    if (designed) {
        StoreDesignPage();
        // Text38[1] gives the member in the first input row, and b and t are copied from there on:
        // with 21 in it and 30 members, rows 1 to 10 get members 21 to 30.
        if (auto f = ToNumber(Text38[1]->Text()))
            for (int k = 1, i = static_cast<int>(*f); k <= 20 && i >= 1 && i <= m.NMembers; ++k, ++i) {
                Text18[k]->SetText(GeneralForm(m.MemberB[i]));
                Text19[k]->SetText(GeneralForm(m.MemberT[i]));
            }
    }
    ShowInputTable();
    Command9->hide();
    Command16->hide();
    m.DesignDone = 0;
}

// --- Help ------------------------------------------------------------------------------------

void Form1::HelpCommand() {
    // The help text is written anew on each call, so the viewer opens the text built into the
    // program even if the file was changed or deleted.
    const std::string error = core::WriteTextFile(app::HelpFileName, app::HelpFileContent());
    if (!error.empty()) {
        platform_.MessageBox(error);
        return;
    }
    if (!platform_.OpenInViewer(app::HelpFileName))
        platform_.MessageBox(std::string("The text viewer cannot be started on \"") + app::HelpFileName + "\".");
}
