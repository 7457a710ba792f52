// The controls of the main window: boxes whose program writes run their change handler,
// a list whose program selection runs its handler, and picture boxes that keep their
// drawing.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace app {

// A text box. A change of its text runs OnChange: once for every program write through
// SetText (also when the text stays the same), nested, before SetText returns; and for
// every edit by the user. Focus changes run OnGotFocus and OnLostFocus.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    void SetText(const std::string& text);
    std::string Text() const { return text().toStdString(); }

    std::function<void()> OnChange;
    std::function<void()> OnGotFocus;
    std::function<void()> OnLostFocus;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A list box whose selection, by the user or by the program through SetIndex, runs OnSelect.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    void SetIndex(int index);
    int Index() const { return currentRow(); }
    // Rows of the font's height, and the list as high as all its items, so that every item
    // shows whole and none is scrolled away; the top left and the width stay. Called once the
    // items and the font are set.
    void ShowWholeItems();
    std::function<void()> OnSelect;
};

// A picture box: it keeps what was drawn on it until it is cleared or drawn over. Drawing
// goes through a Canvas, whose settings and current position carry over from one drawing
// to the next. Every primitive is also kept in Drawn() since the last Clear, so tests can
// see what the picture shows.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // A canvas on the picture; the picture repaints when it goes.
    std::unique_ptr<platform::Canvas> Draw();

    const std::vector<platform::Primitive>& Drawn() const { return drawn_; }
    // Width and height in twips.
    double WidthTwips() const;
    double HeightTwips() const;

    std::function<void(QMouseEvent*)> OnMousePress, OnMouseMove, OnMouseRelease;
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    friend class PictureCanvas;
    QImage image_;
    platform::CanvasState state_;
    std::vector<platform::Primitive> drawn_;
};

// A command button whose caption wraps onto more lines when it is wider than the button.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A row of table headings: each caption stands centred over the cells of its column (or of
// the columns it spans), wherever the cells are placed; the label's text keeps the whole row
// as one string.
class HeadingRow : public QLabel {
    Q_OBJECT
public:
    struct Heading {
        QString caption;
        const QWidget* first;  // the first and the last cell it heads, siblings of the row
        const QWidget* last;
    };
    HeadingRow(const QString& text, QWidget* parent);

    void SetHeadings(std::vector<Heading> headings);
    int Count() const { return int(headings_.size()); }
    QString Caption(int k) const { return headings_[std::size_t(k)].caption; }
    // The index of the first heading from index `from` on with this caption, or -1.
    int IndexOf(const QString& caption, int from = 0) const;
    // Where heading k is drawn, in the row's coordinates.
    QRect HeadingRect(int k) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<Heading> headings_;
};

// Controls with their designer name, placed in twips (left, top, width, height) inside
// `parent`. A box's start text is set without running its change handler.
QPushButton* Button(QWidget* parent, const char* name, const char* caption);
QPushButton* Button(QWidget* parent, const char* name, const char* caption, double left, double top,
                    double width, double height);
QLabel* Label(QWidget* parent, const char* name, const char* caption, double left, double top, double width,
              double height);
TextBox* Box(QWidget* parent, const QString& name, const char* text, double left, double top, double width,
             double height);

// Twips to pixels of a widget's screen (1440 twips per inch of its logical resolution).
int Twips(const QWidget* w, double twips);
void PlaceTwips(QWidget* w, double left, double top, double width, double height);

}  // namespace app
