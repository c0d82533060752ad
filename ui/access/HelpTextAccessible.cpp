/*
 * Lets a screen reader read, select in and move about a text box whose long hyphen runs are read
 * as white space. ReadText builds that text afresh from the document's blocks, and each
 * replacement is as long as what it replaces. The offsets in the selection, caret and geometry
 * methods are therefore plain document positions, needing no translation. The caret and the
 * selection live in the box alone.
 */
#include "HelpTextAccessible.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "ReadThrough.h"

namespace {

// Marks the boxes read as help texts.

// A screen reader reads this many hyphens and more as "n dash characters".
constexpr qsizetype LongRun = 4;

// Spaces around the hyphens do not matter, but a gap between them makes the line no rule.
bool IsRule(const QString& line) {
    const QString rule = line.trimmed();
    return rule.size() >= LongRun &&
           std::all_of(rule.begin(), rule.end(), [](QChar c) { return c == u'-'; });
}

// The line as read: a rule's hyphens are line breaks, other long runs of
// hyphens spaces.
QString ReadLine(const QString& shown) {
    // The untrimmed size counts: two spaces and four hyphens give six line breaks, so the offsets
    // after the line stay right.
    if (IsRule(shown))
        return QString(shown.size(), u'\n');
    QString read = shown;
    // In "a ---- b" the run from 2 to 6 becomes four spaces and the search goes on at 6. Where no
    // hyphen stands, end equals at, and the step of one keeps the loop moving.
    for (qsizetype at = 0; at < read.size();) {
        qsizetype end = at;
        while (end < read.size() && read[end] == u'-')
            ++end;
        if (end - at >= LongRun)
            read.replace(at, end - at, QString(end - at, u' '));
        at = std::max(end, at + 1);
    }
    return read;
}

} // namespace

HelpTextAccessible::HelpTextAccessible(QPlainTextEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

QPlainTextEdit* HelpTextAccessible::box() const {
    return static_cast<QPlainTextEdit*>(widget());
}

QAccessible::State HelpTextAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

// The cast comes before the conversion to void*, as the text interface is a second base with an
// address of its own.
void* HelpTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString HelpTextAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Value ? ReadText() : QAccessibleWidget::text(t);
}

QString HelpTextAccessible::ReadText() const {
    QStringList lines;
    for (QTextBlock line = box()->document()->begin(); line.isValid(); line = line.next()) {
        lines << ReadLine(line.text());
    }
    // One line break between blocks matches the one position Qt counts there: "ab", "----" and "c"
    // give 2 + 1 + 4 + 1 + 1 = 9 characters.
    return lines.join(u'\n');
}

void HelpTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = box()->textCursor();
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int HelpTextAccessible::selectionCount() const {
    return box()->textCursor().hasSelection() ? 1 : 0;
}

// The box holds a single selection, so a new one replaces it.
void HelpTextAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void HelpTextAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = box()->textCursor();
    cursor.clearSelection();
    box()->setTextCursor(cursor);
}

void HelpTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const int last = characterCount();
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(std::clamp(startOffset, 0, last));
    // The caret ends up at endOffset, which may lie before startOffset; selection() reports the
    // two in ascending order.
    cursor.setPosition(std::clamp(endOffset, 0, last), QTextCursor::KeepAnchor);
    box()->setTextCursor(cursor);
}

int HelpTextAccessible::cursorPosition() const {
    return box()->textCursor().position();
}

void HelpTextAccessible::setCursorPosition(int position) {
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    box()->setTextCursor(cursor);
}

QString HelpTextAccessible::text(int startOffset, int endOffset) const {
    const QString all = ReadText();
    const int from = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    // A negative end means the end of the text; an end before the start gives an empty string.
    const int to = endOffset < 0 ? static_cast<int>(all.size())
                                 : std::clamp(endOffset, from, static_cast<int>(all.size()));
    return all.mid(from, to - from);
}

int HelpTextAccessible::characterCount() const {
    // Qt counts the final block's separator too, which ReadText does not have.
    return box()->document()->characterCount() - 1;
}

QRect HelpTextAccessible::characterRect(int offset) const {
    QTextCursor at(box()->document());
    at.setPosition(std::clamp(offset, 0, characterCount()));
    QRect place = box()->cursorRect(at);
    const QString shown = box()->document()->toPlainText();
    const QChar character = offset >= 0 && offset < shown.size() ? shown[offset] : QChar(u' ');
    // The caret's rectangle is only as wide as the caret, so the width comes from the character,
    // or from a space past the end.
    place.setWidth(box()->fontMetrics().horizontalAdvance(character));
    return place.translated(box()->viewport()->mapToGlobal(QPoint(0, 0)));
}

int HelpTextAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint inside = box()->viewport()->mapFromGlobal(point);
    // cursorForPosition gives the nearest position even for a point outside, so such points are
    // turned away first.
    if (!box()->viewport()->rect().contains(inside))
        return -1;
    return box()->cursorForPosition(inside).position();
}

void HelpTextAccessible::scrollToSubstring(int startIndex, int) {
    setCursorPosition(startIndex);
    box()->ensureCursorVisible();
}

QString HelpTextAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void ReadAsHelpText(QPlainTextEdit& box) {
    ReadThrough<QPlainTextEdit, HelpTextAccessible>(box);
}
