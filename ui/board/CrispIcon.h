// Icons of small pictures that stay crisp at every scale, made as late as
// possible, so that an icon nobody sees (a menu never opened) and a scale no
// screen uses cost no memory.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <functional>

namespace fizzlebead {

// An icon's pictures at one device pixel a pixel.
struct CrispPictures {
    QImage normal;
    // None: the toolkit greys the normal picture, as for any icon.
    QImage disabled;
};

// The icon of the pictures `decode` gives, each pixel blown up to a square of
// 2, 3, 4, 6 or 8 device pixels without smoothing where a screen (a
// high-density one, the zoom or both) needs it larger. The pictures are
// decoded when the icon is first drawn, and each blown-up size is made the
// first time a screen asks for it; the icon draws exactly as one holding
// every size from the start. `size` is the size of the pictures.
QIcon CrispIcon(QSize size, std::function<CrispPictures()> decode);

} // namespace fizzlebead
