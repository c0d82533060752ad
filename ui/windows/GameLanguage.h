// The language the game speaks, chosen once at start-up, and the player's
// languages it is chosen from.
#pragma once

#include <QString>
#include <QStringList>

namespace fizzlebead {

// The translation in use: "de", "pt_BR", "zh_CN"... Empty for English, the
// language the game is written in.
QString GameLanguage();
void SetGameLanguage(const QString& language);

// The player's languages in the order the desktop gives them: each entry of
// `language` (LANGUAGE, a list separated by colons), then `lcAll`,
// `lcMessages` and `lang` (LC_ALL, LC_MESSAGES, LANG), as they are written
// there ("de_DE.UTF-8", "C"); empty ones and repeats are left out, so a very
// long list costs no time. Null stands for unset.
QStringList PlayersLanguages(const char* language, const char* lcAll, const char* lcMessages,
                             const char* lang);

// PlayersLanguages of this process's environment.
QStringList PlayersLanguagesFromEnvironment();

} // namespace fizzlebead
