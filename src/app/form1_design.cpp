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
#include "core/rounding.h"
#include "core/textfile.h"
#include "design/parameter_boxes.h"
#include "platform/platform.h"
#include "view/draw_common.h"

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

// A Number as a text item on a canvas: sign position, shortest form, one blank.
std::string NumberItem(double v) { return core::TextLine().Number(v).str(); }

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
    if (animationPlaying_) return;
    TakeDesignCells();
    design::AcceptDesignTable(designTable_, DesignTableBoxes(), design_, *model_, *designResults_);
    ShowDesignTableState();
}

void Form1::RedesignCommand() {
    if (animationPlaying_) return;
    TakeDesignCells();
    design::PrepareRedesign(designTable_, DesignTableBoxes(), design_, *model_, *designResults_);
    ShowDesignTableState();
    DesignCommand();
}

void Form1::DesignNextCommand() {
    if (animationPlaying_) return;
    TakeDesignCells();
    design::NextDesignPage(designTable_, *model_, *designResults_);
    ShowDesignTableState();
}

void Form1::DesignBackCommand() {
    if (animationPlaying_) return;
    TakeDesignCells();
    design::BackDesignPage(designTable_, *model_, *designResults_);
    ShowDesignTableState();
}

void Form1::RestoreMinCommand() {
    if (animationPlaying_) return;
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
    if (animationPlaying_) return;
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

void Form1::DrawDesignSketch() {
    const auto& m = *model_;
    const auto& d = *designResults_;
    const auto& r = *results_;
    auto c = Surface->Draw();
    c->SetTwipsScale();
    c->Clear();

    // The sketch's rectangle and the head of its result table.
    c->SetDrawWidth(3);
    view_.BoxFactor = std::clamp(view_.BoxFactor, 0.8, 1.8);
    const double bf = view_.BoxFactor;
    c->Line(100, 100, 100, 5000 * bf);
    c->Line(100, 5000 * bf, 6000 * bf, 5000 * bf);
    c->Line(6000 * bf, 5000 * bf, 6000 * bf, 100);
    c->Line(6000 * bf, 100, 100, 100);
    // The head stays inside the box.
    for (auto [y, text] : {std::pair{150.0, "Mem.  t   Max +ve & -ve Steel"}, {300.0, "         (cm)    (cm2)       (cm2) "}}) {
        c->SetCurrentPosition(view::InsideRight(*c, 6000 * bf - 2100, 6000 * bf, text), y);
        c->Print(text);
    }

    const bool scaled = view::HasScale(view_);
    auto joint = [&](double j, bool drawn) {
        const int k = static_cast<int>(j);
        const double x = drawn ? m.EdJointX[k] : m.JointX[k], y = drawn ? m.EdJointY[k] : m.JointY[k];
        return platform::Point{view::ScreenX(view_, x), view::ScreenY(view_, y)};
    };
    auto ends = [&](int i) {
        const double j1 = m.MemberJ1[i], j2 = m.MemberJ2[i];
        return j1 >= 1 && j1 <= core::MaxJoints && j2 >= 1 && j2 <= core::MaxJoints;
    };
    auto print = [&](double x, double y, const std::string& text) {
        c->SetCurrentPosition(x, y);
        c->Print(text);
    };

    // The members in light red with their joint and member numbers.
    if (scaled)
        for (int i = 1; i <= m.NMembers; ++i) {
            if (!ends(i)) continue;
            const auto p1 = joint(m.MemberJ1[i], false), p2 = joint(m.MemberJ2[i], false);
            c->SetDrawWidth(3);
            c->Line(p1.x, p1.y, p2.x, p2.y, platform::QBColor(12));
            print(p1.x - 100, p1.y - 100, NumberItem(m.MemberJ1[i]));
            print(p2.x - 100, p2.y - 100, NumberItem(m.MemberJ2[i]));
            print((p1.x + p2.x) / 2 - 100, (p1.y + p2.y) / 2 - 100, NumberItem(i));
        }

    // The result table: depth and the steel of the two critical stations, inside the box.
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= m.NMembers && i <= core::MaxMembers; ++i)
        rows.push_back({NumberItem(i), core::FormatNumber(m.MemberT[i], "##.##"),
                        core::FormatNumber(d.AsMaxT[i], "##.##"), core::FormatNumber(d.AsMinT[i], "##.##")});
    view::PrintRightTable(*c, 6000 * bf, 5000 * bf - 50, {1950, 1650, 1150, 450}, rows, "members");
    if (!scaled) return;

    // The members again in dark yellow, as wide as they are deep to the scale of the view.
    for (int i = 1; i <= m.NMembers; ++i) {
        if (!ends(i)) continue;
        const auto p1 = joint(m.MemberJ1[i], false), p2 = joint(m.MemberJ2[i], false);
        c->SetDrawWidth(SketchDepthWidth(m.MemberT[i]));
        c->Line(p1.x, p1.y, p2.x, p2.y, platform::QBColor(6));
        print((p1.x + p2.x) / 2 - 100, (p1.y + p2.y) / 2 - 100, NumberItem(i));
    }

    // Ticks across the members at the two critical stations.
    c->SetDrawWidth(2);
    for (int i = 1; i <= m.NMembers; ++i) {
        if (!ends(i)) continue;
        const double L = m.MemberLength[i], a = m.MemberAngle[i];
        const auto s1 = joint(m.MemberJ1[i], true);
        const double h = 0.005 * m.MemberT[i] / view_.ViewScale;
        const struct {
            double stored;
            int colour;
        } ticks[] = {{r.CritMaxMoment(i, analysis::CritRow::Distance, 1), 12},
                     {r.CritMinMoment(i, analysis::CritRow::Distance, 1), 1}};
        for (const auto& t : ticks) {
            const double x = design::SectionTickDistance(t.stored, L);
            const double cx = s1.x + std::cos(a) * x / view_.ViewScale, cy = s1.y - std::sin(a) * x / view_.ViewScale;
            c->Line(cx - h * std::sin(a), cy - h * std::cos(a), cx + h * std::sin(a), cy + h * std::cos(a),
                    platform::QBColor(t.colour));
        }
    }
}

int Form1::SketchDepthWidth(double depth) const {
    // The nearest whole width (halves to even), kept within what a pen can draw.
    const double w = core::RoundHalfEven(0.0007 * depth / view_.ViewScale);
    if (!(w >= 1)) return 1;
    return static_cast<int>(std::min(w, 200.0));
}
