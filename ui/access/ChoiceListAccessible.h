// A drop-down list of choices as a screen reader reads it: its name, then
// the choice it holds, which it offers as its text. Told only that a list
// has the focus, a screen reader finds no choice in it otherwise and says
// "combo box" alone.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

class ChoiceListAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChoiceListAccessible(QComboBox* list);
    static constexpr char MarkProperty[] = "fizzlebeadReadWithItsChoice";

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QComboBox* list() const;
};

// The list is read with its choice, from now on.
void ReadWithItsChoice(QComboBox& list);
