/*
 * Holds the texts of the message boxes and the music prompt that a double click on the status line
 * brings up, and declares the handler that shows them.
 */
#pragma once

#include "board_state/board_window.h"

namespace qm {

// Title of the welcome, failure and farewell boxes; the music prompt has its own.
constexpr const char* kGreetingTitle = "A Hidden Door";
constexpr const char* kGreetingWelcome =
    "You have found the hidden door behind the status line!\n"
    "Welcome, traveller. Few players ever knock here.";
constexpr const char* kGreetingMusicTitle = "Music for the March";
constexpr const char* kGreetingMusicPrompt =
    "A long campaign goes better with a tune. Type the path of a music file and it will "
    "play in your media player, or leave the box empty to march on in silence.";
constexpr const char* kGreetingMusicFailed =
    "No media player could be started for that file, so the march goes on in silence.";
constexpr const char* kGreetingFarewell =
    "That is all there is behind this door. Close it softly on your way out, and may your "
    "side hold the field.";

// A double click on the status line; it does not touch the game.
void lblStatus_DblClick(BoardWindow& w);

}  // namespace qm
