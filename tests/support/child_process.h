#pragma once

// A program run by a test with an argument list (never a shell), its
// standard streams in files, and a bounded wait for its end.

#include <sys/types.h>

#include <string>
#include <vector>

namespace qm::test {

class ChildProcess {
  public:
    // stdinPath: a file for its standard input, "" for none.
    ChildProcess(std::vector<std::string> args, const std::string& outPath,
                 const std::string& errPath, const std::string& stdinPath = "");
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // The exit status; -1 when it did not end within the time (it is then
    // killed) or did not end normally.
    int Wait(int timeoutMs);

  private:
    pid_t pid_ = -1;
    int status_ = -1;
    bool done_ = false;
};

// Waits until the file holds a line that begins with `prefix`; that line,
// or "" when none came within the time.
std::string WaitForLine(const std::string& path, const std::string& prefix, int timeoutMs);

}  // namespace qm::test
