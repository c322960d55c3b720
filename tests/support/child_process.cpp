#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace ztest {

std::vector<std::string> CurrentEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    return env;
}

std::vector<std::string> WithEnvironment(std::vector<std::string> env, const std::vector<std::string>& changes) {
    for (const std::string& change : changes) {
        const std::string key = change.substr(0, change.find('=') + 1);
        std::erase_if(env, [&](const std::string& have) { return have.rfind(key, 0) == 0; });
        if (change.size() > key.size()) env.push_back(change);
    }
    return env;
}

pid_t Spawn(const std::vector<std::string>& argv, const SpawnOptions& options) {
    std::vector<std::string> args = argv, env = options.env;
    std::vector<char*> arg_ptrs, env_ptrs;
    for (std::string& a : args) arg_ptrs.push_back(a.data());
    arg_ptrs.push_back(nullptr);
    for (std::string& e : env) env_ptrs.push_back(e.data());
    env_ptrs.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (!options.stdout_path.empty())
        posix_spawn_file_actions_addopen(&actions, 1, options.stdout_path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (!options.stderr_path.empty())
        posix_spawn_file_actions_addopen(&actions, 2, options.stderr_path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (options.fd3 >= 0) posix_spawn_file_actions_adddup2(&actions, options.fd3, 3);
    pid_t pid = -1;
    // posix_spawnp searches the PATH of this process; the child still gets the environment given.
    if (posix_spawnp(&pid, arg_ptrs[0], &actions, nullptr, arg_ptrs.data(), env_ptrs.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::optional<int> WaitFor(pid_t pid, std::chrono::milliseconds guard) {
    const auto end = std::chrono::steady_clock::now() + guard;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return std::nullopt;
}

int RunTool(const std::vector<std::string>& argv, std::string* out, const std::vector<std::string>& env,
            std::chrono::milliseconds guard) {
    char path[] = "/tmp/ztest_tool_XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) return -1;
    ::close(fd);
    SpawnOptions options;
    options.env = env;
    options.stdout_path = path;
    const pid_t pid = Spawn(argv, options);
    const std::optional<int> status = pid > 0 ? WaitFor(pid, guard) : std::nullopt;
    if (out) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        *out = text.str();
    }
    ::unlink(path);
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

}  // namespace ztest
