#pragma once

#include <QPixmap>

namespace qm::ui {

// The program's picture: a corner of the board with a quill across it.
// Drawn, not loaded, so the program needs no image plugin; drawn at the
// screen's own density (devicePixelRatio), so that it stays sharp there.
QPixmap QuillPicture(int size, qreal devicePixelRatio = 1.0);

}  // namespace qm::ui
