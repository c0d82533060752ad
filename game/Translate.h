// The rules write the texts a player reads in English. The interface hands
// them a translator at start-up; without one the English stays. The context
// names the group a text is filed under in the translations.
#pragma once

#include <string>

// Marks a text for the translation tools where it is written, to be
// translated where it is shown (as Qt's mark of the same name does).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace fizzlebead {

// Returns the translation of `text`. With `count` at 0 or above, the form
// for that number, "%n" in it standing for the number.
using Translator = std::string (*)(const char* context, const char* text, const char* comment,
                                   int count);

// Sets the translator used from now on; nullptr goes back to English.
void SetTranslator(Translator translator);

std::string translate(const char* context, const char* text, const char* comment = nullptr,
                      int count = -1);

// `text` with "%1" replaced by the first value, "%2" by the second, "%3" by
// the third.
std::string WithArguments(std::string text, const std::string& first,
                          const std::string& second = {}, const std::string& third = {});

} // namespace fizzlebead
