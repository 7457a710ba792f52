// The drawing editor on the main window: the canvas Picture2 with its tool buttons, panels,
// palette, scroll bars and read-outs; entering and leaving the editor; Open onto the canvas.
// The handlers move values between the controls and the state and call the editor's
// routines.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <variant>
#include <vector>

#include "app/form1.h"
#include "app/widgets.h"
#include "core/rounding.h"
#include "core/textfile.h"
#include "editor/drawing.h"
#include "editor/editor_view.h"
#include "editor/palette_sketch.h"
#include "platform/painter_canvas.h"
#include "platform/platform.h"
#include "view/frame_view.h"
#include "view/navigation.h"

using app::PlaceTwips;
using core::GeneralForm;
using core::ToNumber;

namespace {

// Turns a QBColor number into the colour type that Qt's pens and palettes take.
QColor Palette(int n) {
    const auto c = platform::QBColor(n);
    return QColor(c.R, c.G, c.B);
}

// A label that reports clicks.
class ClickLabel : public QLabel {
public:
    ClickLabel(const char* text, QWidget* parent) : QLabel(text, parent) {}
    // May stay empty; a click then does nothing.
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent*) override {
        if (OnClick) OnClick();
    }
};

// One symbol of the palette: its caption over a sketch; a click anywhere on it chooses it.
class PaletteSymbol : public QFrame {
public:
    PaletteSymbol(int index, const char* caption, QWidget* parent) : QFrame(parent), index_(index), caption_(caption) {
        setFrameShape(QFrame::Box);
        setAutoFillBackground(true);
        // Gives the symbol its ground from the start. Only the window colour of the palette
        // changes, and it shows because setAutoFillBackground is on.
        SetChosen(false);
        // The caption is shown whole: the layout checks read it from here.
        setProperty("caption", caption_);
    }
    // Only repaints this one symbol. Keeping a single symbol chosen is the work of
    // ShowPaletteColours, which calls this for the whole palette.
    void SetChosen(bool chosen) {
        QPalette p = palette();
        p.setColor(QPalette::Window, Palette(chosen ? 14 : 15));
        setPalette(p);
        update();
    }
    std::function<void(int)> OnClick;

protected:
    void mousePressEvent(QMouseEvent*) override {
        if (OnClick) OnClick(index_);
    }
    void resizeEvent(QResizeEvent* e) override {
        QFrame::resizeEvent(e);
        // The caption's font: 6.5 points, smaller for a caption that would not fit the symbol.
        QFont f = font();
        double points = 6.5;
        f.setPointSizeF(points);
        // The font shrinks in steps of 0.25 point until the caption leaves 4 pixels free, and
        // stops at 4.5 points even if it is still too wide, so there are at most 8 steps. The
        // metrics must be taken anew from f in each pass.
        while (points > 4.5 && QFontMetrics(f).horizontalAdvance(caption_) > width() - 4) {
            points -= 0.25;
            f.setPointSizeF(points);
        }
        setFont(f);
    }
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        QPainter p(this);
        // The canvas gets the font that resizeEvent chose, so the caption is drawn at the size
        // that was measured for it.
        platform::PainterCanvas c(p);
        c.SetSmoothLines();
        c.SetFontName(font().family().toStdString());
        c.SetFontSize(font().pointSizeF());
        editor::DrawPaletteSymbol(c, index_, caption_.toLatin1().toStdString(), width(), height());
    }

private:
    int index_;
    QString caption_;
};

// The layer over the canvas on which the rubber line and the band are drawn; it lets the
// mouse through to the canvas.
class Overlay : public QWidget {
public:
    Overlay(Form1& form, QWidget* parent) : QWidget(parent), form_(form) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without a ground of its own the layer leaves the canvas visible wherever no line is
        // drawn.
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The layer keeps no state: it reads the editor's rubber line and band at each paint and
        // converts them to pixels then. Code that changes these fields only has to call update()
        // on the overlay.
        const auto& ed = form_.Editor();
        QPainter p(this);
        if (ed.RubberShown) {
            p.setPen(QPen(Palette(12), 1, Qt::DashLine));
            p.drawLine(form_.EditorPixel(ed.RubberX1, ed.RubberY1), form_.EditorPixel(ed.RubberX2, ed.RubberY2));
        }
        if (ed.BandShown) {
            p.setPen(QPen(Palette(2), 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            // The band is kept as its upper left corner and its size, and the height is taken off
            // the top value to reach the opposite corner.
            p.drawRect(QRectF(form_.EditorPixel(ed.BandLeft, ed.BandTop),
                              form_.EditorPixel(ed.BandLeft + ed.BandWidth, ed.BandTop - ed.BandHeight)));
        }
    }

private:
    Form1& form_;
};

using app::Box;
using app::Button;
using app::Label;

// Writes a box only when its text changes, so that a change handler that writes its own
// boxes ends once the texts stop changing.
void Write(app::TextBox* box, const std::string& text) {
    // Text24Change, for example, writes Text24[0], which runs Text24Change again. The second pass
    // works out the same length, finds it already in the box and ends there.
    if (box->Text() != text) box->SetText(text);
}

}  // namespace

// --- Controls ----------------------------------------------------------------------------------

void Form1::BuildEditorControls(QWidget* w) {
    Picture2 = new app::PictureBox(w);
    Picture2->setObjectName("Picture2");
    // Without tracking Qt reports moves only while a button is held, and the read-outs and the
    // rubber line must follow the free pointer too.
    Picture2->setMouseTracking(true);
    {
        // The tool buttons sit close together on the canvas: a smaller font keeps their
        // captions whole.
        QFont f = Picture2->font();
        f.setPointSizeF(6.5);
        Picture2->setFont(f);
    }
    PlaceTwips(Picture2, 0, 945, 6800, 6600);
    Picture2->hide();
    QWidget* p = Picture2;
    // Created before the other controls of the canvas, so it lies beneath them in the stacking
    // order and its lines do not run across buttons and panels.
    EditorOverlay = new Overlay(*this, p);
    EditorOverlay->setObjectName("EditorOverlay");

    // A tool that opens its panel at the height of `anchor`; one with palette symbols shows
    // which of them is chosen.
    auto opens = [this](editor::Tool tool, QGroupBox** panel, QPushButton** anchor, bool palette) {
        // The fields for the panel and the button are still unset when this table is built, so
        // their addresses are kept and followed only at the click. SelectTool comes before the
        // colours because ShowPaletteColours reads the chosen symbol from editor_.
        return [this, tool, panel, anchor, palette] {
            editor::SelectTool(editor_, tool);
            if (palette) ShowPaletteColours();
            OpenPanel(*panel, *anchor);
        };
    };
    // The tool buttons on the canvas; EditorLayout places them.
    struct ToolButton {
        QPushButton** button;
        const char* name;
        const char* caption;
        std::function<void()> handler;
    } tools[] = {
        {&Command25, "Command25", "Undo", [this] { EditorUndo(); }},
        {&Command26, "Command26", "Redo", [this] { EditorRedo(); }},
        {&Command31, "Command31", "Change Grid", [this] { ChangeGridCommand(); }},
        {&Command33, "Command33", "OK", nullptr},  // wired with the commands of the input table
        {&Command43, "Command43", "Zoom In", [this] { EditorZoom(true); }},
        {&Command44, "Command44", "Zoom Out", [this] { EditorZoom(false); }},
        {&Command45, "Command45", "Maximize", [this] { EditorMaximizeMinimize(); }},
        {&Command48, "Command48", "DrawMember", [this] { editor::SelectTool(editor_, editor::Tool::DrawMember); }},
        {&Command35, "Command35", "Load on Members", opens(editor::Tool::MemberLoads, &Frame4, &Command35, true)},
        {&Command38, "Command38", "Load at Joints", opens(editor::Tool::JointLoads, &Frame5, &Command38, false)},
        {&Command46, "Command46", "Supports", opens(editor::Tool::Supports, &Frame7, &Command46, true)},
        {&Command53, "Command53", "Inter. Hinge", opens(editor::Tool::Hinges, &Frame9, &Command35, false)},
        {&Command55, "Command55", "Change x, y", [this] { ChangeXYCommand(); }},
    };
    for (const auto& t : tools) *t.button = Button(p, t.name, t.caption);
    // StartFromVelmisket shows the first four of these when the editor is entered. Command55
    // appears only when EditorLayout switches to the large layout.
    for (QPushButton* b : {Command25, Command26, Command31, Command33, Command55}) b->hide();

    for (auto [bar, name, orientation, value] : {std::tuple{&HScroll3, "HScroll3", Qt::Horizontal, 0},
                                                 std::tuple{&VScroll2, "VScroll2", Qt::Vertical, 100}}) {
        *bar = new QScrollBar(orientation, p);
        (*bar)->setObjectName(name);
        (*bar)->setRange(0, 100);
        (*bar)->setSingleStep(1);
        (*bar)->setPageStep(10);
        (*bar)->setValue(value);
    }

    // The two read-outs do not exist yet; SetHeadings ties the headings to them once they have
    // been created.
    auto* heading27 = new app::HeadingRow("  X         Y", p);
    heading27->setObjectName("Label27");
    Label27 = heading27;
    auto* x = new ClickLabel("", p);
    x->setObjectName("Label24");
    // A click on the X read-out turns presses on the canvas into panning, and a click on the Y
    // read-out returns them to the chosen tool.
    x->OnClick = [this] { editor_.DragPan = true; };
    auto* y = new ClickLabel("", p);
    y->setObjectName("Label25");
    y->OnClick = [this] { editor_.DragPan = false; };
    Label24 = x;
    Label25 = y;
    // The read-outs show their numbers centred under their headings, on their own ground,
    // so that the grid dots of the canvas do not run through them.
    for (QLabel* l : {Label24, Label25}) l->setAlignment(Qt::AlignCenter);
    for (QWidget* l : {static_cast<QWidget*>(Label24), static_cast<QWidget*>(Label25), static_cast<QWidget*>(heading27)})
        l->setAutoFillBackground(true);
    heading27->SetHeadings({{"X", Label24, Label24}, {"Y", Label25, Label25}});

    // The grid dialog, the panels of the tools and the member's properties. A panel shows its
    // palette symbols first, in rows, then its controls in the order given: a label (kept in
    // a field of the window or not), a box or a command button with its handler.
    struct Control {
        // Says both what kind of control is built and where its pointer is stored. An empty
        // variant builds a label that no field keeps.
        std::variant<std::monostate, QLabel**, app::TextBox**, QPushButton**> field;
        const char* name;
        const char* caption;  // a label's or a button's caption, a box's start text
        double left, top, width, height;
        // Only a command button may have a handler: the wiring below asks the variant for a
        // QPushButton field and would throw for another kind.
        std::function<void()> handler = nullptr;
    };
    struct Panel {
        QGroupBox** frame;
        const char* name;
        const char* title;
        double left, top, width, height;
        // The symbols of the panels share one numbering in Frame6: 0 to 7 for member loads, 8 to
        // 12 for supports, 13 to 16 for hinges. A new symbol shifts the numbers after it, and
        // ShowPaletteColours counts on 17 in total.
        int firstSymbol, symbolsPerRow;
        std::vector<const char*> symbols;
        std::vector<Control> controls;
    } panels[] = {
        {&Frame3, "Frame3", "   Grid Data   ", 600, 1500, 3300, 1400, 0, 0, {},
         {
             {&Label23, "Label23", "Input  x , y spacing (m)", 100, 250, 2000, 285},
             {&Xspas, "Xspas", "1", 2150, 250, 450, 285},
             {&Yspas, "Yspas", "1", 2650, 250, 450, 285},
             {&Label22, "Label22", "Input Max.   X ,   Y (m)", 100, 600, 2000, 285},
             {&XGmax, "XGmax", "20", 2150, 600, 450, 285},
             {&YGmax, "YGmax", "20", 2650, 600, 450, 285},
             {&Command32, "Command32", "OK", 2150, 980, 950, 320, [this] { GridOkCommand(); }},
         }},
        {&Frame4, "Frame4", "  Load on Members (units: ton && meter)", 60, 0, 3000, 1950, 0, 4,
         {"Uniform", "Triangle", "Triangle", "Uniform", "Triangle", "Triangle", "Concentrated", "None"},
         {
             {{}, "Label33_0", "Load value", 100, 1580, 900, 285},
             {&Text24[1], "Text24_1", "-2", 1000, 1560, 600, 285},
             {&Command36, "Command36", "OK", 2000, 1540, 780, 320,
              [this] {
                  // Picking a symbol does not close the panel; OK moves the tool on to
                  // MemberLoadsOk and uncovers the canvas.
                  editor::SelectTool(editor_, editor::Tool::MemberLoadsOk);
                  Frame4->hide();
              }},
         }},
        {&Frame5, "Frame5", "  Load at Joints (units: ton)", 60, 0, 2900, 1300, 0, 0, {},
         {
             {{}, "Label34", "Dead Load ", 100, 300, 900, 285},
             {{}, "LabelFx", "Fx", 1000, 230, 500, 200},
             {{}, "LabelFy", "Fy", 1550, 230, 500, 200},
             {{}, "LabelM", "M", 2100, 230, 500, 200},
             {&Text24[3], "Text24_3", "0", 1000, 450, 500, 285},
             {&Text24[4], "Text24_4", "0", 1550, 450, 500, 285},
             {&Text24[5], "Text24_5", "0", 2100, 450, 500, 285},
             {{}, "LabelSketch", "Fx\u2192 Fy\u2191 M\u21ba", 100, 620, 900, 285},
             {&Command39, "Command39", "Clear", 1000, 850, 780, 320,
              [this] {
                  // Each SetText runs the change handler of the box, just as typing 0 would.
                  for (int k = 3; k <= 5; ++k) Text24[k]->SetText("0");
              }},
             {&Command37, "Command37", "OK", 1900, 850, 780, 320,
              [this] {
                  // All three boxes are converted before the tool is selected. One that holds no
                  // number ends the handler with the panel still open, and none of the loads is
                  // taken.
                  double v[3];
                  for (int k = 0; k < 3; ++k) {
                      const auto n = ToNumber(Text24[3 + k]->Text());
                      if (!n) {
                          platform_.MessageBox("The joint loads Fx, Fy and M must be numbers.");
                          return;
                      }
                      v[k] = *n;
                  }
                  editor::SelectTool(editor_, editor::Tool::JointLoadsOk, v[0], v[1], v[2]);
                  Frame5->hide();
              }},
         }},
        {&Frame7, "Frame7", "Supports", 60, 0, 3650, 1300, 8, 5, {"Fixed", "Hinged", "Roller", "Roller", "None"},
         {
             {&Command47, "Command47", "OK", 2800, 900, 780, 320, [this] { Frame7->hide(); }},
         }},
        {&Frame9, "Frame9", "Intermediate Hinge", 60, 0, 2950, 1300, 13, 4, {"None", "Both", "End", "Start"},
         {
             {&Command50, "Command50", "OK", 2100, 900, 780, 320, [this] { Frame9->hide(); }},
         }},
        {&Frame11, "Frame11", "  Properties of Member No.              ", 60, 0, 3400, 1750, 0, 0, {},
         {
             {&Text26[0], "Text26_0", "1", 2500, 0, 450, 250},
             {{}, "LabelXY", " X              Y", 1150, 280, 1500, 230},
             {{}, "LabelStart", "Start Joint", 100, 520, 1000, 285},
             {&Text24[10], "Text24_10", "0", 1100, 500, 650, 285},
             {&Text24[11], "Text24_11", "0", 1850, 500, 650, 285},
             {{}, "LabelEnd", "End Joint", 100, 870, 1000, 285},
             {&Text24[12], "Text24_12", "0", 1100, 850, 650, 285},
             {&Text24[13], "Text24_13", "0", 1850, 850, 650, 285},
             {{}, "LabelLength", "Length, m", 100, 1220, 1000, 285},
             {&Text24[0], "Text24_0", "0", 1100, 1200, 900, 285},
             {&Command57, "Command57", "OK", 2150, 1180, 560, 320, [this] { ChangeXYOk(); }},
             {&Command56, "Command56", "Cancel", 2750, 1180, 600, 320, [this] { Frame11->hide(); }},
         }},
    };
    for (const Panel& panel : panels) {
        // The new panel is stored in the window's field by the same statement, and the lambdas
        // above rely on that field when they are clicked.
        QGroupBox* f = *panel.frame = new QGroupBox(panel.title, p);
        f->setObjectName(panel.name);
        PlaceTwips(f, panel.left, panel.top, panel.width, panel.height);
        for (int k = 0; k < int(panel.symbols.size()); ++k) {
            const int i = panel.firstSymbol + k;
            auto* s = new PaletteSymbol(i, panel.symbols[std::size_t(k)], f);
            s->setObjectName(QString("Frame6_%1").arg(i));
            // Symbols fill the rows from the left. With 4 per row, k = 5 lands in column 1 of row
            // 1, at 780 by 900 twips. Panels without symbols give 0 per row, but this loop does
            // not run for them, so nothing is divided by 0.
            PlaceTwips(s, 80 + 700 * (k % panel.symbolsPerRow), 250 + 650 * (k / panel.symbolsPerRow), 640, 600);
            s->OnClick = [this](int index) { PaletteClick(index); };
            Frame6[i] = s;
        }
        for (const Control& c : panel.controls) {
            // The kind of pointer in the variant decides which control is made. The last branch
            // serves labels without a field.
            if (auto* label = std::get_if<QLabel**>(&c.field))
                **label = Label(f, c.name, c.caption, c.left, c.top, c.width, c.height);
            else if (auto* box = std::get_if<app::TextBox**>(&c.field))
                **box = Box(f, c.name, c.caption, c.left, c.top, c.width, c.height);
            else if (auto* button = std::get_if<QPushButton**>(&c.field))
                **button = Button(f, c.name, c.caption, c.left, c.top, c.width, c.height);
            else
                Label(f, c.name, c.caption, c.left, c.top, c.width, c.height);
        }
        f->hide();
        // The panels cover the canvas they lie on.
        f->setAutoFillBackground(true);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, QColor(236, 236, 236));
        f->setPalette(pal);
    }

    // Only the canvas itself takes presses for the drawing: every control on it (buttons,
    // panels, the palette, labels, read-outs, boxes, scroll bars) keeps its mouse events to
    // itself, so a click on one never reaches the canvas behind it.
    for (QWidget* child : Picture2->findChildren<QWidget*>())
        if (child != EditorOverlay) child->setAttribute(Qt::WA_NoMousePropagation);
    // A tool command may drop the rubber line of a pending member: the layer shows it at once.
    for (QPushButton* b : Picture2->findChildren<QPushButton*>())
        connect(b, &QPushButton::clicked, EditorOverlay, qOverload<>(&QWidget::update));

    // Handlers. A press and a release draw into the model: during an animation they wait.
    Picture2->OnMousePress = [this](QMouseEvent* e) {
        // A press that a control passed on is not a press on the canvas.
        if (Picture2->childAt(e->position().toPoint()) != nullptr) return;
        // The position is converted at once and captured by value: the event is gone by the time a
        // queued press runs, and the scale may have changed.
        const QPointF c = EditorCanvasPoint(e->position());
        RunOrQueue([this, c] { EditorMouseDown(c.x(), c.y()); });
    };
    Picture2->OnMouseMove = [this](QMouseEvent* e) {
        // Moves are not queued. They update the read-outs and the overlay, and redraw the canvas
        // only while it is being dragged.
        const QPointF c = EditorCanvasPoint(e->position());
        EditorMouseMove(c.x(), c.y());
    };
    Picture2->OnMouseRelease = [this](QMouseEvent*) { RunOrQueue([this] { EditorMouseUp(); }); };
    // Command33 has no handler in the table and is skipped, since it is connected elsewhere.
    // connect copies the handlers, so they outlive these local tables.
    for (const auto& t : tools)
        if (t.handler) connect(*t.button, &QPushButton::clicked, this, t.handler);
    for (const Panel& panel : panels)
        for (const Control& c : panel.controls)
            if (c.handler) connect(*std::get<QPushButton**>(c.field), &QPushButton::clicked, this, c.handler);
    connect(HScroll3, &QScrollBar::valueChanged, this, [this](int v) {
        // The pan runs against the bar: moving it to 30 sets EdPanX to -30, which shifts the
        // drawing to the left.
        editor_.EdPanX = -v;
        RedrawEditorCanvas();
    });
    connect(VScroll2, &QScrollBar::valueChanged, this, [this](int v) {
        // The vertical bar starts at 100, which means no pan; at 40 EdPanY is -60. The bars get
        // their start values before these connections exist, so building them draws nothing.
        editor_.EdPanY = v - 100;
        RedrawEditorCanvas();
    });
    // Set only after the boxes have been created, so their start texts do not run the handlers
    // while other controls are still missing.
    for (int k : {0, 1, 3, 4, 5, 10, 11, 12, 13}) Text24[k]->OnChange = [this] { Text24Change(); };
    Text26[0]->OnChange = [this] { Text26Change(); };

    EditorLayout(false);
}

// Places the canvas and its controls for the small layout beside the window's other parts or for
// the large one that fills the window. It moves controls that must already exist, so
// BuildEditorControls calls it last.
void Form1::EditorLayout(bool large) {
    // Positions in the canvas's units of the layout: x from the left, y negative downwards.
    const double sx = large ? 1 : 6800.0 / 5800.0, sy = large ? 1 : 6600.0 / 6540.0;
    // Scales the position but not the size, and turns y over. In the small layout sx is about
    // 1.172, so x = 4550 becomes about 5334 twips while the width stays as given.
    auto at = [&](QWidget* c, double x, double y, double w, double h) { PlaceTwips(c, x * sx, -y * sy, w, h); };
    // The large canvas begins 3000 twips above the window's upper edge, so a row at -3000 stands
    // exactly at that edge. These values and the canvas position below must change together.
    const double row = large ? -3000 : 0, row2 = large ? -3330 : -330, bottom = large ? -10000 : -6000;
    if (large) {
        setFixedWidth(app::Twips(this, 12200));
        PlaceTwips(Picture2, 0, -3000, 12000, 11000);
        Picture2->raise();
    } else {
        PlaceTwips(Picture2, 0, 945, 6800, 6600);
    }
    // The overlay does not follow the canvas by itself. With an old size it would cut off the
    // rubber line and map it to the wrong pixels on the part it covers.
    EditorOverlay->setGeometry(0, 0, Picture2->width(), Picture2->height());
    PlaceTwips(HScroll3, 0, (large ? 10400 : 6300) * sy, large ? 11700 : 6560, 225);
    PlaceTwips(VScroll2, (large ? 11700 : 5600) * sx, (large ? 3000 : 0) * sy, 225, (large ? 7620 : 6300) * sy);
    at(Command31, 0, bottom, large ? 1100 : 1300, 290);
    at(Command43, 1150, bottom, 820, 290);
    at(Command44, 2000, bottom, 820, 290);
    at(Command45, 2850, bottom, 820, 290);
    at(Command33, 5000, bottom, 700, 290);
    at(Command48, 4550, row, large ? 1080 : 1220, 300);
    at(Command25, large ? 5650 : 4550, large ? row : -330, 500, 300);
    at(Command26, large ? 6190 : 5010, large ? row : -330, 500, 300);
    at(Command35, 2400, row, large ? 1380 : 1600, 300);
    at(Command38, 1200, row, large ? 1180 : 1380, 300);
    at(Command46, 3800, row, large ? 740 : 860, 300);
    at(Command53, large ? 6750 : 1200, large ? row : -330, 1150, 300);
    // The small layout has no place for Command55, so it is positioned and shown only here.
    if (large) {
        at(Command55, 7980, row, 1100, 300);
        Command55->show();
    }
    at(Label24, 0, row2, 600, 280);
    at(Label25, 650, row2, 600, 280);
    at(Label27, 0, row, 1150, 280);
    // Open panels follow their buttons.
    for (auto [panel, button] : {std::pair<QWidget*, QWidget*>{Frame4, Command35}, {Frame5, Command38},
                                 {Frame7, Command46}, {Frame9, Command35}, {Frame11, Command55}})
        panel->move(panel->x(), button->y());
    // The grid dialog keeps its x and opens three button heights below the top of the tool row,
    // leaving the tool buttons uncovered.
    Frame3->move(Frame3->x(), Command48->y() + Command48->height() * 3);
}

// The panel keeps its own x and takes the height of the button, which differs between the layouts.
// Raising it puts it over the tool buttons it overlaps.
void Form1::OpenPanel(QWidget* panel, QWidget* button) {
    panel->move(panel->x(), button->y());
    panel->show();
    panel->raise();
}

// Turns a pixel into canvas units in proportion to the canvas size: with ScaleLeft -2, ScaleWidth
// 24 and a canvas 400 pixels wide, pixel 100 gives -2 + 0.25 * 24 = 4. A size of 0 counts as 1,
// which avoids a division by zero.
QPointF Form1::EditorCanvasPoint(QPointF px) const {
    const auto& ed = editor_;
    const double w = std::max(1, Picture2->width()), h = std::max(1, Picture2->height());
    return {ed.ScaleLeft + px.x() / w * ed.ScaleWidth, ed.ScaleTop + px.y() / h * ed.ScaleHeight};
}

// The inverse of EditorCanvasPoint: with the same numbers, x = 4 gives pixel 100 again. A change
// to one must be made in the other, or the overlay no longer meets the pointer. ScaleWidth and
// ScaleHeight must not be 0.
QPointF Form1::EditorPixel(double x, double y) const {
    const auto& ed = editor_;
    const double w = std::max(1, Picture2->width()), h = std::max(1, Picture2->height());
    return {(x - ed.ScaleLeft) / ed.ScaleWidth * w, (y - ed.ScaleTop) / ed.ScaleHeight * h};
}

// Returns true when the grid is accepted. On a refusal it shows the reason, writes the values of
// grid_ back into the boxes and returns false, which GridOkCommand uses to keep the dialog open.
bool Form1::TakeGrid() {
    const std::string message = editor::TakeGridBoxes(editor_, grid_);
    if (message.empty()) return true;
    platform_.MessageBox(message);
    // The boxes show the grid in force again.
    XGmax->SetText(GeneralForm(grid_.GridMaxX));
    YGmax->SetText(GeneralForm(grid_.GridMaxY));
    Xspas->SetText(GeneralForm(grid_.GridSpacingX));
    Yspas->SetText(GeneralForm(grid_.GridSpacingY));
    return false;
}

void Form1::RedrawEditorCanvas(bool supportsFirst) {
    // The grid is taken only in the DrawGrid mode and when its extent need not be kept. A refusal
    // does not stop the drawing, which then goes on with grid_ as it stands.
    if (view_.ViewMode == "DrawGrid" && !editor_.KeepGridExtent) TakeGrid();
    auto c = Picture2->Draw();
    editor::RedrawEditor(*c, editor_, *model_, grid_,
                         supportsFirst ? editor::RedrawOrder::SupportsThenLoads : editor::RedrawOrder::LoadsThenSupports);
    EditorOverlay->update();
}

void Form1::ShowPaletteColours() {
    // A ChosenSymbol of -1 matches no index, so all symbols lose their mark. The cast relies on
    // BuildEditorControls having filled the 17 entries with PaletteSymbol objects.
    for (int i = 0; i < 17; ++i) static_cast<PaletteSymbol*>(Frame6[i])->SetChosen(editor_.ChosenSymbol == i);
}

// --- Entering and leaving ------------------------------------------------------------------------

void Form1::StartFromVelmisket() {
    {
        auto c = Surface->Draw();
        c->Clear();
    }
    mOpen->setEnabled(true);
    mOpen->setVisible(true);
    Picture1->hide();
    Frame2->hide();
    Picture2->raise();
    Command5->hide();
    Command55->hide();
    Command24->hide();
    // The title screen's Exit would stand over the canvas and later over the diagrams drawn
    // on the window; the menu's Exit stays.
    Command4->hide();
    Label11->show();
    Label13->setGeometry(Label13->x(), 0, Label13->width(), app::Twips(this, 900));
    Label13->show();
    for (QWidget* l : {Label14, Label15, Label16}) l->hide();
    EditorLayout(false);
    // EditorMaximizeMinimize tells the layouts apart by this caption, so it must be set together
    // with the layout.
    Command45->setText("Maximize");
    for (QWidget* c : {static_cast<QWidget*>(Picture2), static_cast<QWidget*>(Command25),
                       static_cast<QWidget*>(Command26), static_cast<QWidget*>(Command31),
                       static_cast<QWidget*>(Command33)})
        c->show();
    // Together these two settings make RedrawEditorCanvas take the grid before it draws; other
    // view modes skip that step.
    view_.ViewMode = "DrawGrid";
    editor_.KeepGridExtent = false;
    // The frame is drawn with the grid whose extent the boxes give.
    RedrawEditorCanvas();
}

void Form1::BackToVelmisket() {
    mVelmisket->setEnabled(false);
    mVelmisket->setVisible(false);
    mOpen->setEnabled(true);
    mOpen->setVisible(true);
    Command9->hide();
    // The toggle acts on the caption. Setting it to Minimize first makes the next call choose the
    // small layout whatever the canvas showed before.
    Command45->setText("Minimize");
    EditorMaximizeMinimize();
    Label13->show();
    HideRows(20, 20);
    for (QWidget* w : {static_cast<QWidget*>(Command27), static_cast<QWidget*>(Label7),
                       static_cast<QWidget*>(Label10), static_cast<QWidget*>(Text13[0]),
                       static_cast<QWidget*>(Text13[1]), static_cast<QWidget*>(Frame1)})
        w->hide();
    // The results go before the canvas returns, since a frame changed there would no longer match
    // them.
    ClearResults();
    StartFromVelmisket();
}

void Form1::OpenEditorPath() {
    auto& m = *model_;
    // The modulus of the file is the one the analysis uses.
    Text1->SetText(GeneralForm(m.EModulus));
    view_.ViewMode = "DrawGrid";
    editor_.KeepGridExtent = false;
    // The result is ignored: after a refusal the canvas is drawn with the grid values that stay in
    // force.
    TakeGrid();
    // The drawing of the frame (editor::TakeOpenedFrame) was taken by Open on either path.
    auto c = Picture2->Draw();
    // The layers are drawn from the back to the front: the grid, the members, then the hinges,
    // loads and supports that must stay visible on top of them.
    c->Clear();
    editor::DrawEditorGrid(*c, editor_, grid_);
    for (int i = 1; i <= m.NMembers; ++i) editor::DrawNewMember(*c, editor_, i);
    c->SetCurrentPosition(1, 0);
    c->SetForeColor(platform::QBColor(13));
    c->SetFontSize(8.25);
    editor::DrawEditorHinges(*c, editor_, m);
    editor::DrawEditorMemberLoads(*c, editor_, m);
    editor::DrawEditorJointLoads(*c, editor_, m);
    editor::DrawEditorSupports(*c, editor_, m);
}

// Turns the drawing into the model and moves from the canvas to the input table. The conversion
// comes first and is the only step that can refuse; the user then gets the message and stays on
// the canvas with its controls unchanged.
void Form1::EditorOk() {
    auto& m0 = *model_;
    editor::ConversionBoxes boxes;
    // A box without a number does not stop the conversion; the value given here takes its place.
    boxes.BMin = ToNumber(Text10->Text()).value_or(25);
    boxes.TMin = ToNumber(Text11->Text()).value_or(40);
    boxes.EModulus = ToNumber(Text1->Text()).value_or(200);
    std::string message;
    std::vector<editor::DroppedSupport> dropped;
    if (!editor::ConvertDrawing(editor_, m0, boxes, message, &dropped)) {
        platform_.MessageBox(message);
        return;
    }
    auto& m = *model_;
    view_.BoxFactor = 1;
    Label11->hide();
    Picture2->hide();
    view::FitWholeFrame(m.JointX, m.JointY, m.NJoints, view_);
    Text1->SetText(GeneralForm(m.EModulus));
    HideRows(20, 20);
    // The page limits come from the converted frame, so they are set after ConvertDrawing and
    // before FillInputPage.
    view_.MemberPageFirst = 1;
    view_.MemberPageLast = std::min(m.NMembers, 20);
    view_.JointPageFirst = 1;
    view_.JointPageLast = std::min(m.NJoints, 20);
    FillInputPage(false);
    for (QWidget* w : {static_cast<QWidget*>(Label13), static_cast<QWidget*>(Label14), static_cast<QWidget*>(Label15),
                       static_cast<QWidget*>(Label16), static_cast<QWidget*>(Command24),
                       static_cast<QWidget*>(Command5)})
        w->hide();
    ShowInputTable();
    Text6->SetText(GeneralForm(m.OwnWeightFactor[1]));
    if (auto v = ToNumber(Text5->Text())) m.MinSteelRatio = *v / 100;
    if (auto v = ToNumber(Text8->Text())) m.MaxSteelRatio = *v / 100;
    design_.Fc = 300;
    ShowPaging();
    for (QWidget* w : {Frame4, Frame5, Frame7}) w->hide();
    // The menu now offers the way back to the editor in place of Open. BackToVelmisket swaps the
    // two entries again.
    mVelmisket->setVisible(true);
    mVelmisket->setEnabled(true);
    mOpen->setEnabled(false);
    mOpen->setVisible(false);
    mSave->setVisible(true);
    mSaveAs->setVisible(true);
    FrameConfigurationView();
    // The left edge comes to 6350 twips and the right edge to 11370, which fits the window width
    // of 12000 set next.
    app::PlaceTwips(Picture1, 50 + 6200 + 100, 50, 5020, 5130);
    setFixedWidth(app::Twips(this, 12000));
    Picture1->show();
    Picture1->raise();
    // The frame is shown before the user hears which of the supports he applied it lacks.
    if (!dropped.empty()) platform_.MessageBox(editor::DroppedSupportsMessage(dropped));
}

// --- Mouse ---------------------------------------------------------------------------------------

void Form1::EditorMouseDown(double x, double y) {
    auto& ed = editor_;
    // Set before the branches so that the release is accepted for a pan as well; EditorMouseUp
    // ignores a release without it.
    ed.CanvasPressed = true;
    if (ed.DragPan) {
        // The drag moves the anchor: a member waiting for its second end would start there.
        editor::DropPendingMember(ed);
        ed.Dragging = true;
        return;
    }
    if (ed.EdModeDrawMember == 1) {
        // The press is moved to the snapped point before the editor uses it, so the stored end and
        // the drawn mark agree.
        const editor::Point p = editor::SnapPoint(ed, *model_, grid_, x, y);
        std::string message;
        const auto result = editor::DrawingClick(ed, *model_, p, message);
        {
            // The braces end the drawing on the canvas before a message box can open. A member
            // just added has the highest number, EdNMembers.
            auto c = Picture2->Draw();
            editor::DrawClickPoint(*c, ed, p.x, p.y);
            if (result == editor::ClickResult::MemberAdded) editor::DrawNewMember(*c, ed, ed.EdNMembers);
        }
        if (!message.empty()) platform_.MessageBox(message);
        // From here on the snapped point counts as the place of the press.
        x = p.x;
        y = p.y;
    }
    if (editor::BandToolOn(ed)) editor::BandStart(ed, x, y);
    EditorOverlay->update();
}

void Form1::EditorMouseMove(double x, double y) {
    auto& ed = editor_;
    // While the canvas is dragged the whole drawing moves, so it is redrawn and the read-outs and
    // the rubber line are left alone.
    if (ed.Dragging) {
        editor::DragOver(ed, x, y);
        RedrawEditorCanvas();
        return;
    }
    // The pan is taken off to show coordinates of the drawing: at canvas x = 7 with EdPanX = 2 the
    // read-out is based on 5.
    Label24->setText(QString::fromStdString(GeneralForm(editor::ReadOut(x - ed.EdPanX))));
    Label25->setText(QString::fromStdString(GeneralForm(editor::ReadOut(y - ed.EdPanY))));
    if (ed.EdModeDrawMember == 1 && ed.EdClickPhase > 0) {
        ed.RubberShown = true;
        // The last click is kept without the pan and needs it added, while x and y already include
        // it. A click phase above 0 means that a first end is waiting for its second.
        ed.RubberX1 = ed.LastMouseX + ed.EdPanX;
        ed.RubberY1 = ed.LastMouseY + ed.EdPanY;
        ed.RubberX2 = x;
        ed.RubberY2 = y;
    }
    if (editor::BandToolOn(ed)) editor::BandUpdate(ed, x, y);
    EditorOverlay->update();
}

void Form1::EditorMouseUp() {
    auto& ed = editor_;
    auto& m = *model_;
    // Only the release of a press on the canvas acts on the drawing.
    if (!ed.CanvasPressed) return;
    ed.CanvasPressed = false;
    // A release that ends a pan changes no part of the frame, so it skips the numbering and the
    // band steps.
    if (ed.Dragging) {
        ed.Dragging = false;
        return;
    }
    m.ModelFromFile = 0;
    ed.RubberShown = false;
    // The band steps apply on the release that ends the band this press began.
    const bool banded = ed.BandShown;
    // The band is read while it is still set; BandShown is cleared only after the last step that
    // depends on it.
    const editor::Band band = editor::WorldBand(ed);
    if (banded && ed.EdModeLoads == 1 && ed.EdSubModeMemberLoads == 1) editor::ApplyMemberLoads(ed, m, band);
    std::string message;
    // The numbering runs before the joint loads, supports and hinges are applied, and after the
    // member loads. If it fails, the user sees the message, ViewScale keeps its value and the
    // remaining steps still run.
    if (editor::NumberJoints(ed, m, message))
        view_.ViewScale = editor::EditorViewScale(m);
    else
        platform_.MessageBox(message);
    if (auto v = ToNumber(Text10->Text())) m.BMin = *v;
    if (auto v = ToNumber(Text11->Text())) m.TMin = *v;
    if (banded && ed.EdModeLoads == 1 && ed.EdSubModeJointLoads == 1) editor::ApplyJointLoads(ed, m, band);
    if (banded && ed.EdModeSupports == 1) editor::ApplySupports(ed, m, band);
    if (banded && ed.EdModeHinges == 1) editor::ApplyHinges(ed, m, band);
    ed.BandShown = false;
    RedrawEditorCanvas(true);
}

// --- Commands of the canvas ----------------------------------------------------------------------

void Form1::EditorUndo() {
    editor::Undo(editor_, *model_);
    Frame3->hide();
    RedrawEditorCanvas();
}

void Form1::EditorRedo() {
    editor::Redo(editor_, *model_);
    Frame3->hide();
    RedrawEditorCanvas();
}

void Form1::EditorZoom(bool in) {
    // Leaving the DrawGrid mode keeps RedrawEditorCanvas from taking the grid again, which would
    // undo the zoomed extent.
    view_.ViewMode = " ";
    // Spacing is taken over only if it is a number above 0; for 0, a negative number or other text
    // the old spacing stays.
    if (auto v = ToNumber(Xspas->Text()); v && *v > 0) grid_.GridSpacingX = *v;
    if (auto v = ToNumber(Yspas->Text()); v && *v > 0) grid_.GridSpacingY = *v;
    if (in)
        editor::ZoomIn(grid_);
    else
        editor::ZoomOut(grid_);
    RedrawEditorCanvas();
}

void Form1::EditorMaximizeMinimize() {
    {
        // The braces finish this drawing before the canvas is resized and RedrawEditorCanvas
        // starts another one on it.
        auto c = Picture2->Draw();
        c->Clear();
    }
    // The caption names the step that comes next, so Maximize means that the small layout is shown
    // now. EditorLayout widens the window for the large layout itself, while the small one needs
    // its width set here.
    if (Command45->text() == "Maximize") {
        EditorLayout(true);
        Command45->setText("Minimize");
    } else {
        setFixedWidth(app::Twips(this, 8200));
        EditorLayout(false);
        Command45->setText("Maximize");
    }
    RedrawEditorCanvas();
}

void Form1::ChangeGridCommand() {
    {
        auto c = Surface->Draw();
        c->Clear();
    }
    Frame3->show();
    Frame3->raise();
}

void Form1::GridOkCommand() {
    // After a refusal the dialog stays open with the values in force, ready for another try.
    if (!TakeGrid()) return;
    Frame3->hide();
    // Zooming may have left another mode, so DrawGrid is set again for the new extent to take
    // effect.
    view_.ViewMode = "DrawGrid";
    editor_.KeepGridExtent = false;
    RedrawEditorCanvas();
}

void Form1::PaletteClick(int i) {
    // The load value is read at the moment of the click; an empty box or other text counts as 0.
    const double v = ToNumber(Text24[1]->Text()).value_or(0);
    editor::PaletteClick(editor_, i, v);
    ShowPaletteColours();
    EditorOverlay->update();
}

// --- The member panel ------------------------------------------------------------------------------

void Form1::Text24Change() {
    // Symbols 0 to 7 are the member loads, which take their value when clicked. A changed box
    // drops that choice, so no symbol stays marked for a value it was not clicked with. Supports
    // and hinges keep theirs.
    if (editor_.ChosenSymbol >= 0 && editor_.ChosenSymbol <= 7) {
        editor_.ChosenSymbol = -1;
        ShowPaletteColours();
    }
    // An emptied load box gets a 0. SetText runs this handler again, and that pass finds the box
    // filled and goes no further here.
    for (int k : {1, 3, 4, 5})
        if (Text24[k]->Text().empty()) Text24[k]->SetText("0");
    // The length follows the coordinates as they are typed and is left alone while one of the four
    // is not a number. From (0, 0) to (3, 4) it becomes 5.
    const auto x1 = ToNumber(Text24[10]->Text()), y1 = ToNumber(Text24[11]->Text());
    const auto x2 = ToNumber(Text24[12]->Text()), y2 = ToNumber(Text24[13]->Text());
    if (x1 && y1 && x2 && y2) Write(Text24[0], GeneralForm(editor::RoundedLength(*x1, *y1, *x2, *y2)));
}

void Form1::FillMemberPanel() {
    auto& m = *model_;
    const auto n = ToNumber(Text26[0]->Text());
    if (!n) return;
    // Halves go to the even neighbour, so 2.5 selects member 2 and 3.5 selects member 4.
    // ChangeXYOk rounds the same way, so the panel fills from the member that OK will change.
    const int i = static_cast<int>(core::RoundHalfEven(*n));
    if (i < 1 || i > core::MaxMembers) return;
    const double a = m.MemberJ1[i], b = m.MemberJ2[i];
    // The joint numbers are doubles used as indexes. The condition is written as a negated range
    // so that a NaN, for which each comparison is false, is turned away as well.
    if (!(a >= 1 && a <= core::MaxJoints && b >= 1 && b <= core::MaxJoints)) return;
    const int j1 = static_cast<int>(a), j2 = static_cast<int>(b);
    // Each changed box runs Text24Change, which works out a length from a mix of old and new
    // coordinates until the fourth is written. The last line then settles the length from the
    // model's own values.
    Write(Text24[10], GeneralForm(m.JointX[j1]));
    Write(Text24[11], GeneralForm(m.JointY[j1]));
    Write(Text24[12], GeneralForm(m.JointX[j2]));
    Write(Text24[13], GeneralForm(m.JointY[j2]));
    Write(Text24[0], GeneralForm(editor::RoundedLength(m.JointX[j1], m.JointY[j1], m.JointX[j2], m.JointY[j2])));
}

void Form1::Text26Change() {
    const int count = model_->NMembers;
    // With no member no number is valid: the box is left as typed.
    if (count < 1) return;
    app::TextBox* box = Text26[0];
    // A lone minus sign can only begin a number below 1, so it is replaced at once.
    if (box->Text() == "-") {
        Write(box, "1");
        return;
    }
    const auto n = ToNumber(box->Text());
    if (!n) return;
    // With 8 members, 12 becomes 8. Write runs this handler again with the corrected text, and
    // that pass fills the panel, so this one returns.
    if (*n > count) {
        Write(box, GeneralForm(count));
        return;
    }
    if (*n < 1) {
        Write(box, "1");
        return;
    }
    FillMemberPanel();
}

void Form1::ChangeXYCommand() {
    // Panning is switched off first, so that presses on the canvas go to the tools again while the
    // panel is open.
    editor_.DragPan = false;
    FillMemberPanel();
    OpenPanel(Frame11, Command55);
}

void Form1::ChangeXYOk() {
    const auto n = ToNumber(Text26[0]->Text());
    const auto x1 = ToNumber(Text24[10]->Text()), y1 = ToNumber(Text24[11]->Text());
    const auto x2 = ToNumber(Text24[12]->Text()), y2 = ToNumber(Text24[13]->Text());
    // All five values are needed before a joint is moved, so a half-filled panel changes nothing
    // and stays open for correction.
    if (!n || !x1 || !y1 || !x2 || !y2) {
        platform_.MessageBox("The member number and the coordinates of both joints must be numbers. No joint was moved.");
        return;
    }
    std::string message;
    if (!editor::ChangeMemberJoints(editor_, *model_, static_cast<int>(core::RoundHalfEven(*n)), *x1, *y1, *x2, *y2,
                                    message)) {
        platform_.MessageBox(message);
        return;
    }
    // The length is written again after the joints have been changed, since the length box can
    // also be typed into.
    Write(Text24[0], GeneralForm(editor::RoundedLength(*x1, *y1, *x2, *y2)));
    Frame11->hide();
    RedrawEditorCanvas();
}
