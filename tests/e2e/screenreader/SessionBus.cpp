/*
 * Starts a private dbus-daemon as a child process, learns its address through a pipe, and then
 * uses a short-lived connection to switch accessibility on. The order is fixed: the address is
 * known once the daemon has printed it, and the call needs that address. The object holds the
 * daemon and the scratch directory as soon as each exists, so when a later step throws, its
 * destructor stops the one and removes the other.
 */
#include "SessionBus.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gio/gio.h>
#include <stdexcept>
#include <unistd.h>

#include "ChildProcesses.h"

namespace fizzlebead::e2e {

namespace {

// Sets org.a11y.Status.IsEnabled on the session bus, as a screen reader does
// when it starts; the bus starts the accessibility bus to answer.
void SwitchAccessibilityOn(const std::string& address) {
    GError* error = nullptr;
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus) {
        const std::string why = error ? error->message : "unknown";
        g_clear_error(&error);
        throw std::runtime_error("cannot reach the session bus: " + why);
    }
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        g_variant_new("(ssv)", "org.a11y.Status", "IsEnabled", g_variant_new_boolean(TRUE)),
        nullptr, G_DBUS_CALL_FLAGS_NONE, 20000, nullptr, &error);
    std::string why;
    if (!reply)
        why = error ? error->message : "unknown";
    else
        g_variant_unref(reply);
    // The message was copied into `why` above, because this frees it. An empty `why` then stands
    // for success.
    g_clear_error(&error);
    g_object_unref(bus);
    if (!why.empty())
        throw std::runtime_error("cannot switch accessibility on (is at-spi2-core installed?): " +
                                 why);
}

} // namespace

std::unique_ptr<SessionBus> SessionBus::Start(const std::string& display) {
    std::unique_ptr<SessionBus> bus(new SessionBus);
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fizzlebead-bus-XXXXXX";
    // mkdtemp replaces the X's inside `pattern` itself, so the string holds the real path
    // afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch directory");
    bus->directory_ = pattern;

    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("pipe failed");
    // The daemon writes its address to the pipe end whose number it is given. The parent closes
    // its own copy of that end right after, so that a daemon that dies early leaves no writer and
    // the read meets the end of the pipe.
    bus->daemon_ =
        StartChild({DBUS_DAEMON_PROGRAM, "--session", "--nofork", "--nosyslog",
                    "--print-address=" + std::to_string(pipe[1])},
                   ChildOptions{bus->directory_,
                                {"DISPLAY=" + display, "XDG_RUNTIME_DIR=" + bus->directory_,
                                 "HOME=" + bus->directory_},
                                bus->directory_ + "/bus.log",
                                {pipe[1]}});
    ::close(pipe[1]);
    try {
        bus->address_ = ReadLine(pipe[0], std::chrono::seconds(30), "dbus-daemon");
    } catch (...) {
        ::close(pipe[0]);
        throw;
    }
    ::close(pipe[0]);
    SwitchAccessibilityOn(bus->address_);
    return bus;
}

SessionBus::~SessionBus() {
    if (daemon_)
        KillChild(daemon_, SIGTERM);
    // Removal comes after the daemon has been told to end, as its files are in there. File errors
    // go into the code instead of being thrown from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

} // namespace fizzlebead::e2e
