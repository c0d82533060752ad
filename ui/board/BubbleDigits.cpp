#include "BubbleDigits.h"

#include <QString>

#include <algorithm>

namespace fizzlebead {

namespace {

// Each digit as rows of '#' (ink) and '.' (left as it is).
const char* const Glyphs[10][BubbleDigitHeight] = {
    {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."}, // 0
    {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"},        // 1
    {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"}, // 2
    {"###.", "...#", "...#", ".##.", "...#", "...#", "###."}, // 3
    {"...#", "..##", ".#.#", "#..#", "####", "...#", "...#"}, // 4
    {"####", "#...", "#...", "###.", "...#", "...#", "###."}, // 5
    {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."}, // 6
    {"####", "...#", "...#", "..#.", "..#.", ".#..", ".#.."}, // 7
    {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."}, // 8
    {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."}, // 9
};

int GlyphWidth(int digit) {
    return static_cast<int>(qstrlen(Glyphs[digit][0]));
}

// The clear column between two digits.
constexpr int Gap = 1;

} // namespace

int BubbleNumberWidth(int number) {
    int width = -Gap;
    for (QChar c : QString::number(number))
        if (c.isDigit())
            width += GlyphWidth(c.digitValue()) + Gap;
    return std::max(width, 0);
}

void DrawBubbleNumber(QPainter& painter, int x, int y, int number, QColor ink) {
    for (QChar c : QString::number(number)) {
        if (!c.isDigit())
            continue;
        const int digit = c.digitValue();
        for (int row = 0; row < BubbleDigitHeight; ++row)
            for (int column = 0; Glyphs[digit][row][column] != '\0'; ++column)
                if (Glyphs[digit][row][column] == '#')
                    painter.fillRect(x + column, y + row, 1, 1, ink);
        x += GlyphWidth(digit) + Gap;
    }
}

} // namespace fizzlebead
