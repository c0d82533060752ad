#include "GlobalScale.h"

#ifdef FIZZLEBEAD_QT_GLOBAL_SCALE
#include <private/qhighdpiscaling_p.h>
#endif

namespace fizzlebead {

void SetGlobalScale([[maybe_unused]] double factor) {
#ifdef FIZZLEBEAD_QT_GLOBAL_SCALE
    QHighDpiScaling::setGlobalFactor(factor);
#endif
    // Without the call the scale stays as it is, and the zoom sees it.
}

} // namespace fizzlebead
