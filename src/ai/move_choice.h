#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "board_state/board_window.h"
#include "core/game_state.h"

namespace qm {

constexpr const char* kNoGoodMove = "No good move!";

// Direction codes of a planned path.
constexpr std::uint8_t kNorth = 1;
constexpr std::uint8_t kEast = 2;
constexpr std::uint8_t kSouth = 3;
constexpr std::uint8_t kWest = 4;

// What the computer knows of one square. Only animate units add to the sums
// and to UnitCount; boats and carts only to InanimateCount.
struct SquareTally {
    std::uint8_t X = 0, Y = 0;
    std::uint8_t MobilitySum = 0;
    std::uint8_t AttackSum = 0;
    std::uint8_t DefenseSum = 0;
    std::uint8_t UnitCount = 0;
    std::uint8_t InanimateCount = 0;
    friend bool operator==(const SquareTally&, const SquareTally&) = default;
};

// Squares with their scores, each square at most once; first-met order until
// ranked, highest score first afterwards.
struct SquareList {
    std::array<SquareTally, kRosterSize> squares{};
    std::array<std::int16_t, kRosterSize> scores{};
    int count = 0;

    std::span<SquareTally> Squares() { return std::span(squares).first(Size()); }
    std::span<const SquareTally> Squares() const { return std::span(squares).first(Size()); }
    std::span<std::int16_t> Scores() { return std::span(scores).first(Size()); }
    std::span<const std::int16_t> Scores() const { return std::span(scores).first(Size()); }

  private:
    std::size_t Size() const { return static_cast<std::size_t>(count); }
};

struct RankedSquares {
    SquareList EnemySquares;
    SquareList OwnSquares;
};

// 1.25 Defense + 1.5 Attack + Mobility + 0.5 Inanimate + 0.75 Units, exact in
// quarters, to the nearest whole number with halves to the even neighbour.
std::int16_t SquareScore(const SquareTally& t);

// The enemy's and our own squares of CurrentSide, scored and ranked.
RankedSquares RankSquares(const GameState& g);

// The first path in list order from source's square to dest that passes the
// computer's path test, in direction codes; nullopt when none does.
std::optional<std::vector<std::uint8_t>> FirstPassingPath(const GameState& g,
                                                          const SquareTally& source, Square dest);

struct ComputerMove {
    std::uint8_t FromX = 0, FromY = 0;
    std::vector<std::uint8_t> Path;  // direction codes, position k at [k - 1]
    std::uint8_t PathLength = 0;
    bool Attack = false;  // walks onto an enemy square
    friend bool operator==(const ComputerMove&, const ComputerMove&) = default;
};

// The decision for CurrentSide: an attack move, else a regroup move, else
// none. Reads the game and changes nothing.
std::optional<ComputerMove> PlanComputerMove(const GameState& g);

// Hands the decision to the turn driver, or says there is no good move.
void ChooseComputerMove(BoardWindow& w);

}  // namespace qm
