// The language the game speaks, chosen once at start-up.
#pragma once

#include <QString>

namespace fizzlebead {

// The translation in use: "de", "pt_BR", "zh_CN"... Empty for English, the
// language the game is written in.
QString GameLanguage();
void SetGameLanguage(const QString& language);

} // namespace fizzlebead
