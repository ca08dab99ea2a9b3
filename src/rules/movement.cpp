/*
 * Holds the rules of a move: who may start, which items may go together, what a step costs and
 * whether it succeeds. For a step the caller gets the price from StepCostFor and passes it to
 * TryStep with the budget; if StepEnters agrees and neither AbbeyForbids nor DefendersHoldOn
 * objects, ApplyStep changes the positions and pays. Besides ApplyStep, TryStep can change the
 * game too, through EnemySquare, which asks the player and runs a direct attack, so trying a step
 * is not free of effects.
 */
#include "rules/movement.h"

#include <cstdlib>
#include <string>

#include "rules/attack_mode.h"
#include "rules/combat.h"

namespace qm {
namespace {

constexpr int kMaxCharacters = 4;
constexpr int kMaxTransport = 7;

constexpr const char* kDirectAttackQuestion =
    "You will have to initiate a direct attack to proceed.  Do you want to attack?";
constexpr const char* kNoDirectAttackHere = "You can not directly attack here.";

// Digits a, b, c of a three-digit ability code; other values carry no ability.
struct AbilityDigits {
    bool valid = false;
    int a = 0, b = 0, c = 0;
};

AbilityDigits DigitsOf(std::int16_t code) {
    // Negative values and those of one, two or four digits fall out here; 961 splits into 9, 6 and
    // 1.
    if (code < 100 || code > 999) {
        return {};
    }
    return {true, code / 100, code / 10 % 10, code % 10};
}

bool IsWater(std::uint8_t terrain) {
    return terrain == kOcean || terrain == kStream;
}

bool IsTerrainCode(std::uint8_t terrain) {
    return terrain < kTerrainCount;
}

bool Adjacent(Square a, Square b) {
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    // Steps go along a row or column: (3, 4) to (4, 4) sums to 1, the diagonal (4, 5) to 2, and
    // staying put to 0.
    return dx + dy == 1;
}

struct ItemCounts {
    int characters = 0;
    int transport = 0;
};

// Adds to the counts it is given, so TryStep can total the movers and those already on the square
// in two calls. What is not a character counts as transport.
void Count(const GameState& g, const std::vector<std::uint8_t>& entries, ItemCounts& counts) {
    for (std::uint8_t u : entries) {
        if (g.Units.at(u).IsCharacter()) {
            ++counts.characters;
        } else {
            ++counts.transport;
        }
    }
}

bool HasBoat(const GameState& g, const std::vector<std::uint8_t>& selection) {
    for (std::uint8_t u : selection) {
        if (IsBoat(g.Units.at(u))) {
            return true;
        }
    }
    return false;
}

StepResult FromAttackResult(AttackResult result) {
    switch (result) {
        case AttackResult::Won:
            return StepResult::AttackWon;
        case AttackResult::Tie:
            return StepResult::AttackTied;
        case AttackResult::Lost:
            return StepResult::AttackLost;
        default:
            return StepResult::AttackCanceled;
    }
}

StepResult EnemySquare(BoardWindow& w, Square current, Square destination, std::uint8_t terrain) {
    if (!w.g.TerrainRules.at(terrain).DirectAttack) {
        Message(w, kNoDirectAttackHere);
        return StepResult::AttackCanceled;
    }
    if (Message(w, kDirectAttackQuestion, Buttons::YesNo, "Move") != Answer::Yes) {
        w.g.AttackMode = true;
        return StepResult::AttackCanceled;
    }
    cmdAttack_Click(w);
    // Refused until the attack itself says otherwise.
    AttackResult result = AttackResult::Refused;
    // The attack takes two squares in order, the group's own and then the target. Both calls get
    // the same result variable, and its value after the second decides the step.
    AttackSquareClick(w, true, current.x, current.y, result);
    AttackSquareClick(w, true, destination.x, destination.y, result);
    return FromAttackResult(result);
}

}  // namespace

const char* StepResultText(StepResult result) {
    switch (result) {
        case StepResult::Accepted:
            return "";
        case StepResult::JoinedOwnUnits:
            return "You stepped into a square with characters from your side.";
        case StepResult::AttackWon:
            return "You won the attack.";
        case StepResult::Impossible:
            return "It is physically imposible to go there.";
        case StepResult::NotEnoughMobility:
            return "You do not have enough mobility units to go there.";
        case StepResult::TooManyTransport:
            return "There will be more than 7 transportation pieces in that unit.";
        case StepResult::TooManyCharacters:
            return "There will be more than 4 characters in that unit.";
        case StepResult::WaterWithoutBoat:
            return "You can not go on water without a boat.";
        case StepResult::AttackTied:
            return "The attack was a draw.";
        case StepResult::AttackLost:
            return "You lost the attack.";
        case StepResult::AttackCanceled:
            return "The attack was canceled.";
    }
    return "";
}

// The caller still has to ask AbbeyForbids and DefendersHoldOn before it moves the units.
bool StepEnters(StepResult result) {
    return result == StepResult::Accepted || result == StepResult::JoinedOwnUnits ||
           result == StepResult::AttackWon;
}

StartVerdict StartSquareCheck(const GameState& g, int x, int y) {
    const SquareOccupants here = LocationOfPeople(g, x, y);
    if (here.count == 0) {
        return StartVerdict::NoOneHere;
    }
    if (here.living == 0) {
        return StartVerdict::TransportAlone;
    }
    // The first entry speaks for the whole square. A boat or cart has side 0 and would read as an
    // opponent's piece, so LocationOfPeople has to list a character first.
    if (g.Units.at(here.entries.front()).Side != g.CurrentSide) {
        return StartVerdict::OpponentPieces;
    }
    return StartVerdict::Accepted;
}

std::optional<Square> FirstStartSquare(const GameState& g) {
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        if (unit.Side == g.CurrentSide && IsBoardSquare(unit.X, unit.Y) &&
            StartSquareCheck(g, unit.X, unit.Y) == StartVerdict::Accepted) {
            return Square{unit.X, unit.Y};
        }
    }
    return std::nullopt;
}

bool IsBoat(const UnitRecord& unit) {
    return unit.Side == 0 && unit.Name == "Boat";
}

bool IsCart(const UnitRecord& unit) {
    return unit.Side == 0 && unit.Name == "Cart";
}

SelectionVerdict SelectionCheck(const GameState& g, const std::vector<std::uint8_t>& selection) {
    if (selection.empty()) {
        return SelectionVerdict::NoneSelected;
    }
    bool boat = false, cart = false, someoneElse = false;
    for (std::uint8_t u : selection) {
        const UnitRecord& unit = g.Units.at(u);
        boat = boat || IsBoat(unit);
        cart = cart || IsCart(unit);
        // A boat and a cart together still need company. Since the boat is tested first, that pair
        // gives BoatAlone.
        someoneElse = someoneElse || (!IsBoat(unit) && !IsCart(unit));
    }
    if (boat && !someoneElse) {
        return SelectionVerdict::BoatAlone;
    }
    if (cart && !someoneElse) {
        return SelectionVerdict::CartAlone;
    }
    return SelectionVerdict::Accepted;
}

const char* SelectionVerdictText(SelectionVerdict verdict) {
    switch (verdict) {
        case SelectionVerdict::Accepted:
            return "";
        case SelectionVerdict::NoneSelected:
            return "You did not select anyone.";
        case SelectionVerdict::BoatAlone:
            return "You must have someone going with the boat.";
        case SelectionVerdict::CartAlone:
            return "You must have someone going with the cart.";
    }
    return "";
}

std::uint8_t MoveBudget(const GameState& g, const std::vector<std::uint8_t>& selection) {
    return SumUnits(g, selection).Mobility;
}

std::uint8_t StepCostFor(const GameState& g, const std::vector<std::uint8_t>& selection,
                         Square destination) {
    const std::uint8_t terrain = g.TerrainAt(destination.x, destination.y);
    if (!IsTerrainCode(terrain)) {
        return 0;  // never entered: TryStep refuses it first
    }
    const std::uint8_t terrainCost = g.TerrainRules.at(terrain).MoveCost;
    // A group never enjoys the ability of one of its members.
    if (selection.size() != 1) {
        return terrainCost;
    }
    const AbilityDigits d = DigitsOf(g.Units.at(selection.front()).Special1);
    // A first digit of 9 helps on mountain and forest, 8 on any terrain but the fortress; the last
    // digit must be 1 or the terrain's own cost stands.
    const bool climbs = d.a == 9 && (terrain == kMountain || terrain == kForest);
    const bool flies = d.a == 8 && terrain != kFortress;
    if (!d.valid || d.c != 1 || !(climbs || flies)) {
        return terrainCost;
    }
    // The middle digit is the cost, except that 6 means 2 on a mountain and 1 elsewhere. Thus 961
    // pays 2 for mountain and 1 for forest, and 931 pays 3 for either.
    if (d.b == 6) {
        return terrain == kMountain ? 2 : 1;
    }
    return static_cast<std::uint8_t>(d.b);  // a single digit
}

StepResult TryStep(BoardWindow& w, Square current, Square destination, std::uint8_t cost,
                   const std::vector<std::uint8_t>& selection, std::uint8_t budget) {
    const GameState& g = w.g;
    const std::uint8_t terrain = g.TerrainAt(destination.x, destination.y);
    const SquareOccupants there = LocationOfPeople(g, destination.x, destination.y);
    ItemCounts counts;
    Count(g, selection, counts);
    Count(g, there.entries, counts);

    // An empty selection must be refused before selection.front() is read below, and a bad terrain
    // code before EnemySquare indexes TerrainRules.
    if (selection.empty() || !Adjacent(current, destination) || !IsTerrainCode(terrain)) {
        return StepResult::Impossible;
    }
    // An empty abbey is settled by side. One with pieces on it goes on to the tests below, so side
    // 2 is held back there by AbbeyForbids instead.
    if (terrain == kAbbey && there.count == 0) {
        return g.CurrentSide == 2 ? StepResult::Impossible : StepResult::Accepted;
    }
    if (IsWater(terrain) && !HasBoat(g, selection)) {
        return StepResult::WaterWithoutBoat;
    }
    if (budget < cost) {
        return StepResult::NotEnoughMobility;
    }
    // Transport left without a character does not hold a square; past this line there is at least
    // one living piece to compare sides with.
    if (there.living == 0) {
        return StepResult::Accepted;
    }
    const UnitRecord& first = g.Units.at(selection.front());
    if (g.Units.at(there.entries.front()).Side == first.Side) {
        // Movers and occupants are added up: two joining three make 5 characters, over the limit
        // of 4.
        if (counts.characters > kMaxCharacters) {
            return StepResult::TooManyCharacters;
        }
        if (counts.transport > kMaxTransport) {
            return StepResult::TooManyTransport;
        }
        return StepResult::JoinedOwnUnits;
    }
    return EnemySquare(w, current, destination, terrain);
}

void ApplyStep(GameState& g, Square destination, std::uint8_t cost) {
    for (std::uint8_t u : g.SelectedUnits) {
        g.Units.at(u).X = destination.x;
        g.Units.at(u).Y = destination.y;
    }
    g.Move.Budget -= cost;
    // The old position is gone after this, so a caller that needs it copies it beforehand.
    g.Move.CurrentX = destination.x;
    g.Move.CurrentY = destination.y;
}

bool AbbeyForbids(const GameState& g, Square destination) {
    return g.CurrentSide == 2 && g.TerrainAt(destination.x, destination.y) == kAbbey;
}

bool DefendersHoldOn(const GameState& g, StepResult result, Square destination) {
    // Occupants are looked up after the attack, so defenders removed by it no longer count and the
    // group may enter.
    return result == StepResult::AttackWon &&
           LocationOfPeople(g, destination.x, destination.y).living > 0;
}

}  // namespace qm
