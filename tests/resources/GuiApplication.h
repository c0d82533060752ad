// Pixmaps and icons need a GUI application; the tests share one for the
// whole run.
#pragma once

#include <QGuiApplication>

inline void EnsureGuiApplication() {
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    static int argc = 1;
    static char name[] = "test_resources";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}
