// The result view of the main window: the diagram commands, the animated deformed shape,
// the navigation of the frame view (zoom, scroll bars, drag, Maximize/Minimize, the member
// zoom box), the magnification sliders and the rubber-band pick.
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "app/form1.h"
#include "app/widgets.h"
#include "core/textfile.h"
#include "platform/platform.h"
#include "view/diagrams.h"
#include "view/navigation.h"

namespace {

// A pointer position of a widget's event in twips of that widget.
double TwipsX(const QWidget* w, const QMouseEvent* e) {
    const double dpi = w->logicalDpiX() > 0 ? w->logicalDpiX() : 96.0;
    return e->position().x() * platform::TwipsPerInch / dpi;
}
double TwipsY(const QWidget* w, const QMouseEvent* e) {
    const double dpi = w->logicalDpiY() > 0 ? w->logicalDpiY() : 96.0;
    return e->position().y() * platform::TwipsPerInch / dpi;
}

// The place of a widget in twips of its parent.
struct TwipsRect {
    double left, top, width, height;
};
TwipsRect PlaceOf(const QWidget* w) {
    const double dpi = w->logicalDpiX() > 0 ? w->logicalDpiX() : 96.0;
    const double k = platform::TwipsPerInch / dpi;
    const QRect g = w->geometry();
    return {g.x() * k, g.y() * k, g.width() * k, g.height() * k};
}

}  // namespace

void Form1::WireView() {
    // The diagrams compute on the results: while an animation plays they wait for its end.
    connect(Command1, &QPushButton::clicked, this, Later(&Form1::MomentCommand));
    connect(Command2, &QPushButton::clicked, this, Later(&Form1::ShearCommand));
    connect(Command3, &QPushButton::clicked, this, Later(&Form1::NormalCommand));
    connect(Command7, &QPushButton::clicked, this, Later(&Form1::CombinedCommand));
    connect(Command8, &QPushButton::clicked, this, Later(&Form1::DeformationCommand));
    // View commands apply at once, also during an animation.
    connect(Command17, &QPushButton::clicked, this, &Form1::ZoomInCommand);
    connect(Command18, &QPushButton::clicked, this, &Form1::ZoomOutCommand);
    connect(Command20, &QPushButton::clicked, this, &Form1::MaximizeCommand);
    connect(HScroll2, &QScrollBar::valueChanged, this, [this](int value) {
        view::PanHorizontal(view_, value);
        ViewChanged();
    });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        view::PanVertical(view_, value);
        ViewChanged();
    });
    // The diagram alone is drawn again (a slider moved, a drag ended); during an animation
    // the next frame reads the change.
    auto diagramChanged = [this] {
        if (animationPlaying_)
            viewChangedDuringAnimation_ = true;
        else
            RedrawCurrentDiagram();
    };
    for (QScrollBar* slider : HScroll1)
        connect(slider, &QScrollBar::valueChanged, this, [diagramChanged](int) { diagramChanged(); });
    Text14->OnChange = [this] { Text14Change(); };
    Picture1->OnMousePress = [this](QMouseEvent* e) { PictureDrag(e, true); };
    Picture1->OnMouseMove = [this](QMouseEvent* e) { PictureDrag(e, false); };
    Picture1->OnMouseRelease = [diagramChanged](QMouseEvent*) { diagramChanged(); };
    Surface->OnMousePress = [this](QMouseEvent* e) { BandPress(e); };
    Surface->OnMouseMove = [this](QMouseEvent* e) { BandMove(e); };
    Surface->OnMouseRelease = [this](QMouseEvent*) { BandRelease(); };
}

// --- The diagrams ------------------------------------------------------------------------------

void Form1::ShowSlider(int shown) {
    for (int k = 0; k < 4; ++k) HScroll1[k]->setVisible(k == shown);
}

void Form1::MomentCommand() {
    ShowSlider(0);
    auto c = Surface->Draw();
    view::DrawMomentDiagram(*c, *model_, *results_, view_, HScroll1[0]->value(), scales_);
}

void Form1::ShearCommand() {
    ShowSlider(1);
    auto c = Surface->Draw();
    view::DrawShearDiagram(*c, *model_, *results_, view_, HScroll1[1]->value(), scales_);
}

void Form1::NormalCommand() {
    ShowSlider(2);
    auto c = Surface->Draw();
    view::DrawNormalDiagram(*c, *model_, *results_, view_, HScroll1[2]->value(), scales_);
}

void Form1::CombinedCommand() {
    ShowSlider(-1);
    auto c = Surface->Draw();
    view::DrawCombinedDiagram(*c, *model_, *results_, view_, HScroll1[0]->value(), HScroll1[1]->value(),
                              HScroll1[2]->value(), scales_);
}

void Form1::DeformationCommand() {
    DeformationView(*model_, *results_);
}

void Form1::DeformationView(const model::FrameModel& m, analysis::AnalysisResults& r) {
    // The animation is never nested: a second start waits in the queue of commands.
    if (animationPlaying_) {
        afterAnimation_.push_back([this] { DeformationCommand(); });
        return;
    }
    view_.ViewMode = "Deflection";
    ShowSlider(3);
    // The deflections are the Run's results even when the window closes during the frames.
    view::StoreStationDeflections(m, r);
    animationPlaying_ = true;
    viewChangedDuringAnimation_ = false;
    const auto factors = view::DeformFrameFactors();
    const double start = platform_.NowSeconds();
    const double period = view::DeformAnimationSeconds / double(factors.size());
    for (std::size_t k = 0; k < factors.size() && !exiting_; ++k) {
        DeformedFrame(m, r, factors[k]);
        ++deformFramesDrawn_;
        WaitUntil(start + double(k + 1) * period);
    }
    // A view command in the last frame's pause shows in the picture that stays.
    if (viewChangedDuringAnimation_ && !exiting_ && !factors.empty()) DeformedFrame(m, r, factors.back());
    animationPlaying_ = false;
    viewChangedDuringAnimation_ = false;
    RunQueuedCommands();
}

void Form1::DeformedFrame(const model::FrameModel& m, analysis::AnalysisResults& r, double f) {
    // Each frame reads the view as the controls hold it now: the slider, the scroll bars, the
    // zoom and the member zoom box.
    scales_.DeformScale = view::DeformTwipsPerMetre(m, r, view_, HScroll1[3]->value());
    auto c = Surface->Draw();
    view::DrawDeformedFrame(*c, m, r, view_, f, scales_.DeformScale);
}

void Form1::FinishedDeformedShape() {
    auto& m = *model_;
    ShowSlider(3);
    const auto factors = view::DeformFrameFactors();
    DeformedFrame(m, *results_, factors.back());
}

void Form1::ViewChanged() {
    if (animationPlaying_) {
        // The next frame draws the diagram; the frame view follows at once when it is shown.
        viewChangedDuringAnimation_ = true;
        if (Picture1->isVisible()) FrameConfigurationView();
        return;
    }
    FrameConfigurationView();
    RedrawCurrentDiagram();
}

void Form1::HideResultView() {
    for (QWidget* w : {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Command34),
                       static_cast<QWidget*>(Label19), static_cast<QWidget*>(Text14)})
        w->hide();
    ShowSlider(-1);
    if (Command20->text() == "Minimize") MaximizeCommand();
    Command34->setText("Close");
}

void Form1::RedrawCurrentDiagram() {
    if (view_.ViewMode == "Moment") MomentCommand();
    if (view_.ViewMode == "Shear") ShearCommand();
    if (view_.ViewMode == "Normal") NormalCommand();
    // A view command shows the finished shape at once; only Run and "Deformation" play the
    // animation.
    if (view_.ViewMode == "Deflection") FinishedDeformedShape();
    if (view_.ViewMode == "MQN") CombinedCommand();
}

// --- Navigation ----------------------------------------------------------------------------------

void Form1::ZoomInCommand() {
    view::ZoomIn(view_);
    ViewChanged();
}

void Form1::ZoomOutCommand() {
    view::ZoomOut(view_);
    ViewChanged();
}

void Form1::PictureDrag(QMouseEvent* e, bool press) {
    const double x = TwipsX(Picture1, e), y = TwipsY(Picture1, e);
    if (press) {
        // A drag begins where the button goes down.
        view_.LastMouseX = x;
        view_.LastMouseY = y;
        return;
    }
    if (!(e->buttons() & Qt::LeftButton)) return;
    view::DragOver(view_, x, y);
    FrameConfigurationView();
}

void Form1::MaximizeCommand() {
    QPushButton* const buttons[] = {Command16, Command17, Command18, Command19, Command20};
    if (Command20->text() == "Maximize") {
        Picture1->raise();
        // The Close button and the member zoom box stay in front of the large picture.
        for (QWidget* w : {static_cast<QWidget*>(Command34), static_cast<QWidget*>(Label19),
                           static_cast<QWidget*>(Text14)})
            w->raise();
        app::PlaceTwips(Picture1, 0, 0, 12000, 8000);
        FrameConfigurationView();
        for (QPushButton* b : buttons) {
            const TwipsRect p = PlaceOf(b);
            app::PlaceTwips(b, p.left, p.top + 2600, p.width, p.height);
        }
        const TwipsRect h = PlaceOf(HScroll2), v = PlaceOf(VScroll1);
        app::PlaceTwips(HScroll2, h.left, h.top + 2600, h.width + 6500, h.height);
        app::PlaceTwips(VScroll1, v.left + 6500, v.top, v.width, v.height + 2600);
        Command20->setText("Minimize");
        Command16->hide();
    } else if (Command20->text() == "Minimize") {
        app::PlaceTwips(Picture1, 6350, 100, 5020, 5130);
        FrameConfigurationView();
        for (QPushButton* b : buttons) {
            const TwipsRect p = PlaceOf(b);
            app::PlaceTwips(b, p.left, p.top - 2600, p.width, p.height);
        }
        const TwipsRect h = PlaceOf(HScroll2), v = PlaceOf(VScroll1);
        app::PlaceTwips(HScroll2, h.left, 4883.5, 5004.8, h.height);
        app::PlaceTwips(VScroll1, 4777.4, v.top, v.width, 4898.7);
        Command20->setText("Maximize");
        Command16->show();
    }
}

void Form1::Text14Change() {
    auto& m = *model_;
    // Without members no number can be shown, and a rewrite of the box would never settle.
    if (m.NMembers < 1) return;
    if (Text14->Text().empty()) {
        view::ZoomWholeFrame(m, view_);
        ViewChanged();
        RunOrQueue([this] { MomentCommand(); });
        return;
    }
    auto value = core::ToNumber(Text14->Text());
    if (!value) return;  // a text that is no number shows nothing
    // A rewrite of the box runs this handler again for the new text (nested); this run then
    // goes on with the text read anew.
    if (*value < 1) Text14->SetText("1");
    value = core::ToNumber(Text14->Text());
    if (value && *value > m.NMembers) Text14->SetText(core::GeneralForm(m.NMembers));
    value = core::ToNumber(Text14->Text());
    if (!value) return;
    const int i = view::MemberOfZoomValue(*value, m.NMembers);
    if (!view::ZoomOntoMember(m, view_, i)) return;
    ViewChanged();
    if (animationPlaying_) return;  // the next frame shows the member's view
    const int j1 = static_cast<int>(m.MemberJ1[i]), j2 = static_cast<int>(m.MemberJ2[i]);
    auto c = Surface->Draw();
    c->SetDrawWidth(3);
    // The highlight belongs to the diagram: inside its box.
    const platform::ClipRect box = view::DiagramBox(view_);
    c->SetClip(box.left, box.top, box.right, box.bottom);
    c->Line(view::ScreenX(view_, m.EdJointX[j1]), view::ScreenY(view_, m.EdJointY[j1]),
            view::ScreenX(view_, m.EdJointX[j2]), view::ScreenY(view_, m.EdJointY[j2]), platform::QBColor(14));
    c->NoClip();
}

// --- The rubber-band pick ---------------------------------------------------------------------

void Form1::BandPress(QMouseEvent* e) {
    view_.LastMouseX = TwipsX(Surface, e);
    view_.LastMouseY = TwipsY(Surface, e);
    band_ = {view_.LastMouseX, view_.LastMouseY, 0, 0};
    app::PlaceTwips(Shape5, band_.left, band_.top, 0, 0);
    Shape5->show();
    Shape5->raise();
}

void Form1::BandMove(QMouseEvent* e) {
    band_ = view::BandBetween(view_.LastMouseX, view_.LastMouseY, TwipsX(Surface, e), TwipsY(Surface, e));
    app::PlaceTwips(Shape5, band_.left, band_.top, band_.width, band_.height);
}

void Form1::BandRelease() {
    {
        auto c = Picture2->Draw();
        c->SetForeColor(platform::QBColor(13));
    }
    for (const auto& report : view::PickMembers(*model_, *results_, view_, band_))
        platform_.MessageBox(report.text, report.title);
    Shape5->hide();
}
