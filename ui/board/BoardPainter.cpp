/*
 * Paints the board area from a GameState in layers, back to front, and leaves the state as it is.
 * DrawBoard sets the order: frames, cell pictures, the highlighted block's outline and bubble,
 * then the preview pictures. A colour value becomes a picture name, which is looked up in the set
 * PictureSetFor picks. BoardView asks PictureSetFor too when it lays burst pictures over the
 * board, so they match the cells around them.
 */
#include "BoardPainter.h"

#include "BubbleDigits.h"
#include "Pictures.h"
#include "Selection.h"
#include "ViewChoices.h"

namespace fizzlebead {

namespace {

// Indexed by the colour value itself, so the order must follow the constants from EmptyCell to
// YellowBall. The strings are also picture names, alone or with a suffix.
const char* const ColourNames[] = {"Blank", "Blue", "Cyan", "Green", "Red", "Yellow"};

bool IsBall(int32_t colour) {
    return colour >= BlueBall && colour <= YellowBall;
}

void DrawPicture(QPainter& painter, const GameState& state, int x, int y, const QString& name) {
    const QImage picture = Picture(name, PictureSetFor(state));
    if (!picture.isNull())
        painter.drawImage(x, y, picture);
}

// A line of one-pixel pen from (x, y) over `length` pixels, across or down.
void DrawHorizontal(QPainter& painter, int x1, int x2, int y, QColor pen) {
    // Both ends are painted: x1 = 5 and x2 = 24 give 24 - 5 + 1 = 20 pixels.
    painter.fillRect(x1, y, x2 - x1 + 1, 1, pen);
}
void DrawVertical(QPainter& painter, int x, int y1, int y2, QColor pen) {
    painter.fillRect(x, y1, 1, y2 - y1 + 1, pen);
}

// Cell (column, row) of the board in play.
void DrawCell(QPainter& painter, const GameState& state, int column, int row) {
    const QString name = CellPictureName(state.position.board[column][row]);
    if (!name.isEmpty())
        DrawPicture(painter, state, CellLeft(column), CellTop(row), name);
}

// The black outline round the highlighted block.
void DrawSelectionOutline(QPainter& painter, const GameState& state) {
    const QColor pen = Qt::black;
    // The loops below also ask about neighbours one step outside the board, in column 0 or Columns
    // + 1 and row 0 or rowsInPlay + 1, so MarkedAt has to answer for those.
    auto marked = [&](int column, int row) { return MarkedAt(state, column, row); };
    for (int c = 1; c <= Columns; ++c) {
        for (int r = 1; r <= state.position.rowsInPlay; ++r) {
            if (!marked(c, r))
                continue;
            const int x0 = CellLeft(c);
            const int y0 = CellTop(r);
            // Each end of a side grows by a pixel where the block turns an
            // inside corner, so the outline is one closed chain of pixels.
            if (!marked(c + 1, r))
                DrawVertical(painter, x0 + 19, y0 - (marked(c, r - 1) && marked(c + 1, r - 1)),
                             y0 + 19 + (marked(c, r + 1) && marked(c + 1, r + 1)), pen);
            // If the cells above and above left are marked but the left one is not, this side
            // starts at y0 - 1. There it meets the bottom side of the cell above left, which grows
            // a pixel to the right by the same rule.
            if (!marked(c - 1, r))
                DrawVertical(painter, x0, y0 - (marked(c, r - 1) && marked(c - 1, r - 1)),
                             y0 + 19 + (marked(c, r + 1) && marked(c - 1, r + 1)), pen);
            if (!marked(c, r + 1))
                DrawHorizontal(painter, x0 - (marked(c - 1, r) && marked(c - 1, r + 1)),
                               x0 + 19 + (marked(c + 1, r) && marked(c + 1, r + 1)), y0 + 19, pen);
            if (!marked(c, r - 1))
                DrawHorizontal(painter, x0 - (marked(c - 1, r) && marked(c - 1, r - 1)),
                               x0 + 19 + (marked(c + 1, r) && marked(c + 1, r - 1)), y0, pen);
        }
    }
}

void DrawPointsBubble(QPainter& painter, const GameState& state) {
    const QColor tint =
        BubbleTint(CellAt(state, state.highlight.clickColumn, state.highlight.clickRow));
    const int left = state.highlight.bubbleLeft;
    const int top = state.highlight.bubbleTop;
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(tint);
    // A one-pixel outline reaches a pixel beyond the size given here, so BubbleSize - 1 makes the
    // circle BubbleSize pixels across.
    painter.drawEllipse(left, top, BubbleSize - 1, BubbleSize - 1);

    // The number sits at its offset from the left edge, centred from top to
    // bottom, where the circle is widest; its background takes the tint.
    const int points = BlockPoints(state.highlight.count);
    const int textLeft = left + BubbleTextOffset(points);
    const int textTop = top + (BubbleSize - BubbleDigitHeight) / 2;
    painter.fillRect(textLeft, textTop, BubbleNumberWidth(points), BubbleDigitHeight, tint);
    DrawBubbleNumber(painter, textLeft, textTop, points, Qt::black);
    painter.restore();
}

void DrawPreviewPictures(QPainter& painter, const GameState& state) {
    const int count = std::clamp(state.position.previewCount, 0, QueueCells);
    // Takes the last count cells of the queue and lays them out in reverse: with a count of 3,
    // cell QueueCells stands leftmost and cell QueueCells - 2 two PreviewSize steps to its right.
    // A count of 0 draws nothing.
    for (int cell = QueueCells + 1 - count; cell <= QueueCells; ++cell) {
        const QString name = PreviewPictureName(state.position.preview[cell]);
        if (!name.isEmpty())
            DrawPicture(painter, state, PreviewLeft(count) + PreviewSize * (QueueCells - cell),
                        PreviewTop, name);
    }
}

} // namespace

PictureSet PictureSetFor(const GameState& state) {
    return ShowsShapes(state) ? PictureSet::Shapes : PictureSet::Plain;
}

QString CellPictureName(int32_t colour) {
    return colour >= EmptyCell && colour <= YellowBall ? QString::fromLatin1(ColourNames[colour])
                                                       : QString();
}

QString PreviewPictureName(int32_t colour) {
    return IsBall(colour) ? QString::fromLatin1(ColourNames[colour]) + QStringLiteral("_sm")
                          : QString();
}

QString BurstPictureName(int32_t colour, bool big) {
    // The check comes before the lookup, which would otherwise read outside ColourNames for an
    // unknown value, or make a burst name out of "Blank".
    if (!IsBall(colour))
        return QString();
    return QString::fromLatin1(ColourNames[colour]) +
           (big ? QStringLiteral("_y") : QStringLiteral("_X"));
}

QColor BubbleTint(int32_t colour) {
    switch (colour) {
    case BlueBall:
        return QColor(0, 176, 255);
    case CyanBall:
        return QColor(255, 176, 255);
    case GreenBall:
        return QColor(160, 255, 176);
    case RedBall:
        return QColor(255, 176, 176);
    case YellowBall:
        return QColor(255, 255, 176);
    default:
        return QColor(Qt::white);
    }
}

void DrawRectangle(QPainter& painter, PixelRect rect, QColor pen, QColor brush) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // The right and bottom edges are exclusive: left 10 and right 14 paint columns 10 to 13, with
    // the brush in 11 and 12. The pen colour fills the whole area first; at a width or height of 2
    // or less there is no inside, and it stays.
    painter.fillRect(rect.left, rect.top, width, height, pen);
    if (width > 2 && height > 2)
        painter.fillRect(rect.left + 1, rect.top + 1, width - 2, height - 2, brush);
}

void DrawBoard(QPainter& painter, const GameState& state) {
    DrawRectangle(painter, BoardFrame, Qt::black, Qt::white);
    const bool feeding = FeedsColumns(state.game.style);
    if (feeding)
        DrawRectangle(painter, PreviewBarFrame, Qt::black, Qt::white);
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= state.position.rowsInPlay; ++row)
            DrawCell(painter, state, column, row);
    // This has to follow the cells, whose pictures would cover the outline. The bubble comes after
    // the outline so that no black line cuts through its number.
    if (state.highlight.shown == 1) {
        DrawSelectionOutline(painter, state);
        DrawPointsBubble(painter, state);
    }
    if (feeding && state.position.previewCount >= 1)
        DrawPreviewPictures(painter, state);
}

} // namespace fizzlebead
