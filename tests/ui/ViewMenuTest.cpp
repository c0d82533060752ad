// The View menu: the zoom of every window and the shapes on the balls, from
// the menu and the keys, kept in the saved game.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "AboutWindow.h"
#include "BoardGeometry.h"
#include "BoardText.h"
#include "GameWindows.h"
#include "Pictures.h"
#include "SavedGameCodec.h"
#include "ViewChoices.h"
#include "Zoom.h"

using namespace fizzlebead;
using namespace fizzlebead::testing;

namespace {

constexpr std::size_t OptionBits = 171;

class ViewMenu : public ::testing::Test {
protected:
    // Starts on a saved game with a Continuous board and a preview of four
    // balls, at the given zoom and shapes.
    MainWindow& start(int factor = 1, bool shapes = false) {
        GameState state = MakeGame(Continuous, {"RRBYCBYCBYG", "RGYCBYCBYCG"});
        for (int position = 1; position <= QueuePositions; ++position)
            state.position.queue[position] = ColumnFromText("BCGY");
        SetZoomFactor(state, factor);
        SetShapesOnBalls(state, shapes);
        const SavedGameBytes bytes = EncodeSavedGame(state, WindowPlace{}, ScreenSize{800, 600});
        QFile file(game.scratch.file("Fizzlebe.svg"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        file.close();
        return game.start();
    }

    uint8_t savedOptionBits() {
        QFile file(game.scratch.file("Fizzlebe.svg"));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return bytes.size() == 296 ? static_cast<uint8_t>(bytes[OptionBits]) : 0xFF;
    }

    // Presses a key combination as the player does, and lets the windows be
    // made anew.
    void press(QKeySequence keys) {
        const QKeyCombination combination = keys[0];
        QTest::keyClick(&game.main(), combination.key(), combination.keyboardModifiers());
        QTest::qWait(50);
        QApplication::processEvents();
    }

    // The board's own area (frame, cells, preview bar) in device pixels.
    QImage boardArea() {
        const qreal ratio = game.main().board()->devicePixelRatioF();
        return game.board().copy(0, 0, qRound(ClientWidth * ratio),
                                 qRound(BoardFrame.bottom * ratio));
    }

    GameWindows game;
};

QMenu* ViewMenuOf(MainWindow& main) {
    for (QAction* title : main.menuBar()->actions())
        if (title->text() == "&View")
            return title->menu();
    return nullptr;
}

TEST_F(ViewMenu, HasItsItemsKeysAndNames) {
    MainWindow& main = start();
    QMenu* view = ViewMenuOf(main);
    ASSERT_NE(view, nullptr);
    QStringList captions;
    for (QAction* item : view->actions())
        captions << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(captions,
              (QStringList{"Zoom &In", "Zoom &Out", "&Normal Size", "-", "&Shapes on Balls"}));
    EXPECT_EQ(main.zoomInAction()->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}));
    EXPECT_EQ(main.zoomOutAction()->shortcut(), QKeySequence("Ctrl+-"));
    EXPECT_EQ(main.normalSizeAction()->shortcut(), QKeySequence("Ctrl+0"));
    EXPECT_TRUE(main.shapesAction()->isCheckable());
    EXPECT_FALSE(main.shapesAction()->isChecked());
    EXPECT_TRUE(main.zoomInAction()->isEnabled());
    EXPECT_FALSE(main.zoomOutAction()->isEnabled()) << "nothing to zoom out of at factor 1";

    // Assistive technology reads every item by its name.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i)
        if (menu->child(i)->role() != QAccessible::Separator)
            names << menu->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names, (QStringList{"Zoom In", "Zoom Out", "Normal Size", "Shapes on Balls"}));
}

// A screen reader reads each item's shortcut as an accelerator (the third
// part of "access key;key path;shortcut"), and hears Shapes on Balls as a
// check box of its menu, checked or not; each item is found where its menu
// says it is.
TEST_F(ViewMenu, AScreenReaderHearsEachItemsShortcutAndCheck) {
    MainWindow& main = start();
    struct ItemCase {
        QAction* item;
        QString keys;
        QAccessible::Role role;
    };
    const ItemCase cases[] = {
        {main.newGameAction(), "N;;Ctrl+N", QAccessible::MenuItem},
        {main.undoAction(), "U;;Ctrl+Z", QAccessible::MenuItem},
        {main.zoomInAction(), "I;;Ctrl++", QAccessible::MenuItem},
        {main.shapesAction(), "S;;", QAccessible::CheckBox},
        {main.manualAction(), "M;;", QAccessible::MenuItem},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.item->text().toStdString());
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), c.role);
        QAccessibleActionInterface* actions = item->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        EXPECT_EQ(
            actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).join(';'),
            c.keys);
        QAccessibleInterface* menu = item->parent();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
        EXPECT_EQ(menu->child(menu->indexOfChild(item)), item);
    }

    QAccessibleInterface* shapes = QAccessible::queryAccessibleInterface(main.shapesAction());
    EXPECT_TRUE(shapes->state().checkable);
    EXPECT_FALSE(shapes->state().checked);
    main.shapesAction()->trigger();
    EXPECT_TRUE(shapes->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(main.newGameAction())->state().checkable);
}

// Qt moves the menu titles that do not fit the menu bar into its overflow
// menu, and leaves them there, hidden, once they fit again (as they do when
// the window is first laid out). A screen reader still finds each title in
// the menu bar, in the main window, with its menu under it.
TEST_F(ViewMenu, EveryMenuTitleIsFoundInTheMenuBarAfterItWasTooNarrow) {
    MainWindow& main = start();
    QMenuBar* bar = main.menuBar();
    const QSize size = bar->size();
    bar->resize(bar->actionGeometry(bar->actions().first()).width(), size.height());
    bar->resize(size);
    QAccessibleInterface* barItself = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(barItself, nullptr);
    const QList<QAction*> titles = bar->actions();
    ASSERT_EQ(barItself->childCount(), titles.size());
    for (int index = 0; index < titles.size(); ++index) {
        SCOPED_TRACE(titles[index]->text().toStdString());
        QAccessibleInterface* title = barItself->child(index);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->object(), titles[index]);
        EXPECT_EQ(barItself->indexOfChild(title), index);
        ASSERT_NE(title->parent(), nullptr);
        EXPECT_EQ(title->parent()->object(), bar);
        EXPECT_EQ(title->window(), main.windowHandle());
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(titles[index]->menu());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->parent(), title);
    }
}

TEST_F(ViewMenu, ShapesSwitchTheBoardAndThePreviewAndAreKept) {
    MainWindow& main = start();
    const QImage plain = game.board();
    main.shapesAction()->trigger();
    EXPECT_TRUE(main.shapesAction()->isChecked());
    QApplication::processEvents();
    const QImage shaped = game.board();

    // A red ball of the board (column 1, bottom row) and the first small ball
    // of the preview, each exactly its shaped picture.
    const QImage red = Picture("Red", PictureSet::Shapes).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shaped.copy(CellLeft(1), CellTop(FedRows), CellSize, CellSize), red);
    const QImage small =
        Picture("Yellow_sm", PictureSet::Shapes).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shaped.copy(PreviewLeft(4), PreviewTop, PreviewSize, PreviewSize), small);

    main.close();
    EXPECT_EQ(savedOptionBits() & 0xE0, 0x20);

    // Back on: the shapes come back with the saved game; off again, the board
    // is as it was, pixel for pixel.
    MainWindow& again = game.start();
    EXPECT_TRUE(again.shapesAction()->isChecked());
    EXPECT_EQ(game.board(), shaped);
    again.shapesAction()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(game.board(), plain);
}

TEST_F(ViewMenu, ZoomBlowsUpEveryWindowWithoutSmoothingAndComesBackExactly) {
    MainWindow& main = start();
    const QImage normal = boardArea();
    const QSize outer = main.size();

    press(QKeySequence("Ctrl++"));
    EXPECT_EQ(AppliedZoom(), 2);
    EXPECT_EQ(main.devicePixelRatioF(), 2.0);
    EXPECT_EQ(main.size(), outer) << "layouts stay in the game's own pixels";
    EXPECT_TRUE(main.isVisible());
    // Every pixel of the board a square of two by two: lines whole, pictures
    // unsmoothed.
    EXPECT_EQ(boardArea(),
              normal.scaled(normal.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    EXPECT_TRUE(main.zoomOutAction()->isEnabled());

    // The secondary windows follow.
    main.aboutAction()->trigger();
    AboutWindow* about = game.windows().about.get();
    ASSERT_TRUE(about->isVisible());
    EXPECT_EQ(about->devicePixelRatioF(), 2.0);
    CloseByTitleBar(about);
    QApplication::processEvents();

    // The offscreen screen is 800 x 800: three times the window does not fit.
    EXPECT_FALSE(main.zoomInAction()->isEnabled());
    press(QKeySequence("Ctrl+="));
    EXPECT_EQ(AppliedZoom(), 2);

    press(QKeySequence("Ctrl+-"));
    EXPECT_EQ(AppliedZoom(), 1);
    EXPECT_EQ(boardArea(), normal);
    EXPECT_FALSE(main.zoomOutAction()->isEnabled());
    press(QKeySequence("Ctrl+="));
    press(QKeySequence("Ctrl+0"));
    EXPECT_EQ(AppliedZoom(), 1);
    EXPECT_EQ(boardArea(), normal);
}

TEST_F(ViewMenu, TheZoomIsKeptAndTheGameGoesOnAtIt) {
    MainWindow& main = start();
    press(QKeySequence("Ctrl++"));
    main.close();
    EXPECT_EQ(savedOptionBits() & 0xE0, 0x40);

    MainWindow& again = game.start();
    EXPECT_EQ(AppliedZoom(), 2);
    EXPECT_EQ(again.devicePixelRatioF(), 2.0);
    // A release lands on the cell under it: the red pair at the bottom left.
    QTest::mouseRelease(again.board(), Qt::LeftButton, {},
                        QPoint(CellLeft(1) + 9, CellTop(FedRows) + 9));
    EXPECT_EQ(again.State().highlight.count, 3);

    again.normalSizeAction()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(AppliedZoom(), 1);
    again.close();
    EXPECT_EQ(savedOptionBits() & 0xE0, 0x00);
}

// A file from before the view opens at factor 1 without shapes, even after a
// game that was zoomed in the same run.
TEST_F(ViewMenu, AnOldFileOpensAtNormalSizeWithoutShapes) {
    start(2, true);
    EXPECT_EQ(AppliedZoom(), 2);
    MainWindow& old = start(1, false);
    EXPECT_EQ(AppliedZoom(), 1);
    EXPECT_EQ(old.devicePixelRatioF(), 1.0);
    EXPECT_FALSE(old.shapesAction()->isChecked());
}

} // namespace

TEST_F(ViewMenu, AZoomTheWindowsDoNotFollowStaysAtNormalSizeAndIsNoLongerOffered) {
    MainWindow& main = start();
    const QImage normal = boardArea();
    ScaleSetterForTests() = [](double) {}; // a Qt whose scale cannot be set
    press(QKeySequence("Ctrl++"));

    EXPECT_EQ(AppliedZoom(), 1);
    EXPECT_EQ(boardArea(), normal);
    for (QAction* item : {main.zoomInAction(), main.zoomOutAction(), main.normalSizeAction()})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_TRUE(main.shapesAction()->isEnabled());
    main.close();
    EXPECT_EQ(savedOptionBits() & 0xC0, 0) << "the file keeps normal size";

    ScaleSetterForTests() = nullptr;
    OfferZoomAgain();
}
