// PLATFORM: Linux (flock, Unix domain sockets).
// LIMITATIONS: a socket path longer than the system allows (about 107 bytes) leaves the lock
//   working but the holder unreachable, so a refused start cannot ask it to come to the front.
// DEPENDENCIES: POSIX.
//
// One running process per name and guarded folder: an advisory lock on "<folder>/<name>.lock",
// held for the whole run and dropped by the kernel when the process ends, crash or not. The
// holder listens on a socket in a second folder (the runtime folder: sockets do not belong with
// data), named after the name and the guarded folder, so that a refused start can ask it to come
// to the front.
#pragma once

#include <string>

namespace platform {

class InstanceLock {
public:
    enum class Result { Acquired, HeldElsewhere, Failed };

    InstanceLock() = default;
    ~InstanceLock() { Release(); }
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Failed when the lock file cannot be opened or locked for another reason than a holder.
    // An empty socket folder takes the lock without a socket.
    [[nodiscard]] Result Acquire(const std::string& folder, const std::string& socket_folder, const std::string& name);
    // Accepts the requests waiting on the socket without blocking; returns how many there were.
    int Poll();
    void Release();
    bool Held() const { return lock_fd_ >= 0; }

    // Connects to the holder's socket once, without blocking; false when nobody listens.
    static bool NotifyHolder(const std::string& socket_folder, const std::string& folder, const std::string& name);

private:
    int lock_fd_ = -1;
    int listen_fd_ = -1;
    std::string socket_path_;
};

}  // namespace platform
