/*
 * Answers for the ball inside a board cell: position, place and window come from the cell, the
 * rest from the view's game state at the moment of asking. Once the row is out of play or the view
 * is gone, the name is empty and the state invalid.
 */
#include "BoardBallAccessible.h"

#include "Announcements.h"
#include "BoardTableAccessible.h"
#include "BoardView.h"

using namespace fizzlebead;

bool BoardBallAccessible::isValid() const {
    return cell_->isValid();
}

QWindow* BoardBallAccessible::window() const {
    return cell_->window();
}

QAccessibleInterface* BoardBallAccessible::parent() const {
    return cell_;
}

QString BoardBallAccessible::text(QAccessible::Text t) const {
    const BoardView* board = cell_->view();
    if (!isValid() || !board || t != QAccessible::Name)
        return {};
    return QString::fromStdString(
        CellSentence(board->State(), Cell{cell_->column(), cell_->row()}));
}

QRect BoardBallAccessible::rect() const {
    return cell_->rect();
}

QAccessible::State BoardBallAccessible::state() const {
    QAccessible::State state;
    const BoardView* board = cell_->view();
    if (!isValid() || !board) {
        state.invalid = true;
        return state;
    }
    state.readOnly = true;
    state.focusable = true;
    state.invisible = !board->isVisible();
    const Cell focus = board->FocusCell();
    // A ball is focused only while the board has the keys, so at most one reports it.
    state.focused =
        board->hasFocus() && focus.column == cell_->column() && focus.row == cell_->row();
    return state;
}
