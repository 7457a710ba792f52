/*
 * Builds the main window's controls and menus in code, puts them into their starting state and
 * decides when commands may run. The constructor creates the controls first, because the menu and
 * wiring steps connect to them; Load then hides what the start page does not need and can play the
 * opening animation. Animations and waits keep the event loop running, so a click can arrive in
 * the middle of other work. RunOrQueue holds such commands back during an animation, and
 * RunQueuedCommands runs them in order once neither an animation nor a command is active. These
 * methods share animationPlaying_, commandsRunning_, afterAnimation_ and exiting_.
 */
#include "app/form1.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "app/widgets.h"
#include "platform/interface_font.h"
#include "platform/platform.h"
#include "view/startup_frame.h"

using app::PlaceTwips;

namespace {

using app::Box;
using app::Button;
using app::Label;

// A heading row placed in twips, its headings set by the caller.
app::HeadingRow* HeadingLabel(QWidget* parent, const char* name, const char* text, double left, double top,
                              double width, double height) {
    auto* row = new app::HeadingRow(text, parent);
    row->setObjectName(name);
    PlaceTwips(row, left, top, width, height);
    return row;
}

// A heading over the cells from `first` to `last`, or over `first` alone.
app::HeadingRow::Heading Over(const QString& caption, const QWidget* first, const QWidget* last = nullptr) {
    // Without `last` the heading covers one cell, so both ends of its span are the same widget.
    return {caption, first, last ? last : first};
}

}  // namespace

Form1::Form1(platform::Platform& platform, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      model_(std::make_unique<model::FrameModel>()),
      results_(std::make_unique<analysis::AnalysisResults>()),
      cad_(std::make_unique<cad::CadSession>()) {
    setObjectName("Form1");
    setWindowTitle("Ostravelin");
    // The controls are placed in twips for a small dialog font: the program's own interface
    // font, and boxes without inner padding, keep the cells' texts readable at those sizes.
    platform::LoadInterfaceFont();
    // Set before the controls are built, since BuildControls and BuildDesignFrame start from
    // inherited fonts and change only size, weight or stretch.
    setFont(platform::InterfaceFont());
    setStyleSheet("QLineEdit { padding: 0px; margin: 0px; }");
    model::ResetModel(*model_);
    // Must come before BuildMenus, which connects Command5, Command6, Command23 and Command58 and
    // would otherwise use pointers not yet set.
    BuildControls();
    BuildMenus();
    WireBoxes();
    WireView();
}

Form1::~Form1() = default;

void Form1::BuildControls() {
    // The surface is the central widget and the parent of the controls built below, so their twip
    // positions count from its corner, beneath the menu bar. Siblings created later lie on top of
    // earlier ones, so the order of creation also settles what covers what.
    Surface = new app::PictureBox(this);
    Surface->setObjectName("Form1Surface");
    setCentralWidget(Surface);
    QWidget* w = Surface;

    Label13 = Label(w, "Label13", "O S T R A V E L I N", 200, 1200, 7600, 700);
    Label14 = Label(w, "Label14", "Design and Drawing", 200, 2000, 7600, 500);
    // Below the start-up picture, which spans 2100 to 3830 twips down the window.
    Label15 = Label(w, "Label15", "  Version:  2.0.1", 200, 3950, 7600, 400);
    Label16 = Label(w, "Label16", "  Warning: The User is Completly Responsible to the Results of This Program.", 200,
                    6900, 7600, 400);
    // Only the title, Label13, is bold; the four labels differ otherwise just in point size.
    for (auto [label, points] : {std::pair{Label13, 22}, {Label14, 14}, {Label15, 10}, {Label16, 8}}) {
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        f.setPointSize(points);
        f.setBold(label == Label13);
        label->setFont(f);
    }
    Label11 = Label(w, "Label11", "Draw", 900, 4250, 1600, 300);
    Label11->hide();
    Command24 = Button(w, "Command24", "Start from Velmisket", 600, 4600, 2200, 500);
    Command5 = Button(w, "Command5", "Start from AutoCad", 2950, 4600, 2200, 500);
    Command4 = Button(w, "Command4", "Exit", 5300, 4600, 1800, 500);

    // The input table.
    Frame2 = new QGroupBox("  Input Data   ", w);
    Frame2->setObjectName("Frame2");
    PlaceTwips(Frame2, 50, 50, InputFrameWidth, 7900);
    BuildInputTable(Frame2);
    Frame2->hide();

    // The result picture and the commands of the results.
    Picture1 = new app::PictureBox(w);
    Picture1->setObjectName("Picture1");
    PlaceTwips(Picture1, 6350, 100, 5020, 5130);
    Picture1->hide();
    // The buttons and scroll bars of the picture are its children: they move with it and cannot be
    // seen while it is hidden.
    Command16 = Button(Picture1, "Command16", "Modify Input Data", 105, 4515, 1695, 330);
    Command18 = Button(Picture1, "Command18", "Zoom Out", 1785, 4515, 855, 330);
    Command17 = Button(Picture1, "Command17", "Zoom In", 2625, 4515, 750, 330);
    Command20 = Button(Picture1, "Command20", "Maximize", 3360, 4515, 750, 330);
    Command19 = Button(Picture1, "Command19", "Print", 4095, 4515, 645, 330);
    HScroll2 = new QScrollBar(Qt::Horizontal, Picture1);
    HScroll2->setObjectName("HScroll2");
    // The range has to be set before the value, because a new scroll bar ends at 99 and would cut
    // 1000 down to that.
    HScroll2->setRange(0, 20000);
    HScroll2->setSingleStep(500);
    HScroll2->setPageStep(5000);
    HScroll2->setValue(1000);
    PlaceTwips(HScroll2, 0, 4830, 4950, 225);
    VScroll1 = new QScrollBar(Qt::Vertical, Picture1);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setRange(0, 20000);
    VScroll1->setSingleStep(500);
    VScroll1->setPageStep(5000);
    // A vertical bar's value grows downwards, so 19800 of 20000 starts it almost at the bottom.
    VScroll1->setValue(19800);
    PlaceTwips(VScroll1, 4725, 0, 225, 4845);
    Command34 = Button(w, "Command34", "Close", 6350, 5300, 900, 350);
    Command34->hide();
    // Holds the address of each button member, so that one loop can create the buttons and store
    // them in their named members.
    struct Cmd {
        QPushButton** button;
        const char* name;
        const char* caption;
        double left, top;
    } commands[] = {
        {&Command1, "Command1", "Moment", 100, 6950},
        {&Command2, "Command2", "Shear", 1400, 6950},
        {&Command3, "Command3", "Normal", 2700, 6950},
        {&Command7, "Command7", "M, Q and N", 4000, 6950},
        {&Command8, "Command8", "Deformation", 5300, 6950},
        {&Command9, "Command9", "Design", 6600, 6950},
        {&Command10, "Command10", "Print Shear", 100, 7400},
        {&Command11, "Command11", "Print Moment", 1400, 7400},
        {&Command12, "Command12", "Print Normal", 2700, 7400},
        {&Command13, "Command13", "Print Deform.", 4000, 7400},
        {&Command14, "Command14", "Print N, Q, M", 5300, 7400},
        {&Command6, "Command6", "Draw Moment to AutoCad File", 7900, 7400},
        {&Command51, "Command51", "Design Method", 11000, 6950},
        // Shown with the design frame, which covers the window from 6300 twips to its right
        // edge: the row above the result commands, at the left, stays in sight.
        {&Command58, "Command58", "Draw Foundations", 100, 6500},
    };
    for (const auto& c : commands) {
        // The usual width of 1250 leaves a gap of 50 between buttons placed 1300 apart. The two
        // longer captions are picked out by the address of their member, not by name.
        const double width = c.button == &Command6 ? 2600 : c.button == &Command58 ? 1700 : 1250;
        *c.button = Button(w, c.name, c.caption, c.left, c.top, width, 400);
        (*c.button)->hide();
    }
    // This label and its box are not hidden here as their neighbours are; Load hides them.
    Label19 = Label(w, "Label19", "Show Member No.", 7300, 5300, 1400, 285);
    Text14 = Box(w, "Text14", "", 8700, 5300, 435, 285);
    Text14->setStyleSheet("QLineEdit { background: rgb(255, 255, 0); color: rgb(0, 0, 255); }");
    Shape5 = new QWidget(w);
    Shape5->setObjectName("Shape5");
    Shape5->setStyleSheet("#Shape5 { border: 1px dashed rgb(0, 255, 0); background: transparent; }");
    // Lets a bare QWidget paint the border from its style sheet. The rule selects by object name,
    // so the name above must stay the same as the one in the rule.
    Shape5->setAttribute(Qt::WA_StyledBackground);
    // Clicks pass through the marker to the widget underneath.
    Shape5->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape5->hide();
    // The four bars share one place, so a bar shown together with another would cover it. Their
    // values run from 1 and never reach 0.
    for (int k = 0; k < 4; ++k) {
        HScroll1[k] = new QScrollBar(Qt::Horizontal, w);
        HScroll1[k]->setObjectName(QString("HScroll1_%1").arg(k));
        HScroll1[k]->setRange(1, 1000);
        HScroll1[k]->setSingleStep(1);
        HScroll1[k]->setPageStep(200);
        HScroll1[k]->setValue(k == 3 ? 100 : 200);
        PlaceTwips(HScroll1[k], 210, 5330, 5685, 225);
        HScroll1[k]->hide();
    }

    // The design results and the design parameters.
    Frame1 = new QGroupBox(" Design Results", w);
    Frame1->setObjectName("Frame1");
    BuildDesignFrame(Frame1);
    Frame1->hide();

    // The editor canvas with its controls.
    BuildEditorControls(w);

    // Panels paint their own background, so no picture drawn on the window shows through.
    for (QGroupBox* panel : findChildren<QGroupBox*>()) panel->setAutoFillBackground(true);
}

// Creates 20 rows of member cells and 20 rows of joint cells, all hidden. The column arrays have
// 21 elements and are used from 1 to 20, so element 0 gets no box here and must not be used as a
// row.
void Form1::BuildInputTable(QWidget* f) {
    Label2 = Label(f, "Label2", "Modulus of Elasticity t/cm2", 210, 315, 2010, 330);
    Text1 = Box(f, "Text1", "200", 2205, 315, 435, 285);
    Label28 = Label(f, "Label28", "Min. b x t (cm)", 630, 630, 1065, 225);
    Text10 = Box(f, "Text10", "25", 1785, 630, 435, 285);
    Text11 = Box(f, "Text11", "40", 2205, 630, 435, 285);
    Label1 = Label(f, "Label1", "Own Weight Factor For Each Load Case", 210, 945, 2940, 225);
    Text6 = Box(f, "Text6", "0", 3150, 945, 405, 255);
    Label9 = Label(f, "Label9", "Properties of Frame Members :", 105, 1200, 3000, 225);
    auto* heading6 = HeadingLabel(f, "Label6", " No.   Ends   J1   J2        b   x    t       Wx    Wy  UorT    Py",
                                  105, 1440, 4300, 225);
    Label6 = heading6;
    auto* heading8 = HeadingLabel(f, "Label8", "   Joint   Forces at Joint(t)", 4515, 330, 1700, 225);
    Label8 = heading8;
    // One entry per column, so that adding a column means a line here, an array member and a
    // heading below.
    struct Column {
        std::array<app::TextBox*, 21>* cells;
        const char* name;
        double left, width;
    } columns[] = {
        {&Text38, "Text38", 105, 435}, {&Text15, "Text15", 525, 330},  {&Text16, "Text16", 840, 435},
        {&Text17, "Text17", 1260, 435}, {&Text18, "Text18", 1680, 435}, {&Text19, "Text19", 2100, 435},
        {&Text20, "Text20", 2625, 435}, {&Text21, "Text21", 3045, 435}, {&Text22, "Text22", 3465, 330},
        {&Text23, "Text23", 3885, 435},
    };
    for (int k = 1; k <= 20; ++k) {
        // Spreads the rows evenly so that row 1 lies at 1680 and row 20 at 7055. The step is 5375
        // / 19, about 283, a little less than the cell height of 285, so neighbouring cells touch.
        const double top = 1680 + (k - 1) * (7055.0 - 1680.0) / 19;
        for (const auto& c : columns) {
            (*c.cells)[k] = Box(f, QString("%1_%2").arg(c.name).arg(k), "", c.left, top, c.width, 285);
            (*c.cells)[k]->hide();
        }
        // The joint rows have a start and step of their own, from 630 to 6000, and do not line up
        // with the member rows.
        const double jtop = 630 + (k - 1) * (6000.0 - 630.0) / 19;
        Text39[k] = Box(f, QString("Text39_%1").arg(k), "", 4515, jtop, 435, 285);
        Text39[k]->hide();
        for (int c = 0; c < 3; ++c) {
            // Text7 is one flat array from 0, three cells to a row: row 1 has 0 to 2, row 20 has
            // 57 to 59. Code that goes from a cell back to its row must undo this formula.
            const int index = 3 * (k - 1) + c;
            Text7[index] = Box(f, QString("Text7_%1").arg(index), "", 4935 + 420 * c, jtop, 435, 285);
            Text7[index]->hide();
        }
    }
    // The number columns are for display, so typing cannot change which member or joint a row
    // stands for.
    for (int k = 1; k <= 20; ++k) {
        Text38[k]->setReadOnly(true);
        Text39[k]->setReadOnly(true);
    }
    // Each heading over the cells of its column.
    heading6->SetHeadings({Over("No.", Text38[1]), Over("Ends", Text15[1]), Over("J1", Text16[1]),
                           Over("J2", Text17[1]), Over("b", Text18[1]), Over("x", Text18[1], Text19[1]),
                           Over("t", Text19[1]), Over("Wx", Text20[1]), Over("Wy", Text21[1]),
                           Over("UorT", Text22[1]), Over("Py", Text23[1])});
    // The headings take their place from the cells of the first row, so they can be set only after
    // the loop has created them. The second one spans the three force cells.
    heading8->SetHeadings({Over("Joint", Text39[1]), Over("Forces at Joint(t)", Text7[0], Text7[2])});
    Label7 = Label(f, "Label7", "Show Member No.", 1260, 7350, 1380, 285);
    // Text13 holds two boxes: element 0 asks for a member and element 1 for a joint.
    Text13[0] = Box(f, "Text13_0", "", 2625, 7350, 435, 285);
    Label10 = Label(f, "Label10", "Show Joint No.", 4515, 6300, 1275, 285);
    Text13[1] = Box(f, "Text13_1", "", 5775, 6300, 435, 285);
    Command27 = Button(f, "Command27", "Next", 3300, 7350, 700, 350);
    Command28 = Button(f, "Command28", "Back", 4050, 7350, 700, 350);
    Command15 = Button(f, "Command15", "Run", 5000, 7000, 900, 500);
}

// Fills the design frame: material inputs at the top, the table of 20 rows, the column of limits
// and covers at the right and the commands at the bottom. The font loop near the end must follow
// the creation of the children it is meant to reach.
void Form1::BuildDesignFrame(QWidget* f) {
    // The frame's own place and size; the design run moves it (left 6300 or 0, top 50). It
    // covers what lies under it, and its many small boxes take a smaller font.
    PlaceTwips(f, 6300, 50, DesignFrameWidth, DesignFrameHeight);
    f->setAutoFillBackground(true);
    // Kept in a local because the last loop starts from it again for each child.
    QFont small = f->font();
    small.setPointSizeF(7);
    small.setStretch(QFont::SemiCondensed);
    f->setFont(small);

    // The head line: concrete strength and steel grade.
    Label21 = Label(f, "Label21", " Concrete Strength  (kg/cm2)", 105, 315, 2100, 210);
    Text9 = Box(f, "Text9", "300", 2205, 280, 435, 285);
    Label41 = Label(f, "Label41", "  Yield Stress of Steel (kg/cm2)", 3045, 315, 2235, 210);
    List9 = new app::ListBox(f);
    List9->setObjectName("List9");
    List9->addItems({"2400", "2800", "3600", "4000"});
    PlaceTwips(List9, 4515, 525, 750, 450);

    // The headings of the table and its 20 rows of a member number and ten cells.
    auto* heading26 =
        HeadingLabel(f, "Label26", "  Dimensions   Section of M max.  Section of M min.", 420, 735, 3780, 210);
    auto* heading17 =
        HeadingLabel(f, "Label17", "  cm   x  cm     As ten.  As comp.   As ten. As comp.", 420, 945, 3780, 210);
    auto* heading18 = HeadingLabel(f, "Label18", "  No.     b   x    t        N   Dia.   N  Dia.     N   Dia.  N   Dia.",
                                   105, 1155, 4095, 210);
    Label26 = heading26;
    Label17 = heading17;
    Label18 = heading18;
    struct Column {
        std::array<app::TextBox*, 21>* cells;
        const char* name;
        double left, width;
    } columns[] = {
        {&Text40, "Text40", 105, 435},  {&Text28, "Text28", 525, 435},  {&Text29, "Text29", 945, 435},
        {&Text30, "Text30", 1470, 330}, {&Text31, "Text31", 1785, 330}, {&Text32, "Text32", 2100, 330},
        {&Text33, "Text33", 2415, 330}, {&Text34, "Text34", 2835, 330}, {&Text35, "Text35", 3150, 330},
        {&Text36, "Text36", 3465, 330}, {&Text37, "Text37", 3780, 330},
    };
    for (int k = 1; k <= 20; ++k) {
        // Row 20 starts at 1385 + 285 * 19 = 6800 and ends at 7085, just above the buttons at
        // 7140. Another row or a taller one would run into them.
        const double top = 1385 + 285 * (k - 1);
        for (const auto& c : columns) {
            (*c.cells)[k] = Box(f, QString("%1_%2").arg(c.name).arg(k), "", c.left, top, c.width, 285);
            (*c.cells)[k]->hide();
        }
        Text40[k]->setEnabled(false);  // the member numbers take no input
    }
    // Three heading lines lie over the same cells, from wide groups down to single columns:
    // "Section of M max." spans Text30 to Text33, which the next line splits into tension and
    // compression pairs.
    heading26->SetHeadings({Over("Dimensions", Text28[1], Text29[1]), Over("Section of M max.", Text30[1], Text33[1]),
                            Over("Section of M min.", Text34[1], Text37[1])});
    heading17->SetHeadings({Over("cm", Text28[1]), Over("x", Text28[1], Text29[1]), Over("cm", Text29[1]),
                            Over("As ten.", Text30[1], Text31[1]), Over("As comp.", Text32[1], Text33[1]),
                            Over("As ten.", Text34[1], Text35[1]), Over("As comp.", Text36[1], Text37[1])});
    heading18->SetHeadings({Over("No.", Text40[1]), Over("b", Text28[1]), Over("x", Text28[1], Text29[1]),
                            Over("t", Text29[1]), Over("N", Text30[1]), Over("Dia.", Text31[1]), Over("N", Text32[1]),
                            Over("Dia.", Text33[1]), Over("N", Text34[1]), Over("Dia.", Text35[1]),
                            Over("N", Text36[1]), Over("Dia.", Text37[1])});

    // The right-hand column: steel ratios, covers, stirrup spacing, soil pressure. The ratio
    // labels are set in the Symbol font, where the r is the Greek rho.
    Label12 = Label(f, "Label12", "r   %", 4200, 1365, 600, 210);
    Label20 = Label(f, "Label20", " min", 4305, 1575, 500, 210);
    Text5 = Box(f, "Text5", "0.15", 4830, 1365, 450, 285);
    Label29 = Label(f, "Label29", "r   %", 4200, 1890, 600, 210);
    Label30 = Label(f, "Label30", " max", 4305, 2100, 500, 210);
    Text8 = Box(f, "Text8", "2.0", 4830, 1890, 450, 285);
    // Ties each label to its box, with the two tops given separately because the label's height
    // comes from their difference.
    struct Boxed {
        QLabel** label;
        const char* labelName;
        const char* caption;
        double labelTop;
        app::TextBox** box;
        const char* boxName;
        const char* text;
        double boxTop;
    } boxes[] = {
        // Each box under its two-line label, so the label's second line is not covered.
        {&Label3, "Label3", "Tension Cover (cm)", 2625, &Text2, "Text2", "4", 3045},
        {&Label4, "Label4", "Comp. Cover (cm)", 3360, &Text3, "Text3", "4", 3780},
        {&Label5, "Label5", "Side Cover (cm)", 4095, &Text4, "Text4", "2.5", 4515},
        {&Label31, "Label31", "Max. Space of Stirrup (cm)", 4830, &Text12, "Text12", "20", 5250},
        {&Label42, "Label42", "Net soil press. (kg/cm2)", 5565, &Text27, "Text27", "1.0", 5985},
    };
    // A label reaches down exactly to its box: 3045 - 2625 gives 420 twips, room for the two
    // wrapped lines. The box then ends at 3330, clear of the next label at 3360.
    for (const auto& b : boxes) {
        *b.label = Label(f, b.labelName, b.caption, 4200, b.labelTop, 1065, b.boxTop - b.labelTop);
        (*b.label)->setWordWrap(true);
        (*b.label)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        *b.box = Box(f, b.boxName, b.text, 4830, b.boxTop, 450, 285);
    }

    // The commands.
    Command49 = new app::WrapButton("Restore Min. b, t", f);
    Command49->setObjectName("Command49");
    PlaceTwips(Command49, 4200, 6510, 750, 540);
    Command30 = Button(f, "Command30", "Back", 105, 7140, 855, 330);
    Command22 = Button(f, "Command22", "Redesign", 945, 7140, 855, 330);
    Command23 = Button(f, "Command23", "Draw to  AutoCad", 1785, 7140, 1485, 330);
    Command29 = Button(f, "Command29", "Next", 3255, 7140, 855, 330);
    Command21 = Button(f, "Command21", "OK", 4200, 7140, 750, 330);
    // These three start hidden while Command22 and Command21 appear as soon as the frame does.
    for (QPushButton* b : {Command23, Command29, Command30}) b->hide();
    // Sets the font on each child directly, because a widget with a font of its own does not take
    // later changes from its parent. Only the two ratio labels get the Symbol family; their " min"
    // and " max" neighbours keep the normal one.
    for (QWidget* child : f->findChildren<QWidget*>()) {
        QFont font = small;
        if (child == Label12 || child == Label29) font.setFamily("Symbol");
        child->setFont(font);
    }
    // The four steel grades show whole, one under the other.
    List9->ShowWholeItems();
}

void Form1::BuildMenus() {
    mFile = menuBar()->addMenu("Input File");
    mFile->setObjectName("mFile");
    // Adds an entry and, when a slot is given, connects it through Later. A null slot leaves the
    // entry unconnected, for those that need a connection of their own below.
    auto add = [this](QMenu* menu, const char* name, const char* caption, void (Form1::*slot)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        if (slot) connect(a, &QAction::triggered, this, Later(slot));
        return a;
    };
    mOpen = add(mFile, "mOpen", "Open", &Form1::OpenCommand);
    mSave = add(mFile, "mSave", "Save", &Form1::SaveCommand);
    mSaveAs = add(mFile, "mSaveAs", "Save As", &Form1::SaveAsCommand);
    mVelmisket = add(mFile, "mVelmisket", "Back to Velmisket", nullptr);
    mAutoCad = add(mFile, "mAutoCad", "Start From AutoCad 2000 File", nullptr);
    mExit = add(mFile, "mExit", "Exit", nullptr);
    // Exit always works, also while an animation plays.
    connect(mExit, &QAction::triggered, this, &Form1::ExitCommand);
    // Starts both hidden and disabled, so making it visible is not enough to make it usable.
    mVelmisket->setVisible(false);
    mVelmisket->setEnabled(false);
    connect(mVelmisket, &QAction::triggered, this, [this] {
        // StoreShownPage has to run inside the queued command and ahead of BackToVelmisket, so
        // that it takes the boxes as they are when the command really runs.
        RunOrQueue([this] {
            // The editor goes on with the model: what was typed on the page goes with it.
            StoreShownPage();
            BackToVelmisket();
            HideResultView();
        });
    });

    // The menu entry and the start button Command5 lead to different methods, so a change to one
    // does not reach the other.
    connect(mAutoCad, &QAction::triggered, this, Later(&Form1::StartFromAutoCadMenu));
    connect(Command5, &QPushButton::clicked, this, Later(&Form1::StartFromAutoCad));
    connect(Command6, &QPushButton::clicked, this, Later(&Form1::DrawMomentCommand));
    connect(Command23, &QPushButton::clicked, this, Later(&Form1::DrawDetailsCommand));
    connect(Command58, &QPushButton::clicked, this, Later(&Form1::DrawFoundationsCommand));
    WirePrint();

    openout = menuBar()->addMenu("Open Output Files");
    openout->setObjectName("openout");
    // Pairs each menu action with its caption and the file it opens. The entries are created
    // disabled and need enabling before a user can choose them.
    struct Report {
        QAction** action;
        const char* name;
        const char* caption;
        const char* file;
    } reports[] = {
        {&VorelOut, "VorelOut", "Output", "VorOutput.txt"},
        {&VorelMQN, "VorelMQN", "M, Q, and N", "VorMQN.txt"},
        {&VorMMQN, "VorMMQN", "Max M, Q, N", "VorMaxMQN.txt"},
        {&VorelDef, "VorelDef", "Deformation", "VorDeform.txt"},
        {&VorelDesign, "VorelDesign", "Mem. Design", "VorMDesign.txt"},
        {&VorelDesin2, "VorelDesin2", "Sec.  Design", "VorSDesign.txt"},
    };
    for (const auto& r : reports) {
        *r.action = openout->addAction(r.caption);
        (*r.action)->setObjectName(r.name);
        (*r.action)->setEnabled(false);
        // The table is local and gone when this method returns, so the handler captures its own
        // copy of the name instead of a reference to `r`.
        const std::string file = r.file;
        // Not put through RunOrQueue, so an enabled report can be opened while an animation plays.
        connect(*r.action, &QAction::triggered, this, [this, file] { ShowReport(file); });
    }

    Help = menuBar()->addAction("Help");
    Help->setObjectName("Help");
    connect(Help, &QAction::triggered, this, Later(&Form1::HelpCommand));
}

// Asks the platform to show the file and speaks up only on failure, with separate messages for a
// missing file and for one that exists but cannot be displayed.
void Form1::ShowReport(const std::string& file) {
    using Result = platform::Platform::ViewerResult;
    switch (platform_.ShowTextFile(file)) {
        case Result::Shown: break;
        case Result::NotFound:
            platform_.MessageBox("The report \"" + file + "\" cannot be found in the program's directory.");
            break;
        case Result::CannotShow:
            platform_.MessageBox("The report \"" + file +
                                 "\" is there, but no text viewer could be started on it and it cannot be read.");
            break;
    }
}

// Puts the window into its starting state: model and editor defaults, controls hidden, the start
// button shown. The animation plays only if the caller allows it and splashShown_ is still 0, so a
// second call resets the state without playing it again.
void Form1::Load(bool playAnimation) {
    // Defaults of the model and of the other parts.
    view_.BoxFactor = 1;
    // The constructor has already done this once; repeating it here means that Load also discards
    // whatever the model has taken in since.
    model::ResetModel(*model_);
    editor_.EdLoadFactor1 = 1;
    editor_.EdLoadFactor2 = 1;

    // Fixes the size for the start page, whose labels end at 7800 twips. Controls further right,
    // such as Command51 at 11000, are out of sight until the window is made wider.
    setFixedSize(app::Twips(this, 8200), app::Twips(this, 8500));
    mOpen->setEnabled(false);
    // A widget hidden by its own call stays hidden when its parent is shown, so Command16 needs
    // its own show() in addition to that of Picture1.
    for (QPushButton* b : {Command1, Command2, Command3, Command6, Command7, Command8, Command9, Command10, Command11,
                           Command12, Command13, Command14, Command16, Command29, Command30, Command51, Command58})
        b->hide();
    Command24->show();
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (QWidget* c : {Shape5, static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label19),
                       static_cast<QWidget*>(Label10), static_cast<QWidget*>(Text13[0]),
                       static_cast<QWidget*>(Text13[1]), static_cast<QWidget*>(Text14),
                       static_cast<QWidget*>(Frame2), static_cast<QWidget*>(HScroll1[0])})
        c->hide();
    mSave->setVisible(false);
    mSaveAs->setVisible(false);

    List9->SetIndex(2);
    grid_.GridMaxX = 4;
    grid_.GridMaxY = 4;
    grid_.GridSpacingX = 1;
    grid_.GridSpacingY = 1;
    editor_.EdClickPhase = -1;
    editor_.EdPanX = 0;
    editor_.EdPanY = 0;

    if (splashShown_ == 0 && playAnimation) {
        // The window must be visible before the frames start, as each frame is seen only while the
        // event loop runs between two of them.
        show();
        PlayStartupAnimation();
        splashShown_ = 1;
    }
}

// Waits without blocking: events are handled in the loop, so other handlers can run, and change
// state, before this returns. Leaving the program ends the wait early.
void Form1::Wait(double seconds) {
    const double start = platform_.NowSeconds();
    while (!exiting_ && platform_.NowSeconds() - start < seconds) platform_.YieldToEventLoop();
}

// Takes a moment on the clock of NowSeconds, not a duration. A caller that steps its deadline
// evenly keeps its pace even when drawing takes time, and a deadline already past returns at once.
void Form1::WaitUntil(double deadline) {
    while (!exiting_ && platform_.NowSeconds() < deadline) platform_.YieldToEventLoop();
}

// Runs the command at once, or appends it to the queue while an animation plays. Without an
// animation a command can still start inside another one, if that one lets the event loop run.
void Form1::RunOrQueue(std::function<void()> command) {
    if (animationPlaying_) {
        afterAnimation_.push_back(std::move(command));
        return;
    }
    // A count and not a flag, because commands can nest. When an inner one ends the count is still
    // at least 1, so the call below leaves the queue to the outermost command.
    ++commandsRunning_;
    command();
    --commandsRunning_;
    RunQueuedCommands();
}

void Form1::RunQueuedCommands() {
    // The commands given during an animation that a command played (the Run's deformed
    // shape, say) wait for the end of that command, whose work goes on after the last
    // frame. A queued command may play an animation itself; the commands after it then run
    // once it has ended.
    while (commandsRunning_ == 0 && !animationPlaying_ && !exiting_ && !afterAnimation_.empty()) {
        // Taken from the front and removed before it runs, so commands keep the order in which
        // they were given. If A and B wait and C is clicked during an animation played by A, then
        // B runs next and C after it.
        auto next = std::move(afterAnimation_.front());
        afterAnimation_.pop_front();
        // Counts as a running command, so the end of an animation inside next() does not start the
        // following one too early.
        ++commandsRunning_;
        next();
        --commandsRunning_;
    }
}

// Draws the opening picture for f from 0 to about 1 while the window stays responsive. Calls to
// RunOrQueue made meanwhile are kept until the last frame.
void Form1::PlayStartupAnimation() {
    animationPlaying_ = true;
    animationFrames_ = 0;
    double f = 0;
    // Steps of 0.04 give 25 or 26 frames, since the rounded sum of 25 steps may fall on either
    // side of 1. With at least 0.01 s each that is a quarter of a second or more; exiting stops it
    // after the current frame.
    while (f <= 1 && !exiting_) {
        view::DrawStartupFrame(*Surface->Draw(), f);
        ++animationFrames_;
        Wait(0.01);
        f += 0.04;
    }
    // Must be cleared before the next call, which returns without running anything while the flag
    // is set.
    animationPlaying_ = false;
    RunQueuedCommands();
}

void Form1::ExitCommand() {
    // Set before quit(), which only ends the event loop: the wait loops and the animation test
    // this flag themselves, and would go on otherwise. It also keeps queued commands from running.
    exiting_ = true;
    QApplication::quit();
}
