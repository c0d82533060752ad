// The line that tells a numbered board's par, in the Game Over window and
// the Board Number window: "Board 4711: par 2345", "so far" while par's
// search goes on.
#pragma once

#include <QString>

#include "GameSession.h"

// Empty for a game without a number.
QString ParLine(fizzlebead::GameSession& session);
