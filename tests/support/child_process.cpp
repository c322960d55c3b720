/*
 * Starts programs with fork and execve, waits for them under a time limit and collects what they
 * print. Spawn prepares the path, argument and environment arrays before the fork, then the child
 * sets up its descriptors and sends back an errno through a pipe if a step fails. A pid that Spawn
 * returns still has to be reaped, which WaitFor does, by killing the child if need be. RunTool
 * chains the two and reads the output from a temporary file.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

// Each change must contain '=', since the key is the text up to and including it. With the sign in
// the key, "A=1" replaces "A=0" but leaves "AB=0" alone, and "A=" is no longer than its key, so it
// removes without adding.
std::vector<std::string> WithEnvironment(std::vector<std::string> env, const std::vector<std::string>& changes) {
    for (const std::string& change : changes) {
        const std::string key = change.substr(0, change.find('=') + 1);
        std::erase_if(env, [&](const std::string& have) { return have.rfind(key, 0) == 0; });
        if (change.size() > key.size()) env.push_back(change);
    }
    return env;
}

namespace {

// The program's path as execve wants it, looked up on this process's PATH when the name has no slash.
std::string ResolveProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // An empty PATH entry stands for the current directory.
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return program;
}

// A close-on-exec descriptor numbered above the ones the child is given (0-3).
int HighCloexec(int fd) {
    // Returned as it is, so the caller must have opened it close-on-exec already.
    if (fd > 3) return fd;
    const int high = ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
    ::close(fd);
    return high;
}

[[noreturn]] void FailChild(int report_fd) {
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(report_fd, &error, sizeof error);
    ::_exit(127);
}

bool OpenAs(int target, const char* path, int flags) {
    const int fd = ::open(path, flags, 0600);
    if (fd < 0) return false;
    // open takes the lowest free number, so it can land on the target itself when that was closed;
    // closing it then would undo the work.
    if (fd == target) return true;
    const bool moved = ::dup2(fd, target) == target;
    ::close(fd);
    return moved;
}

}  // namespace

// Call it from a thread that outlives the child: Linux sends the death signal when the creating
// thread ends, not just the whole process.
pid_t Spawn(const std::vector<std::string>& argv, const SpawnOptions& options) {
    if (argv.empty()) return -1;
    const std::string program = ResolveProgram(argv[0]);
    std::vector<std::string> args = argv, env = options.env;
    std::vector<char*> arg_ptrs, env_ptrs;
    // The pointers lead into args and env, so neither may change from here until the exec.
    for (std::string& a : args) arg_ptrs.push_back(a.data());
    arg_ptrs.push_back(nullptr);
    for (std::string& e : env) env_ptrs.push_back(e.data());
    env_ptrs.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return -1;
    report[0] = HighCloexec(report[0]);
    report[1] = HighCloexec(report[1]);
    const pid_t parent = ::getpid();
    // fork rather than posix_spawn: the child must ask to die with this process, so that a test
    // stopped by a signal or a timeout leaves no game or X server running. Only async-signal-safe
    // calls between fork and exec.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report[0]);
        // If the parent died before prctl took effect no signal would come, so a changed parent
        // pid ends the child here.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
        if (!OpenAs(0, "/dev/null", O_RDONLY)) FailChild(report[1]);
        if (!options.stdout_path.empty() && !OpenAs(1, options.stdout_path.c_str(), O_WRONLY | O_CREAT | O_APPEND))
            FailChild(report[1]);
        if (!options.stderr_path.empty() && !OpenAs(2, options.stderr_path.c_str(), O_WRONLY | O_CREAT | O_APPEND))
            FailChild(report[1]);
        if (options.fd3 >= 0) {
            // dup2 of 3 onto itself would leave its close-on-exec flag set, so that case clears
            // the flag directly; a real dup2 yields a copy without it.
            if (options.fd3 == 3 ? ::fcntl(3, F_SETFD, 0) != 0 : ::dup2(options.fd3, 3) != 3) FailChild(report[1]);
        }
        ::execve(program.c_str(), arg_ptrs.data(), env_ptrs.data());
        FailChild(report[1]);
    }
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        return -1;
    }
    // The report pipe closes on a successful exec; an errno on it means the child never started.
    int error = 0;
    ssize_t got;
    do got = ::read(report[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got > 0) {
        // The failed child has exited or is about to, and is reaped here so that no zombie stays
        // behind.
        int status = 0;
        ::waitpid(pid, &status, 0);
        return -1;
    }
    return pid;
}

// Polls every 2 ms. A guard of zero kills the child without looking at its status first.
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

// A file takes any amount of output without blocking the child, as a full pipe would while the
// parent only waits. What was written before a failure or kill still reaches out.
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
