#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace fizzlebead {

namespace {
const char* const FontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};
bool tahomaLoaded = false;
} // namespace

void RegisterFonts() {
    for (const char* file : FontFiles) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0)
            tahomaLoaded = true;
    }
}

QFont UiFont(int points, bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    if (!tahomaLoaded)
        font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                          QStringLiteral("Liberation Sans")});
    // Points at 96 dots per inch, rounded the way the layouts were measured.
    font.setPixelSize((points * 96 + 36) / 72);
    font.setBold(bold);
    return font;
}

} // namespace fizzlebead
