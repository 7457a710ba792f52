/*
 * Builds and places the window's controls and routes their events to callbacks that the owner
 * assigns. Program writes to a text box or list block Qt's own signals and then call the handler
 * directly, so a handler runs once per write. A picture box keeps its drawing in an off-screen
 * image: drawing goes through a short-lived canvas that paints on the image and records the
 * primitives, and the paint event only copies the image to the screen. The canvas hands its state
 * back when destroyed, which lets the next one go on from there.
 */
#include "app/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/painter_canvas.h"

namespace app {

// Without a widget or a usable resolution 96 dpi is taken, where 1500 twips give 1500 * 96 / 1440
// = 100 pixels. Halves round away from zero.
int Twips(const QWidget* w, double twips) {
    const double dpi = w && w->logicalDpiX() > 0 ? w->logicalDpiX() : 96.0;
    return static_cast<int>(std::lround(twips * dpi / platform::TwipsPerInch));
}

void PlaceTwips(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(Twips(w, left), Twips(w, top), Twips(w, width), Twips(w, height));
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, double l, double t, double w, double h) {
    QPushButton* b = Button(parent, name, caption);
    PlaceTwips(b, l, t, w, h);
    return b;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, double l, double t, double w, double h) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    PlaceTwips(label, l, t, w, h);
    return label;
}

TextBox* Box(QWidget* parent, const QString& name, const char* text, double l, double t, double w, double h) {
    auto* b = new TextBox(parent);
    b->setObjectName(name);
    {
        // Qt's setText is used instead of SetText, so OnChange does not run, and the blocker keeps
        // textChanged from reaching listeners too.
        const QSignalBlocker block(b);
        b->setText(text);
    }
    PlaceTwips(b, l, t, w, h);
    return b;
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // Qt emits textEdited for edits by the user but not for setText, so this connection does not
    // run the handler a second time for a program write.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (OnChange) OnChange();
    });
}

void TextBox::SetText(const std::string& text) {
    {
        const QSignalBlocker block(this);
        setText(QString::fromStdString(text));
    }
    // Runs outside the blocker's scope, so signals of this box work again while the handler runs,
    // and a handler may itself call SetText.
    if (OnChange) OnChange();
}

void TextBox::focusInEvent(QFocusEvent* e) {
    // The base class goes first, so the handler finds the box with its focus handling done and can
    // change the text or selection.
    QLineEdit::focusInEvent(e);
    if (OnGotFocus) OnGotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (OnLostFocus) OnLostFocus();
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (OnSelect) OnSelect();
    });
}

void ListBox::SetIndex(int index) {
    {
        // currentRowChanged stays silent when the row is already current. Blocking it and calling
        // OnSelect below gives one call in either case.
        const QSignalBlocker block(this);
        setCurrentRow(index);
    }
    if (OnSelect) OnSelect();
}

void ListBox::ShowWholeItems() {
    // With a font height of 16 a row is 18 pixels, so five items and a frame of 1 make the list 5
    // * 18 + 2 = 92 pixels high.
    const int row = fontMetrics().height() + 2;
    for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(item(i)->sizeHint().width(), row));
    setUniformItemSizes(true);
    setSpacing(0);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedHeight(count() * row + 2 * frameWidth());
}

WrapButton::WrapButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the button's frame and background with an empty caption, since it would put
    // the text on one line. The wrapped caption is then painted on top.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    p.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
}

HeadingRow::HeadingRow(const QString& text, QWidget* parent) : QLabel(text, parent) {}

// The headings keep plain pointers to their cells, so the cells must live as long as the headings
// are in use here.
void HeadingRow::SetHeadings(std::vector<Heading> headings) {
    headings_ = std::move(headings);
    update();
}

int HeadingRow::IndexOf(const QString& caption, int from) const {
    // A negative start counts as 0, and one past the end finds nothing. Passing the last hit plus
    // one finds the next heading with the same caption.
    for (int k = std::max(0, from); k < Count(); ++k)
        if (headings_[std::size_t(k)].caption == caption) return k;
    return -1;
}

QRect HeadingRow::HeadingRect(int k) const {
    const Heading& h = headings_[std::size_t(k)];
    const QFontMetrics fm(font());
    const int w = fm.horizontalAdvance(h.caption);
    // QRect::right() is left + width - 1, hence the + 1. Cells covering 100 to 199 have their
    // centre at (100 + 199 + 1) / 2 = 150; subtracting x() turns that into the row's coordinates,
    // 140 for a row at x = 10.
    const int centre = (h.first->geometry().left() + h.last->geometry().right() + 1) / 2 - x();
    return QRect(centre - w / 2, (height() - fm.height()) / 2, w, fm.height());
}

void HeadingRow::paintEvent(QPaintEvent* e) {
    if (headings_.empty()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    for (int k = 0; k < Count(); ++k)
        p.drawText(HeadingRect(k), Qt::AlignCenter | Qt::TextDontClip, headings_[std::size_t(k)].caption);
}

// A painter canvas on the picture's image that also keeps the primitives it draws.
class PictureCanvas : public platform::PainterCanvas {
public:
    // Takes up the settings and position the last canvas left. The canvas refers to the box and
    // its image, so it must be destroyed before the box.
    explicit PictureCanvas(PictureBox& box) : platform::PainterCanvas(box.image_), box_(box) {
        SetState(box.state_);
    }
    ~PictureCanvas() override {
        box_.state_ = State();
        box_.update();
    }

protected:
    void Draw(const platform::Primitive& p) override {
        // The record is emptied before the Clear itself is added, so after a Clear it starts with
        // that primitive. Once the record is full, primitives are still painted but no longer
        // kept.
        if (p.kind == platform::Primitive::Kind::Clear) box_.drawn_.clear();
        // A picture that is drawn over and over without a Clear keeps a bounded record.
        if (box_.drawn_.size() < 200000) box_.drawn_.push_back(p);
        platform::PainterCanvas::Draw(p);
    }

private:
    PictureBox& box_;
};

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // A null image cannot be painted on, so one white pixel stands in until Draw() finds the
    // widget with a size.
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(Qt::white);
}

PictureBox::~PictureBox() = default;

std::unique_ptr<platform::Canvas> PictureBox::Draw() {
    // The image follows the widget's size only here, when something is about to be drawn. The old
    // picture stays at the top left: a larger box gains white space, a smaller one cuts the
    // picture off.
    if (image_.size() != size() && width() > 0 && height() > 0) {
        QImage grown(size(), QImage::Format_RGB32);
        grown.fill(Qt::white);
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
        p.end();
        image_ = grown;
    }
    return std::make_unique<PictureCanvas>(*this);
}

double PictureBox::WidthTwips() const { return width() * platform::TwipsPerInch / (logicalDpiX() > 0 ? logicalDpiX() : 96); }
double PictureBox::HeightTwips() const { return height() * platform::TwipsPerInch / (logicalDpiY() > 0 ? logicalDpiY() : 96); }

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // After a resize the image may still be smaller than the box, so the uncovered part is filled
    // with white first.
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent* e) { QWidget::resizeEvent(e); }

void PictureBox::mousePressEvent(QMouseEvent* e) {
    if (OnMousePress) OnMousePress(e);
}
void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    if (OnMouseMove) OnMouseMove(e);
}
void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    if (OnMouseRelease) OnMouseRelease(e);
    // A release outside the box, after dragging out of it, is no click. OnMouseRelease has already
    // run by then.
    if (OnClick && rect().contains(e->position().toPoint())) OnClick();
}

}  // namespace app
