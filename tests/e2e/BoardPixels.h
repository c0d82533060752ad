// What the board shows, read from a picture of the board area whose (0, 0)
// is the board's client origin: the frame from (3, 0) to (245, 248), cell
// (c, r) at (14 + 20(c - 1), 4 + 20(r - 1)), 20 x 20 pixels with a white
// border, the preview bar from y 228 in the feeding styles.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Image.h"

namespace fizzlebead::e2e {

struct Point {
    int x = 0;
    int y = 0;
};

using CellSet = std::set<std::pair<int, int>>; // (column, row)

Point CellOrigin(int column, int row);

// The ball letter of a pure colour sample: B blue, C magenta, G green, R red,
// Y yellow, . white, ? anything else.
char LetterOfPixel(Rgb colour);

// The bubble tint of a ball letter.
Rgb TintOfLetter(char letter);

// Where the board's client origin lies in the picture: the top-left corner of
// the black frame, less 3 pixels across.
std::optional<Point> FindBoardOrigin(const Image& screen);

// Faults of the board frame: its four black sides, and the preview bar's
// frame when `previewBar`.
std::vector<std::string> FrameFaults(const Image& board, bool previewBar);

// The board as shown, top first: the letter of each cell's ball, read near
// the ball's bright spot. A cell whose picture has lost its white border
// anywhere but under an outline reads as '?'.
std::vector<std::string> ShownRows(const Image& board, int rowsInPlay);

// Faults of the highlight of `block`: the black outline on exactly the block's
// outer border pixels, white on its inner ones, and the bubble's tint.
std::vector<std::string> HighlightFaults(const Image& board, const CellSet& block, char letter);

// True when no black outline pixel lies on any cell border.
bool NoOutline(const Image& board, int rowsInPlay);

// The preview bar's balls from left to right ("YY"), read at the places the
// column of `count` balls is drawn.
std::string ShownPreview(const Image& board, int count);

} // namespace fizzlebead::e2e
