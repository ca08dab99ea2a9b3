#pragma once

namespace qm {

// Captions of the board window's buttons, set by the rules and shown by the
// window. What the board is doing is asked of CurrentMode, never read back
// from a caption elsewhere.
inline constexpr const char* kMoveCaption = "&Move";
inline constexpr const char* kDoneMovingCaption = "Done &Moving";
inline constexpr const char* kAttackCaption = "&Attack";
inline constexpr const char* kRetreatCaption = "&Retreat";
inline constexpr const char* kAttackingCaption = "Attacking...";
inline constexpr const char* kDoneSelectingCaption = "Done &Selecting";
inline constexpr const char* kSquareDetailsCaption = "Square &Information";
// The button beside a terrain key: shut, and open on that terrain's rules.
inline constexpr const char* kTerrainShutCaption = "...";
inline constexpr const char* kTerrainOpenCaption = "&X";

}  // namespace qm
