// The board as a screen reader sees it. The main window's client area keeps
// its status panel and undo button as children, and adds a table of 11
// columns by the rows in play, each cell named by the colour a player sees
// and reported as selected while its ball is highlighted. What the player
// would otherwise only see (a highlighted block's points, the new score, the
// next column) is spoken as news of the status panel.
#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <array>

#include "BoardView.h"
#include "GameState.h"

class BoardTableAccessible;

class BoardAccessible final : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardView* view);
    ~BoardAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

    // The view is going away: every interface of the board turns invalid.
    void Detach();
    // The game state has changed: cells that changed colour, mark or number
    // are reported.
    void StateChanged();
    // The view has a new sentence to speak.
    void Announced();
    // The keyboard cursor has moved or shown, or the board has the keys
    // again: the ball under it becomes the accessible focus.
    void CursorMoved();

    BoardView* view() const { return view_; }
    BoardTableAccessible* table() const { return table_; }

private:
    QPointer<BoardView> view_;
    BoardTableAccessible* table_ = nullptr;
    QList<QMetaObject::Connection> connections_; // to the view's signals
};

// Hands the board to Qt's accessibility; done once, at start-up.
void InstallBoardAccessibility();
