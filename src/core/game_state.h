/*
 * Holds one open game as plain data: the board's terrain, the roster, and what the player is in
 * the middle of doing. GameState owns all of it, and the functions here take it by reference and
 * only read it. Units are not stored per square; each one carries its own X and Y, so finding who
 * stands somewhere means searching the roster.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/terrain.h"
#include "core/unit_record.h"

namespace qm {

constexpr int kBoardColumns = 18;
constexpr int kBoardRows = 10;
constexpr int kRosterSize = 24;
constexpr int kItemBoxes = 11;

struct Square {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    friend bool operator==(const Square&, const Square&) = default;
};

// Squares count from 1, so (18, 10) is on the board while (0, 5) and (18, 11) are not.
inline bool IsBoardSquare(int x, int y) {
    return x >= 1 && x <= kBoardColumns && y >= 1 && y <= kBoardRows;
}

// 19 x 11 bytes, element (X, Y) at X + 19 * Y; column 0 and row 0 are never
// part of the board but are addressable.
class TerrainMap {
  public:
    static constexpr int kWidth = kBoardColumns + 1;
    static constexpr int kHeight = kBoardRows + 1;
    static constexpr int kSize = kWidth * kHeight;

    // The bounds check covers the whole index, not each coordinate: (18, 10) is byte 208, the last
    // of 209, but (19, 0) would reach the byte of (0, 1). Callers must keep x within 0..18
    // themselves.
    std::uint8_t& at(int x, int y) { return bytes_.at(Index(x, y)); }
    std::uint8_t at(int x, int y) const { return bytes_.at(Index(x, y)); }
    void Clear() { bytes_.fill(0); }
    const std::array<std::uint8_t, kSize>& bytes() const { return bytes_; }
    friend bool operator==(const TerrainMap&, const TerrainMap&) = default;

  private:
    // Both factors are widened before multiplying, and a negative coordinate turns into a huge
    // index that the array's at() rejects by throwing.
    static std::size_t Index(int x, int y) {
        return static_cast<std::size_t>(x) +
               static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(y);
    }
    std::array<std::uint8_t, kSize> bytes_{};
};

struct MoveSession {
    std::uint8_t CurrentX = 0, CurrentY = 0;
    std::uint8_t OriginX = 0, OriginY = 0;
    std::uint8_t SquareCount = 0;
    std::uint8_t LivingCount = 0;
    std::uint8_t Budget = 0;
    bool BudgetSet = false;
    std::uint8_t StepCost = 0;
    bool MoveBlocked = false;
};

struct UnitSums {
    std::uint8_t Mobility = 0;
    std::uint8_t Attack = 0;
    std::uint8_t Defense = 0;
    friend bool operator==(const UnitSums&, const UnitSums&) = default;
};

struct AttackState {
    bool AttackerChosen = false;
    std::uint8_t AttackerX = 0, AttackerY = 0;
    std::uint8_t AttackUnits = 0;
    std::uint8_t DefenseUnits = 0;
    std::uint8_t SquareUnitCount = 0;
    UnitSums SquareSums;
    std::uint8_t WinBelow = 0;
};

// Everything known about the one open game. Side-indexed arrays use
// elements 1 and 2; the roster uses entries 1..24.
struct GameState {
    // Game fields.
    std::string FileTitle;
    std::string GamePath;
    std::uint8_t ScenarioId = 0;
    std::array<std::string, 3> PlayerName;
    std::array<bool, 3> ComputerPlays{};
    std::uint8_t CurrentSide = 0;
    TerrainMap Terrain;
    TerrainRuleTable TerrainRules{};
    // The same word LookOfTerrain gives as the name of terrain code 7.
    std::string FortressName = "Duskrock";
    // One element more than the roster has, so that an entry's number is its index; element 0
    // stands for no unit.
    std::array<UnitRecord, kRosterSize + 1> Units{};
    std::array<std::uint8_t, 3> UnitsOnBoard{};
    std::array<std::string, 3> VictoryText;

    // Interaction fields; none is saved.
    std::uint8_t ClickX = 0, ClickY = 0;
    Square SavedClick;
    bool DetailsMode = false;
    bool MoveMode = false;
    bool AttackMode = false;
    bool AttackGuard = false;
    bool StartChosen = false;
    bool SelectingItems = false;
    Square SelectionSquare;
    std::vector<std::uint8_t> SelectedUnits;  // roster entries, check-box order
    std::uint8_t SelectedCount = 0;
    MoveSession Move;
    bool AttackStarted = false;
    std::uint8_t AttackFromX = 0, AttackFromY = 0;
    std::uint8_t AttackAtX = 0, AttackAtY = 0;
    AttackState Attack;
    bool LastAttackWon = false;
    bool RestoreMoveCaption = false;

    // Window fields.
    bool ReturnToLauncher = false;
    bool EndOnUnload = false;

    std::uint8_t TerrainAt(int x, int y) const { return Terrain.at(x, y); }
};

// The entries standing on one square, in roster order.
struct SquareOccupants {
    std::vector<std::uint8_t> entries;
    // Equals entries.size(), which is at most 24 and so fits a byte.
    std::uint8_t count = 0;
    std::uint8_t living = 0;  // entries whose Side is not 0
};

// Coordinates are not checked: a square without units gives empty entries and zero counts.
SquareOccupants LocationOfPeople(const GameState& g, int x, int y);

UnitSums SumUnits(const GameState& g, const std::vector<std::uint8_t>& entries);

}  // namespace qm
