#pragma once

// Positions for the computer opponent's benchmarks.

#include <cstdint>

#include "core/game_state.h"
#include "scenarios/scenario_catalogue.h"

namespace qm::bench {

inline GameState ScenarioStart(std::uint8_t id, std::uint8_t side) {
    GameState g;
    BoardView v;
    ClearBoard(g, v);
    InitTerrainRules(g.TerrainRules);
    SetUpScenario(g, v, id);
    g.CurrentSide = side;
    return g;
}

// An all-plain board with an empty roster, filled entry by entry.
class Crafted {
  public:
    explicit Crafted(std::uint8_t side) {
        g.Terrain.Clear();
        InitTerrainRules(g.TerrainRules);
        g.CurrentSide = side;
    }
    int Unit(std::uint8_t side, int x, int y, int mobility, int attack, int defense) {
        UnitRecord& u = g.Units.at(static_cast<std::size_t>(++last_));
        u.Name = side == 0 ? "Boat" : "Unit";
        u.Code = PadCode(side == 0 ? "BT" : "U");
        u.Side = side;
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Mobility = static_cast<std::uint8_t>(mobility);
        u.Attack = static_cast<std::uint8_t>(attack);
        u.Defense = static_cast<std::uint8_t>(defense);
        return last_;
    }
    void Terrain(int x1, int y1, int x2, int y2, std::uint8_t code) {
        for (int x = x1; x <= x2; ++x) {
            for (int y = y1; y <= y2; ++y) {
                g.Terrain.at(x, y) = code;
            }
        }
    }
    GameState g;

  private:
    int last_ = 0;
};

// From (1, 1) to (1 + dx, 1 + dy) over water with only the path down the
// first column and along the last row on land: the last path of the list.
inline GameState OnlyTheLastPathOpen(int dx, int dy) {
    Crafted c(1);
    c.Terrain(2, 1, 18, 10, kOcean);
    c.Terrain(1, 1 + dy, 1 + dx, 1 + dy, kPlain);
    c.Unit(1, 1, 1, dx + dy, 60, 1);
    c.Unit(2, 1 + dx, 1 + dy, 1, 1, 1);
    return c.g;
}

// Corner to corner over swamp: every path costs 52, one unit more than the
// group has, so each of the 3,124,550 paths fails at its last step.
inline GameState EveryPathOneUnitShort() {
    Crafted c(1);
    c.Terrain(1, 1, 18, 10, kSwamp);
    c.Unit(1, 1, 1, 51, 60, 1);
    c.Unit(2, 18, 10, 1, 1, 1);
    return c.g;
}

// Fifteen single units on mountains four squares apart in a swamp, too weak
// to attack: every regroup in reach costs a little more than the mover has,
// so all 210 pairs are searched and none has a path.
inline GameState NoMoveAtAll() {
    Crafted c(1);
    c.Terrain(1, 1, 18, 10, kSwamp);
    for (int y = 1; y <= 9; y += 4) {
        for (int x = 1; x <= 17; x += 4) {
            c.Terrain(x, y, x, y, kMountain);
            c.Unit(1, x, y, 10, 1, 1);
        }
    }
    c.Unit(2, 18, 10, 1, 1, 90);
    return c.g;
}

// A strong group in one corner, its target in the other, and twenty-two
// boats strewn over the board in between: most paths run into a boat.
inline GameState CrowdedBoard() {
    Crafted c(2);
    c.Unit(2, 1, 1, 30, 60, 1);
    c.Unit(1, 18, 10, 1, 1, 1);
    unsigned state = 12345;
    int placed = 0;
    while (placed < 22) {
        state = state * 1103515245u + 12345u;
        const int x = 2 + static_cast<int>((state >> 16) % 16);
        state = state * 1103515245u + 12345u;
        const int y = 1 + static_cast<int>((state >> 16) % 10);
        bool taken = false;
        for (const UnitRecord& u : c.g.Units) {
            taken = taken || (u.X == x && u.Y == y);
        }
        if (!taken && !(x == 18 && y == 10)) {
            c.Unit(0, x, y, 0, 0, 0);
            ++placed;
        }
    }
    return c.g;
}

}  // namespace qm::bench
