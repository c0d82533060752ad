// An icon whose pictures are made the first time it is drawn, so that an
// icon nobody sees (a menu never opened) costs no memory.
#pragma once

#include <QIcon>
#include <QSize>
#include <functional>

namespace fizzlebead {

// The icon `make` gives, made on first use and drawn exactly as it would be.
// `size` is the size of its pictures at one device pixel a pixel.
QIcon LazyIcon(QSize size, std::function<QIcon()> make);

} // namespace fizzlebead
