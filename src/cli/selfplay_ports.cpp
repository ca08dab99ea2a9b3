#include "cli/selfplay_ports.h"

#include "ai/move_choice.h"

namespace qm::cli {
namespace {

constexpr const char* kDirectAttackQuestion =
    "You will have to initiate a direct attack to proceed.  Do you want to attack?";
constexpr const char* kWarningTitle = "Not Enough Attack Units";
constexpr std::size_t kRecentEvents = 12;

}  // namespace

Answer SelfplayDialogs::ShowMessage(const MessageRequest& request) {
    Answer answer = Answer::OK;
    if (request.buttons == Buttons::YesNo) {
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

void SelfplayDialogs::Note(const std::string& line) {
    std::string flat;
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (line[k] == '\r' && k + 1 < line.size() && line[k + 1] == '\n') {
            continue;
        }
        flat += line[k] == '\n' || line[k] == '\r' ? std::string("\\n") : std::string(1, line[k]);
    }
    recent_.push_back(flat);
    if (recent_.size() > kRecentEvents) {
        recent_.pop_front();
    }
}

std::string SelfplayDialogs::Recent() const {
    std::string out;
    for (const std::string& line : recent_) {
        out += "  " + line + "\n";
    }
    return out;
}

}  // namespace qm::cli
