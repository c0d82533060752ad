// The Statistics window: games played, average score and high score for
// each game style, and the Reset button that clears them.
#pragma once

#include <memory>

#include "SecondaryWindow.h"

class QLabel;

namespace Ui {
class TForm2;
}

class TForm2 : public DialogWindow {
    Q_OBJECT

public:
    explicit TForm2(MainWindowLink& main);
    ~TForm2() override;

    // Statistics1Click's work: over the disabled main window, with the
    // twelve cells filled afresh.
    void Open();

    void Button2Click();

private:
    void FillCells();
    static void NameFigure(QLabel& figure, const QLabel& style, const QLabel& heading);

    std::unique_ptr<Ui::TForm2> ui_;
};
