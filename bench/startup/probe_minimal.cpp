// The least a Qt 6 program can do to show a window of the game's size with a
// grid of 11 x 12 cells, stopped right after its first painted frame. Built
// again with LINK_MULTIMEDIA, it also loads Qt Multimedia and its libraries
// without using them, which prices what linking them costs; built with
// DRAW_TEXT, it draws one line of text in the default font, which prices what
// any window that shows text pays for the system's fonts; built with
// MENU_BAR, it also puts the grid and its text in a main window under a menu
// bar of four menus, which prices what any program of a main window and menus
// pays before it shows anything of its own.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#ifdef LINK_MULTIMEDIA
#include <QMediaDevices>
#endif
#ifdef MENU_BAR
#include <QMainWindow>
#include <QMenuBar>
#endif

#include "FirstFrame.h"

class Grid : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(3, 0, 242, 248, Qt::black);
        painter.fillRect(4, 1, 240, 246, Qt::white);
        for (int column = 0; column < 11; ++column)
            for (int row = 0; row < 12; ++row)
                painter.fillRect(14 + 20 * column + 1, 4 + 20 * row + 1, 18, 18, Qt::blue);
#ifdef DRAW_TEXT
        painter.drawText(14, 266, QStringLiteral("Score: 0    Standard"));
#endif
        if (!reported_) {
            reported_ = true;
            QTimer::singleShot(0, [] {
                ReportFirstFrame();
                QCoreApplication::exit(0);
            });
        }
    }

private:
    bool reported_ = false;
};

int main(int argc, char* argv[]) {
    ReportStep("main reached");
#ifdef LINK_MULTIMEDIA
    // Never called; taking its address keeps the library linked.
    volatile auto keep = &QMediaDevices::audioOutputs;
    (void)keep;
#endif
    QApplication app(argc, argv);
    ReportStep("QApplication");
#ifdef MENU_BAR
    QMainWindow window;
    auto* grid = new Grid;
    grid->setFixedSize(248, 274);
    window.setCentralWidget(grid);
    const char* const menus[][4] = {{"&Game", "&New Game", "&Undo", "E&xit"},
                                    {"&Options", "&Options...", "&Statistics...", nullptr},
                                    {"&View", "Zoom &In", "Zoom &Out", "&Normal Size"},
                                    {"&Help", "&Manual", "&About", nullptr}};
    for (const auto& items : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(items[0]));
        for (int i = 1; i < 4 && items[i]; ++i)
            menu->addAction(QString::fromLatin1(items[i]));
    }
    window.setWindowTitle("Grid");
    window.show();
#else
    Grid grid;
    grid.setFixedSize(248, 274);
    grid.setWindowTitle("Grid");
    grid.show();
#endif
    ReportStep("window shown");
    return app.exec();
}
