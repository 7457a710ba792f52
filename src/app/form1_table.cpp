// The input table, its parameter boxes and the go-to boxes.
#include <QPushButton>
#include <QLabel>
#include <QGroupBox>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "app/form1.h"
#include "app/widgets.h"
#include "core/rounding.h"
#include "core/textfile.h"
#include "platform/platform.h"
#include "view/frame_view.h"
#include "view/navigation.h"

using core::GeneralForm;
using core::ToNumber;

// Keeps the cells of a paged input table and the model in step. The fill methods copy up to 20
// members and 20 joints from the model to the cells, and the store methods copy them back, keeping
// the model's value where a cell holds no number. The ranges in view_ say which members and joints
// the rows stand for. NextCommand, BackCommand and GoTo therefore hide the rows, store the page,
// move the ranges and fill again; storing after the move would write the cells into other members.
// A SetText can run the box's own change handler nested, and GoTo relies on that.
void Form1::WireBoxes() {
    Text1->OnChange = [this] { Text1Change(); };
    Text10->OnChange = [this] { Text10Change(); };
    Text11->OnChange = [this] { Text11Change(); };
    Text10->OnLostFocus = [this] { MinimumLostFocus(Text10, 15, model_->BMin, Text18); };
    Text11->OnLostFocus = [this] { MinimumLostFocus(Text11, 25, model_->TMin, Text19); };
    Text6->OnChange = [this] { Text6Change(); };
    WireDesign();
    Text13[0]->OnChange = [this] { GoTo(0); };
    Text13[1]->OnChange = [this] { GoTo(1); };
    XGmax->OnChange = [this] { editor_.XGmax = XGmax->Text(); };
    YGmax->OnChange = [this] { editor_.YGmax = YGmax->Text(); };
    Xspas->OnChange = [this] { editor_.Xspas = Xspas->Text(); };
    Yspas->OnChange = [this] { editor_.Yspas = Yspas->Text(); };

    const auto columns = MemberColumns();
    // The handler captures the column but not the row, because a focused cell has its whole column
    // checked. Rows count from 1, so element 0 of each array gets no handler.
    for (int c = 0; c < 9; ++c)
        for (int k = 1; k <= 20; ++k) (*columns[c])[k]->OnGotFocus = [this, c] { MemberCellGotFocus(c); };
    for (auto* cell : Text7) cell->OnGotFocus = [this] { JointCellGotFocus(); };

    connect(Command27, &QPushButton::clicked, this, Later(&Form1::NextCommand));
    connect(Command28, &QPushButton::clicked, this, Later(&Form1::BackCommand));
    connect(Command16, &QPushButton::clicked, this, Later(&Form1::ModifyInputCommand));
    connect(Command15, &QPushButton::clicked, this, Later(&Form1::RunCommand));
    connect(Command24, &QPushButton::clicked, this, Later(&Form1::StartFromVelmisket));
    connect(Command33, &QPushButton::clicked, this, Later(&Form1::EditorOk));
    // Connected directly, without Later, unlike the commands above.
    connect(Command4, &QPushButton::clicked, this, &Form1::ExitCommand);
    connect(Command34, &QPushButton::clicked, this, [this] {
        // The caption is the state of the toggle: it decides whether the click hides or shows the
        // picture, so both must change together.
        if (Command34->text() == "Close") {
            Picture1->hide();
            Command34->setText("Open");
        } else {
            Picture1->show();
            Command34->setText("Close");
        }
    });
    Picture1->OnClick = [this] { FrameConfigurationView(); };
}

// The order is a contract: ShownPageProblem takes columns 1 and 2 for the joint numbers and names
// the cells by position, and MemberCellGotFocus lines up its values the same way.
std::array<std::array<app::TextBox*, 21>*, 9> Form1::MemberColumns() {
    return {&Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21, &Text22, &Text23};
}

void Form1::SetMemberRowVisible(int k, bool visible) {
    Text38[k]->setVisible(visible);
    for (auto* column : MemberColumns()) (*column)[k]->setVisible(visible);
}

// --- Parameter boxes ----------------------------------------------------------------------

void Form1::Text1Change() {
    if (Text1->Text().empty()) Text1->SetText("200");
}

void Form1::Text10Change() {
    // An emptied box is refilled at once, so the next line reads 25. Other text without a number
    // leaves BMin as it was.
    if (Text10->Text().empty()) Text10->SetText("25");
    if (auto v = ToNumber(Text10->Text())) model_->BMin = *v;
}

void Form1::Text11Change() {
    if (Text11->Text().empty()) Text11->SetText("40");
    if (auto v = ToNumber(Text11->Text())) model_->TMin = *v;
}

// Applies the floor when the user leaves the box, not while typing, since a number passes through
// smaller values on its way. With floor 15, a typed 12 becomes 15, and a shown cell holding 14 is
// then raised to 15 too. Only cells are raised here; the members in the model follow when the page
// is stored.
void Form1::MinimumLostFocus(app::TextBox* box, double floor, double& minimum,
                             const std::array<app::TextBox*, 21>& cells) {
    const auto v = ToNumber(box->Text());
    if (!v || *v < floor) box->SetText(GeneralForm(floor));
    if (auto n = ToNumber(box->Text())) minimum = *n;
    // Rows in use on this page: with members 21 to 40 shown and 25 in the frame, 25 - 21 + 1 = 5.
    // A page past the last member gives zero or less, and the loop does not run.
    const int rows = std::min(view_.MemberPageLast, model_->NMembers) - view_.MemberPageFirst + 1;
    for (int k = 1; k <= rows && k <= 20; ++k) {
        const auto cell = ToNumber(cells[k]->Text());
        if (!cell || *cell < minimum) cells[k]->SetText(GeneralForm(minimum));
    }
}

void Form1::Text6Change() {
    const std::string t = Text6->Text();
    if (t.empty()) {
        // The nested run for "0" stores the factor and draws the view, so this run can stop.
        Text6->SetText("0");
        return;
    }
    // These are beginnings of numbers such as -.5; the factor waits for a digit.
    if (t == "-." || t == "." || t == "-") return;
    const auto v = ToNumber(t);
    if (!v) return;  // a text that is no number leaves the factor as it was
    model_->OwnWeightFactor[model_->LoadCase] = *v;
    // More than a redraw: it also stores the shown member rows and computes the Wy totals again.
    FrameConfigurationView();
    Picture1->show();
}

// --- Storing and filling the page ------------------------------------------------------------

double Form1::CellNumber(app::TextBox* cell, double modelValue) {
    // A cell without a number is rewritten with the model's value and that value is returned, so
    // storing cannot lose a number and the cell shows what the model holds.
    if (auto v = ToNumber(cell->Text())) return *v;
    cell->SetText(GeneralForm(modelValue));
    return modelValue;
}

std::string Form1::JointNumberRule(int member, const char* column) const {
    return "Member " + std::to_string(member) + ", " + column +
           ": the joint number must be a joint of the frame (1 to " + std::to_string(model_->NJoints) + ").";
}

// Works like CellNumber, but also refuses a number that JointIndex does not accept, and tells the
// user. The stored joint stays in force, so a bad entry does not reach the model through this
// method.
double Form1::JointCell(app::TextBox* cell, double modelValue, int row, const char* column) {
    const auto v = ToNumber(cell->Text());
    if (v && model::JointIndex(*v, model_->NJoints) != 0) return *v;
    cell->SetText(GeneralForm(modelValue));
    platform_.MessageBox(JointNumberRule(row, column) + " The cell shows the stored joint again.");
    return modelValue;
}

// Checks the shown page without changing cells or model, and returns the first problem found, or
// an empty string if there is none. Joint numbers are tested against the frame only when joints is
// true.
std::string Form1::ShownPageProblem(bool joints) {
    static const char* const MemberColumnNames[] = {"Ends", "J1", "J2", "b", "t", "Wx", "Wy", "UorT", "Py"};
    static const char* const JointColumnNames[] = {"Fx", "Fy", "M"};
    const auto& m = *model_;
    const auto columns = MemberColumns();
    for (int i = view_.MemberPageFirst, r = 1; i <= view_.MemberPageLast && i <= m.NMembers && r <= 20; ++i, ++r)
        for (int col = 0; col < 9; ++col) {
            const auto n = ToNumber((*columns[col])[r]->Text());
            if (!n)
                return "Member " + std::to_string(i) + ", column " + MemberColumnNames[col] +
                       ": the cell holds no number.";
            if (joints && (col == 1 || col == 2) && model::JointIndex(*n, m.NJoints) == 0)
                return JointNumberRule(i, MemberColumnNames[col]);
        }
    for (int j = view_.JointPageFirst, r = 1; j <= view_.JointPageLast && j <= m.NJoints && r <= 20; ++j, ++r)
        for (int k = 0; k < 3; ++k)
            if (!ToNumber(Text7[3 * (r - 1) + k]->Text()))
                return "Joint " + std::to_string(j) + ", column " + JointColumnNames[k] + ": the cell holds no number.";
    return {};
}

// Copies table row k into member i; the two differ by the page's offset, so on the page from 21
// row 3 is member 23. Without sections, b, t and the own weight stay untouched, and raise then has
// no effect.
void Form1::StoreMemberRow(int k, int i, bool sections, bool raise) {
    auto& m = *model_;
    const int c = m.LoadCase;
    m.MemberEnds[i] = CellNumber(Text15[k], m.MemberEnds[i]);
    m.MemberJ1[i] = JointCell(Text16[k], m.MemberJ1[i], i, "J1");
    m.MemberJ2[i] = JointCell(Text17[k], m.MemberJ2[i], i, "J2");
    if (sections) {
        m.MemberB[i] = CellNumber(Text18[k], m.MemberB[i]);
        m.MemberT[i] = CellNumber(Text19[k], m.MemberT[i]);
        // Raising comes before the own weight, which is thus computed from the raised sizes. The
        // cells keep the smaller number until the page is filled again.
        if (raise) {
            if (m.MemberT[i] < m.TMin) m.MemberT[i] = m.TMin;
            if (m.MemberB[i] < m.BMin) m.MemberB[i] = m.BMin;
        }
        m.MemberOwnWeight[i] = model::OwnWeight(m.MemberB[i], m.MemberT[i]);
    }
    // From here on the values belong to the current load case; the columns above are shared by the
    // load cases.
    m.Wx[i][c] = CellNumber(Text20[k], m.Wx[i][c]);
    m.Wy[i][c] = CellNumber(Text21[k], m.Wy[i][c]);
    m.UorT[i][c] = CellNumber(Text22[k], m.UorT[i][c]);
    m.Py[i][c] = CellNumber(Text23[k], m.Py[i][c]);
}

void Form1::StoreJointRows() {
    auto& m = *model_;
    const int c = m.LoadCase;
    for (int j = view_.JointPageFirst, r = 1; j <= view_.JointPageLast && j <= m.NJoints && r <= 20; ++j, ++r)
        for (int k = 0; k < 3; ++k) {
            // Text7 is one flat list with three cells per joint row: on the page from 21, joint 22
            // is row 2 and uses cells 3, 4 and 5. The old load, read through the reference, is the
            // fallback for a cell without a number.
            auto& load = m.JointLoad[model::Dof(j, k + 1)][c];
            load = CellNumber(Text7[3 * (r - 1) + k], load);
        }
}

void Form1::StoreInputPage() {
    auto& m = *model_;
    for (int i = view_.MemberPageFirst, k = 1; i <= view_.MemberPageLast && i <= m.NMembers && k <= 20; ++i, ++k) {
        StoreMemberRow(k, i, true, true);
        // Follows the store, so the total is computed from the row just entered.
        model::ComputeWyTotal(m, i, m.LoadCase);
    }
    StoreJointRows();
}

// The lighter store used while drawing and printing the frame. It does not raise sizes to the
// minimums, leaves the joint loads alone, and takes b and t from the cells only while DesignDone
// is 0.
void Form1::StoreMemberRows() {
    auto& m = *model_;
    for (int i = view_.MemberPageFirst, k = 1; i <= view_.MemberPageLast && i <= m.NMembers && k <= 20; ++i, ++k)
        StoreMemberRow(k, i, m.DesignDone == 0, false);
}

// Copies the model's page into the cells and then shows the rows it filled. With raise, it first
// lifts b and t in the model itself, so filling can change the input.
void Form1::FillInputPage(bool raise) {
    auto& m = *model_;
    const int c = m.LoadCase;
    int memberRows = 0, jointRows = 0;
    for (int i = view_.MemberPageFirst, k = 1; i <= view_.MemberPageLast && i <= m.NMembers && k <= 20; ++i, ++k) {
        if (raise) {
            if (m.MemberB[i] < m.BMin) m.MemberB[i] = m.BMin;
            if (m.MemberT[i] < m.TMin) m.MemberT[i] = m.TMin;
        }
        Text15[k]->SetText(GeneralForm(m.MemberEnds[i]));
        Text16[k]->SetText(GeneralForm(m.MemberJ1[i]));
        Text17[k]->SetText(GeneralForm(m.MemberJ2[i]));
        Text18[k]->SetText(GeneralForm(m.MemberB[i]));
        Text19[k]->SetText(GeneralForm(m.MemberT[i]));
        Text20[k]->SetText(GeneralForm(m.Wx[i][c]));
        Text21[k]->SetText(GeneralForm(m.Wy[i][c]));
        Text22[k]->SetText(GeneralForm(m.UorT[i][c]));
        Text23[k]->SetText(GeneralForm(m.Py[i][c]));
        Text38[k]->SetText(GeneralForm(i));
        // Stays 0 when the page begins past the last member, and then no member row is shown. With
        // members 21 to 25 on a page it ends at 5.
        memberRows = k;
    }
    for (int j = view_.JointPageFirst, r = 1; j <= view_.JointPageLast && j <= m.NJoints && r <= 20; ++j, ++r) {
        for (int k = 0; k < 3; ++k) Text7[3 * (r - 1) + k]->SetText(GeneralForm(m.JointLoad[model::Dof(j, k + 1)][c]));
        Text39[r]->SetText(GeneralForm(j));
        jointRows = r;
    }
    Text1->show();
    Text6->show();
    for (int k = 1; k <= memberRows; ++k) SetMemberRowVisible(k, true);
    for (int r = 1; r <= jointRows; ++r) {
        Text39[r]->show();
        for (int k = 0; k < 3; ++k) Text7[3 * (r - 1) + k]->show();
    }
}

void Form1::HideRows(int memberRows, int jointRows) {
    // The counts come from the width of a page range, so rows that were never filled may be hidden
    // as well; the cap keeps the index within the 20 rows.
    for (int k = 1; k <= std::min(memberRows, 20); ++k) SetMemberRowVisible(k, false);
    for (int r = 1; r <= std::min(jointRows, 20); ++r) {
        Text39[r]->hide();
        for (int k = 0; k < 3; ++k) Text7[3 * (r - 1) + k]->hide();
    }
}

void Form1::NextCommand() {
    HideRows(view_.MemberPageLast - view_.MemberPageFirst + 1, view_.JointPageLast - view_.JointPageFirst + 1);
    StoreInputPage();
    // Both ranges move together, and one may run past its end. With 20 members and 21 joints, the
    // second page has no member rows and shows joint 21 in row 1.
    view_.MemberPageLast += 20;
    view_.MemberPageFirst += 20;
    view_.JointPageLast += 20;
    view_.JointPageFirst += 20;
    FillInputPage(true);
    SetPageButtons();
}

void Form1::BackCommand() {
    // The joint rows can stay shown: a page before one that has rows is full, so going back does
    // not leave rows over.
    HideRows(view_.MemberPageLast - view_.MemberPageFirst + 1, 0);
    StoreInputPage();
    // Each range stops at its first page on its own. After a go-to, members may stand at 21 to 40
    // and joints at 1 to 20; the members then go to 1 to 20, while the joints stay, since 1 - 20
    // is lifted to 1 and 20 - 20 to 20.
    view_.MemberPageLast = std::max(view_.MemberPageLast - 20, 20);
    view_.MemberPageFirst = std::max(view_.MemberPageFirst - 20, 1);
    view_.JointPageLast = std::max(view_.JointPageLast - 20, 20);
    view_.JointPageFirst = std::max(view_.JointPageFirst - 20, 1);
    FillInputPage(true);
    SetPageButtons();
}

void Form1::MemberCellGotFocus(int column) {
    auto& m = *model_;
    const int c = m.LoadCase;
    const auto columns = MemberColumns();
    for (int i = view_.MemberPageFirst, k = 1; i <= view_.MemberPageLast && i <= m.NMembers && k <= 20; ++i, ++k) {
        app::TextBox* cell = (*columns[column])[k];
        // Only empty cells are refilled from the model here. Text that is no number is replaced
        // later, when the redraw below stores the rows.
        if (!cell->Text().empty()) continue;
        // Must keep the order of MemberColumns, since column indexes both.
        const double values[] = {m.MemberEnds[i], m.MemberJ1[i], m.MemberJ2[i], m.MemberB[i], m.MemberT[i],
                                 m.Wx[i][c],      m.Wy[i][c],    m.UorT[i][c], m.Py[i][c]};
        cell->SetText(GeneralForm(values[column]));
    }
    FrameConfigurationView();
    Picture1->show();
}

void Form1::JointCellGotFocus() {
    // An empty load cell becomes 0, unlike an empty member cell, which gets its stored value back.
    for (int j = view_.JointPageFirst, r = 1; j <= view_.JointPageLast && j <= model_->NJoints && r <= 20; ++j, ++r)
        for (int k = 0; k < 3; ++k)
            if (Text7[3 * (r - 1) + k]->Text().empty()) Text7[3 * (r - 1) + k]->SetText("0");
    // Needed here because the redraw stores the member rows but not the joint loads.
    StoreJointRows();
    FrameConfigurationView();
    Picture1->show();
}

// --- The frame-configuration view ----------------------------------------------------------

void Form1::FrameConfigurationView() {
    auto& m = *model_;
    auto canvas = Picture1->Draw();
    // The free area of the picture: left of its vertical scroll bar, above its buttons.
    const double k = platform::TwipsPerInch / (Picture1->logicalDpiX() > 0 ? Picture1->logicalDpiX() : 96);
    // Widget positions are in pixels and k turns them into twips: at 96 dpi, 1440 / 96 = 15 twips
    // per pixel.
    const double freeWidth = std::min(Picture1->WidthTwips(), VScroll1->x() * k);
    const double freeHeight = std::min({Picture1->HeightTwips(), HScroll2->y() * k, Command17->y() * k});
    view::DrawFrameMembers(*canvas, m, view_, grid_, freeWidth, freeHeight);
    // Drawing writes to the model: the rows are stored and the totals computed before the loads
    // are drawn, so the loads show what the cells hold.
    StoreMemberRows();
    // Covers the whole frame and not just the page, since the factor typed in Text6 belongs to the
    // load case and not to a row.
    for (int i = 1; i <= m.NMembers; ++i) model::ComputeWyTotal(m, i, m.LoadCase);
    view::DrawFrameLoadsAndSupports(*canvas, m, *results_, view_);
}

// --- The go-to boxes -------------------------------------------------------------------------

void Form1::GoTo(int changed) {
    auto& m = *model_;
    auto member = [&] { return Text13[0]->Text(); };
    auto joint = [&] { return Text13[1]->Text(); };
    if (member().empty() && joint().empty()) {
        WholeFrameView();
        return;
    }
    // A box the user empties stays empty, so that both can be emptied for the whole frame:
    // only a number typed into one box fills the other.
    if (Text13[changed]->Text().empty()) return;
    // Numbers are clamped before anything is looked up with them.
    // A box rewritten by the clamp has run the whole procedure again for its new text, so the
    // run that clamped has nothing left to do.
    auto clamp = [](app::TextBox* box, int count) {
        // Returns true only if it rewrote the box. With 25 members, a typed 30 becomes 25 and the
        // nested run turns the page. Text without a number is left for the caller to test.
        const auto v = ToNumber(box->Text());
        if (!v) return false;
        if (*v < 1) {
            box->SetText("1");
            return true;
        }
        if (*v > count) {
            box->SetText(GeneralForm(count));
            return true;
        }
        return false;
    };
    if (joint().empty() && !member().empty()) {
        if (clamp(Text13[0], m.NMembers)) return;
        const auto n = ToNumber(member());
        if (!n || m.NMembers < 1) return;
        // Rounding half to even makes 2.5 member 2 and 3.5 member 4; the clamp keeps the index
        // inside the frame.
        const int i = static_cast<int>(std::clamp(core::RoundHalfEven(*n), 1.0, static_cast<double>(m.NMembers)));
        Text13[1]->SetText(GeneralForm(m.MemberJ1[i]));
        return;  // the write above ran the whole procedure for the new joint text
    }
    {
        const auto a = ToNumber(member()), b = ToNumber(joint());
        // Member 1 with joint 1 stands for the whole frame; the page ranges are left as they are.
        if (!member().empty() && !joint().empty() && a && b && *a == 1 && *b == 1) {
            WholeFrameView();
            return;
        }
    }
    if (member().empty() && !joint().empty()) {
        if (clamp(Text13[1], m.NJoints)) return;
        const auto j = ToNumber(joint());
        if (!j) return;
        // The lowest-numbered member that has the joint at either end is taken. The number is
        // compared unrounded, so 2.5 matches no whole joint number.
        for (int i = 1; i <= m.NMembers; ++i)
            if (m.MemberJ1[i] == *j || m.MemberJ2[i] == *j) {
                Text13[0]->SetText(GeneralForm(i));
                return;  // the nested run has turned the pages
            }
        return;  // no member ends at that joint: nothing to show
    }
    if (clamp(Text13[0], m.NMembers) || clamp(Text13[1], m.NJoints)) return;
    const auto n = ToNumber(member());
    const auto j = ToNumber(joint());
    if (!n || !j || m.NMembers < 1) return;  // a box that holds no number shows nothing

    HideRows(view_.MemberPageLast - view_.MemberPageFirst + 1, view_.JointPageLast - view_.JointPageFirst + 1);
    StoreInputPage();
    // Finds the first row of the page that holds the number: 25 gives 20 * 2 - 19 = 21, while 20
    // gives 20 * 1 - 19 = 1. Members and joints are paged separately here.
    view_.MemberPageFirst = static_cast<int>(20 * std::ceil(*n / 20) - 19);
    view_.MemberPageLast = view_.MemberPageFirst + 19;
    view_.JointPageFirst = static_cast<int>(20 * std::ceil(*j / 20) - 19);
    view_.JointPageLast = view_.JointPageFirst + 19;
    FillInputPage(true);
    SetPageButtons();
    // Sets the view only, so the draw must come after it.
    MemberZoom(static_cast<int>(std::clamp(core::RoundHalfEven(*n), 1.0, static_cast<double>(m.NMembers))));
    FrameConfigurationView();
}

// The pages serve the members and the joints alike: a frame of few members can have more
// joints than one page shows (a tree of 20 members has 21). Next is shown while either
// range has rows after it, Back while either range is past its first page.
void Form1::SetPageButtons() {
    const auto& m = *model_;
    Command27->setVisible(view_.MemberPageLast < m.NMembers || view_.JointPageLast < m.NJoints);
    Command28->setVisible(view_.MemberPageFirst > 1 || view_.JointPageFirst > 1);
}

void Form1::ShowPaging() {
    SetPageButtons();
    // One page holds 20 of each; beyond that, for members or joints, the go-to boxes are shown.
    const bool paged = model_->NMembers > 20 || model_->NJoints > 20;
    for (QWidget* w : {static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label10),
                       static_cast<QWidget*>(Text13[0]), static_cast<QWidget*>(Text13[1])})
        w->setVisible(paged);
}

void Form1::MemberZoom(int i) { view::GoToMemberZoom(*model_, view_, i); }

void Form1::WholeFrameView() {
    // Changes the zoom and draws the frame picture; the result diagram is not drawn again from
    // here.
    view::ZoomWholeFrame(*model_, view_);
    FrameConfigurationView();
}
