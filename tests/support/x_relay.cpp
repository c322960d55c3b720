/*
 * Claims a display number, listens on its socket, and lets one thread carry bytes between each
 * accepted client and the real server's socket. The thread owns the connections it opens, while
 * the listener, the lock file and the socket path belong to the object. The destructor wakes the
 * thread through a pipe and joins it before any of those go. The refusal count is atomic, since
 * Refused() may be called while the thread counts.
 */
#include "tests/support/x_relay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <tuple>
#include <vector>

namespace ztest {

namespace {

constexpr const char* kSocketFolder = "/tmp/.X11-unix";
// Display numbers tried for the relay, well above those X servers take first.
constexpr int kFirstNumber = 700, kLastNumber = 999;

bool AddressOf(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The path must fit with its closing zero, as the copy below takes both.
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int ConnectTo(const std::string& path) {
    sockaddr_un address;
    if (!AddressOf(path, address)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A peer that has closed gives EPIPE here, not a signal that ends the test.
bool SendAll(int fd, const char* data, ssize_t size) {
    // A stream socket may take only part of the data, so the rest is sent again from where it
    // stopped.
    while (size > 0) {
        const ssize_t n = ::send(fd, data, static_cast<std::size_t>(size), MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

}  // namespace

XRelay::XRelay(const XServer& server, int refused) : refused_(refused) {
    // A server that did not start has an empty name; the relay then keeps no name and starts no
    // thread. ":99" leads to the socket "/tmp/.X11-unix/X99".
    if (server.Name().size() < 2 || ::pipe2(wake_, O_CLOEXEC) != 0) return;
    server_socket_ = std::string(kSocketFolder) + "/X" + server.Name().substr(1);
    // The number is held as X servers hold theirs, by a lock file, so that no server starting
    // meanwhile takes it.
    for (int number = kFirstNumber; number <= kLastNumber && listener_ < 0; ++number) {
        const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        // O_EXCL fails when the file exists, so whoever creates it holds the number.
        const int lock_fd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
        if (lock_fd < 0) continue;
        char pid[16];
        std::snprintf(pid, sizeof pid, "%10d\n", static_cast<int>(::getpid()));
        [[maybe_unused]] const ssize_t written = ::write(lock_fd, pid, 11);
        ::close(lock_fd);
        const std::string path = std::string(kSocketFolder) + "/X" + std::to_string(number);
        sockaddr_un address;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The members are set only once everything has worked, so the destructor removes no other
        // server's files; otherwise the lock goes and the next number is tried.
        if (fd >= 0 && AddressOf(path, address) &&
            ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && ::listen(fd, 16) == 0) {
            listener_ = fd;
            socket_path_ = path;
            lock_path_ = lock;
            name_ = ":" + std::to_string(number);
        } else {
            if (fd >= 0) ::close(fd);
            ::unlink(lock.c_str());
        }
    }
    // Started last, so that the thread finds the fields it reads already set.
    if (listener_ >= 0) thread_ = std::thread([this] { Serve(); });
}

XRelay::~XRelay() {
    if (thread_.joinable()) {
        [[maybe_unused]] const ssize_t written = ::write(wake_[1], "x", 1);
        thread_.join();
    }
    // Only after the join, as the thread polls these descriptors. The lock goes last: it holds the
    // number until the socket path is gone.
    for (int fd : {listener_, wake_[0], wake_[1]})
        if (fd >= 0) ::close(fd);
    if (!socket_path_.empty()) ::unlink(socket_path_.c_str());
    if (!lock_path_.empty()) ::unlink(lock_path_.c_str());
}

void XRelay::Serve() {
    struct Pair {
        int client, server;
    };
    std::vector<Pair> pairs;
    for (;;) {
        // Rebuilt each round, with pair i at 2 + 2i and 3 + 2i: pair 1 is at 4 and 5.
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const Pair& p : pairs) {
            fds.push_back({p.client, POLLIN, 0});
            fds.push_back({p.server, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) continue;
        if (fds[0].revents) break;
        // Bytes each way as they come; either side closing ends the pair.
        std::vector<Pair> open;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const Pair& p = pairs[i];
            bool alive = true;
            for (const auto& [from, to, revents] : {std::tuple{p.client, p.server, fds[2 + 2 * i].revents},
                                                    std::tuple{p.server, p.client, fds[3 + 2 * i].revents}}) {
                // A hangup or error counts too: the read then returns no bytes and the pair ends.
                if (!alive || revents == 0) continue;
                char buffer[65536];
                const ssize_t n = ::read(from, buffer, sizeof buffer);
                alive = n > 0 && SendAll(to, buffer, n);
            }
            if (alive) {
                open.push_back(p);
            } else {
                ::close(p.client);
                ::close(p.server);
            }
        }
        pairs = std::move(open);
        // Taken after the pairs, so that a new one is not looked up in a poll result without it.
        if (fds[1].revents & POLLIN) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                // With refused_ at 2, the first two clients are closed and the third is connected.
                // A failed connection to the server is closed and counted as well.
                const int server = refused_count_.load() < refused_ ? -1 : ConnectTo(server_socket_);
                if (server < 0) {
                    ::close(client);
                    ++refused_count_;
                } else {
                    pairs.push_back({client, server});
                }
            }
        }
    }
    for (const Pair& p : pairs) {
        ::close(p.client);
        ::close(p.server);
    }
}

}  // namespace ztest
