/*
 * Measures and paints a number from small built-in glyph tables, one filled pixel at a time. Both
 * public functions choose the table with GlyphsFor and advance by GlyphWidth plus Gap, so the
 * measured width matches what is painted, and a change to the spacing in one must be made in the
 * other. DrawPointsBubble relies on this when it fills the tint behind the number.
 */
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

// Three pixels wide, for numbers of five digits: at four pixels a digit
// they would run into the circle's outline.
const char* const NarrowGlyphs[10][BubbleDigitHeight] = {
    {".#.", "#.#", "#.#", "#.#", "#.#", "#.#", ".#."}, // 0
    {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"}, // 1
    {".#.", "#.#", "..#", "..#", ".#.", "#..", "###"}, // 2
    {"##.", "..#", "..#", ".#.", "..#", "..#", "##."}, // 3
    {"#.#", "#.#", "#.#", "###", "..#", "..#", "..#"}, // 4
    {"###", "#..", "#..", "##.", "..#", "..#", "##."}, // 5
    {".##", "#..", "#..", "##.", "#.#", "#.#", ".#."}, // 6
    {"###", "..#", "..#", ".#.", ".#.", ".#.", ".#."}, // 7
    {".#.", "#.#", "#.#", ".#.", "#.#", "#.#", ".#."}, // 8
    {".#.", "#.#", "#.#", ".##", "..#", "..#", "##."}, // 9
};

using GlyphSet = const char* const (*)[BubbleDigitHeight];

GlyphSet GlyphsFor(const QString& digits) {
    // Four digits of four pixels take 4 * 4 + 3 = 19 pixels, and five narrow ones 5 * 3 + 4 = 19
    // as well, where five of the wider ones could take 24.
    return digits.size() >= 5 ? NarrowGlyphs : Glyphs;
}

int GlyphWidth(GlyphSet glyphs, int digit) {
    // Measured on the top row, so all rows of a glyph must be equally long.
    return static_cast<int>(qstrlen(glyphs[digit][0]));
}

// The clear column between two digits.
constexpr int Gap = 1;

} // namespace

int BubbleNumberWidth(int number) {
    const QString digits = QString::number(number);
    const GlyphSet glyphs = GlyphsFor(digits);
    // Starts at minus one gap because the loop adds a gap after the last digit too: 56 gives -1 +
    // 5 + 5 = 9.
    int width = -Gap;
    for (QChar c : digits)
        if (c.isDigit())
            width += GlyphWidth(glyphs, c.digitValue()) + Gap;
    return std::max(width, 0);
}

void DrawBubbleNumber(QPainter& painter, int x, int y, int number, QColor ink) {
    const QString digits = QString::number(number);
    const GlyphSet glyphs = GlyphsFor(digits);
    for (QChar c : digits) {
        if (!c.isDigit())
            continue;
        const int digit = c.digitValue();
        for (int row = 0; row < BubbleDigitHeight; ++row)
            for (int column = 0; glyphs[digit][row][column] != '\0'; ++column)
                if (glyphs[digit][row][column] == '#')
                    painter.fillRect(x + column, y + row, 1, 1, ink);
        // With 56 written at x = 10, the 5 covers columns 10 to 13 and the 6 starts at 15.
        x += GlyphWidth(glyphs, digit) + Gap;
    }
}

} // namespace fizzlebead
