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

// What one square holds after the event, against where its entries stood
// before it.
struct SquareTally {
    std::uint8_t characters = 0;
    std::uint8_t pieces = 0;
    bool arrived = false;
    bool charactersStayed = false;
};

std::size_t SquareIndex(int x, int y) {
    return static_cast<std::size_t>(x + TerrainMap::kWidth * y);
}

// A move may join squares only up to 4 characters and 7 boats and carts.
// Every entry is counted on its square in one pass: the check runs after
// every event of every game.
std::optional<std::string> Stacking(const GameSnapshot& before, const GameState& g) {
    std::array<SquareTally, TerrainMap::kSize> squares{};
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        if (!IsBoardSquare(unit.X, unit.Y)) {
            continue;
        }
        SquareTally& t = squares.at(SquareIndex(unit.X, unit.Y));
        ++(unit.Side == 0 ? t.pieces : t.characters);
        const Square was = before.positions.at(static_cast<std::size_t>(u));
        const bool stayed = was.x == unit.X && was.y == unit.Y;
        t.arrived = t.arrived || !stayed;
        t.charactersStayed = t.charactersStayed || (stayed && unit.Side != 0);
    }
    // Only occupied squares can break the rule; the first one in board
    // order (by column, then row) is reported.
    std::optional<Square> first;
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        if (!IsBoardSquare(unit.X, unit.Y)) {
            continue;
        }
        const SquareTally& t = squares.at(SquareIndex(unit.X, unit.Y));
        const bool earlier =
            !first || unit.X < first->x || (unit.X == first->x && unit.Y < first->y);
        if (earlier && t.arrived && t.charactersStayed && (t.characters > 4 || t.pieces > 7)) {
            first = Square{unit.X, unit.Y};
        }
    }
    if (first) {
        const SquareTally& t = squares.at(SquareIndex(first->x, first->y));
        return "a move joined " + std::to_string(t.characters) + " characters and " +
               std::to_string(t.pieces) + " boats and carts on " + At(first->x, first->y);
    }
    return std::nullopt;
}

constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kCodeStride = 5;  // a code and its two blanks

std::uint32_t Packed(const char* code) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 16;
}

// The killed entries, one per code: the first in roster order. A cell shows
// codes of three characters, so only such codes can be found there.
struct KilledCodes {
    std::array<std::pair<std::uint32_t, int>, kRosterSize> entries{};
    std::size_t count = 0;

    void Add(const std::string& code, int u) {
        if (code.size() == kCodeLength && Find(code.data()) == 0) {
            entries.at(count++) = {Packed(code.data()), u};
        }
    }
    // The entry killed with the three characters at `code`, or 0.
    int Find(const char* code) const {
        const std::uint32_t key = Packed(code);
        for (std::size_t k = 0; k < count; ++k) {
            if (entries.at(k).first == key) {
                return entries.at(k).second;
            }
        }
        return 0;
    }
};

bool ShowsAKilledCode(const std::string& text, const KilledCodes& killed) {
    for (std::size_t at = 0; at + kCodeLength <= text.size(); at += kCodeStride) {
        if (killed.Find(text.data() + at) != 0) {
            return true;
        }
    }
    return false;
}

// Cell texts are the codes of the entries shown there, each with two blanks.
// Only a cell that shows a killed entry's code is looked at closely.
std::optional<std::string> KilledNotShown(const BoardWindow& w) {
    const GameState& g = w.g;
    KilledCodes killed;
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        if (unit.X == 0) {
            killed.Add(unit.Code, u);
        }
    }
    if (killed.count == 0) {
        return std::nullopt;
    }
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            const std::string& text = w.v.cell(x, y).text;
            if (!ShowsAKilledCode(text, killed)) {
                continue;
            }
            std::map<std::string, int> shown;
            for (std::size_t at = 0; at + kCodeLength <= text.size(); at += kCodeStride) {
                ++shown[text.substr(at, kCodeLength)];
            }
            for (const auto& [code, times] : shown) {
                const int entry = killed.Find(code.data());
                if (entry == 0) {
                    continue;
                }
                int standing = 0;
                for (std::uint8_t u : LocationOfPeople(g, x, y).entries) {
                    standing += g.Units.at(u).Code == code ? 1 : 0;
                }
                if (times > standing) {
                    return "the code of killed " + Entry(g, entry) + " still shows on " + At(x, y);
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
