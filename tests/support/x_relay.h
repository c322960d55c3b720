// A display of its own in front of a private X server that closes the first connections made to
// it and relays every later one to the server, as a display that fails a program's first try and
// serves the next does. SDL then finds no X display at its start and runs on its offscreen driver,
// while a later client (an error box) reaches the screen.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "tests/support/x_server.h"

namespace ztest {

class XRelay {
public:
    // Listens on a free display number; the first `refused` connections are closed unanswered.
    // Name() is empty when it could not listen.
    XRelay(const XServer& server, int refused);
    ~XRelay();
    XRelay(const XRelay&) = delete;
    XRelay& operator=(const XRelay&) = delete;

    // ":N", or empty.
    const std::string& Name() const { return name_; }
    // Connections closed unanswered so far.
    int Refused() const { return refused_count_.load(); }

private:
    void Serve();

    std::string server_socket_;
    std::string socket_path_;
    std::string lock_path_;
    std::string name_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    int refused_ = 0;
    std::atomic<int> refused_count_{0};
    std::thread thread_;
};

}  // namespace ztest
