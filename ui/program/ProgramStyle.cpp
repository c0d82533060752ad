/*
 * Wraps the toolkit's style and answers the two toolbar extension pictures with an empty icon,
 * before the wrapped style can load them.
 */
#include "ProgramStyle.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>

namespace fizzlebead {

namespace {

class ProgramStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton)
            return QIcon();
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

// Passing the name makes the proxy create its own base style, independent of the one setStyle
// replaces.
QStyle* CreateProgramStyle() {
    // The style the toolkit chose, the player's choice (-style) included.
    return new ProgramStyle(QApplication::style()->name());
}

} // namespace fizzlebead
