/*
 * Holds one language for the whole process and gathers the player's candidates from the
 * environment; choosing among them is left to the caller.
 */
#include "GameLanguage.h"

#include <QSet>
#include <cstdlib>

namespace fizzlebead {

namespace {
QString current;
} // namespace

QString GameLanguage() {
    return current;
}

void SetGameLanguage(const QString& language) {
    current = language;
}

QStringList PlayersLanguages(const char* language, const char* lcAll, const char* lcMessages,
                             const char* lang) {
    QStringList languages;
    QSet<QString> seen;
    // Whole entries are compared, so "de" and "de_DE.UTF-8" both stay. With "de::en", null, "de"
    // and "C" the list is de, en, C.
    auto add = [&](const QString& entry) {
        if (!entry.isEmpty() && !seen.contains(entry)) {
            seen.insert(entry);
            languages << entry;
        }
    };
    if (language != nullptr) {
        for (const QString& entry : QString::fromLocal8Bit(language).split(QLatin1Char(':')))
            add(entry);
    }
    for (const char* variable : {lcAll, lcMessages, lang}) {
        if (variable != nullptr)
            add(QString::fromLocal8Bit(variable));
    }
    return languages;
}

QStringList PlayersLanguagesFromEnvironment() {
    // getenv gives null for an unset variable, which PlayersLanguages skips.
    return PlayersLanguages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                            std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

} // namespace fizzlebead
