#include "layout_check.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QVariant>
#include <QStyleOptionButton>
#include <algorithm>
#include <set>
#include <utility>

#include "app/widgets.h"

namespace layoutcheck {

namespace {

std::string Name(const QWidget* w) {
    const QString n = w->objectName();
    return (n.isEmpty() ? QString(w->metaObject()->className()) : n).toStdString();
}

// Overlaps the window means: a control that stands on a panel, picture or frame drawn below
// it, and the layers of the pictures. Pairs of object names, either order; a name ending
// in "_" stands for every name that begins with it, "Command" for every command button and
// "*" for any control.
const std::vector<std::pair<std::string, std::string>> IntendedOverlaps = {
    // The editor's canvas carries its tool buttons, read-outs and panels; its overlay
    // covers it.
    {"EditorOverlay", "*"},
    // The rubber band is drawn over what it encloses.
    {"Shape5", "*"},
    // The maximized result picture lies over the diagrams' surface, the Close button and the
    // member zoom box stand in front of it.
    {"Picture1", "Command34"}, {"Picture1", "Label19"}, {"Picture1", "Text14"},
    {"Picture1", "HScroll1_"}, {"Picture1", "Command"},
    // The design results frame covers the result picture (it slides over it).
    {"Frame1", "Picture1"}, {"Frame1", "Command34"}, {"Frame1", "Label19"}, {"Frame1", "Text14"},
    // The design frame lies over the result commands at the window's right (it slides away
    // on a double-click).
    {"Frame1", "Command"},
    // The editor's canvas lies over the window's title label and the design frame.
    {"Picture2", "Label13"}, {"Picture2", "Label11"}, {"Picture2", "Frame1"},
    // A tool panel opens over the canvas's buttons and read-outs.
    {"Frame3", "*"}, {"Frame4", "*"}, {"Frame5", "*"}, {"Frame7", "*"}, {"Frame9", "*"}, {"Frame11", "*"},
    // The property panel's member number box sits on its title line.
    {"Text26_0", "Frame11"},
};

constexpr int TouchingPixels = 2;

bool Matches(const std::string& pattern, const std::string& name) {
    if (pattern == "*") return true;
    if (!pattern.empty() && pattern.back() == '_') return name.rfind(pattern, 0) == 0;
    if (pattern == "Command") return name.rfind("Command", 0) == 0;
    return pattern == name;
}

bool Intended(const std::string& a, const std::string& b) {
    for (const auto& [x, y] : IntendedOverlaps)
        if ((Matches(x, a) && Matches(y, b)) || (Matches(x, b) && Matches(y, a))) return true;
    return false;
}

// Controls that reach beyond their parent by design: the editor's canvas in its large
// layout starts above the window, and its visible part carries the tools.
const std::vector<std::string> IntendedOutside = {"Picture2"};

bool Visible(const QWidget* w, const QWidget* top) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (p->isHidden()) return false;
        if (p == top) return true;
    }
    return false;
}

// The horizontal extent, in the parent's coordinates, where `caption` is shown in `label`.
bool CaptionExtent(const QLabel* label, const QString& caption, int from, int& start, int& left, int& right) {
    if (auto* row = qobject_cast<const app::HeadingRow*>(label)) {
        const int k = row->IndexOf(caption, from);
        if (k < 0) return false;
        const QRect r = row->HeadingRect(k);
        start = k + 1;
        left = label->x() + r.left();
        right = label->x() + r.right();
        return true;
    }
    const QString text = label->text();
    const int at = text.indexOf(caption, from);
    if (at < 0) return false;
    const QFontMetrics fm(label->font());
    const QRect c = label->contentsRect();
    int x0 = c.left() + std::max(0, label->indent());
    const int whole = fm.horizontalAdvance(text);
    if (label->alignment() & Qt::AlignHCenter) x0 = c.left() + (c.width() - whole) / 2;
    if (label->alignment() & Qt::AlignRight) x0 = c.right() - whole;
    start = at + int(caption.size());
    left = label->x() + x0 + fm.horizontalAdvance(text.left(at));
    right = left + fm.horizontalAdvance(caption);
    return true;
}

void CheckText(const QWidget* w, std::vector<std::string>& faults) {
    auto fault = [&](const QString& text, const char* what) {
        faults.push_back(Name(w) + ": " + what + " \"" + text.toStdString() + "\" does not fit");
    };
    const QFontMetrics fm(w->font());
    // A control that paints its own caption names it in its "caption" property.
    const QVariant own = w->property("caption");
    if (own.isValid() && fm.horizontalAdvance(own.toString()) > w->width() - 4) fault(own.toString(), "caption");
    if (auto* row = qobject_cast<const app::HeadingRow*>(w)) {
        for (int k = 0; k < row->Count(); ++k) {
            const QRect r = row->HeadingRect(k);
            if (!w->rect().contains(r)) fault(row->Caption(k), "heading");
            if (k > 0 && row->HeadingRect(k - 1).right() >= r.left())
                faults.push_back(Name(w) + ": headings \"" + row->Caption(k - 1).toStdString() + "\" and \"" +
                                 row->Caption(k).toStdString() + "\" run into each other");
        }
        return;
    }
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        const QString text = label->text();
        if (text.trimmed().isEmpty()) return;
        const QRect c = label->contentsRect();
        if (label->wordWrap()) {
            const QRect need = fm.boundingRect(c, Qt::TextWordWrap | int(label->alignment()), text);
            if (need.height() > c.height() || need.width() > c.width()) fault(text, "label");
        } else if (fm.horizontalAdvance(text) > c.width() || fm.height() > c.height()) {
            fault(text, "label");
        }
        return;
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QString text = b->text();
        text.replace("&&", "&");
        if (text.isEmpty()) return;
        int room = w->width();
        if (qobject_cast<const QPushButton*>(w)) {
            room -= 6;  // the button's frame and a pixel of air on each side
        } else {
            room -= w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                    w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        }
        if (qobject_cast<const app::WrapButton*>(w)) {
            const QRect need = fm.boundingRect(w->rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, text);
            if (need.height() > w->height() - 4 || need.width() > w->width() - 4) fault(text, "button");
        } else if (fm.horizontalAdvance(text) > room || fm.height() > w->height() - 2) {
            fault(text, ("button (needs " + std::to_string(fm.horizontalAdvance(text)) + " px, has " +
                         std::to_string(room) + ")").c_str());
        }
        return;
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        QString title = g->title();
        title.replace("&&", "&");
        if (!title.trimmed().isEmpty() && fm.horizontalAdvance(title) + 8 > g->width()) fault(title, "group title");
        return;
    }
    if (auto* list = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i) {
            const QString t = list->item(i)->text();
            if (fm.horizontalAdvance(t) + 4 > list->viewport()->width()) fault(t, "list entry");
            // Every entry shows whole: none cut at the list's edge, none scrolled out of view,
            // and its text as high as the entry's row.
            const QRect at = list->visualItemRect(list->item(i));
            if (at.isEmpty() || !list->viewport()->rect().contains(at) || fm.height() > at.height())
                fault(t, "list entry (not shown whole)");
        }
    }
}

}  // namespace

std::vector<std::string> Check(QWidget* top, const std::vector<Heading>& headings) {
    std::vector<std::string> faults;
    const QList<QWidget*> all = top->findChildren<QWidget*>();
    std::vector<QWidget*> shown;
    for (QWidget* w : all)
        if (Visible(w, top) && !w->isWindow()) shown.push_back(w);
    for (QWidget* w : shown) {
        CheckText(w, faults);
        // Inside its parent (the parent's own scroll bars and the menu bar aside).
        QWidget* parent = w->parentWidget();
        const bool outside = std::find(IntendedOutside.begin(), IntendedOutside.end(), Name(w)) != IntendedOutside.end();
        if (parent && parent != top && !outside &&
            !parent->rect().adjusted(-TouchingPixels, -TouchingPixels, TouchingPixels, TouchingPixels).contains(w->geometry()))
            faults.push_back(Name(w) + ": runs out of " + Name(parent));
    }
    // Siblings that overlap.
    std::set<std::pair<QWidget*, QWidget*>> seen;
    for (QWidget* a : shown)
        for (QWidget* b : shown) {
            if (a >= b || a->parentWidget() != b->parentWidget()) continue;
            // Controls placed edge to edge in twips may share a pixel or two of border when
            // rounded to the screen; a table's cells do so by design.
            const QRect both = a->geometry().intersected(b->geometry());
            if (both.isEmpty() || std::min(both.width(), both.height()) <= TouchingPixels) continue;
            if (Intended(Name(a), Name(b))) continue;
            faults.push_back(Name(a) + " and " + Name(b) + " overlap");
        }
    // Headings over their columns.
    int from = 0;
    std::string lastLabel;
    for (const auto& h : headings) {
        auto* label = top->findChild<QLabel*>(QString::fromStdString(h.label));
        if (!label || !Visible(label, top)) continue;
        if (h.label != lastLabel) from = 0;
        lastLabel = h.label;
        QWidget* parent = label->parentWidget();
        auto* first = parent->findChild<QWidget*>(QString::fromStdString(h.first), Qt::FindDirectChildrenOnly);
        auto* last = parent->findChild<QWidget*>(QString::fromStdString(h.last), Qt::FindDirectChildrenOnly);
        if (!first || !last) {
            faults.push_back(h.label + ": no cells " + h.first + " .. " + h.last);
            continue;
        }
        int left = 0, right = 0;
        if (!CaptionExtent(label, QString::fromStdString(h.caption), from, from, left, right)) {
            faults.push_back(h.label + ": no heading \"" + h.caption + "\"");
            continue;
        }
        const int centre = (left + right) / 2;
        const int cellsLeft = first->geometry().left(), cellsRight = last->geometry().right();
        if (centre < cellsLeft || centre > cellsRight)
            faults.push_back(h.label + ": heading \"" + h.caption + "\" centred at x " + std::to_string(centre) +
                             ", its cells " + h.first + " .. " + h.last + " span " + std::to_string(cellsLeft) +
                             " .. " + std::to_string(cellsRight));
    }
    return faults;
}

}  // namespace layoutcheck
