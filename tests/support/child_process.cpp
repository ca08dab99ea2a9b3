/*
 * Starts a program with its input and outputs tied to files and waits for it with a time limit.
 * The constructor spawns the child, Wait polls for its end and kills it when time is up, and the
 * destructor makes sure it does not outlive the object. WaitForLine lets a test follow an output
 * file while the child is still writing it.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "support/temp_folder.h"

extern char** environ;

namespace qm::test {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(20);

std::int64_t Now() {
    using namespace std::chrono;
    // The steady clock does not jump when the system time is set, so the time limits hold.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> args, const std::string& outPath,
                           const std::string& errPath, const std::string& stdinPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Without an input file the child reads end of file at once instead of sharing the input of
    // the test program.
    posix_spawn_file_actions_addopen(
        &actions, 0, stdinPath.empty() ? "/dev/null" : stdinPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which is a copy that lives until the constructor
    // ends, past the spawn.
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The first argument must be a path, as posix_spawn does not search PATH. If it fails, pid_ is
    // left alone and Wait returns at once.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        pid_ = pid;
    }
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    // A limit of 0 collects a child that has ended and kills one that is still running, so no
    // zombie is left.
    Wait(0);
}

// Gives the exit code, or -1 when a signal ended the child or time ran out. The result is kept,
// because a process can be collected only once, and later calls return it.
int ChildProcess::Wait(int timeoutMs) {
    if (pid_ <= 0 || done_) {
        return status_;
    }
    const std::int64_t until = Now() + timeoutMs;
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            done_ = true;
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return status_;
        }
        if (Now() >= until) {
            kill(pid_, SIGKILL);
            // Blocks until the killed child is gone, which SIGKILL makes short.
            waitpid(pid_, &status, 0);
            done_ = true;
            status_ = -1;
            return status_;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

// Reads the whole file again on each round, at least once even with a limit of 0, and returns an
// empty string when time runs out. From "ready\npar" only "ready" is looked at. With no line end
// at all, npos + 1 wraps to 0 and nothing is searched.
std::string WaitForLine(const std::string& path, const std::string& prefix, int timeoutMs) {
    const std::int64_t until = Now() + timeoutMs;
    do {
        const std::string text = ReadBytes(path);
        // A line still being written has no line end yet.
        std::istringstream lines(text.substr(0, text.rfind('\n') + 1));
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind(prefix, 0) == 0) {
                return line;
            }
        }
        std::this_thread::sleep_for(kPoll);
    } while (Now() < until);
    return "";
}

}  // namespace qm::test
