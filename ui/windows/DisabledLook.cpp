/*
 * Keeps a disabled window looking enabled: its palette lends the disabled state other colours, and
 * the button corrects its own style state before drawing.
 */
#include "DisabledLook.h"

#include <QPalette>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace fizzlebead {

void KeepLookWhileDisabled(QWidget& window) {
    QPalette palette = window.palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Disabled, colourRole,
                         palette.brush(QPalette::Inactive, colourRole));
    }
    window.setPalette(palette);
}

void OwnStateToolButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    // The option lacks State_Enabled while the window is disabled; isEnabledTo leaves the window
    // itself out, so a button disabled on its own keeps its disabled picture.
    initStyleOption(&option);
    // Disabled only through its window: drawn as enabled.
    if (!isEnabled() && isEnabledTo(window()))
        option.state |= QStyle::State_Enabled;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace fizzlebead
