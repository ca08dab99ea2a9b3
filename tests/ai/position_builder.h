#pragma once

// Crafted positions for the computer opponent's tests: an all-plain board
// with the standard terrain rules and an empty roster, filled entry by entry.

#include <cstdint>
#include <string>

#include "core/game_state.h"

namespace qm::test {

class PositionBuilder {
  public:
    explicit PositionBuilder(GameState& g, std::uint8_t side = 1) : g_(g) {
        g_.Terrain.Clear();
        InitTerrainRules(g_.TerrainRules);
        for (auto& unit : g_.Units) {
            unit = UnitRecord{};
        }
        g_.CurrentSide = side;
    }

    // The next free entry: a unit of `side` (0: a boat or cart).
    int Unit(std::uint8_t side, int x, int y, int mobility, int attack, int defense) {
        return UnitAt(++last_, side, x, y, mobility, attack, defense);
    }
    int Boat(int x, int y) { return Named(Unit(0, x, y, 0, 0, 0), "Boat"); }
    int Cart(int x, int y) { return Named(Unit(0, x, y, 6, 0, 0), "Cart"); }

    int UnitAt(int entry, std::uint8_t side, int x, int y, int mobility, int attack, int defense) {
        UnitRecord& u = g_.Units.at(static_cast<std::size_t>(entry));
        u.Name = side == 0 ? "Boat" : "Unit " + std::to_string(entry);
        u.Code = PadCode(std::to_string(entry));
        u.Side = side;
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Mobility = static_cast<std::uint8_t>(mobility);
        u.Attack = static_cast<std::uint8_t>(attack);
        u.Defense = static_cast<std::uint8_t>(defense);
        if (entry > last_) {
            last_ = entry;
        }
        return entry;
    }

    void Terrain(int x, int y, std::uint8_t code) { g_.Terrain.at(x, y) = code; }
    // A block of one terrain, corners included.
    void Terrain(int x1, int y1, int x2, int y2, std::uint8_t code) {
        for (int x = x1; x <= x2; ++x) {
            for (int y = y1; y <= y2; ++y) {
                Terrain(x, y, code);
            }
        }
    }

  private:
    int Named(int entry, const char* name) {
        g_.Units.at(static_cast<std::size_t>(entry)).Name = name;
        return entry;
    }

    GameState& g_;
    int last_ = 0;
};

}  // namespace qm::test
