// The entry of the test programs that need a running Qt application: the
// windows run on the offscreen platform unless another one is asked for.
#include <QApplication>
#include <gtest/gtest.h>

#include "Fonts.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fizzlebead::RegisterFonts();
    QApplication::setFont(fizzlebead::UiFont(8));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
