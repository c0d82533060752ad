/*
 * Gives a text in the player's language, or in English with its number filled in, and puts values
 * into numbered places. The translator is a single shared pointer, so setting it changes the
 * outcome of every later translate call.
 */
#include "Translate.h"

namespace fizzlebead {

namespace {
Translator current = nullptr;
} // namespace

void SetTranslator(Translator translator) {
    current = translator;
}

std::string translate(const char* context, const char* text, const char* comment, int count) {
    if (current)
        return current(context, text, comment, count);
    std::string english = text;
    if (count >= 0) {
        const std::string::size_type at = english.find("%n");
        // Only the first "%n" is replaced.
        if (at != std::string::npos)
            english.replace(at, 2, std::to_string(count));
    }
    return english;
}

std::string WithArguments(std::string text, const std::string& first, const std::string& second,
                          const std::string& third) {
    // One pass, so that a value holding "%2" stays as it is.
    const std::string* values[] = {&first, &second, &third};
    std::string result;
    for (std::string::size_type at = 0; at < text.size(); ++at) {
        // "%1" picks index 0. A "%" before another character, or at the very end, is copied as it
        // is.
        if (text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '3') {
            result += *values[text[at + 1] - '1'];
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

} // namespace fizzlebead
