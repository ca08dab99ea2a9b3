/*
 * Builds transcript lines as strings and leaves the printing to the caller. InputLine and
 * RefusedLine both switch on the kind of a remote input; RefusedLine passes its parts to the two
 * refusal builders, so the wording of a refusal is kept in one place.
 */
#include "cli/transcript_lines.h"

#include "cli/transcript.h"

namespace qm::cli {

std::string RefusedClickLine(int x, int y) {
    return "refused click " + std::to_string(x) + " " + std::to_string(y);
}

std::string RefusedControlLine(const std::string& name, std::optional<int> index) {
    // The test is for presence, not for zero: index 0 still gives "refused cmdSeeTerDet 0".
    return "refused " + name + (index ? " " + std::to_string(*index) : "");
}

std::string MessageLine(const MessageRequest& request, Answer answer) {
    // Quoted escapes line breaks, so a message of several lines still takes one transcript line.
    return "message " + Quoted(request.title) + " " + ButtonsName(request.buttons) + " " +
           Quoted(request.text) + " -> " + AnswerName(answer);
}

std::string InputLine(const net::RemoteInput& input) {
    using Kind = net::RemoteInput::Kind;
    switch (input.kind) {
        case Kind::Click:
            return "click " + std::to_string(input.x) + " " + std::to_string(input.y);
        case Kind::Press:
            return "press " + input.name +
                   (input.name == "cmdSeeTerDet" ? " " + std::to_string(input.index) : "");
        case Kind::Check:
            return "check " + std::to_string(input.index) + (input.ticked ? " 1" : " 0");
    }
    return "";
}

std::string RefusedLine(const net::RemoteInput& input) {
    using Kind = net::RemoteInput::Kind;
    switch (input.kind) {
        case Kind::Click:
            return RefusedClickLine(input.x, input.y);
        case Kind::Press:
            return RefusedControlLine(input.name, input.name == "cmdSeeTerDet"
                                                      ? std::optional<int>(input.index)
                                                      : std::nullopt);
        case Kind::Check:
            // The input's name is not read for a check; box 3 gives "refused chkItems 3".
            return RefusedControlLine("chkItems", input.index);
    }
    return "";
}

}  // namespace qm::cli
