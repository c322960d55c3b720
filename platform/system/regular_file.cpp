/*
 * Opens a path without blocking, tests the type on the descriptor itself, then reads up to end of
 * file under a byte cap. ReadRegularFile gets the descriptor and the size from OpenRegularFile and
 * closes the descriptor itself. Its failures pass through one lambda, which sets the reason when
 * the caller asked for one.
 */
#include "platform/system/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

int OpenRegularFile(const std::string& path, std::uint64_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    // Testing the open descriptor, not the path, leaves no gap in which another file could take
    // its place.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    size = static_cast<std::uint64_t>(info.st_size);
    return fd;
}

bool ReadRegularFile(const std::string& path, std::size_t max_bytes, std::string& out, std::string* why) {
    const auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    std::uint64_t size = 0;
    const int fd = OpenRegularFile(path, size);
    if (fd < 0) return fail("cannot open file");
    if (size > max_bytes) {
        ::close(fd);
        return fail("file too large");
    }
    // Closed however the read ends, std::bad_alloc included.
    struct Closing {
        int fd;
        ~Closing() { ::close(fd); }
    } const closing{fd};
    out.clear();
    // The size is at most max_bytes here, so the cast and the reservation stay bounded.
    out.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal came before any byte was read, so the read is repeated.
            if (errno == EINTR) continue;
            return fail("cannot read file");
        }
        // The file may grow while it is read.
        if (out.size() + static_cast<std::size_t>(n) > max_bytes) return fail("file too large");
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace platform
