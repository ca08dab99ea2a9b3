#pragma once

namespace qm {
struct BoardWindow;
}

namespace qm::ui {

class GameForm;

// Puts the game as it stands into words on the window's widgets: the
// tooltip, accessible name and description of every square and check box,
// and the status line's accessible name, whose change assistive technology
// hears of. Touches only what changed.
void DescribeBoard(GameForm& form, const BoardWindow& w);

}  // namespace qm::ui
