// A private X server (Xvfb) for the end-to-end tests, and a player's hands on
// it: real mouse and key events through the XTest extension, and screenshots.
// No window manager runs unless a test starts one: then top-level windows sit
// where the program puts them and have no frame.
#pragma once

#include <X11/Xlib.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "Image.h"

namespace fizzlebead::e2e {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class XServer {
public:
    // Starts Xvfb on a free display number with a 24-bit screen of the size
    // given, and connects to it.
    static std::unique_ptr<XServer> Start(int width = 800, int height = 600);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& displayName() const { return displayName_; }

    // Starts a window manager (openbox, as a player's desktop would have it)
    // on this server and waits until it manages windows; false when it is not
    // installed or does not come up. It runs as long as the server.
    bool StartWindowManager();
    // The window manager's frame widths around a window: left, right, top
    // and bottom as the window manager tells them (all 0 without one).
    struct Extents {
        int left = 0, right = 0, top = 0, bottom = 0;
    };
    Extents FrameExtents(::Window window);
    // The window's outer rectangle, title bar and frame included.
    Rect OuterGeometry(::Window window);
    // The top-level windows that are shown, lowest first in the stacking
    // order (the client windows inside the window manager's frames).
    std::vector<::Window> StackingOrder();

    // The shown top-level windows whose title is exactly `title`.
    std::vector<::Window> ShownWindows(const std::string& title);
    // The one shown window of that title, if exactly one is shown.
    std::optional<::Window> ShownWindow(const std::string& title);
    Rect Geometry(::Window window);

    Image Grab(const Rect& area);
    Image GrabScreen();

    // Moves the pointer there.
    void MovePointer(int x, int y);
    // Moves the pointer and presses and releases a mouse button there.
    void Click(int x, int y, unsigned button = 1);
    // Gives the window the keyboard focus, as a window manager would on a click
    // on its title bar.
    void Focus(::Window window);
    ::Window FocusedWindow();
    // Presses a key such as "Escape", "Return", "ctrl+z" and lets it go.
    void Key(const std::string& combination);

private:
    XServer() = default;

    pid_t server_ = 0;
    pid_t windowManager_ = 0;
    std::string displayName_;
    Display* display_ = nullptr;
};

} // namespace fizzlebead::e2e
