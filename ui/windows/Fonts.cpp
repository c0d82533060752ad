#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include "GameLanguage.h"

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

namespace {

// Japanese and Chinese take their characters from a font made for them, in
// the forms each language writes them with.
QStringList ScriptFamilies() {
    const QString language = GameLanguage();
    if (language == QLatin1String("ja"))
        return {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Droid Sans Fallback")};
    if (language == QLatin1String("zh_CN"))
        return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Droid Sans Fallback")};
    return {};
}

} // namespace

QFont UiFont(int points, bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    const QStringList script = ScriptFamilies();
    if (!tahomaLoaded)
        font.setFamilies(QStringList{QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                                     QStringLiteral("Liberation Sans")} +
                         script);
    else if (!script.isEmpty())
        font.setFamilies(QStringList{QStringLiteral("Tahoma")} + script);
    // Points at 96 dots per inch, rounded the way the layouts were measured.
    font.setPixelSize((points * 96 + 36) / 72);
    font.setBold(bold);
    return font;
}

} // namespace fizzlebead
