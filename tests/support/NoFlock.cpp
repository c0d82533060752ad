// A file system that refuses flock, as a network mount without a lock
// service does: loaded with LD_PRELOAD into the programs of the saved game's
// lock tests. Built with REFUSE_RECORD_LOCKS it refuses fcntl's record locks
// too, so that no lock of any kind can be had.
#include <cerrno>

#ifdef REFUSE_RECORD_LOCKS
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#endif

extern "C" int flock(int, int) {
    errno = ENOLCK;
    return -1;
}

#ifdef REFUSE_RECORD_LOCKS
namespace {

int Refused(int fd, int command, va_list arguments) {
    if (command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK ||
        command == F_OFD_SETLKW) {
        errno = ENOLCK;
        return -1;
    }
    using Fcntl = int (*)(int, int, ...);
    const auto next = reinterpret_cast<Fcntl>(::dlsym(RTLD_NEXT, "fcntl"));
    // Every command takes an int or a pointer, passed alike.
    void* argument = va_arg(arguments, void*);
    return next(fd, command, argument);
}

} // namespace

extern "C" int fcntl(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    const int result = Refused(fd, command, arguments);
    va_end(arguments);
    return result;
}

// The same call under the name programs built for large files use.
extern "C" int fcntl64(int fd, int command, ...) __attribute__((alias("fcntl")));
#endif
