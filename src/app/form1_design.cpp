// The reinforced-concrete design on the main window: the Design command with its sketch
// and result table on the window, the paged design result table of Frame1 (OK, Redesign,
// Next, Back, "Restore Min. b, t", the slide on a double-click) and the design parameter
// boxes. The computing is in src/design; these handlers move texts between the widgets and
// the table state and show what the routines decided.
#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "app/form1.h"
#include "app/widgets.h"
#include "core/textfile.h"
#include "design/parameter_boxes.h"
#include "platform/platform.h"
#include "view/design_sketch.h"

namespace {

// Runs `action` on every double-click on the watched widget.
class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonDblClick) {
            action_();
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> action_;
};

}  // namespace

// --- Wiring ---------------------------------------------------------------------------------

void Form1::WireDesign() {
    designResults_ = std::make_unique<design::DesignResults>();
    Text9->OnChange = [this] { Text9Change(); };
    Text2->OnChange = [this] { CoverChange(Text2, design::CoverBox::Tension, design_.CoverBot); };
    Text3->OnChange = [this] { CoverChange(Text3, design::CoverBox::Compression, design_.CoverTop); };
    Text4->OnChange = [this] { CoverChange(Text4, design::CoverBox::Side, design_.CoverSide); };
    Text12->OnChange = [this] { Text12Change(); };
    Text27->OnChange = [this] { Text27Change(); };
    Text5->OnLostFocus = [this] { SteelRatioLostFocus(Text5, design::SteelRatioBox::Minimum); };
    Text8->OnLostFocus = [this] { SteelRatioLostFocus(Text8, design::SteelRatioBox::Maximum); };
    List9->OnSelect = [this] { List9Select(); };

    connect(Command9, &QPushButton::clicked, this, Later(&Form1::DesignCommand));
    connect(Command21, &QPushButton::clicked, this, Later(&Form1::DesignOkCommand));
    connect(Command22, &QPushButton::clicked, this, Later(&Form1::RedesignCommand));
    connect(Command29, &QPushButton::clicked, this, Later(&Form1::DesignNextCommand));
    connect(Command30, &QPushButton::clicked, this, Later(&Form1::DesignBackCommand));
    connect(Command49, &QPushButton::clicked, this, Later(&Form1::RestoreMinCommand));
    Frame1->installEventFilter(new DoubleClickFilter(Frame1, [this] { SlideDesignFrameCommand(); }));
}

// --- The parameter boxes --------------------------------------------------------------------

void Form1::ApplyBoxCheck(app::TextBox* box, const design::BoxCheck& check) {
    for (const std::string& message : check.Messages) platform_.MessageBox(message);
    // The check has already judged its replacement text as the next change would, so the
    // text is put back without running the change handler again.
    if (box->Text() != check.Text) box->setText(QString::fromStdString(check.Text));
}

void Form1::CoverChange(app::TextBox* box, design::CoverBox which, double& cover) {
    const design::BoxCheck check = design::CheckCoverBox(which, box->Text());
    ApplyBoxCheck(box, check);
    if (check.Stored) cover = *check.Stored;
}

void Form1::Text12Change() {
    const design::BoxCheck check = design::CheckStirrupSpacingBox(Text12->Text());
    // The spacing is kept in the box's text only; the run reads it from there.
    ApplyBoxCheck(Text12, check);
}

void Form1::Text27Change() {
    const design::BoxCheck check = design::CheckSoilPressureBox(Text27->Text());
    ApplyBoxCheck(Text27, check);
    if (check.Stored) design_.SoilPressure = *check.Stored;
}

void Form1::Text9Change() {
    const design::BoxCheck check = design::CheckConcreteStrengthBox(Text9->Text());
    ApplyBoxCheck(Text9, check);
    if (check.Stored) design_.Fc = *check.Stored;
}

void Form1::SteelRatioLostFocus(app::TextBox* box, design::SteelRatioBox which) {
    ApplyBoxCheck(box, design::CheckSteelRatioBox(which, box->Text()));
}

void Form1::List9Select() {
    if (const auto fy = design::SteelGradeForIndex(List9->Index())) design_.Fy = *fy;
}

// --- The table's widgets and its state --------------------------------------------------------

std::array<std::array<app::TextBox*, 21>*, design::DesignCellsPerRow> Form1::DesignColumns() {
    return {&Text28, &Text29, &Text30, &Text31, &Text32, &Text33, &Text34, &Text35, &Text36, &Text37};
}

void Form1::TakeDesignCells() {
    const auto columns = DesignColumns();
    for (int k = 1; k <= design::DesignRowsPerPage; ++k) {
        design::DesignRow& row = designTable_.Rows[k];
        row.No = Text40[k]->Text();
        for (int c = 0; c < design::DesignCellsPerRow; ++c) row.Cells[c] = (*columns[c])[k]->Text();
    }
}

void Form1::ShowDesignTableState() {
    const auto columns = DesignColumns();
    auto& s = designTable_;
    for (int k = 1; k <= design::DesignRowsPerPage; ++k) {
        const design::DesignRow& row = s.Rows[k];
        Text40[k]->setText(QString::fromStdString(row.No));
        Text40[k]->setVisible(row.Visible);
        for (int c = 0; c < design::DesignCellsPerRow; ++c) {
            app::TextBox* cell = (*columns[c])[k];
            cell->setText(QString::fromStdString(row.Cells[c]));
            cell->setVisible(row.Visible);
        }
    }
    Command29->setVisible(s.NextVisible);
    Command30->setVisible(s.BackVisible);
    app::PlaceTwips(Frame1, s.FrameLeft, s.FrameTop, DesignFrameWidth, DesignFrameHeight);
    Frame1->setVisible(s.FrameVisible);
}

void Form1::StoreDesignPage() {
    TakeDesignCells();
    design::StoreDesignPage(designTable_, *model_, *designResults_);
}

design::TableBoxTexts Form1::DesignTableBoxes() const {
    return {Text9->Text(), Text5->Text(), Text8->Text()};
}

// --- The table's commands -------------------------------------------------------------------

void Form1::DesignOkCommand() {
    TakeDesignCells();
    design::AcceptDesignTable(designTable_, DesignTableBoxes(), design_, *model_, *designResults_);
    ShowDesignTableState();
}

void Form1::RedesignCommand() {
    TakeDesignCells();
    design::PrepareRedesign(designTable_, DesignTableBoxes(), design_, *model_, *designResults_);
    ShowDesignTableState();
    DesignCommand();
}

void Form1::DesignNextCommand() {
    TakeDesignCells();
    design::NextDesignPage(designTable_, *model_, *designResults_);
    ShowDesignTableState();
}

void Form1::DesignBackCommand() {
    TakeDesignCells();
    design::BackDesignPage(designTable_, *model_, *designResults_);
    ShowDesignTableState();
}

void Form1::RestoreMinCommand() {
    // Only the b and t cells are rewritten; the other cells keep what the user typed.
    TakeDesignCells();
    design::RestoreMinSections(designTable_, *model_);
    ShowDesignTableState();
}

void Form1::SlideDesignFrameCommand() {
    TakeDesignCells();
    design::SlideDesignFrame(designTable_);
    ShowDesignTableState();
    Frame1->raise();
}

// --- The Design command ---------------------------------------------------------------------

void Form1::DesignCommand() {
    Label41->show();
    List9->show();

    // The run converts its boxes on a copy, so a box that holds no number never leaves a
    // non-number in the parameters when the run refuses.
    design::DesignParameters p = design_;
    design::TakeRunParameters({Text9->Text(), Text2->Text(), Text3->Text(), Text4->Text(), Text12->Text()}, p);
    const design::DesignRunResult run =
        design::DesignFrame(*model_, *results_, p, *designResults_, platform_.Today(), ".", platform_);
    if (!run.Ran) return;
    design_ = p;

    DrawDesignSketch();
    design::ShowDesignTableAfterRun(designTable_, *model_, *designResults_);
    ShowDesignTableState();
    Command23->show();
    for (QScrollBar* slider : HScroll1) slider->hide();
    Frame1->raise();
    // A report that could not be written is not offered.
    VorelDesign->setEnabled(run.MemberReportWritten);
    VorelDesin2->setEnabled(run.SectionReportWritten);
}

void Form1::DrawDesignSketch() { view::DrawDesignSketch(*Surface->Draw(), *model_, *results_, *designResults_, view_); }
