// The pictures and icons carried in the executable, looked up by name with
// the case of the name ignored ("Blue_sm" finds BLUE_SM).
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace fizzlebead {

// The two sets of board pictures: the plain balls, and the same balls each
// carrying its colour's symbol.
enum class PictureSet { Plain, Shapes };

// A board picture by name: "Blank", "Blue", "Cyan_sm", "Red_X", "Yellow_y"...
// A null image when there is no picture of that name. A picture without a
// ball ("Blank") is the same in both sets.
QImage Picture(const QString& name, PictureSet set = PictureSet::Plain);

// The program's icon (three shaded balls), every size it is drawn in.
QIcon ProgramIcon();

// A menu item's 16 x 16 icon: "NewGame", "ExitProgram", "Undo", "Options",
// "Statistics", "Manual", "VersionHistory", "About".
QIcon MenuIcon(const QString& name);

// The undo button's picture: the navy arrow when enabled, the grey one when
// disabled.
QIcon UndoButtonIcon();

} // namespace fizzlebead
