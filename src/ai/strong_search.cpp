#include "ai/strong_search.h"

#include "ai/move_choice.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace qm {
namespace {

using strong::Evaluator;
using strong::Group;
using strong::Groups;
using strong::Model;
using strong::Position;
using strong::Sq;

constexpr double kBetterThanPassing = 0.01;
// Boldness at its height: how much more a kill counts, how much more groups
// are drawn to the enemy, and what a pass costs.
constexpr double kBoldKill = 1.0;
constexpr double kBoldPull = 5.0;
constexpr double kBoldPass = 3.0;
constexpr int kQuietTurnsBeforeBoldness = 2;
constexpr int kQuietTurnsToFullBoldness = 10;
constexpr double kSeenAgain = 2.0;
constexpr int kQuietTurnsBeforeFearlessness = 4;
constexpr int kQuietTurnsToFullFearlessness = 10;
constexpr double kMostFearless = 1.0;
// Fully fearless, an attack that can only tie or lose is still worth this:
// two sides that can no longer hurt each other must give something up for
// the game to end.
constexpr double kBreakDeadlock = 12.0;

struct Outcome {
    double probability = 0;
    Position position;
};

bool Adjacent(Sq a, Sq b) {
    return std::abs(strong::ColumnOf(a) - strong::ColumnOf(b)) +
               std::abs(strong::RowOf(a) - strong::RowOf(b)) ==
           1;
}

// A roll of `odds` by the group on `from` against `target`.
void AddRolls(const Model& m, const Position& p, Sq from, Sq target, const RollOdds& odds,
              std::vector<Outcome>& out) {
    const Groups gs = strong::GroupsOf(m, p);
    const Group* attacker = gs.At(from);
    const std::uint8_t casualty = attacker != nullptr ? attacker->weakestEntry : 0;
    Position won = p;
    strong::Kill(m, won, target);
    if (odds.win > 0) {
        if (casualty != 0) {
            Position wonAndLost = won;
            strong::KillEntry(wonAndLost, casualty);
            out.push_back({odds.win * kCasualtyAfterWin, wonAndLost});
            out.push_back({odds.win * (1 - kCasualtyAfterWin), won});
        } else {
            out.push_back({odds.win, won});
        }
    }
    if (odds.tie > 0) {
        out.push_back({odds.tie, p});
    }
    if (odds.lose > 0) {
        Position lost = p;
        if (casualty != 0) {
            strong::KillEntry(lost, casualty);
        }
        out.push_back({odds.lose, lost});
    }
}

std::vector<Outcome> OutcomesOf(const Model& m, const Position& p, const StrongAction& a) {
    std::vector<Outcome> out;
    const Sq from = strong::SquareIndex(a.from.x, a.from.y);
    switch (a.kind) {
        case StrongActionKind::Pass:
            out.push_back({1, p});
            break;
        case StrongActionKind::Move: {
            Position moved = p;
            const Square to = a.path.back();
            for (std::uint8_t u : a.selection) {
                moved.at.at(u) = strong::SquareIndex(to.x, to.y);
            }
            out.push_back({1, moved});
            break;
        }
        case StrongActionKind::Attack: {
            const Sq target = strong::SquareIndex(a.target.x, a.target.y);
            if (a.forecast.verdict == AttackVerdict::Burns) {
                Position burned = p;
                strong::Burn(m, burned, target);
                out.push_back({1, burned});
            } else {
                AddRolls(m, p, from, target, OddsOfThreshold(a.forecast.threshold), out);
            }
            break;
        }
    }
    return out;
}

// The classic opponent's direct attack from `at` on our group `target`.
void AddClassicAttack(const Model& m, const Position& p, const std::vector<std::uint8_t>& movers,
                      Sq at, const Group& target, std::vector<Outcome>& out) {
    const strong::TerrainEffect* e = m.Effect(p.terrain.at(target.square));
    const strong::TerrainEffect* down = m.Effect(p.terrain.at(at));
    int attack = down != nullptr ? down->attackDown : 0;
    std::uint8_t first = 0;  // the box it ticks when it must give up a character
    for (int u = 1; u <= kRosterSize; ++u) {
        if (p.at.at(static_cast<std::size_t>(u)) == at) {
            attack += m.units.at(static_cast<std::size_t>(u)).attack;
            first = first == 0 ? static_cast<std::uint8_t>(u) : first;
        }
    }
    const int defense =
        std::min(attack, target.defense + (e != nullptr ? e->directDefenseBonus : 0));
    const RollOdds odds = OddsOfThreshold((attack - defense) / 2);
    const bool entersAfterWin = !(m.enemy == 2 && p.terrain.at(target.square) == kAbbey);
    Position won = p;
    strong::Kill(m, won, target.square);
    if (entersAfterWin) {
        for (std::uint8_t u : movers) {
            won.at.at(u) = target.square;
        }
    }
    if (odds.win > 0) {
        Position wonAndLost = won;
        if (first != 0) {
            strong::KillEntry(wonAndLost, first);
        }
        out.push_back({odds.win * kCasualtyAfterWin, wonAndLost});
        out.push_back({odds.win * (1 - kCasualtyAfterWin), won});
    }
    if (odds.tie > 0) {
        out.push_back({odds.tie, p});
    }
    if (odds.lose > 0) {
        Position lost = p;
        if (first != 0) {
            strong::KillEntry(lost, first);
        }
        out.push_back({odds.lose, lost});
    }
}

// The classic opponent's move played out: the whole square walks its path;
// a last step into our square is a direct attack that wins, ties or loses,
// and the classic opponent gives up the first entry of its square.
std::vector<Outcome> ClassicOutcomes(const Model& m, const Position& p, const ComputerMove& move) {
    std::vector<Outcome> out;
    const Sq from = strong::SquareIndex(move.FromX, move.FromY);
    std::vector<std::uint8_t> movers;
    bool boat = false;
    for (int u = 1; u <= kRosterSize; ++u) {
        if (p.at.at(static_cast<std::size_t>(u)) == from) {
            movers.push_back(static_cast<std::uint8_t>(u));
            boat = boat || m.units.at(static_cast<std::size_t>(u)).boat;
        }
    }
    const Groups before = strong::GroupsOf(m, p);
    Position walked = p;
    int x = move.FromX;
    int y = move.FromY;
    for (std::size_t k = 0; k < move.Path.size(); ++k) {
        const std::uint8_t d = move.Path[k];
        const int nx = x + (d == kEast ? 1 : d == kWest ? -1 : 0);
        const int ny = y + (d == kSouth ? 1 : d == kNorth ? -1 : 0);
        if (!IsBoardSquare(nx, ny)) {
            break;
        }
        const Sq next = strong::SquareIndex(nx, ny);
        const strong::TerrainEffect* e = m.Effect(walked.terrain.at(next));
        const Group* there = before.At(next);
        const bool enemy = there != nullptr && there->characters > 0 && there->side == m.me;
        if (e == nullptr || !e->known || (e->water && !boat) ||
            (m.enemy == 2 && walked.terrain.at(next) == kAbbey && !enemy)) {
            break;  // the step is refused and the rest of the path goes nowhere
        }
        if (enemy) {
            AddClassicAttack(m, walked, movers, strong::SquareIndex(x, y), *there, out);
            return out;
        }
        for (std::uint8_t u : movers) {
            walked.at.at(u) = next;
        }
        x = nx;
        y = ny;
        if (there != nullptr && there->characters > 0) {
            break;  // joined its own side
        }
    }
    out.push_back({1, walked});
    return out;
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
            AddRolls(m_, p, from.square, target.square, OddsOfThreshold(margin / 2), outcomes);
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
        for (const Outcome& o : ClassicOutcomes(m_, p, *move)) {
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

// A building that shelters the enemy is worth burning down for its own
// sake: the fortress shelters whoever stands in it, the abbey only the
// brightpaw side, since the darkpaw side never stands there.
constexpr double kBurnedShelter = 2.0;

double BurnWorth(const Model& m, const Position& p, const StrongAction& a) {
    if (a.kind != StrongActionKind::Attack || a.forecast.verdict != AttackVerdict::Burns) {
        return 0;
    }
    const std::uint8_t code = p.terrain.at(strong::SquareIndex(a.target.x, a.target.y));
    return code == kAbbey && m.me == 1 ? -kBurnedShelter : kBurnedShelter;
}

// What boldness adds to an action's worth.
double Boldness(const StrongOptions& o, const Model& m, const Position& p, const StrongAction& a) {
    if (o.boldness <= 0) {
        return 0;
    }
    if (a.kind == StrongActionKind::Pass) {
        return -o.boldness * kBoldPass;
    }
    if (a.kind != StrongActionKind::Attack || a.forecast.verdict != AttackVerdict::Rolls) {
        return 0;
    }
    if (a.forecast.threshold <= 1) {
        return o.fearlessness >= kMostFearless ? kBreakDeadlock : 0.0;
    }
    const Groups gs = strong::GroupsOf(m, p);
    const Group* target = gs.At(strong::SquareIndex(a.target.x, a.target.y));
    const double worth = target != nullptr ? target->value : 0.0;
    return o.boldness * kBoldKill * OddsOfThreshold(a.forecast.threshold).win * worth;
}

}  // namespace

double FearlessnessAfter(int quietTurns) {
    const double f = static_cast<double>(quietTurns - kQuietTurnsBeforeFearlessness) /
                     (kQuietTurnsToFullFearlessness - kQuietTurnsBeforeFearlessness);
    return kMostFearless * std::clamp(f, 0.0, 1.0);
}

double BoldnessAfter(int quietTurns) {
    const double b = static_cast<double>(quietTurns - kQuietTurnsBeforeBoldness) /
                     (kQuietTurnsToFullBoldness - kQuietTurnsBeforeBoldness);
    return std::clamp(b, 0.0, 1.0);
}

std::optional<StrongChoice> ChooseStrongAction(const GameState& g, const StrongOptions& given) {
    std::vector<StrongAction> actions = StrongCandidates(g);
    if (actions.empty()) {
        return std::nullopt;
    }
    StrongOptions o = given;
    o.weights.ourPull = o.weights.pull * (1 + kBoldPull * o.boldness);
    o.weights.fear = 1 - o.fearlessness;
    o.weights.charge = o.fearlessness;
    const Search search(g, o);
    std::vector<std::vector<Outcome>> outcomes;
    std::vector<double> quick;
    for (const StrongAction& a : actions) {
        outcomes.push_back(OutcomesOf(search.model(), search.root(), a));
        quick.push_back(search.Quick(outcomes.back()));
    }
    // The pass and every attack are looked at closely, and the moves that
    // look best at first sight.
    std::vector<std::size_t> moves;
    std::vector<std::size_t> close;
    for (std::size_t k = 0; k < actions.size(); ++k) {
        const StrongAction& a = actions[k];
        if (a.kind == StrongActionKind::Attack && a.forecast.verdict == AttackVerdict::Rolls &&
            a.forecast.threshold <= 1 && o.fearlessness < kMostFearless) {
            continue;  // a roll that cannot be won only costs a character
        }
        (a.kind == StrongActionKind::Move ? moves : close).push_back(k);
    }
    std::stable_sort(moves.begin(), moves.end(),
                     [&](std::size_t a, std::size_t b) { return quick[a] > quick[b]; });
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
        if (after != 0) {
            v -= kSeenAgain * static_cast<double>(std::count(o.seen.begin(), o.seen.end(), after));
        }
        if (o.explain) {
            choice.considered[k].answered = v;
            choice.considered[k].lookedAt = true;
        }
        const bool better =
            first ||
            v > choice.value +
                    (choice.action.kind == StrongActionKind::Pass ? kBetterThanPassing : 0.0);
        if (better) {
            choice.action = actions[k];
            choice.value = v;
            choice.after = after;
            first = false;
        }
    }
    return choice;
}

}  // namespace qm
