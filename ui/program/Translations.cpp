#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "GameLanguage.h"
#include "Translate.h"

// The translations sit in a static library; calling their initialiser by
// name makes the linker keep them.
static void LinkTranslations() {
    Q_INIT_RESOURCE(fizzlebead_translations);
}

namespace fizzlebead {

namespace {

std::string TranslateForRules(const char* context, const char* text, const char* comment,
                              int count) {
    return QCoreApplication::translate(context, text, comment, count).toStdString();
}

// Traditional Chinese is written with other characters: its readers are not
// given the Simplified translation.
bool IsTraditionalChinese(const QStringList& parts) {
    for (const QString& part : parts.mid(1)) {
        if (part == QLatin1String("Hant") || part == QLatin1String("TW") ||
            part == QLatin1String("HK") || part == QLatin1String("MO"))
            return true;
    }
    return false;
}

// The translators in use, the game's and Qt's.
std::unique_ptr<QTranslator> gameTranslator;
std::unique_ptr<QTranslator> qtTranslator;

void Remove(std::unique_ptr<QTranslator>& translator) {
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

void Install(std::unique_ptr<QTranslator>& slot, const QString& file) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(file) && QCoreApplication::installTranslator(translator.get()))
        slot = std::move(translator);
}

} // namespace

const QStringList& TranslatedLanguages() {
    static const QStringList languages = {
        QStringLiteral("de"),    QStringLiteral("fr"),   QStringLiteral("es"), QStringLiteral("it"),
        QStringLiteral("pt_BR"), QStringLiteral("nl"),   QStringLiteral("pl"), QStringLiteral("ru"),
        QStringLiteral("ja"),    QStringLiteral("zh_CN")};
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages) {
    for (const QString& tag : uiLanguages) {
        // "de_DE.UTF-8", "sr_RS@latin" and "zh-Hans-CN" alike: the language,
        // then its script or country.
        const QString name = tag.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        const QStringList parts = QString(name)
                                      .replace(QLatin1Char('-'), QLatin1Char('_'))
                                      .split(QLatin1Char('_'), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        const QString language = parts.first().toLower();
        if (language == QLatin1String("en"))
            return {};
        if (language == QLatin1String("pt"))
            return QStringLiteral("pt_BR");
        if (language == QLatin1String("zh")) {
            if (IsTraditionalChinese(parts))
                continue;
            return QStringLiteral("zh_CN");
        }
        // The rest, "C" and "POSIX" among them, only where translated.
        if (TranslatedLanguages().contains(language))
            return language;
    }
    return {};
}

bool LoadTranslations(const QString& language) {
    Remove(gameTranslator);
    Remove(qtTranslator);
    SetGameLanguage(QString());
    SetTranslator(nullptr);
    if (language.isEmpty())
        return true;
    static const bool linked = (LinkTranslations(), true);
    (void)linked;
    Install(gameTranslator, QStringLiteral(":/translations/fizzlebead_%1.qm").arg(language));
    if (!gameTranslator)
        return false;
    // The standard boxes' buttons and the text boxes' menus; without Qt's
    // translations installed these stay in English.
    Install(qtTranslator, QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                              QStringLiteral("/qtbase_%1.qm").arg(language));
    SetGameLanguage(language);
    SetTranslator(&TranslateForRules);
    return true;
}

void LoadSystemTranslations() {
    LoadTranslations(ChooseLanguage(PlayersLanguagesFromEnvironment()));
}

} // namespace fizzlebead
