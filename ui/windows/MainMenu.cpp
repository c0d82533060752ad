// The main window's menu bar: Game, Options, View and Help, with their shortcuts
// and icons.
#include <QCoreApplication>
#include <QMenuBar>

#include "MainWindow.h"
#include "Pictures.h"

using namespace fizzlebead;

// Fills the menu bar through one local helper, which makes an action, gives it its keys and
// connects it to a handler of this window. The actions are kept in members because other methods
// work on them later: ShowState enables Undo and Restart Board, and UndoButtonClicked triggers the
// Undo action. The constructor must therefore call this before its first ShowState, which uses
// those pointers unchecked.
void MainWindow::BuildMenu() {
    // Captions arrive untranslated, marked with QT_TRANSLATE_NOOP so that Qt's tools collect them,
    // and are looked up in here. The context "Menu" must be the same in both places, or the lookup
    // misses and the English text is shown.
    auto addItem = [this](QMenu* menu, const char* caption, const char* icon, QKeySequence keys,
                          void (MainWindow::*handler)()) {
        QAction* action = menu->addAction(MenuIcon(QString::fromLatin1(icon)),
                                          QCoreApplication::translate("Menu", caption));
        action->setShortcut(keys);
        // Shortcuts act from every window of the program, as long as no
        // dialog has disabled the main window.
        action->setShortcutContext(Qt::ApplicationShortcut);
        // A menu command cancels a hint still being searched; Hint starts anew.
        connect(action, &QAction::triggered, &session_, &GameSession::CancelHint);
        // Qt calls slots in the order they were connected, so this must come after CancelHint: the
        // other way round, Hint would start its search and lose it at once.
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* game = menuBar()->addMenu(QCoreApplication::translate("Menu", "&Game"));
    newGameAction_ = addItem(game, QT_TRANSLATE_NOOP("Menu", "&New Game"), "NewGame",
                             QKeySequence(Qt::CTRL | Qt::Key_N), &MainWindow::NewGameChosen);
    hintAction_ = addItem(game, QT_TRANSLATE_NOOP("Menu", "&Hint"), "",
                          QKeySequence(Qt::CTRL | Qt::Key_H), &MainWindow::HintChosen);
    restartBoardAction_ =
        addItem(game, QT_TRANSLATE_NOOP("Menu", "&Restart Board"), "",
                QKeySequence(Qt::CTRL | Qt::Key_R), &MainWindow::RestartBoardChosen);
    boardNumberAction_ = addItem(game, QT_TRANSLATE_NOOP("Menu", "&Board Number..."), "",
                                 QKeySequence(), &MainWindow::BoardNumberChosen);
    todaysBoardAction_ = addItem(game, QT_TRANSLATE_NOOP("Menu", "&Today's Board"), "",
                                 QKeySequence(), &MainWindow::TodaysBoardChosen);
    game->addSeparator();
    // When Alt+F4 arrives as this shortcut, ExitChosen calls close(), which is not spontaneous, so
    // closeEvent does not ask. When the window manager takes the key itself, the close is
    // spontaneous and a screen reader's user is asked.
    exitAction_ = addItem(game, QT_TRANSLATE_NOOP("Menu", "E&xit Program"), "ExitProgram",
                          QKeySequence(Qt::ALT | Qt::Key_F4), &MainWindow::ExitChosen);

    QMenu* options = menuBar()->addMenu(QCoreApplication::translate("Menu", "&Options"));
    undoAction_ = addItem(options, QT_TRANSLATE_NOOP("Menu", "&Undo"), "Undo",
                          QKeySequence(Qt::CTRL | Qt::Key_Z), &MainWindow::UndoChosen);
    // While disabled, the action ignores both its shortcut and trigger(), so Ctrl+Z falls through
    // to keyPressEvent.
    undoAction_->setEnabled(false);
    options->addSeparator();
    optionsAction_ = addItem(options, QT_TRANSLATE_NOOP("Menu", "&Options..."), "Options",
                             QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::OptionsChosen);
    statisticsAction_ = addItem(options, QT_TRANSLATE_NOOP("Menu", "&Statistics..."), "Statistics",
                                QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::StatisticsChosen);

    // The zoom and the shapes have no icons.
    QMenu* view = menuBar()->addMenu(QCoreApplication::translate("Menu", "&View"));
    zoomInAction_ = addItem(view, QT_TRANSLATE_NOOP("Menu", "Zoom &In"), "",
                            QKeySequence(Qt::CTRL | Qt::Key_Plus), &MainWindow::ZoomInChosen);
    // setShortcuts replaces the key given to addItem, so Ctrl+Plus is listed again beside
    // Ctrl+Equal.
    zoomInAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOutAction_ = addItem(view, QT_TRANSLATE_NOOP("Menu", "Zoom &Out"), "",
                             QKeySequence(Qt::CTRL | Qt::Key_Minus), &MainWindow::ZoomOutChosen);
    normalSizeAction_ = addItem(view, QT_TRANSLATE_NOOP("Menu", "&Normal Size"), "",
                                QKeySequence(Qt::CTRL | Qt::Key_0), &MainWindow::NormalSizeChosen);
    view->addSeparator();
    shapesAction_ = addItem(view, QT_TRANSLATE_NOOP("Menu", "&Shapes on Balls"), "", QKeySequence(),
                            &MainWindow::ShapesOnBallsChosen);
    // Qt flips the mark before it sends triggered, so the handler already finds the new choice in
    // isChecked().
    shapesAction_->setCheckable(true);
    // Whether the next factor fits depends on the screen the window is on now.
    connect(view, &QMenu::aboutToShow, this, &MainWindow::ShowViewChoices);

    QMenu* help = menuBar()->addMenu(QCoreApplication::translate("Menu", "&Help"));
    // The menu is built before AttachWindows fills windows_, so the Help handlers test their
    // access first; that test does not make the window.
    manualAction_ = addItem(help, QT_TRANSLATE_NOOP("Menu", "&Manual..."), "Manual", QKeySequence(),
                            &MainWindow::ManualChosen);
    versionHistoryAction_ =
        addItem(help, QT_TRANSLATE_NOOP("Menu", "&Version History..."), "VersionHistory",
                QKeySequence(), &MainWindow::VersionHistoryChosen);
    help->addSeparator();
    aboutAction_ = addItem(help, QT_TRANSLATE_NOOP("Menu", "&About..."), "About", QKeySequence(),
                           &MainWindow::AboutChosen);
}
