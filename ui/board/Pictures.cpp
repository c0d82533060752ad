#include "Pictures.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QSize>

#include "CrispIcon.h"

// The carried files sit in a static library; calling their initialiser by
// name makes the linker keep them.
static void LinkCarriedResources() {
    Q_INIT_RESOURCE(fizzlebead_resources);
}

namespace fizzlebead {

namespace {

void EnsureCarriedResources() {
    static const bool linked = (LinkCarriedResources(), true);
    (void)linked;
}

// Resources carry upper-case names of letters, digits and underscores; any
// other name finds nothing.
bool IsResourceName(const QString& name) {
    if (name.isEmpty()) {
        return false;
    }
    for (QChar c : name) {
        const bool plain = (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
        if (!plain) {
            return false;
        }
    }
    return true;
}

// Pure red, the colour of the bottom-left pixel, made transparent.
QImage WithoutKeyColour(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return image;
}

} // namespace

namespace {

// A carried picture read in the format it is known to have. Left to guess,
// Qt would load every image plug-in on the system to ask each of them.
QImage Decoded(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QSize DecodedSize(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

} // namespace

QImage Picture(const QString& name, PictureSet set) {
    EnsureCarriedResources();
    const QString key = name.toUpper();
    if (!IsResourceName(key)) {
        return {};
    }
    const QString folder =
        set == PictureSet::Shapes ? QStringLiteral("shapes") : QStringLiteral("pictures");
    // The board draws the same few pictures over and over: each is looked up
    // once, a missing one too.
    static QHash<QString, QImage> looked;
    const QString path = QStringLiteral(":/%1/%2.bmp").arg(folder, key);
    const auto found = looked.constFind(path);
    if (found != looked.constEnd()) {
        return *found;
    }
    QImage picture = QFile::exists(path) ? Decoded(path, "bmp") : QImage();
    // The shapes have no picture without a ball: the plain one stands in.
    if (picture.isNull() && set == PictureSet::Shapes) {
        picture = Picture(name, PictureSet::Plain);
    }
    looked.insert(path, picture);
    return picture;
}

QIcon ProgramIcon() {
    EnsureCarriedResources();
    // The sizes a window manager shows a window's icon at; the desktop's
    // own icon theme has the larger ones for launchers.
    QIcon icon;
    for (int size : {16, 32, 48, 128}) {
        const QImage image = Decoded(QStringLiteral(":/icons/fizzlebead-%1.png").arg(size), "png");
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon MenuIcon(const QString& name) {
    EnsureCarriedResources();
    const QString key = name.toUpper();
    if (!IsResourceName(key)) {
        return {};
    }
    const QString path = QStringLiteral(":/icons/%1.png").arg(key);
    // Only the size is read now: the picture is decoded when its menu
    // first shows.
    const QSize size = DecodedSize(path, "png");
    if (!size.isValid()) {
        return {};
    }
    return CrispIcon(size, [path] { return CrispPictures{Decoded(path, "png"), QImage()}; });
}

QIcon UndoButtonIcon() {
    EnsureCarriedResources();
    const QString path = QStringLiteral(":/icons/UNDOBUTTON.bmp");
    const QSize sheet = DecodedSize(path, "bmp");
    if (!sheet.isValid()) {
        return {};
    }
    // Two square images side by side: enabled, then disabled.
    const int side = sheet.height();
    return CrispIcon(QSize(side, side), [path, side] {
        const QImage clear = WithoutKeyColour(Decoded(path, "bmp"));
        return CrispPictures{clear.copy(0, 0, side, side), clear.copy(side, 0, side, side)};
    });
}

} // namespace fizzlebead
