#pragma once

#include <QPixmap>

namespace qm::ui {

// The program's picture: a corner of the board with a quill across it.
// Drawn, not loaded, so the program needs no image plugin.
QPixmap QuillPicture(int size);

}  // namespace qm::ui
