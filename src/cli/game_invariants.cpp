#include "cli/game_invariants.h"

#include <map>
#include <string_view>

namespace qm::cli {
namespace {

std::string Entry(const GameState& g, int u) {
    const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
    return "entry " + std::to_string(u) + " (" + unit.Name + ")";
}

std::string At(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::optional<std::string> Positions(const GameSnapshot& before, const GameState& g) {
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        if (unit.X != 0 && !IsBoardSquare(unit.X, unit.Y)) {
            return Entry(g, u) + " stands off the board at " + At(unit.X, unit.Y);
        }
        if (before.positions.at(static_cast<std::size_t>(u)).x == 0 && unit.X != 0) {
            return Entry(g, u) + " came back to the board at " + At(unit.X, unit.Y);
        }
    }
    return std::nullopt;
}

bool SomeoneDied(const GameSnapshot& before, const GameState& g) {
    for (int u = 1; u <= kRosterSize; ++u) {
        if (before.positions.at(static_cast<std::size_t>(u)).x != 0 &&
            g.Units.at(static_cast<std::size_t>(u)).X == 0) {
            return true;
        }
    }
    return false;
}

std::string Counts(const std::array<std::uint8_t, 3>& c) {
    return std::to_string(c[1]) + " and " + std::to_string(c[2]);
}

// Deaths are always followed by a recount in the same event. The counts of
// a set-up need not match the board, so a recount may change them at any
// time, but only to what the board holds.
std::optional<std::string> UnitCounts(const GameSnapshot& before, const BoardWindow& w) {
    const GameState& g = w.g;
    const auto stored = g.UnitsOnBoard;
    const auto recount = CountUnitsOnBoard(g);
    const bool recounted = stored[1] == recount[1] && stored[2] == recount[2];
    if (SomeoneDied(before, g) && !recounted) {
        return "units died but the counts read " + Counts(stored) + " instead of " +
               Counts(recount);
    }
    if (!recounted && stored != before.unitsOnBoard) {
        return "the counts changed from " + Counts(before.unitsOnBoard) + " to " + Counts(stored) +
               ", which is not what the board holds (" + Counts(recount) + ")";
    }
    if (!w.ended && (stored[1] == 0 || stored[2] == 0)) {
        return "a side has no unit left (" + Counts(stored) + ") but the game goes on";
    }
    if (!w.ended && g.CurrentSide != 1 && g.CurrentSide != 2) {
        return "CurrentSide is " + std::to_string(g.CurrentSide);
    }
    return std::nullopt;
}

// A move may join squares only up to 4 characters and 7 boats and carts.
std::optional<std::string> Stacking(const GameSnapshot& before, const GameState& g) {
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            int characters = 0, pieces = 0;
            bool arrived = false, charactersStayed = false;
            for (int u = 1; u <= kRosterSize; ++u) {
                const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
                if (unit.X != x || unit.Y != y) {
                    continue;
                }
                (unit.Side == 0 ? pieces : characters) += 1;
                const Square was = before.positions.at(static_cast<std::size_t>(u));
                const bool stayed = was.x == x && was.y == y;
                arrived = arrived || !stayed;
                charactersStayed = charactersStayed || (stayed && unit.Side != 0);
            }
            if (arrived && charactersStayed && (characters > 4 || pieces > 7)) {
                return "a move joined " + std::to_string(characters) + " characters and " +
                       std::to_string(pieces) + " boats and carts on " + At(x, y);
            }
        }
    }
    return std::nullopt;
}

// Cell texts are the codes of the entries shown there, each with two blanks.
std::optional<std::string> KilledNotShown(const BoardWindow& w) {
    const GameState& g = w.g;
    std::map<std::string, int> killedCodes;  // code -> a killed entry with it
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        if (unit.X == 0) {
            killedCodes.emplace(unit.Code, u);
        }
    }
    if (killedCodes.empty()) {
        return std::nullopt;
    }
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            const std::string& text = w.v.cell(x, y).text;
            std::map<std::string, int> shown;
            for (std::size_t at = 0; at + 3 <= text.size(); at += 5) {
                ++shown[text.substr(at, 3)];
            }
            for (const auto& [code, times] : shown) {
                const auto killed = killedCodes.find(code);
                if (killed == killedCodes.end()) {
                    continue;
                }
                int standing = 0;
                for (std::uint8_t u : LocationOfPeople(g, x, y).entries) {
                    standing += g.Units.at(u).Code == code ? 1 : 0;
                }
                if (times > standing) {
                    return "the code of killed " + Entry(g, killed->second) + " still shows on " +
                           At(x, y);
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace

GameSnapshot TakeSnapshot(const GameState& g) {
    GameSnapshot s;
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        s.positions.at(static_cast<std::size_t>(u)) = Square{unit.X, unit.Y};
    }
    s.unitsOnBoard = g.UnitsOnBoard;
    s.terrain = g.Terrain;
    s.currentSide = g.CurrentSide;
    return s;
}

std::array<std::uint8_t, 3> CountUnitsOnBoard(const GameState& g) {
    std::array<std::uint8_t, 3> counts{};
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        if (unit.Side == 0) {
            break;
        }
        if (unit.X != 0 && unit.Side <= 2) {
            ++counts.at(unit.Side);
        }
    }
    return counts;
}

std::optional<std::string> BrokenInvariant(const GameSnapshot& before, const BoardWindow& w) {
    if (auto broken = Positions(before, w.g)) {
        return broken;
    }
    if (auto broken = UnitCounts(before, w)) {
        return broken;
    }
    if (auto broken = Stacking(before, w.g)) {
        return broken;
    }
    return KilledNotShown(w);
}

}  // namespace qm::cli
