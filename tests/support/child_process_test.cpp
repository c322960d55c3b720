// The harness's child processes: started from an argument vector, their output and exit code
// passed back, and never outliving the test process that started them (a case stopped by a signal
// or a timeout must not leave a game or an X server running).
#include "tests/support/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Running, as opposed to gone or a zombie waiting for whoever adopted it.
bool Alive(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z' && text[close + 2] != 'X';
}

TEST(ChildProcessTest, RunsAToolFromItsArgumentsAndPassesBackItsOutputAndCode) {
    std::string out;
    EXPECT_EQ(ztest::RunTool({"echo", "two words", "$HOME;"}, &out), 0);
    EXPECT_EQ(out, "two words $HOME;\n");
    EXPECT_EQ(ztest::RunTool({"false"}), 1);
    EXPECT_EQ(ztest::Spawn({"no-such-program-anywhere"}), -1);
    EXPECT_EQ(ztest::Spawn({"/no/such/path"}), -1);
    EXPECT_EQ(ztest::RunTool({"sleep", "30"}, nullptr, ztest::CurrentEnvironment(), std::chrono::milliseconds(200)), -1)
        << "a child past its guard is killed";
}

TEST(ChildProcessTest, AChildDiesWithTheProcessThatStartedIt) {
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const pid_t starter = ::fork();
    ASSERT_GE(starter, 0);
    if (starter == 0) {
        ::close(pipe_fds[0]);
        const pid_t child = ztest::Spawn({"sleep", "600"});
        [[maybe_unused]] const ssize_t written = ::write(pipe_fds[1], &child, sizeof child);
        ::pause();
        ::_exit(0);
    }
    ::close(pipe_fds[1]);
    pid_t child = -1;
    ASSERT_EQ(::read(pipe_fds[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));
    ::close(pipe_fds[0]);
    ASSERT_GT(child, 0);
    EXPECT_TRUE(Alive(child));
    ::kill(starter, SIGKILL);
    int status = 0;
    ::waitpid(starter, &status, 0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Alive(child) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool outlived = Alive(child);
    if (outlived) ::kill(child, SIGKILL);
    EXPECT_FALSE(outlived) << "the child outlived the process that started it";
}

}  // namespace
