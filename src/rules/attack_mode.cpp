#include "rules/attack_mode.h"

namespace qm {

void cmdAttack_Click(BoardWindow& w) {
    (void)w;
}

}  // namespace qm
