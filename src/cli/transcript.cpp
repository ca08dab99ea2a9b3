#include "cli/transcript.h"

#include <cstdio>

namespace qm::cli {

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
                    out += hex;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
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
    if (w_ == nullptr) {
        return;
    }
    const std::string& status = w_->v.status();
    if (status != lastStatus_) {
        lastStatus_ = status;
        Line("status " + Quoted(status));
    }
}

}  // namespace qm::cli
