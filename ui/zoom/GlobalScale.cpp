#include "GlobalScale.h"

#include <private/qhighdpiscaling_p.h>

namespace fizzlebead {

void SetGlobalScale(double factor) {
    QHighDpiScaling::setGlobalFactor(factor);
}

} // namespace fizzlebead
