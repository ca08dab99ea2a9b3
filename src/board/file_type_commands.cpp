#include "board/file_type_commands.h"

namespace qm {

void mnuQMK_Click(BoardWindow& w) {
    (void)w;
}

}  // namespace qm
