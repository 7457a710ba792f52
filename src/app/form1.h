// The main window: it owns all state of the program from start to exit and holds the
// controls, whose handlers only move values between the boxes and the state and call the
// routines of the other folders.
#pragma once

#include <QMainWindow>
#include <QPointF>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "analysis/results.h"
#include "cad/cad_session.h"
#include "design/design_results.h"
#include "design/design_run.h"
#include "design/design_table.h"
#include "design/parameter_boxes.h"
#include "editor/editor_state.h"
#include "model/frame_model.h"
#include "model/project_file.h"
#include "view/diagram_scales.h"
#include "view/pick.h"
#include "view/view_state.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMouseEvent;
class QPushButton;
class QScrollBar;

namespace platform {
class Platform;
class Canvas;
}

namespace app {
class CadWindow;
class TextBox;
class ListBox;
class PictureBox;
}

// The design parameters that the design boxes keep.
using DesignBoxValues = design::DesignParameters;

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
    // A report of the menu in a text viewer, or a message why it cannot be shown.
    void ShowReport(const std::string& file);

    // --- The result view (form1_view.cpp) -----------------------------------------------------
    // The result diagrams on the window's surface.
    void MomentCommand();
    void ShearCommand();
    void NormalCommand();
    void CombinedCommand();
    void DeformationCommand();
    // The animated deformed shape of `m` and `r` (the Run passes its working results).
    void DeformationView(const model::FrameModel& m, analysis::AnalysisResults& r);
    // One frame of the deformed shape at frame factor f, on the view as the controls hold it.
    void DeformedFrame(const model::FrameModel& m, analysis::AnalysisResults& r, double f);
    // The last frame of the animation at once, without playing it (the redraw of a view
    // command).
    void FinishedDeformedShape();
    // Redraws the diagram that ViewMode names, if any.
    void RedrawCurrentDiagram();
    void ZoomInCommand();
    void ZoomOutCommand();
    void MaximizeCommand();
    void Text14Change();
    view::DiagramScales& Scales() { return scales_; }
    int DeformFramesDrawn() const { return deformFramesDrawn_; }

    // Runs `command` now, or, while an animation plays, when it has ended (in the order the
    // commands came). This is the one gate of the commands during an animation: those that
    // change the model or the results, print or draw a new picture are wired through here,
    // so none is lost to an animation; view commands (zoom, pan, Maximize, the sliders, the
    // member zoom box) act at once and the next frame reads them. Exit always acts at once.
    void RunOrQueue(std::function<void()> command);
    // A handler that runs `f` through RunOrQueue.
    std::function<void()> Later(void (Form1::*f)()) {
        return [this, f] { RunOrQueue([this, f] { (this->*f)(); }); };
    }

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
    // The go-to procedure after a change of go-to box `changed` (0 member, 1 joint).
    void GoTo(int changed);
    void MemberZoom(int member);
    void WholeFrameView();
    void MemberCellGotFocus(int column);
    void JointCellGotFocus();

    // Storing one cell: its number, or the model's value (refilling the cell) when it holds
    // none.
    double CellNumber(app::TextBox* cell, double modelValue);
    // A J1 or J2 cell: a whole number 1..NJoints, else the model's value with a message.
    double JointCell(app::TextBox* cell, double modelValue, int row, const char* column);
    // "Member i, J1: the joint number must be a joint of the frame (1 to NJoints)."
    std::string JointNumberRule(int member, const char* column) const;
    // What keeps the shown page from being taken as typed: the first cell that holds no
    // number, or, with `joints`, a J1 or J2 cell that names no joint of the frame, named by
    // its member or joint and column; empty when there is none.
    std::string ShownPageProblem(bool joints);
    // The shown page into the model, as a change of focus stores it: the member rows, the
    // joint rows, then the total vertical load of every member. Nothing while the editor is
    // shown.
    void StoreShownPage();
    // Save and Save As first store the shown page; false, with a message and nothing stored,
    // when a cell of the page cannot be taken as typed.
    bool StorePageForSave();
    void StoreMemberRow(int row, int member, bool sections, bool raise);
    void StoreJointRows();
    // The cells of the member rows by column: Ends, J1, J2, b, t, Wx, Wy, UorT, Py.
    std::array<std::array<app::TextBox*, 21>*, 9> MemberColumns();
    // Shows or hides every cell of member row k, its number cell included.
    void SetMemberRowVisible(int k, bool visible);
    void HideRows(int memberRows, int jointRows);
    void SetPageButtons();
    // After Open and the editor's OK: Next and the go-to boxes when the frame has more
    // members or more joints than one page shows; Back hidden.
    void ShowPaging();
    [[nodiscard]] bool StoreRunInput(std::string& message);
    void ShowResultCommands(bool shown);
    void ClearResults();
    void ShowInputTable();

    // Open: the editor and the table paths.
    void OpenEditorPath();
    void OpenTablePath();
    // Writes the file; false with a message when it cannot be written.
    bool WriteProject(const std::string& name);

    void WireView();
    void ShowSlider(int shown);
    void PictureDrag(QMouseEvent* e, bool press);
    void BandPress(QMouseEvent* e);
    void BandMove(QMouseEvent* e);
    void BandRelease();

    void PlayStartupAnimation();
    void Wait(double seconds);
    // Yields to the event loop until the monotonic clock reaches `deadline` (seconds).
    void WaitUntil(double deadline);
    void RunQueuedCommands();
    // A view command (pan, zoom, member zoom, slider) has changed the view: redraw now, or
    // let the next frame of the animation read it.
    void ViewChanged();
    // Leaving the result view: its picture, its Close button, the member zoom box and the
    // sliders go.
    void HideResultView();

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
    view::DiagramScales scales_;
    view::Band band_;
    int deformFramesDrawn_ = 0;
    std::deque<std::function<void()>> afterAnimation_;
    // How many commands of RunOrQueue are running (one inside another); the queue waits
    // until none is.
    int commandsRunning_ = 0;
    bool viewChangedDuringAnimation_ = false;
    bool exiting_ = false;
    int acadConnected_ = 0;

public:
    // --- Controls, under their designer names ------------------------------------------------
    app::PictureBox* Surface = nullptr;  // the window's own drawing surface
    QLabel *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
    QLabel* Label11 = nullptr;
    // Command24 "Start from Velmisket", Command5 "Start from AutoCad", Command4 "Exit".
    QPushButton *Command24 = nullptr, *Command5 = nullptr, *Command4 = nullptr;

    QGroupBox* Frame2 = nullptr;
    app::TextBox *Text1 = nullptr, *Text6 = nullptr, *Text10 = nullptr, *Text11 = nullptr;
    std::array<app::TextBox*, 21> Text15{}, Text16{}, Text17{}, Text18{}, Text19{}, Text20{}, Text21{},
        Text22{}, Text23{}, Text38{}, Text39{};
    std::array<app::TextBox*, 60> Text7{};
    std::array<app::TextBox*, 2> Text13{};
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr, *Label10 = nullptr, *Label28 = nullptr;
    // Command27 "Next", Command28 "Back" (the input table's pages), Command15 "Run".
    QPushButton *Command27 = nullptr, *Command28 = nullptr, *Command15 = nullptr;

    app::PictureBox* Picture1 = nullptr;
    QPushButton* Command16 = nullptr;  // "Modify Input Data"
    QPushButton* Command34 = nullptr;  // "Close" ("Open" while Picture1 is closed)
    // The result commands: Command1 "Moment", Command2 "Shear", Command3 "Normal",
    // Command6 "Draw Moment to AutoCad File", Command7 "M, Q and N", Command8 "Deformation",
    // Command9 "Design", Command10 "Print Shear", Command11 "Print Moment", Command12 "Print Normal",
    // Command13 "Print Deform.", Command14 "Print N, Q, M", Command51 "Design Method",
    // Command58 "Draw Foundations"; of the design frame Frame1: Command23 "Draw to  AutoCad",
    // Command29 "Next", Command30 "Back".
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command6 = nullptr,
                *Command7 = nullptr, *Command8 = nullptr, *Command9 = nullptr, *Command10 = nullptr,
                *Command11 = nullptr, *Command12 = nullptr, *Command13 = nullptr, *Command14 = nullptr,
                *Command23 = nullptr, *Command29 = nullptr, *Command30 = nullptr, *Command51 = nullptr,
                *Command58 = nullptr;
    QLabel* Label19 = nullptr;
    app::TextBox* Text14 = nullptr;
    std::array<QScrollBar*, 4> HScroll1{};
    QWidget* Shape5 = nullptr;
    // Navigation of the frame view, inside Picture1.
    // Command17 "Zoom In", Command18 "Zoom Out", Command19 "Print", Command20 "Maximize" ("Minimize"
    // while the picture is maximized).
    QPushButton *Command17 = nullptr, *Command18 = nullptr, *Command19 = nullptr, *Command20 = nullptr;
    QScrollBar *HScroll2 = nullptr, *VScroll1 = nullptr;

    QGroupBox* Frame1 = nullptr;
    app::TextBox *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text8 = nullptr,
                 *Text9 = nullptr, *Text12 = nullptr, *Text27 = nullptr;
    app::ListBox* List9 = nullptr;
    std::array<app::TextBox*, 21> Text40{}, Text28{}, Text29{};

    app::PictureBox* Picture2 = nullptr;
    QPushButton* Command33 = nullptr;  // "OK" of the editor canvas
    QGroupBox* Frame3 = nullptr;
    app::TextBox *XGmax = nullptr, *YGmax = nullptr, *Xspas = nullptr, *Yspas = nullptr;

    // --- The drawing editor (form1_editor.cpp) -------------------------------------------------
public:
    void BackToVelmisket();
    void EditorUndo();
    void EditorRedo();
    void EditorZoom(bool in);
    void EditorMaximizeMinimize();
    void ChangeGridCommand();
    void GridOkCommand();
    void PaletteClick(int index);
    void ChangeXYCommand();
    void ChangeXYOk();
    // Mouse events of the canvas at a canvas point (metres, y up).
    void EditorMouseDown(double x, double y);
    void EditorMouseMove(double x, double y);
    void EditorMouseUp();
    // Canvas point of a pixel of Picture2 and back.
    QPointF EditorCanvasPoint(QPointF pixel) const;
    QPointF EditorPixel(double x, double y) const;

private:
    void BuildEditorControls(QWidget* parent);
    void EditorLayout(bool large);
    void RedrawEditorCanvas(bool supportsFirst = false);
    bool TakeGrid();
    void ShowPaletteColours();
    void OpenPanel(QWidget* panel, QWidget* button);
    void Text24Change();
    void Text26Change();
    void FillMemberPanel();

public:
    // Of the canvas: Command25 "Undo", Command26 "Redo", Command31 "Change Grid", Command35 "Load on
    // Members", Command38 "Load at Joints", Command43 "Zoom In", Command44 "Zoom Out", Command45
    // "Maximize" ("Minimize" while the canvas is maximized), Command46 "Supports", Command48
    // "DrawMember", Command53 "Inter. Hinge", Command55 "Change x, y". Of its panels: Command32
    // "OK" (Frame3, the grid), Command36 "OK" (Frame4, member loads), Command37 "OK" and Command39
    // "Clear" (Frame5, joint loads), Command47 "OK" (Frame7, supports), Command50 "OK" (Frame9,
    // hinges), Command57 "OK" and Command56 "Cancel" (Frame11, the member's ends).
    QPushButton *Command25 = nullptr, *Command26 = nullptr, *Command31 = nullptr, *Command32 = nullptr,
                *Command35 = nullptr, *Command36 = nullptr, *Command37 = nullptr, *Command38 = nullptr,
                *Command39 = nullptr, *Command43 = nullptr, *Command44 = nullptr, *Command45 = nullptr,
                *Command46 = nullptr, *Command47 = nullptr, *Command48 = nullptr, *Command50 = nullptr,
                *Command53 = nullptr, *Command55 = nullptr, *Command56 = nullptr, *Command57 = nullptr;
    QGroupBox *Frame4 = nullptr, *Frame5 = nullptr, *Frame7 = nullptr, *Frame9 = nullptr, *Frame11 = nullptr;
    std::array<QFrame*, 17> Frame6{};
    // Indices 0, 1, 3, 4, 5, 10, 11, 12 and 13 are boxes.
    std::array<app::TextBox*, 14> Text24{};
    std::array<app::TextBox*, 1> Text26{};
    QScrollBar *HScroll3 = nullptr, *VScroll2 = nullptr;
    QLabel *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr, *Label27 = nullptr;
    // The rubber line Line5 and the band Shape1 are drawn on this layer over the canvas.
    QWidget* EditorOverlay = nullptr;
    // --- End of the drawing editor -------------------------------------------------------------

    // --- The reinforced-concrete design (form1_design.cpp) ---------------------------------------
public:
    void DesignCommand();            // Command9 "Design"
    void DesignOkCommand();          // Command21 "OK"
    void RedesignCommand();          // Command22 "Redesign"
    void DesignNextCommand();        // Command29 "Next"
    void DesignBackCommand();        // Command30 "Back"
    void RestoreMinCommand();        // Command49 "Restore Min. b, t"
    void SlideDesignFrameCommand();  // double-click on Frame1
    // The shown page of the design table into MemberB, MemberT and the bar arrays.
    void StoreDesignPage();
    design::DesignResults& DesignArrays() { return *designResults_; }
    design::DesignTableState& DesignTable() { return designTable_; }
    static constexpr double DesignFrameWidth = 5370, DesignFrameHeight = 7680;  // twips
    // The input table's width: room for the joint table's M column and the joint box.
    static constexpr double InputFrameWidth = 6290;

private:
    void WireDesign();
    void ApplyBoxCheck(app::TextBox* box, const design::BoxCheck& check);
    void CoverChange(app::TextBox* box, design::CoverBox which, double& cover);
    void Text12Change();
    void Text27Change();
    void Text9Change();
    void SteelRatioLostFocus(app::TextBox* box, design::SteelRatioBox which);
    void List9Select();
    std::array<std::array<app::TextBox*, 21>*, design::DesignCellsPerRow> DesignColumns();
    // The texts of the table's widgets into the table state, and the state onto the widgets.
    void TakeDesignCells();
    void ShowDesignTableState();
    design::TableBoxTexts DesignTableBoxes() const;
    void DrawDesignSketch();

    std::unique_ptr<design::DesignResults> designResults_;
    design::DesignTableState designTable_;

public:
    // Of the design frame Frame1: Command21 "OK", Command22 "Redesign", Command49 "Restore Min. b, t".
    QPushButton *Command21 = nullptr, *Command22 = nullptr, *Command49 = nullptr;
    std::array<app::TextBox*, 21> Text30{}, Text31{}, Text32{}, Text33{}, Text34{}, Text35{}, Text36{}, Text37{};
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label12 = nullptr, *Label17 = nullptr,
           *Label18 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label26 = nullptr, *Label29 = nullptr,
           *Label30 = nullptr, *Label31 = nullptr, *Label41 = nullptr, *Label42 = nullptr;
    // --- End of the reinforced-concrete design ---------------------------------------------------

    // --- The printed pages (form1_print.cpp) -----------------------------------------------------
public:
    enum class PrintedPage { Frame, Shear, Moment, Normal, Deform, Combined };
    // Prints one page on the printer chosen in the print dialog.
    void PrintCommand(PrintedPage page);

private:
    void WirePrint();

    // --- The CAD drawing (form1_cad.cpp) ------------------------------------------------------
public:
    void StartFromAutoCad();     // Command5 "Start from AutoCad"
    void StartFromAutoCadMenu(); // mAutoCad "Start From AutoCad 2000 File"
    void DrawMomentCommand();    // Command6 "Draw Moment to AutoCad File"
    void DrawDetailsCommand();   // Command23 "Draw to  AutoCad"
    void DrawFoundationsCommand(); // Command58 "Draw Foundations"
    cad::CadSession& Cad() { return *cad_; }
    int AcadConnected() const { return acadConnected_; }
    app::CadWindow* DrawingWindow() { return cadWindow_; }

private:
    // Start from AutoCad, from the title screen or the menu: the DXF file the user names (the
    // dialog starts at the held drawing) is read and its frame taken into the editor. A file
    // that is no drawing, holds no line on the layer "Frame" or more than a frame can have is
    // refused with the reason, and nothing changes: the held drawing, AcadConnected, the
    // screen and its results stay as they were, and the file is never written.
    void TakeFrameFromDrawing();
    // Takes the held drawing, or reads the DXF file the user names; false when the dialog
    // was cancelled or the file cannot be read (`reason` then names the file and why).
    [[nodiscard]] bool AttachDrawing(std::string& reason);
    // `drawing` becomes the held drawing, in its file or not. The held drawing's contents are
    // replaced, so the drawing window's pointer to it stays good.
    void HoldDrawing(cad::CadDrawing drawing, bool inFile);
    // The connection step of the detail sheet: the held drawing, or the DXF file the user
    // names, or else a new drawing "DrawingN.dxf"; then the notice.
    void ConnectDrawing();
    // Refuses, with a message, a drawing command while there is no design of the current
    // analysis results.
    bool DesignForDrawing();
    // A drawing command's output of `kind` (cad::MomentOutput, ...): the held drawing read
    // anew from its file (as it is in memory when it has none yet), the program's earlier
    // output of that kind left out, `draw` run on it, and the result held, shown with what
    // was drawn in view, and saved. False when the file cannot be read or `draw` refuses
    // (it returns a message, which is shown); the held drawing then stays as it was.
    bool DrawOutput(std::string_view kind, const std::function<std::string(cad::CadDrawing&)>& draw);
    // Writes the held drawing to its file; false, with a message naming the file, when it
    // cannot be written (the drawing stays in memory, the file as it was).
    bool SaveCadDrawing();
    // The drawing window on the held drawing, made visible; `zoom` zooms to the whole drawing.
    void ShowDrawingWindow(bool zoom);
    std::string CadDocumentName() const;

    std::unique_ptr<cad::CadSession> cad_;
    app::CadWindow* cadWindow_ = nullptr;
    // --- End of the CAD drawing ---------------------------------------------------------------

public:
    QMenu *mFile = nullptr, *openout = nullptr;
    QAction *mOpen = nullptr, *mSave = nullptr, *mSaveAs = nullptr, *mVelmisket = nullptr, *mAutoCad = nullptr,
            *mExit = nullptr, *Help = nullptr;
    QAction *VorelOut = nullptr, *VorelMQN = nullptr, *VorMMQN = nullptr, *VorelDef = nullptr,
            *VorelDesign = nullptr, *VorelDesin2 = nullptr;
};
