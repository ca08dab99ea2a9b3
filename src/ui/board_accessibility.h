#pragma once

class QWidget;

namespace qm::ui {

// What assistive technology is told about the board window beyond what Qt
// says of its own widgets: each square is a button named after what stands
// on it, and the status line is the window's status bar. Safe to call more
// than once.
void InstallBoardAccessibility();

// Tells assistive technology that the square `cell` now has the keyboard's
// attention, so that its name is read out.
void AnnounceSquare(QWidget* cell);

}  // namespace qm::ui
