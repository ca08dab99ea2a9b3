#include "ai/strong_search.h"

#include "ai/move_choice.h"
#include "ai/strong_boldness.h"
#include "ai/strong_outcomes.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace qm {
namespace {

using strong::Evaluator;
using strong::Group;
using strong::Groups;
using strong::Model;
using strong::Outcome;
using strong::Position;
using strong::Sq;

constexpr double kBetterThanPassing = 0.01;
constexpr double kSeenAgain = 2.0;
// What the question a direct or warned attack raises costs it against an
// attack that raises none.
constexpr double kAsksQuestion = 0.5;

bool Adjacent(Sq a, Sq b) {
    return std::abs(strong::ColumnOf(a) - strong::ColumnOf(b)) +
               std::abs(strong::RowOf(a) - strong::RowOf(b)) ==
           1;
}

class Search {
  public:
    Search(const GameState& g, const StrongOptions& o)
        : g_(g),
          o_(o),
          m_(strong::ModelOf(g)),
          root_(strong::PositionOf(g)),
          reach_(m_, root_),
          ev_(m_, reach_, o.opponent, o.weights) {}

    const Model& model() const { return m_; }
    const Position& root() const { return root_; }

    // The action's worth with the other side still to answer.
    double Quick(const std::vector<Outcome>& outcomes) const {
        double v = 0;
        for (const Outcome& o : outcomes) {
            v += o.probability * ev_.Evaluate(o.position, m_.enemy);
        }
        return v;
    }

    // The action's worth after the other side's best answer.
    double Answered(const std::vector<Outcome>& outcomes) const {
        double v = 0;
        for (const Outcome& o : outcomes) {
            double answered = AfterBestAnswer(o.position);
            if (o_.fearlessness > 0) {
                const double quiet = ev_.Evaluate(o.position, m_.enemy);
                answered =
                    (1 - o_.fearlessness) * answered + o_.fearlessness * std::max(answered, quiet);
            }
            v += o.probability * answered;
        }
        return v;
    }

  private:
    double AfterBestAnswer(const Position& p) const {
        const Groups gs = strong::GroupsOf(m_, p);
        if (gs.characters.at(m_.me) == 0 || gs.characters.at(m_.enemy) == 0) {
            return ev_.Evaluate(p, gs, m_.enemy);
        }
        if (o_.opponent == strong::Opponent::Classic) {
            return AfterClassicAnswer(p);
        }
        double worst = ev_.Evaluate(p, gs, m_.enemy);  // a quiet answer
        for (int i = 0; i < gs.count; ++i) {
            const Group& from = gs.list.at(static_cast<std::size_t>(i));
            if (from.side != m_.enemy || from.characters == 0) {
                continue;
            }
            for (int j = 0; j < gs.count; ++j) {
                const Group& target = gs.list.at(static_cast<std::size_t>(j));
                if (target.side != m_.me || target.characters == 0) {
                    continue;
                }
                worst = std::min(worst, AnswerValue(p, gs, from, target));
            }
        }
        return worst;
    }

    // Our worth after `from` attacks `target`; a win's worth when it cannot.
    double AnswerValue(const Position& p, const Groups& gs, const Group& from,
                       const Group& target) const {
        const strong::TerrainEffect* e = m_.Effect(p.terrain.at(target.square));
        if (e == nullptr || !e->known) {
            return ev_.weights().win;
        }
        double best = ev_.weights().win;
        auto consider = [&](int defense, bool warned) {
            const strong::AttackOdds a = ev_.Odds(gs, from, target, defense, warned);
            if (!a.made) {
                return;
            }
            const int margin = std::max(from.attack - defense, 0);
            std::vector<Outcome> outcomes;
            strong::AddRolls(m_, p, from.square, target.square, OddsOfThreshold(margin / 2),
                             outcomes);
            double v = 0;
            for (const Outcome& o : outcomes) {
                v += o.probability * ev_.Evaluate(o.position, m_.me);
            }
            best = std::min(best, v);
        };
        if (Adjacent(from.square, target.square) && e->attackable) {
            consider(target.defense + e->defenseBonus, true);
        } else if (Adjacent(from.square, target.square) && e->directAttackable) {
            consider(target.defense + e->directDefenseBonus, true);  // no shelter counted on
        }
        if (o_.opponent == strong::Opponent::Person && e->directAttackable &&
            reach_.TheirsInto(from.square, from.boat, target.square) <= from.mobility) {
            consider(target.defense + e->directDefenseBonus, false);
        }
        return best;
    }

    // The classic opponent decides by a fixed rule: ask it, and play its move
    // out with every roll it can come to.
    double AfterClassicAnswer(const Position& p) const {
        GameState g = g_;
        for (int u = 1; u <= kRosterSize; ++u) {
            const Sq s = p.at.at(static_cast<std::size_t>(u));
            UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
            unit.X = s == 0 ? 0 : static_cast<std::uint8_t>(strong::ColumnOf(s));
            unit.Y = s == 0 ? 0 : static_cast<std::uint8_t>(strong::RowOf(s));
        }
        for (int s = 0; s < strong::kSquareCount; ++s) {
            const Square at = strong::SquareAt(static_cast<Sq>(s));
            g.Terrain.at(at.x, at.y) = p.terrain.at(static_cast<std::size_t>(s));
        }
        g.CurrentSide = m_.enemy;
        const std::optional<ComputerMove> move = PlanComputerMove(g);
        if (!move) {
            return ev_.Evaluate(p, m_.me);  // "No good move!": the turn is passed empty
        }
        double v = 0;
        for (const Outcome& o : strong::ClassicOutcomes(m_, p, *move)) {
            v += o.probability * ev_.Evaluate(o.position, m_.me);
        }
        return v;
    }

    const GameState& g_;
    const StrongOptions& o_;
    Model m_;
    Position root_;
    strong::ReachMaps reach_;
    Evaluator ev_;
};

}  // namespace

std::optional<StrongChoice> ChooseStrongAction(const GameState& g, const StrongOptions& given) {
    std::vector<StrongAction> actions = StrongCandidates(g, given.questions);
    if (actions.empty()) {
        return std::nullopt;
    }
    StrongOptions o = given;
    o.weights = TemperedWeights(given);
    const Search search(g, o);
    std::vector<std::vector<Outcome>> outcomes;
    std::vector<double> quick;
    for (const StrongAction& a : actions) {
        outcomes.push_back(strong::OutcomesOf(search.model(), search.root(), a));
        quick.push_back(search.Quick(outcomes.back()));
    }
    // The pass and every attack are looked at closely, and the moves that
    // look best at first sight.
    std::vector<std::size_t> moves;
    std::vector<std::size_t> direct;
    std::vector<std::size_t> close;
    for (std::size_t k = 0; k < actions.size(); ++k) {
        const StrongAction& a = actions[k];
        if (NotWorthLookingAt(o, a)) {
            continue;
        }
        const bool ranked = a.kind == StrongActionKind::Move;
        (ranked ? moves : a.kind == StrongActionKind::DirectAttack ? direct : close).push_back(k);
    }
    const auto better = [&](std::size_t a, std::size_t b) { return quick[a] > quick[b]; };
    std::stable_sort(moves.begin(), moves.end(), better);
    std::stable_sort(direct.begin(), direct.end(), better);
    direct.resize(
        std::min(direct.size(), static_cast<std::size_t>(std::max(o.directAttacksLookedAt, 0))));
    close.insert(close.end(), direct.begin(), direct.end());
    // The best overall, and the best few of every square, so that no group
    // is left out because another's moves all look a little better.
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
    std::sort(close.begin(), close.end());

    StrongChoice choice;
    choice.candidates = static_cast<int>(actions.size());
    choice.winnable = std::any_of(actions.begin(), actions.end(), [](const StrongAction& a) {
        return a.kind != StrongActionKind::Move && a.kind != StrongActionKind::Pass &&
               a.forecast.verdict == AttackVerdict::Rolls && a.forecast.threshold >= 2;
    });
    if (o.explain) {
        for (std::size_t k = 0; k < actions.size(); ++k) {
            choice.considered.push_back({actions[k], quick[k], 0, false});
        }
    }
    bool first = true;
    for (std::size_t k : close) {
        double v = search.Answered(outcomes[k]) +
                   Boldness(o, search.model(), search.root(), actions[k]) +
                   BurnWorth(search.model(), search.root(), actions[k]);
        const std::uint64_t after =
            outcomes[k].size() == 1 ? strong::Fingerprint(outcomes[k].front().position) : 0;
        if (actions[k].kind == StrongActionKind::DirectAttack ||
            actions[k].forecast.verdict == AttackVerdict::Asks) {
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
    return choice;
}

}  // namespace qm
