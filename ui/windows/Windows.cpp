#include "Windows.h"
#include "GameSession.h"

#include "BoardAccessible.h"
#include "FiguresTableAccessible.h"
#include "LateAltKey.h"
#include "MenuAccessible.h"
#include "MenuFocus.h"
#include "Zoom.h"

FizzlebeadWindows CreateWindows(MainWindowServices services) {
    // A screen reader reads the board from the first frame on.
    InstallBoardAccessibility();
    InstallMenuAccessibility();
    InstallFiguresTableAccessibility();
    // With a screen reader, Alt still opens the menus.
    InstallLateAltKeyFilter();
    // A menu opening or closing does not tell it that the window changed.
    InstallMenuFocusFilter();
    FizzlebeadWindows windows;
    windows.mainWindow = std::make_unique<MainWindow>(std::move(services));
    MainWindow& main = *windows.mainWindow;
    windows.statistics = LazyWindow<StatisticsDialog>(main);
    windows.options = LazyWindow<OptionsDialog>(main);
    windows.gameOver = LazyWindow<GameOverDialog>(main);
    windows.about = LazyWindow<AboutWindow>(main);
    windows.manual = LazyWindow<ManualWindow>(main);
    windows.versionHistory = LazyWindow<VersionHistoryWindow>(main);
    windows.boardNumber = LazyWindow<BoardNumberDialog>(main);
    main.AttachWindows(SecondaryWindows{windows.statistics.Access(), windows.options.Access(),
                                        windows.gameOver.Access(), windows.about.Access(),
                                        windows.manual.Access(), windows.versionHistory.Access(),
                                        windows.boardNumber.Access()});
    // The windows show at the zoom the saved game was left at, or at the
    // largest one that fits this screen.
    fizzlebead::ApplyZoom(
        fizzlebead::LargestZoomThatFits(&main, fizzlebead::ZoomFactor(main.State())));
    return windows;
}
