// A file system that refuses flock, as a network mount without a lock
// service does: loaded with LD_PRELOAD into the programs of the saved game's
// lock tests.
#include <cerrno>

extern "C" int flock(int, int) {
    errno = ENOLCK;
    return -1;
}
