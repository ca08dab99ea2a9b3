#include "ai/turn_driver.h"

namespace qm {

void tmrAI_Timer(BoardWindow& w) {
    (void)w;
}

}  // namespace qm
