#pragma once

namespace qm {

// A front end that can host the open game for a player at another machine.
class GameHosting {
  public:
    virtual ~GameHosting() = default;
    // Asks for the other player's side and starts hosting, or shows how the
    // hosting stands when it has started already.
    virtual void HostThisGame() = 0;
};

}  // namespace qm
