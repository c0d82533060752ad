// A Wayland compositor for the end-to-end tests: weston, shown as a window of
// the private X server through its X11 back end. The program runs on it as a
// native Wayland client, while the tests see its pixels and use its title
// bar's buttons through X.
#pragma once

#include <X11/Xlib.h>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

#include "XServer.h"

namespace fizzlebead::e2e {

class Weston {
public:
    // Starts weston on the X server with an output of the size given;
    // nothing when weston is not installed or does not come up.
    static std::unique_ptr<Weston> Start(XServer& server, int width, int height);
    ~Weston();
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;

    // weston's output on the X server.
    ::Window output() const { return output_; }
    // The variables that make a Qt program a client of this compositor.
    std::vector<std::string> ClientEnvironment() const;

private:
    Weston() = default;

    pid_t weston_ = 0;
    std::string runtimeDirectory_;
    ::Window output_ = 0;
};

} // namespace fizzlebead::e2e
