// The Manual's and the Version History's text box as a screen reader reads
// it: the text as shown, line by line at the caret, except that a rule of
// hyphens reads as the blank line it stands for ("blank") rather than as
// "53 dash characters". Each of the rule's hyphens reads as a line break:
// wherever the caret lands in the rule, it is on a blank line, and every
// place in the text keeps its offset. Within a line, as in a version's
// header, a run of hyphens reads as spaces; a short one ("---") as shown.
#pragma once

#include <QAccessibleWidget>

class QPlainTextEdit;

class HelpTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpTextAccessible(QPlainTextEdit* box);
    static constexpr char MarkProperty[] = "fizzlebeadHelpText";

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QPlainTextEdit* box() const;
    // The whole text as read.
    QString ReadText() const;
};

// The box is read as a help text, from now on.
void ReadAsHelpText(QPlainTextEdit& box);
