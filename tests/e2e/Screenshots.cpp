// Makes the pictures of the program shown in the README: runs the real
// program on a private X server and writes each window as a PPM picture.
//   fizzlebead_screenshots OUTPUT_DIRECTORY
#include <algorithm>
#include <iostream>
#include <thread>

#include "GameRun.h"
#include "SavedGames.h"

using namespace fizzlebead;
using namespace fizzlebead::e2e;

namespace {

// A full board of mixed balls, the same every time.
std::vector<std::string> MixedRows(int rows, unsigned seed) {
    const std::string letters = "BCGRY";
    std::vector<std::string> board;
    for (int r = 0; r < rows; ++r) {
        std::string row;
        for (int c = 0; c < Columns; ++c) {
            // The picture depends on the seed alone. The low bits of such a generator repeat after
            // a few steps, so the letter is taken from bit 16 up: seed 3 gives 3310558080, shifted
            // 50515, and 50515 % 5 = 0 picks B.
            seed = seed * 1103515245u + 12345u;
            row += letters[(seed >> 16) % letters.size()];
        }
        board.push_back(row);
    }
    return board;
}

// The smallest rectangle around both, including any gap between them: 10 x 10 at (0, 0) and 10 x
// 10 at (20, 5) give 30 x 15 at (0, 0).
Rect Union(const Rect& a, const Rect& b) {
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    return Rect{left, top, right - left, bottom - top};
}

// Waits until the area looks the same twice in a row, then returns it.
Image SteadyPicture(XServer& server, const Rect& area) {
    Image last = server.Grab(area);
    // Each picture is compared with the one just before it, not with the first, so a window may
    // change for a while and still settle. After 100 tries, at least ten seconds, the exception
    // ends the whole run through main.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::this_thread::sleep_for(100ms);
        Image now = server.Grab(area);
        bool same = true;
        for (int y = 0; y < area.height && same; ++y)
            for (int x = 0; x < area.width && same; ++x)
                same = now.at(x, y) == last.at(x, y);
        if (same)
            return now;
        last = now;
    }
    throw std::runtime_error("the screen did not settle");
}

void Save(const Image& picture, const std::string& directory, const std::string& name) {
    picture.WritePpm(directory + "/" + name + ".ppm");
    std::cout << name << ": " << picture.width() << " x " << picture.height() << "\n";
}

void MainWindow(XServer& server, const std::string& directory, const std::string& name,
                const SavedGame& game) {
    GameRun run(server, Encode(game));
    Save(SteadyPicture(server, server.Geometry(run.mainWindow())), directory, name);
}

void Highlight(XServer& server, const std::string& directory) {
    // Cells are counted from 1 as column and row, while the text is indexed from 0 by row first,
    // hence the swapped order and the - 1 below.
    SavedGame game{.style = Standard, .rows = MixedRows(FullRows, 7)};
    // A red block of five, bent round a corner, in the middle of the board.
    for (auto [column, row] : {std::pair{5, 6}, {5, 7}, {6, 7}, {7, 7}, {7, 8}})
        game.rows[row - 1][column - 1] = 'R';
    // These ten cells are all the neighbours of the block. Any red one turns blue, so that the
    // block stays at exactly five balls whatever the seed put around it.
    for (auto [column, row] :
         {std::pair{4, 6}, {6, 6}, {5, 5}, {4, 7}, {5, 8}, {6, 8}, {8, 7}, {7, 6}, {7, 9}, {8, 8}})
        if (game.rows[row - 1][column - 1] == 'R')
            game.rows[row - 1][column - 1] = 'B';
    GameRun run(server, Encode(game));
    run.ClickCell(5, 7);
    const CellSet block{{5, 6}, {5, 7}, {6, 7}, {7, 7}, {7, 8}};
    // A board that has not yet reacted to the click is steady too, so the highlight has to be seen
    // before SteadyPicture is asked.
    if (!WaitUntil([&] { return HighlightFaults(run.Board(), block, 'R').empty(); }))
        throw std::runtime_error("the block was not highlighted");
    Save(SteadyPicture(server, server.Geometry(run.mainWindow())), directory, "highlight");
}

void GameOver(XServer& server, const std::string& directory) {
    // Three balls of three colours are left once the yellow pair bursts.
    GameRun run(server, Encode(SavedGame{.style = Standard, .rows = {"......BGRYY"}}));
    // The first click highlights the pair and the second bursts it. The wait between them makes
    // sure that the second click meets a highlighted pair.
    run.ClickCell(10, 12);
    if (!WaitUntil([&] { return HighlightFaults(run.Board(), {{10, 12}, {11, 12}}, 'Y').empty(); }))
        throw std::runtime_error("the pair was not highlighted");
    run.ClickCell(10, 12);
    const std::optional<::Window> window = run.WaitForWindow("High Score!");
    if (!window)
        throw std::runtime_error("no Game Over window");
    // The picture takes in both windows, as the score window may reach past the edges of the main
    // one.
    const Rect area = Union(server.Geometry(run.mainWindow()), server.Geometry(*window));
    Save(SteadyPicture(server, area), directory, "gameover");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: fizzlebead_screenshots OUTPUT_DIRECTORY\n";
        return 2;
    }
    const std::string directory = argv[1];
    // All pictures share one X server, and each starts the program afresh on its own saved game.
    // The first failure skips the pictures still to come and returns 1; those already written
    // stay. A wrong number of arguments returns 2.
    try {
        const std::unique_ptr<XServer> server = XServer::Start();
        MainWindow(*server, directory, "standard",
                   SavedGame{.style = Standard, .rows = MixedRows(FullRows, 3), .score = 124});
        MainWindow(
            *server, directory, "continuous",
            SavedGame{.style = Continuous,
                      .rows = MixedRows(FedRows, 5),
                      .queue = {"GRBCY", "BY", "RRG", "C", "YBGRC", "G", "BC", "Y", "RG", "CB"},
                      .score = 56});
        Highlight(*server, directory);
        GameOver(*server, directory);
        MainWindow(
            *server, directory, "zoomed",
            SavedGame{.style = Continuous,
                      .rows = MixedRows(FedRows, 11),
                      .queue = {"GRBCY", "BY", "RRG", "C", "YBGRC", "G", "BC", "Y", "RG", "CB"},
                      .score = 212,
                      .zoom = 2,
                      .shapes = true});
    } catch (const std::exception& failure) {
        std::cerr << "fizzlebead_screenshots: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
