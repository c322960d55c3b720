#include "platform/system/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Requests served per Poll: a flood of connections cannot stall a frame.
constexpr int kMaxRequestsPerPoll = 16;

bool MakeAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

std::string Join(const std::string& folder, const std::string& file) {
    if (folder.empty() || folder.back() == '/') return folder + file;
    return folder + "/" + file;
}

// The socket of the holder of one guarded folder: the name and a hash of the folder, so that
// two guarded folders of one product never take each other's socket.
std::string SocketPath(const std::string& socket_folder, const std::string& folder, const std::string& name) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (const char c : folder) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return Join(socket_folder, name + "." + text + ".sock");
}

}  // namespace

InstanceLock::Result InstanceLock::Acquire(const std::string& folder, const std::string& socket_folder,
                                           const std::string& name) {
    Release();
    const std::string lock_path = Join(folder, name + ".lock");
    const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Result::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Failed;
    }
    lock_fd_ = fd;

    // The lock is ours, so a socket file left there belongs to a holder that died.
    sockaddr_un address;
    if (socket_folder.empty()) return Result::Acquired;
    const std::string socket_path = SocketPath(socket_folder, folder, name);
    if (!MakeAddress(socket_path, address)) return Result::Acquired;
    ::unlink(socket_path.c_str());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0) return Result::Acquired;
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 8) != 0) {
        ::close(listener);
        return Result::Acquired;
    }
    listen_fd_ = listener;
    socket_path_ = socket_path;
    return Result::Acquired;
}

int InstanceLock::Poll() {
    if (listen_fd_ < 0) return 0;
    int served = 0;
    while (served < kMaxRequestsPerPoll) {
        const int connection = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // A connection is the whole request; nothing is read from it.
        ::close(connection);
        ++served;
    }
    return served;
}

void InstanceLock::Release() {
    if (listen_fd_ >= 0) {
        ::close(listen_fd_);
        listen_fd_ = -1;
        // Still holding the lock: nobody else can have bound this path meanwhile.
        ::unlink(socket_path_.c_str());
        socket_path_.clear();
    }
    if (lock_fd_ >= 0) {
        ::close(lock_fd_);  // drops the lock; the file stays, deleting it would race a new holder
        lock_fd_ = -1;
    }
}

bool InstanceLock::NotifyHolder(const std::string& socket_folder, const std::string& folder,
                                const std::string& name) {
    sockaddr_un address;
    if (!MakeAddress(SocketPath(socket_folder, folder, name), address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    int result;
    do {
        result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (result != 0 && errno == EINTR);
    ::close(fd);
    return result == 0;
}

}  // namespace platform
