// The main window: it owns all state of the program from start to exit and holds the
// controls, whose handlers only move values between the boxes and the state and call the
// routines of the other folders.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

#include "analysis/results.h"
#include "editor/editor_state.h"
#include "model/frame_model.h"
#include "model/project_file.h"
#include "view/view_state.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace platform {
class Platform;
class Canvas;
}

namespace app {
class TextBox;
class ListBox;
class PictureBox;
}

// The design parameters that the design boxes keep.
struct DesignBoxValues {
    double Fy = 3600;        // kg/cm2
    double Fc = 300;         // kg/cm2
    double CoverBot = 4, CoverTop = 4, CoverSide = 2.5;  // cm
};

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(platform::Platform& platform, QWidget* parent = nullptr);
    ~Form1() override;

    // The Load event: defaults, the start-up state of the window and, once per start of the
    // program, the start-up animation.
    void Load(bool playAnimation = true);

    // --- State ---------------------------------------------------------------------------
    model::FrameModel& Model() { return *model_; }
    analysis::AnalysisResults& Results() { return *results_; }
    view::ViewState& View() { return view_; }
    editor::EditorState& Editor() { return editor_; }
    model::EditorGrid& Grid() { return grid_; }
    DesignBoxValues& Design() { return design_; }
    const std::string& ProjectFileName() const { return projectFileName_; }
    int SplashShown() const { return splashShown_; }
    int AnimationFrames() const { return animationFrames_; }
    bool AnimationPlaying() const { return animationPlaying_; }

    // --- Named operations of the input table ------------------------------------------------
    // Stores the whole visible page, b and t raised to their minimums.
    void StoreInputPage();
    // Stores the member rows only; b and t only while no design is done, never raised.
    void StoreMemberRows();
    // Writes the model into the cells of the page and shows the rows that hold members and
    // joints; `raise` first raises b and t of the members shown to their minimums.
    void FillInputPage(bool raise);
    // The frame-configuration view (a click on the result picture).
    void FrameConfigurationView();

    // --- Commands -------------------------------------------------------------------------
    void OpenCommand();
    void SaveCommand();
    void SaveAsCommand();
    void RunCommand();
    void NextCommand();
    void BackCommand();
    void ModifyInputCommand();
    void StartFromVelmisket();
    void EditorOk();
    void HelpCommand();
    void ExitCommand();

private:
    void BuildControls();
    void BuildMenus();
    void BuildInputTable(QWidget* frame);
    void BuildDesignFrame(QWidget* frame);
    void WireBoxes();

    // Box rules.
    void Text1Change();
    void Text10Change();
    void Text11Change();
    void MinimumLostFocus(app::TextBox* box, double floor, double& minimum,
                          const std::array<app::TextBox*, 21>& cells);
    void Text6Change();
    void CoverChange(app::TextBox* box, const char* message, double& cover);
    void Text12Change();
    void Text9Change();
    void List9Select();
    void GoTo();
    void MemberZoom(int member);
    void WholeFrameView();
    void MemberCellGotFocus(int column);
    void JointCellGotFocus();

    // Storing one cell: its number, or the model's value (refilling the cell) when it holds
    // none.
    double CellNumber(app::TextBox* cell, double modelValue);
    // A J1 or J2 cell: a whole number 1..NJoints, else the model's value with a message.
    double JointCell(app::TextBox* cell, double modelValue, int row, const char* column);
    void StoreMemberRow(int row, int member, bool sections, bool raise);
    void StoreJointRows();
    void HideRows(int memberRows, int jointRows);
    void SetPageButtons();
    bool StoreRunInput(std::string& message);
    void ShowResultCommands(bool shown);
    void ClearResults();
    void ShowInputTable();

    // Open: the editor and the table paths.
    void OpenEditorPath();
    void OpenTablePath();
    // Writes the file; false with a message when it cannot be written.
    bool WriteProject(const std::string& name);

    void PlayStartupAnimation();
    void Wait(double seconds);

    platform::Platform& platform_;
    std::unique_ptr<model::FrameModel> model_;
    std::unique_ptr<analysis::AnalysisResults> results_;
    view::ViewState view_;
    editor::EditorState editor_;
    model::EditorGrid grid_;
    DesignBoxValues design_;
    std::string projectFileName_;
    std::string saveAsFileName_;
    int splashShown_ = 0;
    int animationFrames_ = 0;
    bool animationPlaying_ = false;
    bool exiting_ = false;
    int acadConnected_ = 0;

public:
    // --- Controls, under their designer names ------------------------------------------------
    app::PictureBox* Surface = nullptr;  // the window's own drawing surface
    QLabel *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
    QLabel* Label11 = nullptr;
    QPushButton *Command24 = nullptr, *Command5 = nullptr, *Command4 = nullptr;

    QGroupBox* Frame2 = nullptr;
    app::TextBox *Text1 = nullptr, *Text6 = nullptr, *Text10 = nullptr, *Text11 = nullptr;
    std::array<app::TextBox*, 21> Text15{}, Text16{}, Text17{}, Text18{}, Text19{}, Text20{}, Text21{},
        Text22{}, Text23{}, Text38{}, Text39{};
    std::array<app::TextBox*, 60> Text7{};
    std::array<app::TextBox*, 2> Text13{};
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr, *Label10 = nullptr, *Label28 = nullptr;
    QPushButton *Command27 = nullptr, *Command28 = nullptr, *Command15 = nullptr;

    app::PictureBox* Picture1 = nullptr;
    QPushButton* Command16 = nullptr;
    QPushButton* Command34 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command6 = nullptr,
                *Command7 = nullptr, *Command8 = nullptr, *Command9 = nullptr, *Command10 = nullptr,
                *Command11 = nullptr, *Command12 = nullptr, *Command13 = nullptr, *Command14 = nullptr,
                *Command23 = nullptr, *Command29 = nullptr, *Command30 = nullptr, *Command51 = nullptr,
                *Command58 = nullptr;
    QLabel* Label19 = nullptr;
    app::TextBox* Text14 = nullptr;
    std::array<QScrollBar*, 4> HScroll1{};
    QWidget* Shape5 = nullptr;

    QGroupBox* Frame1 = nullptr;
    app::TextBox *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text8 = nullptr,
                 *Text9 = nullptr, *Text12 = nullptr, *Text27 = nullptr;
    app::ListBox* List9 = nullptr;
    std::array<app::TextBox*, 21> Text40{}, Text28{}, Text29{};

    app::PictureBox* Picture2 = nullptr;
    QPushButton* Command33 = nullptr;
    QGroupBox* Frame3 = nullptr;
    app::TextBox *XGmax = nullptr, *YGmax = nullptr, *Xspas = nullptr, *Yspas = nullptr;

    QMenu *mFile = nullptr, *openout = nullptr;
    QAction *mOpen = nullptr, *mSave = nullptr, *mSaveAs = nullptr, *mVelmisket = nullptr, *mAutoCad = nullptr,
            *mExit = nullptr, *Help = nullptr;
    QAction *VorelOut = nullptr, *VorelMQN = nullptr, *VorMMQN = nullptr, *VorelDef = nullptr,
            *VorelDesign = nullptr, *VorelDesin2 = nullptr;
};
