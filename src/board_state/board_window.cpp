/*
 * Ends handlers by exception, and wraps message boxes so that an ended program is noticed as soon
 * as the question returns.
 */
#include "board_state/board_window.h"

namespace qm {

void EndProgramNow(BoardWindow& w) {
    // The flags are set before the port is called, and the throw unwinds the handler even if
    // EndProgram returns.
    w.ended = true;
    w.closed = true;
    w.v.tmrAI.enabled = false;
    w.ports.program->EndProgram();
    throw ProgramEnded{};
}

void StopIfEnded(const BoardWindow& w) {
    if (w.ended) {
        throw ProgramEnded{};
    }
}

Answer Message(BoardWindow& w, const std::string& text, Buttons buttons, const std::string& title,
               Icon icon) {
    const Answer answer = AskMessage(*w.ports.dialogs, text, buttons, title, icon);
    StopIfEnded(w);
    return answer;
}

void SetStatus(BoardWindow& w, const std::string& text) {
    w.v.lblStatus.caption = text;
}

}  // namespace qm
