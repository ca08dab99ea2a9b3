#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ai/strong_model.h"
#include "ai/strong_reach.h"

namespace qm::strong {

struct EvaluationWeights {
    double win = 1000;  // a side with no unit left has lost
    // A threat is worth this much less for every action the other side gets
    // to make before it can be carried out.
    double tempo = 0.5;
    // Threats beyond the ones that surely come true: only one attack a turn.
    double otherThreats = 0.5;
    // A threat is never worth quite as much as the attack made: what is not
    // done yet can still be foiled.
    double notYetDone = 0.8;
    int horizon = 6;  // actions ahead beyond which a threat counts for nothing
    // Groups are drawn a little towards the enemy squares they come closest
    // to beating, so that a game without a good attack still moves on: this
    // share of the target's worth, in full from a margin of `pullFull`, none
    // below `pullFrom`.
    double pull = 0.05;
    int pullFrom = -2;
    int pullFull = 8;
    double ourPull = 0.05;  // the same for our own groups
    // 0..1: a share of the pull our groups feel towards any enemy square,
    // beatable or not.
    double charge = 0;
    double fear = 1.0;  // how much the other side's threats count
    // The share of its worth a group of ours loses where it cannot take a
    // single step.
    double stranded = 0.3;
    // Whether our groups run moves into enemy squares, as the other side's
    // may: their threats then count those attacks too.
    bool ourDirectAttacks = false;
    // The share a second group's threat on a target adds to the best one:
    // groups that close in together are harder to escape.
    double support = 0;
};

// What an attack is expected to change in material, from the attacker's
// side: the defenders' worth when it wins, less the character it gives up
// when it loses or rolls the 3 after a win.
struct AttackOdds {
    double gain = 0;
    bool made = false;  // an attack the side would make at all
};

// Values a position for the strong opponent's side (Model::me), with `toMove`
// to act next: material on the board, and the attacks each side can make
// now or after moving, from terrain-aware distances, discounted by the
// actions the other side gets before them. A threatened group that has no
// safe square within its reach counts as lost to the threat.
class Evaluator {
  public:
    Evaluator(const Model& m, const ReachMaps& reach, Opponent opponent,
              EvaluationWeights weights = {});

    double Evaluate(const Position& p, std::uint8_t toMove) const;
    double Evaluate(const Position& p, const Groups& gs, std::uint8_t toMove) const;

    // An attack from `attacker` on `target` with `defense` units against it.
    AttackOdds Odds(const Groups& gs, const Group& attacker, const Group& target, int defense,
                    bool warned) const;

    // Whether some group of the other side, standing next to `square`,
    // would attack `target` there next.
    bool ThreatenedAt(const Position& p, const Groups& gs, const Group& target, Sq square) const;
    // Whether `target` can move in one move to a square where it is not
    // threatened so.
    bool CanEscape(const Position& p, const Groups& gs, const Group& target) const;

    const Model& model() const { return m_; }
    const EvaluationWeights& weights() const { return w_; }
    Opponent opponent() const { return opponent_; }

  private:
    double Pressure(const Position& p, const Groups& gs, std::uint8_t side,
                    std::uint8_t toMove) const;
    // `before`: actions the side spends before `from` stands as it is.
    double Threat(const Position& p, const Groups& gs, const Group& from, const Group& target,
                  int before) const;
    std::optional<Group> Gathered(const Groups& gs, const Group& g) const;
    double Pull(const Group& from, const Group& target, int defense) const;
    bool CanStep(const Position& p, const Group& g) const;
    bool CutOff(const Groups& gs, const Group& g) const;
    double Stranded(const Position& p, const Groups& gs) const;
    double Discounted(double gain, double actions) const;
    // The classic opponent's own rule for running a move into a square.
    bool ClassicAttacks(const Position& p, const Group& from, const Group& target, Sq square) const;
    // What a move of ours from `from` running into `target` would be worth.
    double OurDirectThreat(const Position& p, const Groups& gs, const Group& from,
                           const Group& target, int before) const;
    // An attack at the end of a move that costs `cost`, discounted by the
    // actions it takes.
    double MoveAndAttack(const AttackOdds& a, std::uint16_t cost, int mobility, int before) const;
    // What a move of `from` running into `target` would be worth to them.
    double DirectThreat(const Position& p, const Groups& gs, const Group& from, const Group& target,
                        int before) const;
    // The defense a target has on the square against the attacker's side,
    // and whether it can be attacked there at all.
    bool DefenseOn(const Position& p, const Group& target, std::uint8_t attackerSide, Sq square,
                   int& defense) const;

    const Model& m_;
    const ReachMaps& reach_;
    Opponent opponent_;
    EvaluationWeights w_;
    std::array<double, 16> discount_{};
};

}  // namespace qm::strong
