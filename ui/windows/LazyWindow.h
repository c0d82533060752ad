// The secondary windows are made the first time they are used, not at
// start-up, so that a window the player never opens costs nothing. Once made,
// a window lives until the program ends, hidden between openings, and keeps
// its controls' state.
#pragma once

#include <functional>
#include <memory>

class MainWindowLink;

// How the main window reaches a secondary window: the window, made first if
// need be.
template <class Form> class WindowAccess {
public:
    WindowAccess() = default;
    // `window(true)` makes the window if need be, `window(false)` only
    // gives it when it has been made.
    explicit WindowAccess(std::function<Form*(bool make)> window) : window_(std::move(window)) {}

    explicit operator bool() const { return static_cast<bool>(window_); }
    Form* operator->() const { return window_(true); }
    // The window if it has been made; makes nothing.
    Form* made() const { return window_ ? window_(false) : nullptr; }

private:
    std::function<Form*(bool make)> window_;
};

// Owns one secondary window, made the first time it is asked for.
template <class Form> class LazyWindow {
public:
    LazyWindow() = default;
    explicit LazyWindow(MainWindowLink& main) : slot_(std::make_unique<Slot>(main)) {}

    // The window, made now if it was not yet; nothing for an empty slot.
    Form* get() const { return slot_ ? slot_->Window() : nullptr; }
    Form* operator->() const { return get(); }

    // The window if it has been made; makes nothing.
    Form* made() const { return slot_ ? slot_->window.get() : nullptr; }

    WindowAccess<Form> Access() const {
        Slot* slot = slot_.get();
        return WindowAccess<Form>(
            [slot](bool make) { return make ? slot->Window() : slot->window.get(); });
    }

private:
    // Kept on the heap, so that the main window's access stays valid when
    // the owner moves.
    struct Slot {
        explicit Slot(MainWindowLink& owner) : main(owner) {}
        Form* Window() {
            if (!window)
                window = std::make_unique<Form>(main);
            return window.get();
        }
        MainWindowLink& main;
        std::unique_ptr<Form> window;
    };
    std::unique_ptr<Slot> slot_;
};
