// The game speaks the first of the player's languages that it has a
// translation for, and Qt's own texts follow it.
#pragma once

#include <QString>
#include <QStringList>

namespace fizzlebead {

// The languages the game is translated into, as the translations are named.
const QStringList& TranslatedLanguages();

// The translation for the first language of `uiLanguages` that the game has
// one for (written as the environment or QLocale::uiLanguages() write them:
// "de_DE.UTF-8", "de-DE", "zh-Hans-CN"...), skipping those it has none for,
// "C" included. English coming first, or no language with a translation,
// gives "" (English).
QString ChooseLanguage(const QStringList& uiLanguages);

// Loads the game's and Qt's translations for `language` into the
// application in place of any loaded before, hands them to the rules and
// makes the game's font carry the language's script; "" goes back to
// English. Windows made afterwards speak the language. False when the game's
// translation could not be loaded; the game then stays in English.
bool LoadTranslations(const QString& language);

// LoadTranslations for the player's languages: LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG.
void LoadSystemTranslations();

} // namespace fizzlebead
