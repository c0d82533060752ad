// The Alt key while a screen reader listens to the keys. Qt's accessibility
// bridge holds each key press back until the screen reader has seen it, and
// hands it on afterwards; the menu bar meanwhile acted on the key at once
// (Alt alone highlights the menu bar, Alt with a letter opens a menu). The
// Alt press handed on late then reaches the menu bar or the menu just
// opened, and closes it again: without this filter, a screen reader's user
// could not open the menus from the keyboard.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <deque>

class LateAltKeyFilter final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The Alt presses of the last moments: when, and the menu open and the
    // control with the keys then.
    struct Press {
        std::chrono::steady_clock::time_point at;
        QPointer<QWidget> menu;
        QPointer<QWidget> focus;
    };
    std::deque<Press> presses_;
};

// Watches the whole program's keys; done once, at start-up.
void InstallLateAltKeyFilter();
