#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ai/strong_model.h"
#include "ai/strong_travel.h"

namespace qm::strong {

// A part's way to a square: the moves it takes, one a turn, the mobility
// units it spends, and of the moves, the one a friend in the way takes to
// step aside first.
struct Leg {
    int moves = kNoMoves;
    std::uint16_t cost = kNoWay;
    int aside = 0;
};

// A side's ways between squares with its own groups standing where they
// stand: a part never passes a friend's square where the two would make
// more than four characters, since a move that enters a friend's square
// ends there. It goes round, or the friend steps aside first.
class Routes {
  public:
    Routes(const Travel& travel, const Groups& gs, std::uint8_t side);

    Leg Walk(const Walker& w, int mobility, int characters, Sq from, Sq to) const;

    // The squares where the side's characters stand otherwise than in `other`.
    std::vector<Sq> ChangedFrom(const Routes& other) const;

  private:
    bool Closed(Sq s, int characters) const;
    const Travel::Row& AroundFrom(const Walker& w, int characters, Sq from) const;

    const Travel& travel_;
    // Per square, the side's characters there.
    std::array<std::uint8_t, kSquareCount> crowd_{};
    std::vector<Sq> squares_;  // those with any
    struct Spot {
        std::int8_t x = 0, y = 0;
    };
    std::vector<Spot> spots_;  // of each of them
    mutable std::vector<std::pair<std::uint32_t, const Travel::Row*>> around_;
};

}  // namespace qm::strong
