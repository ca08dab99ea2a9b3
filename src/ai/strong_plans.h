#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ai/strong_model.h"
#include "ai/strong_travel.h"

namespace qm::strong {

struct Ferry;  // a boat that can carry a group without one

struct PlanWeights {
    double win = 1000;  // a side with no unit left has lost
    // An attack that can only be made after so many moves is worth this
    // much less for every one of them: the other side may foil it meanwhile.
    double wait = 0.85;
    // The other side's attacks that are moves away count for less still:
    // there is time to answer them.
    double theirWait = 0.6;
    // And this much less while the other side moves first.
    double answered = 0.8;
    // A side attacks once a turn: targets beyond its best count for so much.
    double others = 0.3;
    // But a group of our side that cannot move off its square cannot get
    // out of the way either: the other side's attacks on such groups count
    // for this much beyond its best, since its stack takes them in turn.
    double pinned = 1.0;
    int horizon = 10;  // moves beyond which an attack counts for nothing
    // 0..: the share of its worth that an attack many moves away keeps for
    // our side however little `wait` leaves of it, lessened by `farWait` for
    // every move: a far target is still worth setting out for.
    double far = 0;
    double farWait = 0.85;
    // A stack gathered from part of a group leaves the rest alone: its
    // attack counts for as much less as this many more moves would make it.
    double split = 3.0;
    // Whether our side may run moves into the other side's squares: not
    // once the person at the screen has said No to one.
    bool ourMovesIn = true;
    // 0..: the share of a target's worth that any attack on it, won or not,
    // is worth to our side; only for a side that must break a deadlock.
    double charge = 0;
    // Whether that goes for attacks that cannot be won too: only where no
    // attack of ours can be won anyway.
    bool chargeAny = false;
    // What our side's attack on the other side's last group is worth
    // beyond its characters, as a share of `win` and of how far ahead our
    // side is (its material less theirs, as a share of its own): won, the
    // attack ends the game, and the further ahead, the better the side can
    // afford the character a lost one costs. Only for our side: counted for
    // the other side's attacks as well, it made ours keep its last groups
    // apart rather than gather them.
    double finish = 0.05;
    // What a side loses with boats of its groups left alone on water where
    // none of its groups with a boat can sail to them: nobody can ever step
    // onto them there, and a side cut off that way can never come back.
    double boatLost = 2.0;
    // A group with boats that can put out onto the water need not wait for
    // a stack without boats that gathers beside it: a gathering of more
    // than one move on it keeps this much of its worth for every move
    // beyond the first.
    double sailsOff = 0.5;
};

// The chance that an attack kills everyone on the target's square; 0 for
// one that cannot be won, which the warning asks about.
double KillChance(int attack, int defense);

// What an attack on `target` with `attack` units against `defense` is
// expected to bring the attacker, `loss` being the character it gives up
// when it loses or rolls the 3 after a win; 0 for an attack that cannot be
// won, which the warning asks about. `beyond` is what the target is worth
// over its characters: the game, when it is the other side's last group.
double AttackGain(const Group& target, double loss, int attack, int defense, double beyond = 0);

// What the attacks a side can make are worth to it: for every group of the
// other side, the best attack on it, at once or once a stack of up to four
// characters has gathered next to it, from any square next to it, with
// the Attack button or by a move that runs into it (from a mountain, with
// the mountain's bonus). Gathering and moving cost one move each, one move
// a turn, and the attack is worth the less the more of them it needs.
class Plans {
  public:
    Plans(const Model& m, const Travel& travel, PlanWeights w = {});
    ~Plans();
    Plans(const Plans&) = delete;
    Plans& operator=(const Plans&) = delete;

    double Value(const Position& p, const Groups& gs, std::uint8_t side, std::uint8_t toMove) const;

    // The best chance `side` has of killing a group of the other side, at
    // once or after gathering and walking up, less for every move it waits;
    // 0 when it can kill nothing within the horizon.
    double LikeliestKill(const Position& p, const Groups& gs, std::uint8_t side,
                         std::uint8_t toMove) const;

    // The groups of the position the decision starts from: the others are
    // worked out from them, since they differ from them by a group or two.
    void SetRoot(const Groups& gs);

    // The best attack found on each group of the other side, for reports.
    struct Best {
        Sq target = 0;
        Sq from = 0;
        bool byMove = false;
        int moves = 0;
        int attack = 0;
        int defense = 0;
        double value = 0;
    };
    std::vector<Best> Explain(const Position& p, const Groups& gs, std::uint8_t side,
                              std::uint8_t toMove) const;

    const PlanWeights& weights() const { return w_; }
    // Work done so far, in groups weighed on a square: the search stops
    // looking closer when it has done enough.
    long work() const { return work_; }

  private:
  public:
    static constexpr int kMostMoves = 24;

  private:
    struct Part;     // of a group that may set out
    struct Striker;  // a group and its parts
    struct Stack;
    struct Table;  // the stacks by size and moves
    struct Lone;   // a part that runs in alone
    struct Launch;
    struct Side;  // one side's groups as they stand, and the stacks they can gather

    // The last few sides met are kept: the other side stands still while
    // our moves are weighed, and so do our groups while theirs are.
    Side& SideOf(const Groups& gs, std::uint8_t side) const;
    const Launch& LaunchOf(Side& s, const Position& p, Sq l) const;
    const Launch& WithFrontier(Launch& ln) const;
    // The base's strikers, but those of `moved`, whose ways to `l` pass
    // where `s` has its characters otherwise than the base.
    std::uint32_t Rerouted(const Side& base, const Side& s, Sq l, std::uint32_t moved) const;
    void AddStriker(const Side& s, int index, Sq l, std::uint8_t terrain, Table& stacks,
                    std::vector<Lone>& lones, std::uint32_t& boatUsers) const;
    const Table& Without(const Side& root, const Position& p, Sq l, std::uint32_t left) const;
    std::unique_ptr<Side> MakeSide(const Groups& gs, std::uint8_t side) const;
    std::vector<Ferry> CarriedOf(const Side& s, const Groups& gs) const;
    struct Way {
        int moves = 1000;
        double slack = 0;     // of the moves, what the ways leave unused
        int crew = 0;         // characters of the boat's group that come along into the stack
        bool leaves = false;  // it leaves the boat's group behind
        // The dearest step that the part cannot pay alone, which friends in
        // its stack must help it pay; 0 for none.
        int need = 0;
    };
    // The best way of each kind, crew and leaving.
    std::vector<Way> ByBoat(const Side& s, const Striker& st, const Part& part, Sq l,
                            std::uint8_t terrain) const;
    std::vector<Striker> StrikersOf(const Groups& gs, std::uint8_t side) const;
    bool Stranded(const Groups& gs, std::uint8_t side, const Walker& w, Sq from) const;
    bool Stuck(const Striker& st) const;
    // The ways of a striker that first walks to a friend who is stuck, to
    // take him along at the two's mobility.
    struct Escort {
        const Striker* friends = nullptr;
        Way way;
    };
    Way Helped(const Side& s, const Striker& st, const Part& part, Sq l,
               std::uint8_t terrain) const;
    std::vector<Escort> Escorts(const Side& s, const Striker& st, Sq l, std::uint8_t terrain) const;
    int Horizon() const;
    // Whether the group cannot get out of the way: no step of one move
    // takes it off its square, or it stands without a boat on an islet of
    // no more than kIslet squares, where whatever comes for it by boat
    // finds it.
    static constexpr int kIslet = 8;
    bool Pinned(const Group& g) const;
    bool SailsOff(const Group& g) const;
    double Targets(const Position& p, const Groups& gs, std::uint8_t side, std::uint8_t toMove,
                   std::vector<Best>* explain, double* likeliestKill = nullptr) const;

    const Model& m_;
    const Travel& travel_;
    PlanWeights w_;
    mutable std::array<std::unique_ptr<Side>, 4> sides_;
    std::array<std::unique_ptr<Side>, 3> roots_;
    // Per side, the boats with its groups where the decision starts.
    std::array<std::uint32_t, 3> boatsOf_{};
    std::vector<Sq> water_;  // the squares of water, which never change
    double BoatsLost(const Groups& gs, std::uint8_t side) const;
    mutable std::uint64_t clock_ = 0;
    mutable long work_ = 0;
};

}  // namespace qm::strong
