/*
 * Works out the strengths of an attack and settles it by dice. AcceptAttacker stores the
 * attacker's strength at the first click; ResolveAttack later sets it against the target's
 * defense, adjusted for terrain. An attack can be refused by terrain, declined at a warning, end
 * in a burned building, or come to a roll. Each outcome sets LastAttackWon and is returned as an
 * AttackEnding, while closing attack mode is left to the caller.
 */
#include "rules/combat.h"

#include <string>

#include "core/board_captions.h"
#include "core/ports/random_source.h"
#include "rules/square_text.h"
#include "rules/turn_flow.h"

namespace qm {
namespace {

constexpr int kWarningMargin = 2;
constexpr int kThresholdDivisor = 2;
constexpr int kCasualtyFace = 3;

constexpr const char* kGeographicalBarriers =
    "You can not attack that square due to geographical barriers.";
constexpr const char* kWarning = "You will lose if you try to attack this group. Continue?";
constexpr const char* kWarningTitle = "Not Enough Attack Units";
constexpr const char* kCannotPenetrate =
    "Your attack units can not penetrate your enemy's defense.";

TerrainModifier TargetModifier(const GameState& g, std::uint8_t t, bool direct, TerrainModifier m) {
    // The bonus is looked up only when a case calls this, so a value that is no terrain reaches
    // the default without touching the rules table.
    auto addDefense = [&] { m.defense += g.TerrainRules.at(t).DefenseBonus; };
    switch (t) {
        case kPlain:
        case kStream:
        case kSwamp:
            break;
        // A mountain can be attacked only by moving into it, and its defenders then get the bonus.
        case kMountain:
            if (direct) {
                addDefense();
            } else {
                m.allowed = false;
            }
            break;
        // The ocean may be attacked either way, but the bonus counts only against a direct attack.
        case kOcean:
            if (direct) {
                addDefense();
            }
            break;
        case kSand:
        case kForest:
            addDefense();
            break;
        case kFortress:
        case kAbbey:
            // Whether a move may run into a building depends on its terrain rule; from attack mode
            // it is always allowed, against the bonus.
            if (direct && !g.TerrainRules.at(t).DirectAttack) {
                m.allowed = false;
            } else {
                addDefense();
            }
            break;
        default:
            m.allowed = false;  // not a terrain
            break;
    }
    return m;
}

void BackToAttacker(GameState& g) {
    g.AttackAtX = g.Attack.AttackerX;
    g.AttackAtY = g.Attack.AttackerY;
}

// Duskrock burns under any attack that gets this far, the abbey only under one from attack mode.
// The terrain changes before the square is painted, and units on it are left alone.
bool TryBurning(BoardWindow& w, bool direct, Square target) {
    GameState& g = w.g;
    const std::uint8_t t = g.TerrainAt(target.x, target.y);
    if (g.FortressName == "Duskrock" && t == kFortress) {
        g.Terrain.at(target.x, target.y) = kSand;
        PaintSquare(w.v, g, target.x, target.y);
        Message(w, "You have burned down Duskrock.");
        return true;
    }
    if (t == kAbbey && !direct) {
        g.Terrain.at(target.x, target.y) = kPlain;
        PaintSquare(w.v, g, target.x, target.y);
        Message(w, "You have burned down the Abbey.");
        return true;
    }
    return false;
}

void ExplainRoll(BoardWindow& w, int threshold) {
    const AttackState& a = w.g.Attack;
    SetStatus(w, "You have " + std::to_string(a.AttackUnits) +
                     " attack units and your opponent has " + std::to_string(a.DefenseUnits) +
                     " defense units.");
    // These bounds must match the comparisons in Roll: with a threshold of 3, a 2 or less wins, a
    // 3 ties and a 4 or more loses.
    Message(w, "You will win if you roll a " + std::to_string(threshold - 1) +
                   " or less, tie if you roll a " + std::to_string(threshold) +
                   ", and lose if you roll a " + std::to_string(threshold + 1) +
                   " and up. Select OK to roll");
}

AttackResult Roll(BoardWindow& w, int threshold) {
    const int face = DieFace(*w.ports.random);
    AttackResult result = AttackResult::Lost;
    const char* outcome = "and lost the attack.";
    if (face < threshold) {
        result = AttackResult::Won;
        outcome = "and won the attack!";
    } else if (face == threshold) {
        result = AttackResult::Tie;
        outcome = "and retreated without any losses.";
    }
    w.g.LastAttackWon = result == AttackResult::Won;
    if (result == AttackResult::Lost) {
        RecountUnits(w);
    }
    Message(w, "You rolled a " + std::to_string(face) + " " + outcome);
    return result;
}

// Every character on the target dies; what they leave behind stays.
void KillDefenders(BoardWindow& w, Square target) {
    GameState& g = w.g;
    for (std::uint8_t u : LocationOfPeople(g, target.x, target.y).entries) {
        if (g.Units.at(u).IsCharacter()) {
            // Position (0, 0) takes a unit off the board, the same mark that the casualty choice
            // uses.
            g.Units.at(u).X = 0;
            g.Units.at(u).Y = 0;
        }
    }
    RedrawSquareText(w, target.x, target.y);
}

// Even a won attack can cost a character: a second die decides, and a three asks for a casualty
// although the result stays Won. The units are recounted first, since the dead defenders may
// change the state of the game.
AttackEnding AfterWin(BoardWindow& w, Square target) {
    KillDefenders(w, target);
    RecountUnits(w);
    const int face = DieFace(*w.ports.random);
    if (face == kCasualtyFace) {
        Message(w, "You rolled a three and lost one character.");
        RecountUnits(w);
        return AttackEnding::Casualty;
    }
    Message(w, "You rolled a " + std::to_string(face) + " and will not lose a character.");
    return AttackEnding::Finished;
}

}  // namespace

// Only one of the two strengths is adjusted: defense for a target, attack for an attacker. Callers
// therefore pass 0 for the other one, and an attacker's own terrain never forbids the attack.
TerrainModifier TerrainAttackModifier(const GameState& g, Square square, bool isTarget, bool direct,
                                      std::uint8_t attack, std::uint8_t defense) {
    TerrainModifier m{true, attack, defense};
    const std::uint8_t t = g.TerrainAt(square.x, square.y);
    if (isTarget) {
        return TargetModifier(g, t, direct, m);
    }
    // Only a direct attack charges down from a mountain.
    if (t == kMountain && direct) {
        m.attack += g.TerrainRules.at(kMountain).AttackDownBonus;
    }
    return m;
}

void AcceptAttacker(GameState& g, bool direct) {
    AttackState& a = g.Attack;
    a.AttackUnits = a.SquareSums.Attack;
    a.AttackUnits =
        TerrainAttackModifier(g, {a.AttackerX, a.AttackerY}, false, direct, a.AttackUnits, 0)
            .attack;
}

AttackEnding ResolveAttack(BoardWindow& w, bool direct, AttackResult& result) {
    GameState& g = w.g;
    AttackState& a = g.Attack;
    const Square target{g.AttackAtX, g.AttackAtY};
    const std::uint8_t t = g.TerrainAt(target.x, target.y);

    // By this second click SquareSums describes the target, while AttackUnits still holds the
    // attacker's strength.
    a.DefenseUnits = a.SquareSums.Defense;
    const TerrainModifier m = TerrainAttackModifier(g, target, true, direct, 0, a.DefenseUnits);
    a.DefenseUnits = m.defense;
    if (!m.allowed) {
        BackToAttacker(g);
        SetStatus(w, kGeographicalBarriers);
        result = AttackResult::Refused;
        g.LastAttackWon = false;
        return AttackEnding::Waiting;
    }
    // Seven attack units against five still bring the warning, eight do not. Message is called
    // only when the margin is that thin.
    if (a.AttackUnits <= a.DefenseUnits + kWarningMargin &&
        Message(w, kWarning, Buttons::YesNo, kWarningTitle) != Answer::Yes) {
        BackToAttacker(g);
        if (direct) {
            result = t == kAbbey ? AttackResult::DeclinedAbbey : AttackResult::Refused;
        }
        g.LastAttackWon = false;
        return AttackEnding::Waiting;
    }

    // From here on the attack can no longer be declined. Clearing both flags makes a later click
    // choose an attacker again, and AttackModeOff restores the button.
    w.v.cmdAttack.enabled = false;
    w.v.cmdAttack.caption = kAttackingCaption;
    g.AttackStarted = false;
    a.AttackerChosen = false;

    // The cap keeps the difference from going negative: 4 against 9 is treated as 4 against 4.
    if (a.DefenseUnits > a.AttackUnits) {
        a.DefenseUnits = a.AttackUnits;
    }
    // The division rounds down, so 9 against 4 gives 5 / 2 = 2: a 1 wins, a 2 ties and a 3 or more
    // loses.
    a.WinBelow = (a.AttackUnits - a.DefenseUnits) / kThresholdDivisor;
    const int threshold = a.WinBelow;
    // Equal strengths give a threshold of 0, so every face above 0 loses. The roll still takes
    // place, but no building burns.
    if (a.AttackUnits == a.DefenseUnits) {
        SetStatus(w, kCannotPenetrate);
    } else {
        if (TryBurning(w, direct, target)) {
            result = AttackResult::Won;
            g.LastAttackWon = true;
            return AttackEnding::Burned;
        }
        ExplainRoll(w, threshold);
    }
    result = Roll(w, threshold);
    switch (result) {
        case AttackResult::Won:
            return AfterWin(w, target);
        case AttackResult::Tie:
            return AttackEnding::Finished;
        // Only Lost arrives here, and the attacker's square then has to give up a character.
        default:
            return AttackEnding::Casualty;
    }
}

}  // namespace qm
