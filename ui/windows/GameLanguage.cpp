#include "GameLanguage.h"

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

} // namespace fizzlebead
