/*
 * Turns the text of a play script into ScriptAction records without touching a game, so a faulty
 * line is found before anything is played. ParseScript goes through the lines and gives each one
 * that is not skipped to ParseAction, which splits it into words and picks the parser for its
 * first word. These parsers fill in only the fields of their own kind. Errors travel upward as an
 * optional message, where nothing means success, and ParseScript adds the line number.
 */
#include "cli/play_script.h"

#include <charconv>
#include <map>
#include <sstream>

#include "core/game_state.h"

namespace qm::cli {
namespace {

// A word, or a text in double quotes with \n, \", \\ inside.
struct Word {
    // For a quoted text this holds the content after unescaping, without the quotes.
    std::string text;
    // ParseInput needs this to tell a quoted answer from a bare one, since the quotes themselves
    // are gone from the text.
    bool quoted = false;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Appends the words of the line and returns an error message, or nothing on success. A quote opens
// a quoted text only at the start of a word: ab"c is one plain word with the quote kept. An empty
// pair of quotes gives an empty word, not none.
std::optional<std::string> SplitWords(const std::string& line, std::vector<Word>& words) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        Word word;
        if (line[i] != '"') {
            while (i < line.size() && !IsBlank(line[i])) {
                word.text += line[i++];
            }
            words.push_back(word);
            continue;
        }
        word.quoted = true;
        ++i;
        bool closed = false;
        while (i < line.size()) {
            const char c = line[i++];
            if (c == '"') {
                closed = true;
                break;
            }
            // Besides n, t and r, an escaped character stands for itself, so \q gives q. A
            // backslash at the very end of the line is kept as it is, and the text then fails as
            // not closed.
            if (c == '\\' && i < line.size()) {
                const char e = line[i++];
                word.text += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
            } else {
                word.text += c;
            }
        }
        if (!closed) {
            return "a quoted text is not closed";
        }
        // Without this test "a"b would silently become two words.
        if (i < line.size() && !IsBlank(line[i])) {
            return "a blank must follow a quoted text";
        }
        words.push_back(word);
    }
    return std::nullopt;
}

// The whole word must be a decimal number that fits an int. An empty word, 12x, +3 and an
// overflowing number all give nothing.
std::optional<int> Integer(const std::string& word) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> Fraction(const std::string& word) {
    std::istringstream in(word);
    // The classic locale keeps the decimal point a point, whatever locale the process runs in.
    in.imbue(std::locale::classic());
    double value = 0;
    // Reaching the end of the stream proves that the whole word was read, so 0.5x is refused. The
    // range is half open: 0 passes, 1 does not.
    if (!(in >> value) || !in.eof() || !(value >= 0.0 && value < 1.0)) {
        return std::nullopt;
    }
    return value;
}

std::optional<Answer> AnswerOf(const std::string& word) {
    static const std::map<std::string, Answer> kAnswers = {
        {"OK", Answer::OK},       {"Yes", Answer::Yes},       {"No", Answer::No},
        {"Retry", Answer::Retry}, {"Cancel", Answer::Cancel},
    };
    // The lookup is exact, so yes in lower case is not found.
    const auto it = kAnswers.find(word);
    return it == kAnswers.end() ? std::nullopt : std::optional<Answer>(it->second);
}

using Words = std::vector<Word>;

std::optional<std::string> ParseClick(const Words& w, ScriptAction& a) {
    // The size is tested before the words are read, so a line that is too short or too long ends
    // in the usage message instead of an access past the end.
    const auto x = w.size() == 3 ? Integer(w[1].text) : std::nullopt;
    const auto y = w.size() == 3 ? Integer(w[2].text) : std::nullopt;
    if (!x || !y) {
        return "usage: click X Y";
    }
    // An off-board square is an error of the script here, found while parsing, unlike a click that
    // the board refuses during play.
    if (!IsBoardSquare(*x, *y)) {
        return "(" + w[1].text + ", " + w[2].text + ") is not a square of the board";
    }
    a.x = *x;
    a.y = *y;
    return std::nullopt;
}

std::optional<std::string> ParsePress(const Words& w, ScriptAction& a) {
    if (w.size() < 2 || w.size() > 3) {
        return "usage: press NAME [K]";
    }
    // The name is taken unchecked; whether the window has such a control is seen when the line is
    // performed.
    a.control = w[1].text;
    if (w.size() == 3) {
        a.index = Integer(w[2].text);
        if (!a.index) {
            return "\"" + w[2].text + "\" is not an index";
        }
    }
    return std::nullopt;
}

std::optional<std::string> ParseCheck(const Words& w, ScriptAction& a) {
    const auto box = w.size() == 3 ? Integer(w[1].text) : std::nullopt;
    // A value in box implies three words, so w[2] exists when the second half is evaluated.
    if (!box || (w[2].text != "0" && w[2].text != "1")) {
        return "usage: check K 0|1";
    }
    if (*box < 1 || *box > kItemBoxes) {
        return "there is no check box " + w[1].text + " (1.." + std::to_string(kItemBoxes) + ")";
    }
    a.index = box;
    a.ticked = w[2].text == "1";
    return std::nullopt;
}

std::optional<std::string> ParseAnswer(const Words& w, ScriptAction& a) {
    if (w.size() < 2) {
        return "usage: answer OK|Yes|No|Retry|Cancel ...";
    }
    // One line may queue several answers, and their order is kept: "answer Yes No" gives Yes to
    // the first question and No to the second.
    for (std::size_t k = 1; k < w.size(); ++k) {
        const auto answer = AnswerOf(w[k].text);
        if (!answer) {
            return "\"" + w[k].text + "\" is no button (OK, Yes, No, Retry, Cancel)";
        }
        a.answers.push_back(*answer);
    }
    return std::nullopt;
}

// Unquoted, the answer is the rest of the line as written.
std::optional<std::string> ParseInput(const Words& w, const std::string& line, ScriptAction& a) {
    if (w.size() == 1) {
        return std::nullopt;  // cancels
    }
    if (w[1].quoted) {
        if (w.size() != 2) {
            return "usage: input TEXT, or input \"TEXT\"";
        }
        a.inputText = w[1].text;
        return std::nullopt;
    }
    // The text is cut from the line and not joined from the words, which would lose the blanks
    // between them. For "input", two blanks and "two  words", afterKeyword is 5 and start is 7, so
    // the double blank inside the answer survives. Backslashes are not unescaped here.
    const std::size_t afterKeyword = line.find_first_of(" \t");
    const std::size_t start = line.find_first_not_of(" \t", afterKeyword);
    a.inputText = line.substr(start);
    return std::nullopt;
}

std::optional<std::string> ParseRandom(const Words& w, ScriptAction& a) {
    if (w.size() < 2) {
        return "usage: random R [R ...] with 0 <= R < 1";
    }
    for (std::size_t k = 1; k < w.size(); ++k) {
        const auto r = Fraction(w[k].text);
        if (!r) {
            return "\"" + w[k].text + "\" is not a number from 0 up to (not including) 1";
        }
        a.randoms.push_back(*r);
    }
    return std::nullopt;
}

std::optional<std::string> ParseTick(const Words& w, ScriptAction& a) {
    constexpr int kMostTicks = 1000000;
    if (w.size() > 2) {
        return "usage: tick [N]";
    }
    // Without N the default of one tick from ScriptAction stands; 0 is accepted and runs none.
    if (w.size() == 2) {
        const auto n = Integer(w[1].text);
        if (!n || *n < 0 || *n > kMostTicks) {
            return "\"" + w[1].text + "\" is not a number of ticks (0.." +
                   std::to_string(kMostTicks) + ")";
        }
        a.ticks = *n;
    }
    return std::nullopt;
}

// Expects a trimmed line that is not empty, as ParseScript passes it, so that there is a first
// word to read. On an error the action may be partly filled and must not be used.
std::optional<std::string> ParseAction(const std::string& line, ScriptAction& a,
                                       const std::set<std::string>& extraKeywords) {
    Words words;
    if (auto error = SplitWords(line, words)) {
        return error;
    }
    using Kind = ScriptAction::Kind;
    const std::string& keyword = words.at(0).text;
    // The extra keywords are looked up before the built-in ones, so a command that lists a
    // built-in keyword takes that line over. The words are passed on unchecked.
    if (extraKeywords.count(keyword) != 0) {
        a.kind = Kind::Extra;
        for (const Word& w : words) {
            a.words.push_back(w.text);
        }
        return std::nullopt;
    }
    if (keyword == "click") {
        a.kind = Kind::Click;
        return ParseClick(words, a);
    }
    if (keyword == "press") {
        a.kind = Kind::Press;
        return ParsePress(words, a);
    }
    if (keyword == "check") {
        a.kind = Kind::Check;
        return ParseCheck(words, a);
    }
    if (keyword == "answer") {
        a.kind = Kind::Answer;
        return ParseAnswer(words, a);
    }
    if (keyword == "input") {
        a.kind = Kind::Input;
        return ParseInput(words, line, a);
    }
    if (keyword == "random") {
        a.kind = Kind::Random;
        return ParseRandom(words, a);
    }
    if (keyword == "tick") {
        a.kind = Kind::Tick;
        return ParseTick(words, a);
    }
    return "unknown action \"" + keyword + "\"";
}

// The carriage return counts as a blank because getline splits at the newline alone and leaves it
// on lines that end in both.
std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

}  // namespace

std::optional<ScriptError> ParseScript(const std::string& text, std::vector<ScriptAction>& out,
                                       const std::set<std::string>& extraKeywords) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Skipped lines are counted too, so the number matches the line in the script file.
        ++number;
        const std::string line = Trimmed(raw);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        ScriptAction action;
        action.lineNumber = number;
        action.text = line;
        if (auto error = ParseAction(line, action, extraKeywords)) {
            // Parsing stops at the first error; out still holds the actions of the lines before
            // it.
            return ScriptError{number, *error};
        }
        out.push_back(std::move(action));
    }
    return std::nullopt;
}

}  // namespace qm::cli
