// A private D-Bus session bus for the end-to-end tests of what a screen reader
// sees. The session bus starts the accessibility bus on demand (at-spi2-core's
// launcher, which ends with it), and accessibility is switched on as a screen
// reader switches it on, so that the program shows its accessible tree.
#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

namespace fizzlebead::e2e {

class SessionBus {
public:
    // Starts the bus for programs on the X display given; its helpers keep
    // their sockets in a scratch directory of their own.
    static std::unique_ptr<SessionBus> Start(const std::string& display);
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    const std::string& address() const { return address_; }
    // The session's scratch home, where the bus's helpers keep their files.
    const std::string& directory() const { return directory_; }
    // The variable that takes a program to this bus.
    std::string Variable() const { return "DBUS_SESSION_BUS_ADDRESS=" + address_; }

private:
    SessionBus() = default;

    pid_t daemon_ = 0;
    std::string address_;
    std::string directory_;
};

} // namespace fizzlebead::e2e
