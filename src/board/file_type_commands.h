#pragma once

#include "board_state/board_window.h"

namespace qm {

constexpr const char* kKeyNotCreated = "Error: Creating Key!";
constexpr const char* kValueNotSet = "Error Setting String Value!";
constexpr const char* kFileTypeAssociated =
    "The QMK file extension has been associated with the program.";
// The help section that tells how to undo the association.
constexpr const char* kRemoveFileTypePage = "Troubleshooting.htm#Remove";

// "Add and Remove the &QMK Filetype".
void mnuQMK_Click(BoardWindow& w);

// Runs the registration steps in order, each only after the previous one
// wrote its value; true when every entry was created and every value written.
bool RegisterFileType(BoardWindow& w);

}  // namespace qm
