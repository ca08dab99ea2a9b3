/*
 * Puts message-box choices and quoted text into the words of the transcript, and reports the
 * watched window's status line as it changes.
 */
#include "cli/transcript.h"

#include "core/escaped_text.h"

namespace qm::cli {

std::string Quoted(std::string_view text) {
    return "\"" + EscapedText(text, "\\\"") + "\"";
}

const char* ButtonsName(Buttons buttons) {
    switch (buttons) {
        case Buttons::OK:
            return "OK";
        case Buttons::YesNo:
            return "YesNo";
        case Buttons::RetryCancel:
            return "RetryCancel";
    }
    return "OK";
}

const char* AnswerName(Answer answer) {
    switch (answer) {
        case Answer::OK:
            return "OK";
        case Answer::Yes:
            return "Yes";
        case Answer::No:
            return "No";
        case Answer::Retry:
            return "Retry";
        case Answer::Cancel:
            return "Cancel";
    }
    return "OK";
}

void Transcript::CheckStatus() {
    if (v_ == nullptr) {
        return;
    }
    const std::string& status = v_->status();
    // lastStatus_ starts empty, so an empty first status prints nothing. A status that changes and
    // changes back between two calls goes unreported.
    if (status != lastStatus_) {
        lastStatus_ = status;
        Line("status " + Quoted(status));
    }
}

}  // namespace qm::cli
