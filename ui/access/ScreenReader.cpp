/*
 * Asks Qt afresh on each call whether accessibility is active, unless a set value replaces the
 * answer.
 */
#include "ScreenReader.h"

#include <QAccessible>

namespace fizzlebead {

namespace {
std::optional<bool> told;
} // namespace

bool ScreenReaderListening() {
    return told.value_or(QAccessible::isActive());
}

void SetScreenReaderListening(std::optional<bool> listening) {
    told = listening;
}

} // namespace fizzlebead
