// The main window's menu bar: Game, Options, View and Help, with their shortcuts
// and icons.
#include <QCoreApplication>
#include <QMenuBar>

#include "Pictures.h"
#include "Unit1.h"

using namespace fizzlebead;

void TForm1::BuildMenu() {
    auto addItem = [this](QMenu* menu, const char* caption, const char* icon, QKeySequence keys,
                          void (TForm1::*handler)()) {
        QAction* action = menu->addAction(MenuIcon(QString::fromLatin1(icon)),
                                          QCoreApplication::translate("Menu", caption));
        action->setShortcut(keys);
        // Shortcuts act from every window of the program, as long as no
        // dialog has disabled the main window.
        action->setShortcutContext(Qt::ApplicationShortcut);
        // A menu command cancels a hint still being searched; Hint starts anew.
        connect(action, &QAction::triggered, hintSearch_, &HintSearch::Cancel);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* game = menuBar()->addMenu(QCoreApplication::translate("Menu", "&Game"));
    NewGame1 = addItem(game, QT_TRANSLATE_NOOP("Menu", "&New Game"), "NewGame",
                       QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::NewGame1Click);
    Hint1 = addItem(game, QT_TRANSLATE_NOOP("Menu", "&Hint"), "",
                    QKeySequence(Qt::CTRL | Qt::Key_H), &TForm1::Hint1Click);
    game->addSeparator();
    ExitProgram1 = addItem(game, QT_TRANSLATE_NOOP("Menu", "E&xit Program"), "ExitProgram",
                           QKeySequence(Qt::ALT | Qt::Key_F4), &TForm1::ExitProgram1Click);

    QMenu* options = menuBar()->addMenu(QCoreApplication::translate("Menu", "&Options"));
    Undo1 = addItem(options, QT_TRANSLATE_NOOP("Menu", "&Undo"), "Undo",
                    QKeySequence(Qt::CTRL | Qt::Key_Z), &TForm1::Undo1Click);
    Undo1->setEnabled(false);
    options->addSeparator();
    Options1 = addItem(options, QT_TRANSLATE_NOOP("Menu", "&Options..."), "Options",
                       QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::Options1Click);
    Statistics1 = addItem(options, QT_TRANSLATE_NOOP("Menu", "&Statistics..."), "Statistics",
                          QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::Statistics1Click);

    // The zoom and the shapes have no icons.
    QMenu* view = menuBar()->addMenu(QCoreApplication::translate("Menu", "&View"));
    ZoomIn1 = addItem(view, QT_TRANSLATE_NOOP("Menu", "Zoom &In"), "",
                      QKeySequence(Qt::CTRL | Qt::Key_Plus), &TForm1::ZoomIn1Click);
    ZoomIn1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ZoomOut1 = addItem(view, QT_TRANSLATE_NOOP("Menu", "Zoom &Out"), "",
                       QKeySequence(Qt::CTRL | Qt::Key_Minus), &TForm1::ZoomOut1Click);
    NormalSize1 = addItem(view, QT_TRANSLATE_NOOP("Menu", "&Normal Size"), "",
                          QKeySequence(Qt::CTRL | Qt::Key_0), &TForm1::NormalSize1Click);
    view->addSeparator();
    ShapesOnBalls1 = addItem(view, QT_TRANSLATE_NOOP("Menu", "&Shapes on Balls"), "",
                             QKeySequence(), &TForm1::ShapesOnBalls1Click);
    ShapesOnBalls1->setCheckable(true);
    // Whether the next factor fits depends on the screen the window is on now.
    connect(view, &QMenu::aboutToShow, this, &TForm1::ShowViewChoices);

    QMenu* help = menuBar()->addMenu(QCoreApplication::translate("Menu", "&Help"));
    Manual1 = addItem(help, QT_TRANSLATE_NOOP("Menu", "&Manual..."), "Manual", QKeySequence(),
                      &TForm1::Manual1Click);
    VersionHistory1 = addItem(help, QT_TRANSLATE_NOOP("Menu", "&Version History..."),
                              "VersionHistory", QKeySequence(), &TForm1::VersionHistory1Click);
    help->addSeparator();
    About1 = addItem(help, QT_TRANSLATE_NOOP("Menu", "&About..."), "About", QKeySequence(),
                     &TForm1::About1Click);
}
