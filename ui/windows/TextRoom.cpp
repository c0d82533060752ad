#include "TextRoom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace fizzlebead {

namespace {

// Room kept between a text and the next control on its line.
constexpr int Gap = 4;
// What a push button draws around its text, and a list's frame and arrow.
constexpr int ButtonMargin = 8;
constexpr int ListArrow = 24;

QList<QWidget*> Controls(QWidget& window) {
    return window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

bool OnSameLine(const QRect& a, const QRect& b) {
    return a.top() < b.bottom() && b.top() < a.bottom();
}

// Everything that starts at or beyond `cut` moves right by `by`; what spans
// the cut (a rule, a long button) grows; so does the window.
void OpenColumn(QWidget& window, int cut, int by, const QWidget* except) {
    for (QWidget* control : Controls(window)) {
        if (control == except)
            continue;
        const QRect place = control->geometry();
        if (place.x() >= cut)
            control->move(place.x() + by, place.y());
        else if (place.x() + place.width() >= cut)
            control->resize(place.width() + by, place.height());
    }
    window.resize(window.width() + by, window.height());
}

// The same downwards.
void OpenRow(QWidget& window, int cut, int by, const QWidget* except) {
    for (QWidget* control : Controls(window)) {
        if (control == except)
            continue;
        const QRect place = control->geometry();
        if (place.y() >= cut)
            control->move(place.x(), place.y() + by);
        else if (place.y() + place.height() >= cut)
            control->resize(place.width(), place.height() + by);
    }
    window.resize(window.width(), window.height() + by);
}

void FitWidth(QWidget& window, QWidget& control) {
    const int needed = NeededRoom(control).width;
    const QRect place = control.geometry();
    if (needed > place.width()) {
        const int right = place.x() + place.width();
        control.resize(needed, place.height());
        OpenColumn(window, right, needed - place.width(), &control);
    }
    // A text that now reaches the next control on its line pushes it along,
    // with everything in its column.
    const QRect grown = control.geometry();
    int cut = -1;
    int by = 0;
    for (QWidget* other : Controls(window)) {
        const QRect there = other->geometry();
        if (other == &control || there.x() <= grown.x() || !OnSameLine(grown, there))
            continue;
        const int overlap = grown.x() + grown.width() + Gap - there.x();
        if (overlap > 0 && (cut < 0 || there.x() < cut)) {
            cut = there.x();
            by = std::max(by, overlap);
        }
    }
    if (cut >= 0)
        OpenColumn(window, cut, by, &control);
    // The last control of a line keeps a margin to the window's edge.
    const int right = control.x() + control.width() + Gap;
    if (right > window.width())
        window.resize(right, window.height());
}

void FitHeight(QWidget& window, QWidget& control) {
    const int needed = NeededRoom(control).height;
    const QRect place = control.geometry();
    if (needed <= place.height())
        return;
    const int bottom = place.y() + place.height();
    control.resize(place.width(), needed);
    OpenRow(window, bottom, needed - place.height(), &control);
}

} // namespace

TextNeed NeededRoom(const QWidget& control) {
    const QFontMetrics metrics(control.font());
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty())
            return {};
        const QMargins margins = label->contentsMargins();
        const int extraWidth = margins.left() + margins.right();
        const int extraHeight = margins.top() + margins.bottom();
        if (label->wordWrap()) {
            const QRect room = label->contentsRect();
            const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 10000),
                                                      Qt::TextWordWrap, label->text());
            return {label->width(), needed.height() + extraHeight};
        }
        return {metrics.horizontalAdvance(label->text()) + extraWidth,
                metrics.height() + extraHeight};
    }
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control))
        return {control.sizeHint().width(), 0};
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return {metrics.horizontalAdvance(button->text()) + ButtonMargin, 0};
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
        int widest = 0;
        for (int item = 0; item < list->count(); ++item)
            widest = std::max(widest, metrics.horizontalAdvance(list->itemText(item)));
        return {widest + ListArrow, 0};
    }
    return {};
}

void MakeRoomForTexts(QWidget& window) {
    QList<QWidget*> controls = Controls(window);
    // Left to right, so that a control pushed along is measured where it
    // ends up; then top to bottom for the heights.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    for (QWidget* control : controls)
        FitWidth(window, *control);
    std::stable_sort(controls.begin(), controls.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    for (QWidget* control : controls)
        FitHeight(window, *control);
}

} // namespace fizzlebead
