// An event filter on the whole application, made and installed once however
// often it is asked for.
#pragma once

#include <QApplication>

template <typename Filter> void InstallApplicationFilterOnce() {
    static Filter* const filter = [] {
        auto* installed = new Filter(qApp);
        qApp->installEventFilter(installed);
        return installed;
    }();
    (void)filter;
}
