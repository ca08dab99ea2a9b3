#pragma once

#include <string>
#include <vector>

namespace qm {

// What became of one input event given to a form.
enum class FormInput { Done, Refused, Unknown, Closed };

// A font as a form names it; an empty family means the window's own font.
struct Font {
    std::string family;
    int points = 0;
    bool bold = false;
};

// One control of a small form (the launcher, the start-up form), as data.
// Lists keep their entries here; `selected` counts from 1, 0 is none.
struct FormControl {
    std::string caption;  // a text box's text, a label's or button's caption
    bool enabled = true;
    bool visible = true;
    bool locked = false;  // a text box that shows its text but takes no typing
    int value = 0;        // check boxes: 0 unticked, 1 ticked
    int tabIndex = 0;
    Font font;
    std::vector<std::string> entries;
    int selected = 0;

    bool Usable() const { return visible && enabled; }
    // The selected entry's text, "" when nothing is selected.
    std::string SelectedEntry() const {
        if (selected < 1 || selected > static_cast<int>(entries.size())) {
            return "";
        }
        return entries.at(static_cast<std::size_t>(selected - 1));
    }
};

}  // namespace qm
