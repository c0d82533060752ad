// The entry of the test programs that need a running Qt application: the
// windows run on the offscreen platform unless another one is asked for.
#include <QApplication>
#include <gtest/gtest.h>

#include "Fonts.h"

namespace {

// The offscreen platform tells of every window feature it lacks; the tests
// need none of them.
void QuietOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    qt_message_output(type, context, text);
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(QuietOffscreenNotices);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fizzlebead::RegisterFonts();
    QApplication::setFont(fizzlebead::UiFont(8));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
