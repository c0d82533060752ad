// The status panel below the board as a screen reader finds it: a status
// bar named by its line ("Score 90, Standard") holding, after its labels
// and button, the board's latest news, which a screen reader speaks as it
// appears, without a role name, as news of a status bar.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class BoardView;
class BoardNoticeAccessible;

class StatusBarAccessible final : public QAccessibleWidget {
public:
    StatusBarAccessible(QWidget* panel, BoardView* view);
    ~StatusBarAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    BoardView* view() const { return view_; }
    // The board has a new sentence: it is spoken.
    void Announced();

private:
    QPointer<BoardView> view_;
    BoardNoticeAccessible* notice_ = nullptr;
};
