#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qm::cli {

// Exit statuses of the tool.
constexpr int kSuccess = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;
constexpr int kUnanswered = 3;

using Args = std::vector<std::string>;  // the words after the command's name

int RunScenariosCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunScenarioCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunStateCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunNewGameCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunPlayCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunHostCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunJoinCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunSelfplayCommand(const Args& args, std::ostream& out, std::ostream& err);
int RunHelpPagesCommand(const Args& args, std::ostream& out, std::ostream& err);

// The whole tool: args[0] is the command's name.
int RunCli(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace qm::cli
