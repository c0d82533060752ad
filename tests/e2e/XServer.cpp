/*
 * Runs a private Xvfb process and talks to it over one Xlib connection, through which it looks up
 * windows, reads their places, pixels and focus, and plays mouse and key events. Start opens that
 * connection and checks for XTest before it hands the object out, so the other methods can count
 * on it. Window searches by title narrow down one walk of the window tree, lowest window first.
 * Input methods end with XSync: the server has then taken the events, but the program under test
 * may still be reacting, so callers have to wait for the effect.
 */
#include "XServer.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "ChildProcesses.h"

namespace fizzlebead::e2e {

namespace {

// Gives the title's bytes undecoded, or an empty string for a window that has none or is already
// gone. WM_NAME is asked first, and its length comes from the item count.
std::string WindowTitle(Display* display, ::Window window) {
    XTextProperty property{};
    std::string title;
    if (XGetWMName(display, window, &property) && property.value) {
        title.assign(reinterpret_cast<const char*>(property.value), property.nitems);
        XFree(property.value);
        return title;
    }
    // Some programs name their windows only in UTF-8.
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // The 1024 counts 32-bit units, so up to 4096 bytes of title are read. A missing property also
    // answers Success but leaves no data, hence the second test.
    if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &items,
                           &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<const char*>(data), items);
        XFree(data);
    }
    return title;
}

int ChannelOf(unsigned long pixel, unsigned long mask) {
    // Without this an empty mask would keep the loop below shifting for ever.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    // Scales the channel to 0..255 whatever its width. Pixel 0x336699 with mask 0xFF00 gives shift
    // 8 and 0x66, which stays 102; a full 5-bit channel gives 31 * 255 / 31 = 255.
    return static_cast<int>(((pixel >> shift) & mask) * 255 / mask);
}

// Windows come and go while the tests look at them: a request about a window
// that is already gone fails, and the answer reads as "no such window".
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

// The object owns the child process from the moment it is started, so a throw from any later step
// ends Xvfb through the destructor.
std::unique_ptr<XServer> XServer::Start(int width, int height) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("pipe failed");
    std::unique_ptr<XServer> server(new XServer);
    std::ostringstream screen;
    screen << width << 'x' << height << "x24";
    // Xvfb picks a free display itself and writes its number to the descriptor named after
    // -displayfd, so the pipe's write end must be open in the child under that same number. With
    // -noreset the server keeps its state when its last client leaves.
    server->server_ = StartChild({XVFB_PROGRAM, "-displayfd", std::to_string(pipe[1]), "-screen",
                                  "0", screen.str(), "-nolisten", "tcp", "-noreset"},
                                 ChildOptions{{}, {}, {}, {pipe[1]}});
    ::close(pipe[1]);
    // The write end is closed here first: if Xvfb dies before it reports, the pipe then has no
    // writer left and reaches its end.
    try {
        // The line holds the bare number: 99 becomes ":99".
        server->displayName_ = ":" + ReadLine(pipe[0], std::chrono::seconds(30), "Xvfb");
    } catch (...) {
        ::close(pipe[0]);
        throw;
    }
    ::close(pipe[0]);
    // Xlib's default handler ends the whole process on a failed request. The handler is one per
    // process, not per connection, so this replaces it for other displays too.
    XSetErrorHandler(IgnoreError);
    server->display_ = XOpenDisplay(server->displayName_.c_str());
    if (!server->display_)
        throw std::runtime_error("cannot connect to Xvfb on " + server->displayName_);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(server->display_, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTest extension");
    return server;
}

// The order matters: the window manager is a client of the server and goes first, and the
// connection is closed while the server still answers, since Xlib ends the process when a
// connection breaks under it. Members still at zero or null were never started, as after a throw
// in Start.
XServer::~XServer() {
    if (windowManager_)
        KillChild(windowManager_, SIGTERM);
    if (display_)
        XCloseDisplay(display_);
    if (server_)
        KillChild(server_, SIGTERM);
}

namespace {

// The shown windows below `parent` that carry a title: the top-level windows
// themselves, or, under a window manager, the client windows in its frames.
void TitledWindows(Display* display, ::Window parent, int depth, std::vector<::Window>& found) {
    ::Window root = 0, up = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    // The children come bottom to top, which gives StackingOrder its order.
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        // A titled window is taken as it is and not searched further, so its own titled subwindows
        // are not listed. The search goes down only through untitled windows such as frames.
        if (!WindowTitle(display, children[i]).empty())
            found.push_back(children[i]);
        else if (depth > 1)
            TitledWindows(display, children[i], depth - 1, found);
    }
    if (children)
        XFree(children);
}

} // namespace

// Depth 3 covers the root's children, their children and one level more: a frame and the two
// levels inside it.
std::vector<::Window> XServer::StackingOrder() {
    std::vector<::Window> found;
    // Frames hold their client at most two levels down.
    TitledWindows(display_, DefaultRootWindow(display_), 3, found);
    return found;
}

std::vector<::Window> XServer::ShownWindows(const std::string& title) {
    std::vector<::Window> found;
    for (::Window window : StackingOrder())
        if (WindowTitle(display_, window) == title)
            found.push_back(window);
    return found;
}

// Two windows of one title give no answer, just like none, so a caller that polls goes on waiting
// until exactly one is shown.
std::optional<::Window> XServer::ShownWindow(const std::string& title) {
    const std::vector<::Window> windows = ShownWindows(title);
    if (windows.size() != 1)
        return std::nullopt;
    return windows.front();
}

Rect XServer::Geometry(::Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window, &attributes))
        return Rect{};
    // The attributes give the position relative to the parent, which under a window manager is the
    // frame. Translating the window's own corner (0, 0) gives its place on the screen.
    int x = 0, y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return Rect{x, y, attributes.width, attributes.height};
}

bool XServer::StartWindowManager() {
#ifdef OPENBOX_PROGRAM
    if (windowManager_)
        return true;
    windowManager_ = StartChild({OPENBOX_PROGRAM, "--sm-disable"},
                                ChildOptions{{}, {"DISPLAY=" + displayName_}, {}, {}});
    // It manages windows once it has named itself on the root window.
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    // Up to 500 looks with 20 ms between them, so about 10 seconds at most.
    for (int i = 0; i < 500; ++i) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        // A property not yet set also answers Success, with no items, so the count decides.
        const bool named =
            XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False, XA_WINDOW,
                               &type, &format, &items, &after, &data) == Success &&
            items == 1;
        if (data)
            XFree(data);
        if (named)
            return true;
        // A window manager that has ended will not name itself any more, so there is no use in
        // waiting out the rest.
        if (!ChildRunning(windowManager_))
            break;
        usleep(20000);
    }
    return false;
#else
    return false;
#endif
}

XServer::Extents XServer::FrameExtents(::Window window) {
    const Atom extents = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    Extents found;
    if (XGetWindowProperty(display_, window, extents, 0, 4, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data && items == 4 && format == 32) {
        // Xlib hands out 32-bit items as an array of long, even where long has 64 bits. They come
        // as left, right, top, bottom, the order of the fields of Extents.
        const auto* values = reinterpret_cast<const long*>(data);
        found = Extents{static_cast<int>(values[0]), static_cast<int>(values[1]),
                        static_cast<int>(values[2]), static_cast<int>(values[3])};
    }
    if (data)
        XFree(data);
    return found;
}

// Grows the client area by the frame: a client at (100, 120) of 300 x 200 with a frame of 1 left,
// 1 right, 20 top and 5 bottom gives (99, 100) and 302 x 225.
Rect XServer::OuterGeometry(::Window window) {
    const Rect client = Geometry(window);
    const Extents frame = FrameExtents(window);
    return Rect{client.left - frame.left, client.top - frame.top,
                client.width + frame.left + frame.right, client.height + frame.top + frame.bottom};
}

Image XServer::Grab(const Rect& area) {
    // Pixels off the screen, or of a moment the server could not show, read as
    // a colour no drawing makes.
    Image image(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            image.set(x, y, Rgb{-1, -1, -1});
    // XGetImage fails as a whole if any part of the area lies off the screen, so only the visible
    // part is asked for. An area from x -10 and 100 wide is read from 0 to 90, and its image
    // columns 0 to 9 keep the filler colour.
    const int screenWidth = DisplayWidth(display_, DefaultScreen(display_));
    const int screenHeight = DisplayHeight(display_, DefaultScreen(display_));
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = std::min(area.left + area.width, screenWidth);
    const int bottom = std::min(area.top + area.height, screenHeight);
    // Nothing of the area is on the screen; a negative size would turn into a huge one in the
    // unsigned casts below.
    if (right <= left || bottom <= top)
        return image;
    XSync(display_, False);
    XImage* picture = XGetImage(display_, DefaultRootWindow(display_), left, top,
                                static_cast<unsigned>(right - left),
                                static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
    if (!picture)
        return image;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // The picture starts at the clipped corner, the image at the corner asked for, so the
            // two need different offsets.
            const unsigned long pixel = XGetPixel(picture, x - left, y - top);
            image.set(x - area.left, y - area.top,
                      Rgb{ChannelOf(pixel, picture->red_mask),
                          ChannelOf(pixel, picture->green_mask),
                          ChannelOf(pixel, picture->blue_mask)});
        }
    XDestroyImage(picture);
    return image;
}

Image XServer::GrabScreen() {
    return Grab(Rect{0, 0, DisplayWidth(display_, DefaultScreen(display_)),
                     DisplayHeight(display_, DefaultScreen(display_))});
}

void XServer::MovePointer(int x, int y) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    XSync(display_, False);
}

// Button events carry no position and act where the pointer is, so the motion has to come first.
void XServer::Click(int x, int y, unsigned button) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    XSync(display_, False);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XSync(display_, False);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
}

// A window that is not viewable cannot take the focus: the server refuses, IgnoreError swallows
// the error, and the focus stays where it was.
void XServer::Focus(::Window window) {
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
}

::Window XServer::FocusedWindow() {
    ::Window focused = 0;
    int revert = 0;
    // The answer may also be None or PointerRoot, which are not windows.
    XGetInputFocus(display_, &focused, &revert);
    return focused;
}

// Names between the plus signs are X key names, except for the three short forms. Every name is
// looked up before the first press, so an unknown one throws without leaving a key held down.
void XServer::Key(const std::string& combination) {
    std::vector<KeyCode> keys;
    std::istringstream parts(combination);
    std::string part;
    while (std::getline(parts, part, '+')) {
        std::string name = part;
        if (part == "ctrl")
            name = "Control_L";
        else if (part == "alt")
            name = "Alt_L";
        else if (part == "shift")
            name = "Shift_L";
        // A key code stands for the key, not for the sign on it: Shift is not added for a sign
        // that needs it and must be spelled out, as in "ctrl+shift+equal".
        const KeySym symbol = XStringToKeysym(name.c_str());
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display_, symbol);
        if (code == 0)
            throw std::runtime_error("no key for " + part);
        keys.push_back(code);
    }
    for (KeyCode code : keys)
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
    // Released in reverse, so the modifiers are still down when the main key goes up.
    for (auto code = keys.rbegin(); code != keys.rend(); ++code)
        XTestFakeKeyEvent(display_, *code, False, CurrentTime);
    XSync(display_, False);
}

} // namespace fizzlebead::e2e
