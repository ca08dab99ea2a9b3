/*
 * Runs the command-line tool inside the test process. Play puts a script into the test's temporary
 * folder, builds the argument list and passes it to RunTool, which returns the exit status with
 * both captured streams.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/commands.h"
#include "support/temp_folder.h"

namespace qm::test {

struct CliResult {
    int status = -1;
    std::string out, err;
};

// Runs the tool in this process, as its main() does.
inline CliResult RunTool(const cli::Args& args) {
    std::ostringstream out, err;
    CliResult r;
    r.status = cli::RunCli(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

class CliTest : public ::testing::Test {
  protected:
    TempFolder dir;

    std::string Put(const std::string& name, const std::string& text) {
        const std::string path = dir.File(name);
        WriteBytes(path, text);
        return path;
    }
    // The options go between "play" and the two paths. The game is a name inside dir, and Play
    // does not create that file.
    CliResult Play(const std::string& game, const std::string& script,
                   std::vector<std::string> options = {}) {
        cli::Args args = {"play"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(dir.File(game));
        args.push_back(Put("script.txt", script));
        return RunTool(args);
    }
};

}  // namespace qm::test
