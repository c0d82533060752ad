// The burst pictures' pause: the window keeps painting, but every key, click
// and close request that arrives meanwhile waits and is handled, in its order,
// once the pause is over and the board shows what the burst did.
#pragma once

#include <functional>

class QObject;

namespace fizzlebead {

// Calls `then` after `milliseconds`, unless `owner` is gone by then; input
// that arrives in between is held and delivered after `then` has run.
void HoldInputFor(int milliseconds, QObject* owner, std::function<void()> then);

} // namespace fizzlebead
