// Times the main window's handling of one mouse release on a full board, with
// the drawing it causes: the release is delivered to the board as a spontaneous
// event (QTest::mouseRelease), then the posted events are processed, so every
// paint the release asks for, immediate (repaint) or deferred (update), is
// done inside the timed span. The windows are the program's own, created with
// a seeded random source, recorded cues and a burst pause that returns at
// once, in a scratch directory holding a saved game.
//
// With --with-par, par's search runs meanwhile on a numbered board, as it
// does while a numbered game is played: the figures must stay as they are.
//
// Measured per release: event delivery, the rules, the cue call, the status
// panel and every paint of the board into the window's backing store on the
// platform in use (offscreen unless QT_QPA_PLATFORM says otherwise). Not
// measured: showing the backing store on a real screen.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "BoardGeometry.h"
#include "BoardView.h"
#include "GameDriver.h"
#include "GameOverDialog.h"
#include "MainWindow.h"
#include "Release.h"
#include "SavedGameCodec.h"
#include "SavedGameName.h"
#include "Selection.h"
#include "SoundCues.h"
#include "Windows.h"

using namespace fizzlebead;
using Clock = std::chrono::steady_clock;

namespace {

class CountingCues final : public CueSink {
public:
    void PlayCue(Cue) override { ++played; }
    long played = 0;
};

// Counts the paint events of one widget; it is no child of the widget, so
// either may go first.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
    long paints = 0;
};

// One kind of release: the state shown before it, where it lands and what
// the rules must make of it.
struct ReleaseCase {
    std::string name;
    GameState before;
    Cell cell;
    ReleaseAction expected;
};

struct Figures {
    double median = 0;
    double p95 = 0;
    double paints = 0; // board paints per release
};

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

Figures Summarise(const std::vector<double>& micros, long paints) {
    return {Percentile(micros, 0.5), Percentile(micros, 0.95),
            static_cast<double>(paints) / static_cast<double>(micros.size())};
}

// The first cell, from the bottom right, whose ball can be highlighted.
Cell SelectableCell(const GameState& state) {
    for (int column = Columns; column >= 1; --column)
        for (int row = state.position.rowsInPlay; row >= 1; --row)
            if (CanSelect(state, column, row))
                return {column, row};
    return {0, 0};
}

// The position after the given releases, played through the driver.
GameState Played(const GameState& state, uint64_t seed, std::initializer_list<Cell> cells,
                 bool* gameOver = nullptr) {
    GameDriver driver(std::make_unique<SeededRandom>(seed));
    driver.Load(state);
    for (const Cell cell : cells) {
        const GameReply reply = driver.Release(cell);
        if (gameOver)
            *gameOver = *gameOver || reply.gameOver.has_value();
    }
    return driver.State();
}

GameState Selected(const GameState& state, Cell cell) {
    return Played(state, 0, {cell}); // a highlight draws nothing at random
}

// A ball outside the highlighted block.
Cell BallOutsideSelection(const GameState& state) {
    for (int column = 1; column <= Columns; ++column)
        for (int row = 1; row <= state.position.rowsInPlay; ++row)
            if (state.position.board[column][row] != EmptyCell && !MarkedAt(state, column, row))
                return {column, row};
    return {0, 0};
}

ReleaseCase BurstCase(const std::string& style, const GameState& board, Cell cell) {
    const GameState selected = Selected(board, cell);
    return {"burst " + std::to_string(selected.highlight.count) + " balls, " + style, selected,
            cell, ReleaseAction::Burst};
}

// Whether the release did to the state what its kind says.
bool DidItsWork(const ReleaseCase& release, const GameState& after) {
    switch (release.expected) {
    case ReleaseAction::Select:
        return after.highlight.shown == 1 && after.highlight.count >= 2;
    case ReleaseAction::Cancel:
        return after.highlight.shown == 0 && after.position.board == release.before.position.board;
    case ReleaseAction::Burst:
        return after.highlight.shown == 0 && after.position.score > release.before.position.score;
    case ReleaseAction::Nothing:
        break;
    }
    return false;
}

class ReleaseBench {
public:
    ReleaseBench(MainWindow& main, CountingCues& cues, int repetitions)
        : main_(main), cues_(cues), repetitions_(repetitions), counter_(main.board()) {}

    // Shows the state before the release, outside the timed span: the
    // score label is emptied so that the burst's new score is drawn afresh.
    void Prepare(const ReleaseCase& release) {
        main_.Session().Load(release.before);
        main_.scoreLabel()->setText(QString());
        main_.board()->repaint();
        QCoreApplication::processEvents();
    }

    bool Run(const ReleaseCase& release, Figures& figures) {
        const QPoint point(CellLeft(release.cell.column) + CellSize / 2,
                           CellTop(release.cell.row) + CellSize / 2);
        std::vector<double> micros;
        micros.reserve(static_cast<size_t>(repetitions_));
        long paints = 0;
        const int warmUp = std::max(10, repetitions_ / 20);
        for (int round = 0; round < warmUp + repetitions_; ++round) {
            Prepare(release);
            const long paintsBefore = counter_.paints;
            const long cuesBefore = cues_.played;

            const Clock::time_point start = Clock::now();
            QTest::mouseRelease(main_.board(), Qt::LeftButton, Qt::NoModifier, point);
            QCoreApplication::processEvents();
            const Clock::time_point end = Clock::now();

            if (counter_.paints == paintsBefore || !DidItsWork(release, main_.State()) ||
                (release.expected == ReleaseAction::Burst && cues_.played == cuesBefore)) {
                std::fprintf(stderr, "%s: the release did not do its work\n", release.name.c_str());
                return false;
            }
            if (round < warmUp)
                continue;
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            paints += counter_.paints - paintsBefore;
        }
        figures = Summarise(micros, paints);
        return true;
    }

    // The board widget (status panel included) rendered into an image on its
    // own, with a block highlighted: the drawing part of a release.
    Figures RenderAlone(const GameState& shown) {
        main_.Session().Load(shown);
        QImage image(main_.board()->size(), QImage::Format_ARGB32_Premultiplied);
        std::vector<double> micros;
        for (int round = 0; round < repetitions_; ++round) {
            const Clock::time_point start = Clock::now();
            main_.board()->render(&image);
            micros.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        return Summarise(micros, repetitions_);
    }

private:
    MainWindow& main_;
    CountingCues& cues_;
    int repetitions_;
    PaintCounter counter_;
};

} // namespace

int main(int argc, char* argv[]) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const bool withPar = argc > 2 && std::string(argv[2]) == "--with-par";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // A saved game in a scratch working directory, as the program finds it.
    QTemporaryDir scratch;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(scratch.path());
    SeededRandom random(7);
    {
        const SavedGameBytes bytes = DefaultSavedGame(random);
        QFile file(QString::fromLatin1(SavedGameFileName));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()) !=
                static_cast<qint64>(bytes.size())) {
            std::fprintf(stderr, "cannot write the saved game\n");
            return 1;
        }
    }

    CountingCues cues;
    MainWindowServices services;
    services.random = std::make_unique<SeededRandom>(7);
    services.cues = &cues;
    services.pause = [](int, QObject*, std::function<void()> then) { then(); };
    // Far more slices than a board gets, so that par searches all along.
    if (withPar)
        services.parSlices = 1000000;
    FizzlebeadWindows windows = CreateWindows(std::move(services));
    MainWindow& main = *windows.mainWindow;
    main.show();
    if (!QTest::qWaitForWindowExposed(&main)) {
        std::fprintf(stderr, "the main window was never shown\n");
        return 1;
    }

    // The loaded game, a full Standard board, with bursts shown and sounds on.
    GameState standard = main.State();
    standard.preferences.displayBursts = 1;
    standard.preferences.playSounds = 1;
    const Cell cell = SelectableCell(standard);
    const GameState selected = Selected(standard, cell);

    // The same board with its lower half in one colour: a block of 66.
    GameState halfRed = standard;
    for (int column = 1; column <= Columns; ++column)
        for (int row = FullRows / 2 + 1; row <= FullRows; ++row)
            halfRed.position.board[column][row] = RedBall;

    // A freshly dealt MegaShift board: rows shift and a column is fed.
    GameDriver dealer(std::make_unique<SeededRandom>(7));
    GameState nextMegaShift = standard;
    nextMegaShift.preferences.nextStyle = MegaShift;
    dealer.Load(nextMegaShift);
    dealer.NewGame();
    const GameState megaShift = dealer.State();

    const std::vector<ReleaseCase> cases = {
        {"select " + std::to_string(selected.highlight.count) + " balls", standard, cell,
         ReleaseAction::Select},
        {"cancel", selected, BallOutsideSelection(selected), ReleaseAction::Cancel},
        BurstCase("Standard", standard, cell),
        BurstCase("Standard", halfRed, {1, FullRows}),
        BurstCase("MegaShift", megaShift, SelectableCell(megaShift)),
    };

    if (withPar)
        main.Session().Load(megaShift); // par's search follows this numbered board

    ReleaseBench bench(main, cues, repetitions);
    std::printf("Mouse release on the main window, drawing included, %d repetitions each "
                "(platform %s%s)\n",
                repetitions, qgetenv("QT_QPA_PLATFORM").constData(),
                withPar ? ", par's search running" : "");
    std::printf("%-32s %10s %10s %8s\n", "release", "median us", "p95 us", "paints");
    int status = 0;
    for (const ReleaseCase& release : cases) {
        bool endsTheGame = false;
        if (release.expected == ReleaseAction::Burst)
            Played(release.before, 7, {release.cell}, &endsTheGame);
        if (endsTheGame) {
            std::fprintf(stderr, "%s would end the game\n", release.name.c_str());
            status = 1;
            continue;
        }
        Figures figures;
        if (!bench.Run(release, figures)) {
            status = 1;
            continue;
        }
        std::printf("%-32s %10.1f %10.1f %8.1f\n", release.name.c_str(), figures.median,
                    figures.p95, figures.paints);
    }
    const Figures render = bench.RenderAlone(selected);
    std::printf("%-32s %10.1f %10.1f %8.1f\n", "board render into QImage", render.median,
                render.p95, render.paints);
    if (windows.gameOver->isVisible()) {
        std::fprintf(stderr, "a game ended during the benchmark\n");
        status = 1;
    }

    main.Session().Load(standard);
    windows = FizzlebeadWindows{};
    QDir::setCurrent(previous);
    return status;
}
