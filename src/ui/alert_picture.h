#pragma once

#include <QPixmap>

namespace qm::ui {

// The start-up form's warning sign: a yellow triangle with an exclamation
// mark. Drawn, like the program's own picture.
QPixmap AlertPicture(int size);

}  // namespace qm::ui
