/*
 * Turns pixels of a board picture into ball letters, row texts and lists of faults that a test can
 * compare or print. FindBoardOrigin locates the board in a larger picture; the functions that take
 * a `board` expect coordinates counted from that origin. CellOrigin gives the pixel corner from
 * which cell samples are measured, and LetterOfPixel names the colour found. Only chosen sample
 * points are read, apart from the frame lines and the bubble's number, and no state is kept
 * between calls.
 */
#include "BoardPixels.h"

#include <algorithm>

namespace fizzlebead::e2e {

namespace {

constexpr int Columns = 11;

struct Square {
    int left = 0;
    int top = 0;
    int size = 0;
    bool contains(int x, int y) const {
        return x >= left && y >= top && x < left + size && y < top + size;
    }
};

// The bubble's square: above and left of the block's topmost, leftmost cell,
// pushed inward near the board's top and left edges.
Square BubbleSquare(const CellSet& block) {
    // The set is ordered by column first, so its first element need not be the topmost cell; the
    // swapped pairs compare rows before columns. The block must not be empty, as the result is
    // dereferenced.
    const auto anchor = std::min_element(block.begin(), block.end(), [](auto a, auto b) {
        return std::pair(a.second, a.first) < std::pair(b.second, b.first);
    });
    const Point origin = CellOrigin(anchor->first, anchor->second);
    // Cell (10,12) starts at (194,224), so its square starts at (169,199) and just reaches the
    // cell's corner pixel. Cell (1,1) starts at (14,4), and the limits push its square to (5,2),
    // over part of the cell itself.
    return Square{std::max(origin.x - 25, 5), std::max(origin.y - 25, 2), 26};
}

bool Dark(Rgb colour) {
    return colour.red < 100 && colour.green < 100 && colour.blue < 100;
}

std::string Where(const char* what, int x, int y) {
    return std::string(what) + " at (" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// The middle pixel of each side of a cell: right, left, bottom, top.
struct Side {
    int dx, dy; // neighbour across the side
    int px, py; // the side's middle pixel from the cell origin
};
// Offsets 0 and 19 are the outermost pixels of a 20-pixel cell, so two neighbours each have their
// own border pixel on a shared side.
constexpr Side Sides[] = {{1, 0, 19, 10}, {-1, 0, 0, 10}, {0, 1, 10, 19}, {0, -1, 10, 0}};

} // namespace

// Columns and rows count from 1: cell (11,12) starts at (214,224).
Point CellOrigin(int column, int row) {
    return Point{14 + 20 * (column - 1), 4 + 20 * (row - 1)};
}

char LetterOfPixel(Rgb colour) {
    if (colour == White)
        return '.';
    auto on = [](int channel) { return channel > 100; };
    auto off = [](int channel) { return channel < 30; };
    // A channel from 30 to 100 is neither on nor off, so a blended or shaded sample reads as '?'
    // rather than as the nearest ball.
    if (!(on(colour.red) || off(colour.red)) || !(on(colour.green) || off(colour.green)) ||
        !(on(colour.blue) || off(colour.blue)))
        return '?';
    // One bit per channel: magenta has red and blue on, 4 + 1 = 5, hence 'C'. Black gives 0 and a
    // near-white 7, both '?'.
    const int key =
        (on(colour.red) ? 4 : 0) + (on(colour.green) ? 2 : 0) + (on(colour.blue) ? 1 : 0);
    switch (key) {
    case 1:
        return 'B';
    case 5:
        return 'C';
    case 2:
        return 'G';
    case 4:
        return 'R';
    case 6:
        return 'Y';
    default:
        return '?';
    }
}

Rgb TintOfLetter(char letter) {
    switch (letter) {
    case 'B':
        return Rgb{0, 176, 255};
    case 'C':
        return Rgb{255, 176, 255};
    case 'G':
        return Rgb{160, 255, 176};
    case 'R':
        return Rgb{255, 176, 176};
    case 'Y':
        return Rgb{255, 255, 176};
    default:
        // Channels below zero lie outside the range of a colour, so an unknown letter yields a
        // tint that a real pixel does not match.
        return Rgb{-1, -1, -1};
    }
}

std::optional<Point> FindBoardOrigin(const Image& screen) {
    auto blackRun = [&screen](int x, int y, int dx, int dy, int length) {
        for (int i = 0; i < length; ++i)
            if (screen.at(x + dx * i, y + dy * i) != Black)
                return false;
        return true;
    };
    // The bounds keep both runs inside the picture; one smaller than 242 x 248 gives no origin.
    // The first match from the top wins, and a frame corner at (103,50) gives the origin (100,50).
    for (int y = 0; y + 248 <= screen.height(); ++y)
        for (int x = 0; x + 242 <= screen.width(); ++x)
            if (blackRun(x, y, 1, 0, 242) && blackRun(x, y, 0, 1, 248))
                return Point{x - 3, y};
    return std::nullopt;
}

std::vector<std::string> FrameFaults(const Image& board, bool previewBar) {
    std::vector<std::string> faults;
    auto line = [&](const char* what, int x, int y, int dx, int dy, int length) {
        for (int i = 0; i < length; ++i)
            if (board.at(x + dx * i, y + dy * i) != Black) {
                faults.push_back(Where(what, x + dx * i, y + dy * i) + " is " +
                                 ToString(board.at(x + dx * i, y + dy * i)));
                // One fault per side is enough: a missing line would otherwise report each of its
                // pixels.
                return;
            }
    };
    line("frame top", 3, 0, 1, 0, 242);
    line("frame bottom", 3, 247, 1, 0, 242);
    line("frame left", 3, 0, 0, 1, 248);
    line("frame right", 244, 0, 0, 1, 248);
    if (previewBar)
        line("preview bar top", 3, 228, 1, 0, 242);
    // An entirely black picture would pass all the line checks; this pixel just inside the corner
    // tells it apart.
    if (board.at(4, 1) != White)
        faults.push_back(Where("board inside", 4, 1) + " is " + ToString(board.at(4, 1)));
    return faults;
}

std::vector<std::string> ShownRows(const Image& board, int rowsInPlay) {
    std::vector<std::string> rows;
    for (int row = 1; row <= rowsInPlay; ++row) {
        std::string text;
        for (int column = 1; column <= Columns; ++column) {
            const Point origin = CellOrigin(column, row);
            char letter = LetterOfPixel(board.at(origin.x + 7, origin.y + 7));
            for (const Side& side : Sides) {
                const Rgb border = board.at(origin.x + side.px, origin.y + side.py);
                // Black is let through because a highlight outline may run here; any other colour
                // replaces the letter, even that of an empty cell.
                if (border != White && border != Black)
                    letter = '?';
            }
            text += letter;
        }
        rows.push_back(text);
    }
    return rows;
}

std::vector<std::string> HighlightFaults(const Image& board, const CellSet& block, char letter) {
    std::vector<std::string> faults;
    const Square bubble = BubbleSquare(block);
    for (const auto& [column, row] : block) {
        const Point origin = CellOrigin(column, row);
        for (const Side& side : Sides) {
            const int x = origin.x + side.px;
            const int y = origin.y + side.py;
            // The bubble is drawn over the borders, so pixels beneath it say nothing about the
            // outline.
            if (bubble.contains(x, y))
                continue;
            // For the pair (10,12) and (11,12), the right side of the first and the left side of
            // the second must be white, and their other sides black.
            const bool inner = block.count({column + side.dx, row + side.dy}) > 0;
            const Rgb expected = inner ? White : Black;
            if (board.at(x, y) != expected)
                faults.push_back(Where(inner ? "inner border" : "outline", x, y) + " is " +
                                 ToString(board.at(x, y)));
        }
    }
    const Rgb tint = TintOfLetter(letter);
    for (const Point& inside :
         {Point{bubble.left + 4, bubble.top + 12}, Point{bubble.left + 12, bubble.top + 3}}) {
        if (board.at(inside.x, inside.y) != tint)
            faults.push_back(Where("bubble", inside.x, inside.y) + " is " +
                             ToString(board.at(inside.x, inside.y)) + ", not the tint " +
                             ToString(tint));
    }
    // One dark pixel in the middle band counts as a number; its digits are not read. The tints all
    // have a channel at 255, so they never count as dark.
    bool number = false;
    for (int y = bubble.top + 7; y < bubble.top + 19; ++y)
        for (int x = bubble.left + 1; x < bubble.left + 24; ++x)
            number = number || Dark(board.at(x, y));
    if (!number)
        faults.push_back("no number in the bubble");
    return faults;
}

bool NoOutline(const Image& board, int rowsInPlay) {
    for (int row = 1; row <= rowsInPlay; ++row)
        for (int column = 1; column <= Columns; ++column) {
            const Point origin = CellOrigin(column, row);
            // Four samples per cell suffice to notice an outline, which covers whole sides; a
            // black pixel inside a cell is not looked at.
            for (const Side& side : Sides)
                if (board.at(origin.x + side.px, origin.y + side.py) == Black)
                    return false;
        }
    return true;
}

std::string ShownPreview(const Image& board, int count) {
    // The pictures are 14 pixels wide and centred on x 124: two of them start at 110 and are
    // sampled at 115 and 129.
    const int left = 124 - 7 * count;
    std::string letters;
    for (int i = 0; i < count; ++i)
        letters += LetterOfPixel(board.at(left + 14 * i + 5, 231 + 5));
    // Nothing beside the row of pictures.
    if (board.at(left - 3, 238) != White || board.at(left + 14 * count + 2, 238) != White)
        letters += '!';
    // An added '!' makes the text differ from the expected letters when the row is longer than
    // `count` or out of place.
    return letters;
}

} // namespace fizzlebead::e2e
