/*
 * Words a board's par by how far its search has come: not known yet, best so far, or final.
 */
#include "ParLine.h"

#include <QCoreApplication>

using namespace fizzlebead;

QString ParLine(GameSession& session) {
    const int32_t number = session.BoardNumber();
    if (!IsBoardNumber(number))
        return {};
    const ParReport par = session.Par();
    // A par of 2345 goes in as 234500; widening before the multiplication makes the product
    // 64-bit.
    const QString points = QString::fromStdString(PointsText(int64_t{par.points} * 100));
    if (!par.known)
        return QCoreApplication::translate("GameOverDialog", "Board %1: par not known yet")
            .arg(number);
    if (!par.finished)
        return QCoreApplication::translate("GameOverDialog", "Board %1: par so far %2")
            .arg(number)
            .arg(points);
    return QCoreApplication::translate("GameOverDialog", "Board %1: par %2")
        .arg(number)
        .arg(points);
}
