#include "cli/commands.h"

namespace qm::cli {

int RunStateCommand(const Args& args, std::ostream& out, std::ostream& err) {
    (void)args;
    (void)out;
    err << "quillmark-cli: this command is not available yet\n";
    return kFailed;
}

}  // namespace qm::cli
