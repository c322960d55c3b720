// Child processes for tests that drive real programs (the game, an X server, xdotool): started from
// an argument vector, never a shell string, with the environment given, and waited for under a
// guard so that a hung child fails its test instead of hanging the suite.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace ztest {

// This process's environment as NAME=value entries.
std::vector<std::string> CurrentEnvironment();
// The environment with the entries given set ("NAME=value") or removed ("NAME=" alone).
std::vector<std::string> WithEnvironment(std::vector<std::string> env, const std::vector<std::string>& changes);

struct SpawnOptions {
    std::vector<std::string> env = CurrentEnvironment();
    // Appended to; empty: this process's own.
    std::string stdout_path = "/dev/null";
    std::string stderr_path = "/dev/null";
    // A descriptor of this process handed to the child as its descriptor 3 (-1: none).
    int fd3 = -1;
};

// Starts the program (looked up on PATH when the name has no slash); -1 when it cannot start.
pid_t Spawn(const std::vector<std::string>& argv, const SpawnOptions& options = {});
// The child's wait status; nothing when it had not ended within the guard (it is killed then).
std::optional<int> WaitFor(pid_t pid, std::chrono::milliseconds guard);
// Runs a tool to its end: its exit code, or -1 when it could not run, died of a signal or hung
// past the guard; its standard output in out.
int RunTool(const std::vector<std::string>& argv, std::string* out = nullptr,
            const std::vector<std::string>& env = CurrentEnvironment(),
            std::chrono::milliseconds guard = std::chrono::seconds(10));
bool OnPath(const std::string& program);

}  // namespace ztest
