#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "board_state/board_window.h"

namespace qm::cli {

// A text in double quotes, escaped as EscapedText escapes it, with \\ for a
// backslash and \" for a quote.
std::string Quoted(std::string_view text);

const char* ButtonsName(Buttons buttons);
const char* AnswerName(Answer answer);

// What a person would see, one line per event.
class Transcript {
  public:
    explicit Transcript(std::ostream& out) : out_(out) {}
    // The window whose status line is reported.
    void Watch(const BoardView& v) { v_ = &v; }

    void Line(const std::string& line) { out_ << line << '\n'; }
    // For a reader on the other end of a pipe, waiting for a line.
    void Flush() { out_.flush(); }
    // Reports the status line when it differs from the last one reported.
    void CheckStatus();

  private:
    std::ostream& out_;
    const BoardView* v_ = nullptr;
    std::string lastStatus_;
};

}  // namespace qm::cli
