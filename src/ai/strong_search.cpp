#include "ai/strong_search.h"

#include <algorithm>
#include <numeric>

#include "ai/strong_boldness.h"
#include "ai/strong_gathering.h"
#include "ai/strong_lock.h"
#include "ai/strong_outcomes.h"
#include "ai/strong_replies.h"

namespace qm {
namespace {

using strong::Evaluator;
using strong::Groups;
using strong::Model;
using strong::Outcome;
using strong::Position;

constexpr double kBetterThanPassing = 0.01;
constexpr double kSeenAgain = 0.5;
// What the question a move into an enemy square raises costs it against an
// attack with the Attack button, which raises none.
constexpr double kAsksQuestion = 1.0;
// The pass and the best-looking few are looked at closely whatever it takes.
constexpr int kAlwaysLooked = 4;
// The share of the work budget the first sight of every action may take.
constexpr double kFirstSightShare = 0.7;
// First steps towards a stack that holds looked at closely besides the rest.
constexpr std::size_t kFirstStepsLooked = 4;

class Search {
  public:
    Search(const GameState& g, const StrongOptions& o)
        : m_(strong::ModelOf(g)),
          root_(strong::PositionOf(g)),
          travel_(m_, root_),
          ev_(m_, travel_, o.weights),
          gathering_(m_, travel_, ev_, root_) {
        ev_.SetRoot(root_);
    }

    const Model& model() const { return m_; }
    long work() const { return ev_.plans().work(); }
    const strong::Plans& plans() const { return ev_.plans(); }
    const Position& root() const { return root_; }

    // The action's worth with the other side still to answer.
    double Quick(const std::vector<Outcome>& outcomes) const {
        double v = 0;
        for (const Outcome& o : outcomes) {
            v += o.probability * ev_.Evaluate(o.position, m_.enemy);
        }
        return v;
    }

    // What a move that is worth `now` at first sight brings with the next
    // move of ours, as a first step towards a stack that holds.
    double Gathers(const StrongAction& a, const std::vector<Outcome>& outcomes, double now) const {
        if (a.kind != StrongActionKind::Move || outcomes.size() != 1 || a.path.empty()) {
            return 0;
        }
        const Square to = a.path.back();
        return gathering_.Worth(outcomes.front().position, strong::SquareIndex(a.from.x, a.from.y),
                                strong::SquareIndex(to.x, to.y), now);
    }

    // The action's worth after the other side's best answer; `gathers` is
    // what it brings with our next move as long as `mover` is still alive.
    double Answered(const std::vector<Outcome>& outcomes, double gathers = 0,
                    std::uint8_t mover = 0) const {
        double v = 0;
        for (const Outcome& o : outcomes) {
            v += o.probability * AfterBestAnswer(o.position, gathers, mover);
        }
        return v;
    }

  private:
    // The worst for us of a quiet answer, every attack they can make and
    // every walk onto boats left alone.
    double AfterBestAnswer(const Position& p, double gathers, std::uint8_t mover) const {
        const Groups gs = strong::GroupsOf(m_, p);
        double worst = ev_.Evaluate(p, gs, m_.enemy) + gathers;
        if (gs.characters.at(m_.me) == 0 || gs.characters.at(m_.enemy) == 0) {
            return worst;
        }
        for (const strong::Reply& r : strong::RepliesOf(m_, p, gs, m_.enemy)) {
            double v = 0;
            for (const Outcome& o : r.outcomes) {
                const bool alive = mover != 0 && o.position.at.at(mover) != 0;
                v += o.probability * (ev_.Evaluate(o.position, m_.me) + (alive ? gathers : 0.0));
            }
            worst = std::min(worst, v);
        }
        // Or they walk onto boats left alone, and the boats are theirs.
        for (const Position& q : strong::SeizuresOf(m_, p, gs, m_.enemy)) {
            worst = std::min(worst, ev_.Evaluate(q, m_.me) + gathers);
        }
        return worst;
    }

    Model m_;
    Position root_;
    strong::Travel travel_;
    Evaluator ev_;
    strong::Gathering gathering_;
};

// The pass and the attacks first, then the moves taking turns between the
// parts of every square, nearest squares first: when there is no time to
// weigh them all, no group is left out.
std::vector<StrongAction> InTurn(std::vector<StrongAction> actions) {
    std::vector<StrongAction> out;
    std::vector<std::vector<StrongAction>> parts;
    for (StrongAction& a : actions) {
        if (a.kind != StrongActionKind::Move) {
            out.push_back(std::move(a));
            continue;
        }
        if (parts.empty() || !(parts.back().front().from == a.from) ||
            parts.back().front().selection != a.selection) {
            parts.emplace_back();
        }
        parts.back().push_back(std::move(a));
    }
    for (std::size_t round = 0;; ++round) {
        bool any = false;
        for (std::vector<StrongAction>& part : parts) {
            if (round < part.size()) {
                out.push_back(std::move(part[round]));
                any = true;
            }
        }
        if (!any) {
            return out;
        }
    }
}

// Neither side can kill anything any more, however it gathers and walks
// up. Only then does the last chance give characters away: while either
// side still has a chance of a kill, waiting for it keeps the game open.
bool Locked(const Search& s) {
    const strong::Groups gs = strong::GroupsOf(s.model(), s.root());
    const std::uint8_t me = s.model().me;
    return s.plans().LikeliestKill(s.root(), gs, me, me) <= 0 &&
           s.plans().LikeliestKill(s.root(), gs, s.model().enemy, me) <= 0;
}

bool AsksAQuestion(const StrongAction& a) {
    return a.kind == StrongActionKind::DirectAttack || a.forecast.verdict == AttackVerdict::Asks;
}

}  // namespace

std::optional<StrongChoice> ChooseStrongAction(const GameState& g, const StrongOptions& given) {
    std::vector<StrongAction> actions = StrongCandidates(g, given.questions);
    if (actions.empty()) {
        return std::nullopt;
    }
    StrongOptions o = given;
    o.weights = TemperedWeights(given);
    const strong::Model model = strong::ModelOf(g);
    const strong::Position root = strong::PositionOf(g);
    const bool neverWins = strong::NeverWins(model, root, strong::GroupsOf(model, root), model.me);
    Charge(o, model, root, neverWins, o.weights.plans);
    LookFurther(given, o.weights.plans);
    const Search search(g, o);
    // A lock: no attack of ours can be won wherever their groups stand,
    // and neither side has a chance of a kill as things stand.
    o.locked = neverWins && Locked(search);
    if (AtTheLastChance(o.desperation) && !o.locked) {
        o.desperation = ShortOfTheLastChance(o.desperation);
    }
    actions = InTurn(std::move(actions));
    std::vector<std::vector<Outcome>> outcomes;
    std::vector<double> quick;
    std::vector<double> gathers;
    for (std::size_t k = 0; k < actions.size(); ++k) {
        const StrongAction& a = actions[k];
        if (a.kind == StrongActionKind::Move &&
            search.work() >
                static_cast<long>(kFirstSightShare * static_cast<double>(o.workBudget))) {
            actions.resize(k);  // the rest would take longer than a decision may
            break;
        }
        outcomes.push_back(strong::OutcomesOf(search.model(), search.root(), a));
        const double now = search.Quick(outcomes.back());
        // Against a side that has long stood still, no longer waited for.
        gathers.push_back(search.Gathers(a, outcomes.back(), now) * (1 - o.boldness * o.stillness));
        quick.push_back(now + gathers.back() + Boldness(o, search.model(), search.root(), a) +
                        BurnWorth(search.model(), search.root(), a));
    }
    // The pass and every attack are looked at closely, and the moves that
    // look best at first sight, overall and of every square.
    std::vector<std::size_t> moves;
    std::vector<std::size_t> close;
    for (std::size_t k = 0; k < actions.size(); ++k) {
        if (NotWorthLookingAt(o, actions[k]) ||
            StakesTheGameInALock(o, search.model(), search.root(), actions[k], outcomes[k])) {
            continue;
        }
        (actions[k].kind == StrongActionKind::Move ? moves : close).push_back(k);
    }
    std::stable_sort(moves.begin(), moves.end(),
                     [&](std::size_t a, std::size_t b) { return quick[a] > quick[b]; });
    std::vector<int> perSquare(strong::kSquareCount, 0);
    for (std::size_t rank = 0; rank < moves.size(); ++rank) {
        const Square from = actions[moves[rank]].from;
        int& taken = perSquare.at(strong::SquareIndex(from.x, from.y));
        if (rank < static_cast<std::size_t>(std::max(o.repliesLookedAt, 0)) ||
            taken < o.repliesPerSquare) {
            close.push_back(moves[rank]);
            ++taken;
        }
    }
    // And the best first steps towards a stack that holds, which the first
    // sight of a single move would not tell from any other.
    std::vector<std::size_t> steps;
    for (std::size_t k : moves) {
        if (gathers[k] > 0 && std::find(close.begin(), close.end(), k) == close.end()) {
            steps.push_back(k);
        }
    }
    std::stable_sort(steps.begin(), steps.end(),
                     [&](std::size_t a, std::size_t b) { return gathers[a] > gathers[b]; });
    steps.resize(std::min(steps.size(), kFirstStepsLooked));
    close.insert(close.end(), steps.begin(), steps.end());
    // The best-looking first, so that what the time allows goes to them.
    std::stable_sort(close.begin(), close.end(), [&](std::size_t a, std::size_t b) {
        const bool passA = actions[a].kind == StrongActionKind::Pass;
        const bool passB = actions[b].kind == StrongActionKind::Pass;
        return passA != passB ? passA : quick[a] > quick[b];
    });

    StrongChoice choice;
    choice.candidates = static_cast<int>(actions.size());
    if (o.explain) {
        for (std::size_t k = 0; k < actions.size(); ++k) {
            choice.considered.push_back({actions[k], quick[k], 0, false});
        }
    }
    bool first = true;
    int looked = 0;
    for (std::size_t k : close) {
        if (looked++ >= kAlwaysLooked && search.work() > o.workBudget) {
            break;  // the rest would take longer than a decision may
        }
        std::uint8_t mover = 0;  // a character of the movers: boats outlive them
        for (std::uint8_t u : actions[k].selection) {
            if (mover == 0 && search.model().units.at(u).side != 0) {
                mover = u;
            }
        }
        double v = search.Answered(outcomes[k], gathers[k], mover) +
                   Boldness(o, search.model(), search.root(), actions[k]) +
                   BurnWorth(search.model(), search.root(), actions[k]);
        const std::uint64_t after =
            outcomes[k].size() == 1 ? strong::Fingerprint(outcomes[k].front().position) : 0;
        if (AsksAQuestion(actions[k])) {
            v -= kAsksQuestion;
        }
        if (after != 0) {
            v -= kSeenAgain * static_cast<double>(std::count(o.seen.begin(), o.seen.end(), after));
        }
        if (o.explain) {
            choice.considered[k].answered = v;
            choice.considered[k].lookedAt = true;
        }
        const bool best = first || v > choice.value + (choice.action.kind == StrongActionKind::Pass
                                                           ? kBetterThanPassing
                                                           : 0.0);
        if (best) {
            choice.action = actions[k];
            choice.value = v;
            choice.after = after;
            first = false;
        }
    }
    choice.work = search.work();
    return choice;
}

}  // namespace qm
