/*
 * Starts the desktop's opener as a child process and returns without waiting for it. Started
 * children go into a shared list, and the next call reaps those that have ended before it starts
 * another.
 */
#include "platform/system/url_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace platform {

namespace {

// Openers started earlier, reaped once they have ended so that none stays a zombie for long.
std::vector<pid_t> g_started;

void ReapEnded() {
    std::vector<pid_t> running;
    // With WNOHANG, 0 means still running; an ended child is reaped here, and its pid is dropped.
    for (pid_t pid : g_started)
        if (::waitpid(pid, nullptr, WNOHANG) == 0) running.push_back(pid);
    g_started.swap(running);
}

}  // namespace

bool OpenUrlInBrowser(const std::string& url) {
    ReapEnded();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The argument vector needs writable char pointers, hence the local copies.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = -1;
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (started) g_started.push_back(pid);
    return started;
}

}  // namespace platform
