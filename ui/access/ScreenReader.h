// Whether a screen reader is listening, for the windows that behave
// differently for a player who cannot see them. Tests say so themselves.
#pragma once

#include <optional>

namespace fizzlebead {

// True while a screen reader is active, or as a test has set it.
bool ScreenReaderListening();
// Overrides the answer until reset with nullopt; for tests.
void SetScreenReaderListening(std::optional<bool> listening);

} // namespace fizzlebead
