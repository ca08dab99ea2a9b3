#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ports/dialogs.h"

namespace qm::cli {

// One action of a play script.
struct ScriptAction {
    enum class Kind { Click, Press, Check, Answer, Input, Random, Tick, Extra };
    Kind kind = Kind::Click;
    int lineNumber = 0;
    std::string text;  // the line as written, blanks at both ends removed

    int x = 0, y = 0;                      // click
    std::string control;                   // press
    std::optional<int> index;              // press NAME K; check K
    bool ticked = false;                   // check
    std::vector<Answer> answers;           // answer
    std::optional<std::string> inputText;  // input; none cancels
    std::vector<double> randoms;           // random
    int ticks = 1;                         // tick
    std::vector<std::string> words;        // extra: the line's words, keyword first

    // Lines that only queue something; at the head of a script they take
    // effect before the game is loaded.
    bool QueuesOnly() const {
        return kind == Kind::Answer || kind == Kind::Input || kind == Kind::Random;
    }
};

struct ScriptError {
    int lineNumber = 0;
    std::string message;
};

// Blank lines and lines starting with "#" are skipped. A line whose first
// word is one of `extraKeywords` is an Extra action for the command that
// knows it. Returns the first error, or nothing when `out` holds every action.
std::optional<ScriptError> ParseScript(const std::string& text, std::vector<ScriptAction>& out,
                                       const std::set<std::string>& extraKeywords = {});

}  // namespace qm::cli
