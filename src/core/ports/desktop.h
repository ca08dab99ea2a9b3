#pragma once

#include <string>

namespace qm {

// Windows and programs beyond the board window that the board's commands
// open. The about window is modeless: the front end reports its closing
// through AboutClosed (board/board_input.h).
class Desktop {
  public:
    virtual ~Desktop() = default;
    virtual void ShowAbout() = 0;
    // The small window about the author that ends the hidden greeting.
    virtual void ShowAuthor() = 0;
    // Hands the file to the desktop's media player; false when none starts.
    virtual bool PlayMusic(const std::string& path) = 0;
};

}  // namespace qm
