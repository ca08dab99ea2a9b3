/*
 * Answers the game's message boxes and input prompts without a person and keeps a short history of
 * them. The replies come from the answers given at construction; a question it does not recognise
 * is declined and counted. Message boxes and prompts are recorded through Note, and Recent turns
 * the last lines into text for a report.
 */
#include "cli/selfplay_ports.h"

#include "ai/move_choice.h"

namespace qm::cli {
namespace {

constexpr const char* kDirectAttackQuestion =
    "You will have to initiate a direct attack to proceed.  Do you want to attack?";
constexpr const char* kWarningTitle = "Not Enough Attack Units";

}  // namespace

Answer SelfplayDialogs::ShowMessage(const MessageRequest& request) {
    Answer answer = Answer::OK;
    if (request.buttons == Buttons::YesNo) {
        ++questions;
        // Text and title must match the game's wording exactly, or the question counts as
        // unexpected and gets No. The text is tested first, so it decides even under the warning's
        // title.
        if (request.text == kDirectAttackQuestion) {
            answer = answers_.directAttack ? Answer::Yes : Answer::No;
        } else if (request.title == kWarningTitle) {
            answer = answers_.warning ? Answer::Yes : Answer::No;
        } else {
            ++unexpectedQuestions;
            answer = Answer::No;
        }
    } else if (request.buttons == Buttons::RetryCancel) {
        ++unexpectedQuestions;
        answer = Answer::Cancel;
    }
    if (request.text == kNoGoodMove) {
        noGoodMoveSeen = true;
    }
    // Indexed by the numeric value of the answer, so the names must stay in the order of the
    // enumerators.
    static const char* const kNames[] = {"OK", "Yes", "No", "Retry", "Cancel"};
    Note("message \"" + request.text + "\" -> " + kNames[static_cast<int>(answer)]);
    return answer;
}

std::optional<std::string> SelfplayDialogs::AskText(const std::string& prompt, const std::string&,
                                                    const std::string&) {
    ++unexpectedQuestions;
    Note("input \"" + prompt + "\" -> cancelled");
    return std::nullopt;
}

std::optional<std::string> SelfplayDialogs::AskSaveFile(const FileDialogRequest& request) {
    return AskText(request.title, request.title, "");
}

std::optional<std::string> SelfplayDialogs::AskOpenFile(const FileDialogRequest& request) {
    return AskText(request.title, request.title, "");
}

// Lines are kept as given and flattened only when a report asks for them:
// every event notes one, and few games ever report.
void SelfplayDialogs::Note(const std::string& line) {
    recent_.at(next_ % kRecentEvents) = line;
    ++next_;
}

std::string SelfplayDialogs::Recent() const {
    std::string out;
    const std::size_t first = next_ > kRecentEvents ? next_ - kRecentEvents : 0;
    for (std::size_t k = first; k < next_; ++k) {
        const std::string& line = recent_.at(k % kRecentEvents);
        out += "  ";
        for (std::size_t c = 0; c < line.size(); ++c) {
            // Each line break is written as a visible \n to keep an event on one line. A CR LF
            // pair must give one mark, so its CR is skipped, while a lone CR gets its own.
            if (line[c] == '\r' && c + 1 < line.size() && line[c + 1] == '\n') {
                continue;
            }
            out +=
                line[c] == '\n' || line[c] == '\r' ? std::string("\\n") : std::string(1, line[c]);
        }
        out += "\n";
    }
    return out;
}

}  // namespace qm::cli
