/*
 * Scales one draw to a whole number: 0.99 gives die face 5 and side 2.
 */
#include "core/ports/random_source.h"

namespace qm {

int DieFace(RandomSource& random) {
    return static_cast<int>(random.Next() * 5.0) + 1;
}

std::uint8_t RandomSide(RandomSource& random) {
    return static_cast<std::uint8_t>(static_cast<int>(random.Next() * 2.0) + 1);
}

}  // namespace qm
