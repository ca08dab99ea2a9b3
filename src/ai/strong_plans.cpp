#include "ai/strong_plans.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ai/strong_odds.h"
#include "ai/strong_routes.h"

namespace qm::strong {
namespace {

constexpr int kWarningMargin = 2;
constexpr int kThresholdDivisor = 2;
constexpr double kNobody = std::numeric_limits<double>::max();
// A side that differs from the root's by at most so many groups gone and so
// many come is worked out from the root's.
constexpr std::size_t kFewChanged = 3;
// What a whole move's slack adds to an attack's worth.
constexpr double kCloser = 0.1;

}  // namespace

// Part of a group that may set out: its strongest characters, with its
// boats and carts, or a lone flier or climber at its own costs.
struct Plans::Part {
    int characters = 0;
    int attack = 0;
    int mobility = 0;
    double weakest = kNobody;
    Walker walker;
    bool alone = false;  // a lone character that may also leave the boat behind
    Walker own;
    int ownMobility = 0;
};

struct Plans::Striker {
    std::uint64_t id = 0;  // its square and members
    Sq square = 0;
    int characters = 0;
    std::vector<Part> parts;  // parts.at(c - 1): the strongest c characters
    // It cannot walk up to any group of the other side on land.
    bool stranded = false;
    // It cannot take a single step on its own, as a character too slow for
    // the terrain around it: only a friend who joins it gets it moving.
    bool stuck = false;
};

// The strongest stack of each size that can gather on one square within so
// many moves, and what it gives up first.
struct Plans::Stack {
    int attack = -1;  // none
    // Of its characters and whatever they bring along: a stack that runs
    // into the target must pay for the step.
    std::int16_t mobility = 0;
    // The dearest step on the ways of its parts that one of them cannot
    // pay alone: the part crosses with friends, so the stack holds only
    // where its mobility pays for it. 0 for none.
    std::uint8_t need = 0;
    // Some of it sails: it follows a target out onto the water.
    bool afloat = false;
    double weakest = kNobody;
    // Of the moves counted, what the stack's ways leave unused: a group that
    // has come closer is nearer its attack even within the same moves.
    double slack = 0;
    bool Holds() const { return mobility >= need; }
};

struct Plans::Table {
    using Cells = std::array<std::array<Stack, kMostMoves + 1>, kStack + 1>;
    Cells at{};
    // Stacks that do not hold yet, of fewer than four: a friend who joins
    // them may still pay for their dearest step.
    std::array<std::array<Stack, kMostMoves + 1>, kStack> waiting{};
    bool waits = false;  // any of them
    Stack& of(int characters, int moves) { return Cell(at, characters, moves); }
    const Stack& of(int characters, int moves) const {
        return at.at(static_cast<std::size_t>(characters)).at(static_cast<std::size_t>(moves));
    }
    // Every stack of `from` that a group of `characters` bringing `join`
    // can come to within `moves` more, where that beats what is here.
    void Join(const Table& from, int characters, int moves, int horizon, const Stack& join) {
        for (int have = kStack - characters; have >= 0; --have) {
            for (int n = horizon - moves; n >= 0; --n) {
                JoinTo(from.of(have, n), have + characters, n + moves, join);
                if (from.waits && have > 0 && have < kStack) {
                    JoinTo(from.waiting.at(static_cast<std::size_t>(have))
                               .at(static_cast<std::size_t>(n)),
                           have + characters, n + moves, join);
                }
            }
        }
    }

  private:
    static Stack& Cell(Cells& c, int characters, int moves) {
        return c.at(static_cast<std::size_t>(characters)).at(static_cast<std::size_t>(moves));
    }
    void JoinTo(const Stack& a, int characters, int moves, const Stack& join) {
        if (a.attack < 0) {
            return;
        }
        const Stack both{a.attack + join.attack,
                         static_cast<std::int16_t>(a.mobility + join.mobility),
                         std::max(a.need, join.need),
                         a.afloat || join.afloat,
                         std::min(a.weakest, join.weakest),
                         a.slack + join.slack};
        if (!both.Holds() && characters >= kStack) {
            return;  // no one can join it any more
        }
        Stack& to = both.Holds() ? Cell(at, characters, moves)
                                 : waiting.at(static_cast<std::size_t>(characters))
                                       .at(static_cast<std::size_t>(moves));
        if (both.attack > to.attack || (both.attack == to.attack && both.slack > to.slack)) {
            to = both;
            waits = waits || !both.Holds();
        }
    }
};

// Parts that walk up and run into the target with the same move: cost
// to the launch square and their mobility; and groups too big to join.
struct Plans::Lone {
    int attack = 0;
    double weakest = 0;
    std::uint16_t cost = 0;
    int mobility = 0;
    std::uint8_t gait = 0;
    bool here = false;
    int striker = 0;
    int aside = 0;  // a friend in the way steps aside first
    bool afloat = false;
};

struct Plans::Launch {
    // The stacks worth weighing: each with more attack than every stack
    // that gathers in fewer moves.
    struct Best {
        Stack stack;
        int moves = 0;
    };
    std::vector<Best> frontier;
    std::vector<Lone> lones;
    Table stacks;                 // kept for the sides others are worked out from
    std::uint32_t boatUsers = 0;  // strikers without a boat that looked for one
};

// A boat that can carry a group without one: alone on its square, or with
// a group of the side.
struct Ferry {
    Sq square = 0;
    int characters = 0;  // of the group with it
    int escort = 0;      // the best mobility among them
    int mobility = 0;    // of everyone there, boats and carts included
    int transport = 0;   // of the boats and carts alone
    // A boat alone on land with the group of ours that walks to it first:
    // the moves it needs to get there.
    int delay = 0;
};

namespace {

bool SameFerry(const Ferry& a, const Ferry& b) {
    return a.square == b.square && a.characters == b.characters && a.escort == b.escort &&
           a.mobility == b.mobility && a.transport == b.transport && a.delay == b.delay;
}

}  // namespace

struct Plans::Side {
    std::uint64_t key = 0;
    std::uint8_t side = 0;
    std::uint64_t used = 0;
    // A side that differs from the root's by a group or two is worked out
    // from the root's stacks without the groups that left: `removed`, 0 for
    // none; `added`: the strikers the root does not have.
    const Side* base = nullptr;
    bool sameBoats = true;
    std::uint32_t removed = 0;  // as a mask of the root's strikers
    std::vector<int> added;
    // For the root's sides: the stacks without some strikers, per launch
    // square and strikers left out, made when first asked for.
    std::unordered_map<std::uint64_t, std::unique_ptr<Table>> without;
    std::vector<Striker> strikers;
    std::vector<Ferry> ferries;
    std::vector<Ferry> carried;  // the lone boats on land, each with its carrier
    std::unique_ptr<Routes> routes;
    // Where the side's characters stand otherwise than in the base's: the
    // base's ways that pass there are worked out again.
    std::vector<Sq> changed;
    // Per launch square, its own or, where nothing differs, the base's.
    std::array<const Launch*, kSquareCount> launchAt{};
    std::vector<std::unique_ptr<Launch>> launches;
};

namespace {

// A side's groups and the boats it may use: those with its groups and
// those standing alone.
std::uint64_t KeyOf(const Groups& gs, std::uint8_t side) {
    std::uint64_t h = 1469598103934665603ull + side;
    for (int i = 0; i < gs.count; ++i) {
        const Group& g = gs.list.at(static_cast<std::size_t>(i));
        const bool boatAlone = g.characters == 0 && g.boat;
        if (!boatAlone && (g.side != side || g.characters == 0)) {
            continue;
        }
        h = (h ^ g.square) * 1099511628211ull;
        for (int k = 0; k < g.memberCount; ++k) {
            h = (h ^ g.members.at(static_cast<std::size_t>(k))) * 1099511628211ull;
        }
    }
    return h;
}

std::vector<Ferry> FerriesOf(const Model& m, const Groups& gs, std::uint8_t side) {
    std::vector<Ferry> out;
    for (int i = 0; i < gs.count; ++i) {
        const Group& g = gs.list.at(static_cast<std::size_t>(i));
        if (!g.boat || (g.characters > 0 && g.side != side)) {
            continue;
        }
        int escort = 0;
        int transport = 0;
        for (int k = 0; k < g.memberCount; ++k) {
            const UnitInfo& unit = m.units.at(g.members.at(static_cast<std::size_t>(k)));
            if (unit.side != 0) {
                escort = std::max<int>(escort, unit.mobility);
            } else {
                transport += unit.mobility;
            }
        }
        out.push_back({g.square, g.characters, escort, g.mobility, transport});
    }
    return out;
}

}  // namespace

// Whether a group at `from` is cut off by water from every group of the
// other side that stands on land. Groups afloat do not count: they go where
// they like, and a stack that has to wait for a boat to come for it
// catches none of them.
bool Plans::Stranded(const Groups& gs, std::uint8_t side, const Walker& w, Sq from) const {
    bool any = false;
    for (int i = 0; i < gs.count; ++i) {
        const Group& g = gs.list.at(static_cast<std::size_t>(i));
        const TerrainEffect* e = m_.Effect(travel_.TerrainAt(g.square));
        if (g.side == side || g.side == 0 || g.characters == 0 || e == nullptr || e->water) {
            continue;
        }
        any = true;
        const Neighbours& n = NeighboursOf(g.square);
        for (int k = 0; k < n.count; ++k) {
            const Sq l = n.squares.at(static_cast<std::size_t>(k));
            if (l == from || travel_.Cost(w, from, l) != kNoWay) {
                return false;
            }
        }
    }
    return any;
}

// Whether no part of the striker can step to any square beside its own,
// though it could stand there: it is too slow for the terrain, not cut off
// by water, which the boats see to.
bool Plans::Stuck(const Striker& st) const {
    const Neighbours& n = NeighboursOf(st.square);
    bool slow = false;
    for (const Part& part : st.parts) {
        if (part.walker.boat) {
            return false;
        }
        for (int k = 0; k < n.count; ++k) {
            const Sq to = n.squares.at(static_cast<std::size_t>(k));
            if (travel_.Cost(part.walker, st.square, to) <= part.mobility ||
                (part.alone && travel_.Cost(part.own, st.square, to) <= part.ownMobility)) {
                return false;
            }
            slow = slow || MayStand(m_, part.walker, travel_.TerrainAt(to));
        }
    }
    return slow;
}

std::vector<Plans::Striker> Plans::StrikersOf(const Groups& gs, std::uint8_t side) const {
    const Model& m = m_;
    std::vector<Striker> out;
    for (int i = 0; i < gs.count; ++i) {
        const Group& g = gs.list.at(static_cast<std::size_t>(i));
        if (g.side != side || g.characters == 0 || g.attack == 0) {
            continue;
        }
        std::vector<std::uint8_t> characters;
        int transportMobility = 0;
        for (int k = 0; k < g.memberCount; ++k) {
            const std::uint8_t u = g.members.at(static_cast<std::size_t>(k));
            if (m.units.at(u).side != 0) {
                characters.push_back(u);
            } else {
                transportMobility += m.units.at(u).mobility;
            }
        }
        std::stable_sort(characters.begin(), characters.end(), [&](std::uint8_t a, std::uint8_t b) {
            return m.units.at(a).attack > m.units.at(b).attack;
        });
        Striker st;
        st.square = g.square;
        st.characters = g.characters;
        st.id = 1469598103934665603ull ^ g.square;
        for (int k = 0; k < g.memberCount; ++k) {
            st.id = (st.id ^ g.members.at(static_cast<std::size_t>(k))) * 1099511628211ull;
        }
        Part part;
        part.walker = WalkerOf(g);
        part.walker.gait = 0;
        part.mobility = transportMobility;
        for (std::size_t c = 0; c < characters.size() && c < kStack; ++c) {
            const UnitInfo& unit = m.units.at(characters.at(c));
            ++part.characters;
            part.attack += unit.attack;
            part.mobility += unit.mobility;
            part.weakest = std::min(part.weakest, unit.value);
            Part p = part;
            p.walker = Within(part.walker, part.mobility);
            if (c == 0) {
                p.alone = true;
                p.own = Within(Walker{unit.gait, false, part.walker.side}, unit.mobility);
                p.ownMobility = unit.mobility;
            }
            st.parts.push_back(p);
        }
        if (g.characters > kStack) {
            st.parts.clear();  // it cannot be joined; it attacks whole
            Part whole = part;
            whole.attack = g.attack;
            whole.characters = g.characters;
            whole.weakest = g.weakest;
            whole.mobility = g.mobility;
            whole.walker = Within(whole.walker, whole.mobility);
            st.parts.push_back(whole);
        }
        st.stranded = !g.boat && Stranded(gs, side, st.parts.back().walker, st.square);
        st.stuck = Stuck(st);
        out.push_back(std::move(st));
    }
    return out;
}

namespace {

// The odds of an attack that can be won; none for one that the warning
// asks about.
std::optional<RollOdds> WinnableOdds(int attack, int defense) {
    if (attack <= defense + kWarningMargin) {
        return std::nullopt;
    }
    return OddsOfThreshold((attack - defense) / kThresholdDivisor);
}

}  // namespace

double KillChance(int attack, int defense) {
    const std::optional<RollOdds> odds = WinnableOdds(attack, defense);
    return odds ? odds->win : 0.0;
}

double AttackGain(const Group& target, double loss, int attack, int defense, double beyond) {
    const std::optional<RollOdds> odds = WinnableOdds(attack, defense);
    if (!odds) {
        return 0;
    }
    return std::max(0.0, odds->win * (target.value + beyond) -
                             (odds->lose + kCasualtyAfterWin * odds->win) * loss);
}

Plans::Plans(const Model& m, const Travel& travel, PlanWeights w) : m_(m), travel_(travel), w_(w) {
    for (Sq q = 0; q < kSquareCount; ++q) {
        const TerrainEffect* e = m_.Effect(travel_.TerrainAt(q));
        if (e != nullptr && e->water) {
            water_.push_back(q);
        }
    }
}

Plans::~Plans() = default;

// For every boat alone on land, the group of the side without a boat that
// walks to it in the fewest moves, as if it stood there with it: a group
// cut off by water may be fetched with it.
std::vector<Ferry> Plans::CarriedOf(const Side& s, const Groups& gs) const {
    std::vector<Ferry> out;
    for (const Ferry& f : s.ferries) {
        if (f.characters > 0 || f.delay > 0) {
            continue;
        }
        const TerrainEffect* e = m_.Effect(travel_.TerrainAt(f.square));
        if (e == nullptr || e->water) {
            continue;
        }
        Ferry best;
        best.delay = kNoMoves;
        for (const Striker& st : s.strikers) {
            const Part& whole = st.parts.back();
            if (whole.walker.boat || st.square == f.square) {
                continue;
            }
            const int moves = travel_.Moves(whole.walker, whole.mobility, st.square, f.square);
            const Group* g = gs.At(st.square);
            if (g == nullptr || moves > Horizon() ||
                (moves > best.delay || (moves == best.delay && whole.mobility <= best.mobility))) {
                continue;
            }
            best = f;
            best.delay = moves;
            best.characters = st.characters;
            best.mobility = g->mobility + f.transport;
            best.escort = 0;
            for (int k = 0; k < g->memberCount; ++k) {
                const UnitInfo& unit = m_.units.at(g->members.at(static_cast<std::size_t>(k)));
                if (unit.side != 0) {
                    best.escort = std::max<int>(best.escort, unit.mobility);
                }
            }
        }
        if (best.delay < kNoMoves) {
            out.push_back(best);
        }
    }
    return out;
}

std::unique_ptr<Plans::Side> Plans::MakeSide(const Groups& gs, std::uint8_t side) const {
    auto fresh = std::make_unique<Side>();
    fresh->key = KeyOf(gs, side);
    fresh->side = side;
    fresh->strikers = StrikersOf(gs, side);
    fresh->ferries = FerriesOf(m_, gs, side);
    fresh->carried = CarriedOf(*fresh, gs);
    fresh->routes = std::make_unique<Routes>(travel_, gs, side);
    return fresh;
}

void Plans::SetRoot(const Groups& gs) {
    for (std::uint8_t side = 1; side <= 2; ++side) {
        roots_.at(side) = MakeSide(gs, side);
    }
    boatsOf_ = {};
    for (int i = 0; i < gs.count; ++i) {
        const Group& g = gs.list.at(static_cast<std::size_t>(i));
        if (g.side == 0 || g.characters == 0) {
            continue;
        }
        for (int k = 0; k < g.memberCount; ++k) {
            const std::uint8_t u = g.members.at(static_cast<std::size_t>(k));
            if (m_.units.at(u).boat) {
                boatsOf_.at(g.side == 2 ? 2 : 1) |= 1u << u;
            }
        }
    }
}

Plans::Side& Plans::SideOf(const Groups& gs, std::uint8_t side) const {
    const std::uint64_t key = KeyOf(gs, side);
    const std::unique_ptr<Side>& root = roots_.at(side == 2 ? 2 : 1);
    if (root && root->key == key) {
        return *root;
    }
    // The one used longest ago makes room, so that a side that stands
    // still stays while the other's moves come and go.
    std::size_t slot = 0;
    for (std::size_t k = 0; k < sides_.size(); ++k) {
        if (sides_[k] && sides_[k]->key == key) {
            sides_[k]->used = ++clock_;
            return *sides_[k];
        }
        if (!sides_[k] || (sides_[slot] && sides_[k]->used < sides_[slot]->used)) {
            slot = k;
        }
    }
    std::unique_ptr<Side> fresh = MakeSide(gs, side);
    fresh->used = ++clock_;
    if (root) {
        // One group moved: it left the root's groups, and one or two came.
        std::vector<int> removed;
        for (int i = 0; i < static_cast<int>(root->strikers.size()); ++i) {
            const std::uint64_t id = root->strikers.at(static_cast<std::size_t>(i)).id;
            if (std::none_of(fresh->strikers.begin(), fresh->strikers.end(),
                             [&](const Striker& st) { return st.id == id; })) {
                removed.push_back(i);
            }
        }
        for (int i = 0; i < static_cast<int>(fresh->strikers.size()); ++i) {
            const std::uint64_t id = fresh->strikers.at(static_cast<std::size_t>(i)).id;
            if (std::none_of(root->strikers.begin(), root->strikers.end(),
                             [&](const Striker& st) { return st.id == id; })) {
                fresh->added.push_back(i);
            }
        }
        const bool sameBoats = fresh->ferries.size() == root->ferries.size() &&
                               std::equal(fresh->ferries.begin(), fresh->ferries.end(),
                                          root->ferries.begin(), SameFerry) &&
                               fresh->carried.size() == root->carried.size() &&
                               std::equal(fresh->carried.begin(), fresh->carried.end(),
                                          root->carried.begin(), SameFerry);
        // Who is stuck decides the ways of everyone who may fetch him.
        const auto stuck = [](const Side& side) {
            std::vector<std::uint64_t> ids;
            for (const Striker& st : side.strikers) {
                if (st.stuck) {
                    ids.push_back(st.id);
                }
            }
            return ids;
        };
        if (removed.size() <= kFewChanged && fresh->added.size() <= kFewChanged &&
            stuck(*fresh) == stuck(*root)) {
            fresh->sameBoats = sameBoats;
            fresh->base = root.get();
            fresh->changed = fresh->routes->ChangedFrom(*root->routes);
            for (int i : removed) {
                fresh->removed |= 1u << i;
            }
        } else {
            fresh->added.clear();
        }
    }
    sides_[slot] = std::move(fresh);
    return *sides_[slot];
}

// Adds one striker's parts to the stacks that can gather on `l`, each part
// or none, and its lone attacks.
void Plans::AddStriker(const Side& s, int index, Sq l, std::uint8_t terrain, Table& stacks,
                       std::vector<Lone>& lones, std::uint32_t& boatUsers) const {
    const int horizon = Horizon();
    const Striker& st = s.strikers.at(static_cast<std::size_t>(index));
    ++work_;
    // Every part joins the stacks as they were before this striker came: it
    // is in a stack once. Kept only once it joins any.
    std::optional<Table> before;
    const auto join = [&](int characters, int moves, const Stack& st) {
        if (!before) {
            before.emplace(stacks);
        }
        stacks.Join(*before, characters, moves, horizon, st);
    };
    const bool here = st.square == l;
    std::vector<Way> ways;
    for (std::size_t c = here ? st.parts.size() - 1 : 0; c < st.parts.size(); ++c) {
        const Part& part = st.parts.at(c);
        // Leaving characters behind leaves them alone, within reach of
        // whoever was kept off by the whole group.
        const bool split = part.characters < st.characters;
        ways.clear();
        std::uint16_t cost = 0;
        int aside = 0;
        bool own = false;  // the lone character at its own costs, without the boat
        bool byBoat = false;
        Way walk;
        if (here) {
            walk.moves = 0;
        } else {
            walk.moves = kNoMoves;
            const auto take = [&](const Leg& leg, int mobility) {
                walk.moves = leg.moves;
                cost = leg.cost;
                aside = leg.aside;
                walk.slack = leg.moves < kNoMoves && mobility > 0
                                 ? leg.moves - leg.aside - static_cast<double>(cost) / mobility
                                 : 0.0;
            };
            if (MayStand(m_, part.walker, terrain)) {
                take(s.routes->Walk(part.walker, part.mobility, part.characters, st.square, l),
                     part.mobility);
            }
            if (part.alone && MayStand(m_, part.own, terrain)) {
                const Leg alone = s.routes->Walk(part.own, part.ownMobility, 1, st.square, l);
                if (alone.moves < walk.moves) {
                    take(alone, part.ownMobility);
                    own = true;
                }
            }
            if (walk.moves > horizon) {
                walk.slack = 0;
            }
            // A step dearer than the part's mobility is taken with friends
            // who have joined it: a way over it counts only in a stack
            // whose mobility pays for it.
            const Way helped = Helped(s, st, part, l, terrain);
            if (helped.moves < walk.moves) {
                ways.push_back(helped);
            }
            if (std::min(walk.moves, helped.moves) > horizon && !part.walker.boat) {
                boatUsers |= 1u << index;
                ways = ByBoat(s, st, part, l, terrain);
                byBoat = true;
            }
        }
        const bool walks = walk.moves <= horizon;
        const std::size_t sailing = byBoat ? ways.size() : 0;
        if (walks) {
            ways.push_back(walk);
        }
        for (std::size_t k = 0; k < ways.size(); ++k) {
            const Way& way = ways.at(k);
            const int moves = way.moves;
            const int characters = part.characters + way.crew;
            if (moves > horizon || characters > kStack) {
                continue;
            }
            const double slack = way.slack - (split || way.leaves ? w_.split : 0.0);
            join(characters, moves,
                 Stack{part.attack, static_cast<std::int16_t>(part.mobility),
                       static_cast<std::uint8_t>(way.need), part.walker.boat || k < sailing,
                       part.weakest, slack});
        }
        if (walks && (part.characters > kStack || !here)) {
            lones.push_back({part.attack, part.weakest, cost,
                             own ? part.ownMobility : part.mobility,
                             own ? part.own.gait : part.walker.gait, here, index, aside,
                             !own && part.walker.boat});
        }
    }
    // Or the whole group fetches a friend who cannot move on his own, and
    // the two come together. Only a side that has long waited for its
    // chance looks that far.
    if (!here && w_.far > 0 && s.side == m_.me) {
        const Part& whole = st.parts.back();
        for (const Escort& e : Escorts(s, st, l, terrain)) {
            const Part& other = e.friends->parts.back();
            join(whole.characters + other.characters, e.way.moves,
                 Stack{whole.attack + other.attack,
                       static_cast<std::int16_t>(whole.mobility + other.mobility), 0,
                       whole.walker.boat, std::min(whole.weakest, other.weakest), e.way.slack});
        }
    }
}

// The part's way to `l` where friends who join it on the way pay for the
// steps dearer than its own mobility; none where it needs no help, and
// none for one who cannot take a first step alone: a friend fetches him.
Plans::Way Plans::Helped(const Side& s, const Striker& st, const Part& part, Sq l,
                         std::uint8_t terrain) const {
    Way way;
    const Walker any = Within(part.walker, kAnyStep);
    const int dearest = travel_.DearestStep(any);
    if (st.stuck || part.walker.most >= dearest || part.mobility <= 0 ||
        !MayStand(m_, any, terrain)) {
        return way;
    }
    // Nothing to gain where the dear steps are not on the cheapest way, or
    // where even that is beyond the horizon.
    const std::uint16_t cheapest = travel_.Cost(any, st.square, l);
    if (cheapest == travel_.Cost(part.walker, st.square, l) ||
        MovesFor(cheapest, part.mobility) > Horizon()) {
        return way;
    }
    // The friends need pay only for the dearest step of the cheapest way:
    // one through a wood needs less of them than one over a mountain.
    Walker helped = any;
    for (int step = part.walker.most + 1; step < dearest; ++step) {
        if (travel_.Cost(Within(any, step), st.square, l) == cheapest) {
            helped = Within(any, step);
            break;
        }
    }
    const Leg leg = s.routes->Walk(helped, part.mobility, part.characters, st.square, l);
    if (leg.moves >= kNoMoves) {
        return way;
    }
    way.moves = leg.moves;
    way.slack = leg.moves - leg.aside - static_cast<double>(leg.cost) / part.mobility;
    way.need = helped.most >= kAnyStep ? dearest : helped.most;
    return way;
}

// A character too slow for the terrain around him moves only with a friend
// who lends him mobility: the friend walks over and joins him, and the two
// walk on together. Only where he cannot get to `l` on his own, so that he
// is counted once.
std::vector<Plans::Escort> Plans::Escorts(const Side& s, const Striker& st, Sq l,
                                          std::uint8_t terrain) const {
    std::vector<Escort> out;
    const int horizon = Horizon();
    const Part& whole = st.parts.back();
    for (const Striker& other : s.strikers) {
        if (!other.stuck || &other == &st || other.square == l || other.square == st.square ||
            other.parts.empty()) {
            continue;
        }
        const Part& slow = other.parts.back();
        const int characters = whole.characters + slow.characters;
        if (characters > kStack || whole.characters != st.characters ||
            slow.characters != other.characters || whole.walker.boat) {
            continue;
        }
        const Leg over =
            s.routes->Walk(whole.walker, whole.mobility, whole.characters, st.square, other.square);
        if (over.moves >= horizon) {
            continue;
        }
        // Where a boat can fetch him, the boat does.
        const std::vector<Way> sailing = ByBoat(s, other, slow, l, terrain);
        if (std::any_of(sailing.begin(), sailing.end(),
                        [&](const Way& w) { return w.moves <= horizon; })) {
            continue;
        }
        const int mobility = whole.mobility + slow.mobility;
        const Walker both = Within(whole.walker, mobility);
        if (!MayStand(m_, both, terrain)) {
            continue;
        }
        const Leg on = s.routes->Walk(both, mobility, characters, other.square, l);
        if (on.moves >= kNoMoves || over.moves + on.moves > horizon) {
            continue;
        }
        Escort e;
        e.friends = &other;
        e.way.moves = over.moves + on.moves;
        e.way.slack = (over.moves - over.aside - static_cast<double>(over.cost) / whole.mobility) +
                      (on.moves - on.aside - static_cast<double>(on.cost) / mobility);
        out.push_back(e);
    }
    return out;
}

// The stacks of every striker but those of `left` on `l`, kept by the
// root's side.
const Plans::Table& Plans::Without(const Side& root, const Position& p, Sq l,
                                   std::uint32_t left) const {
    Side& r = const_cast<Side&>(root);
    std::unique_ptr<Table>& t = r.without[(static_cast<std::uint64_t>(l) << 32) | left];
    if (!t) {
        t = std::make_unique<Table>();
        t->of(0, 0).attack = 0;
        std::vector<Lone> ignored;
        std::uint32_t boatUsers = 0;
        for (int i = 0; i < static_cast<int>(root.strikers.size()); ++i) {
            if ((left & (1u << i)) == 0) {
                AddStriker(root, i, l, p.terrain.at(l), *t, ignored, boatUsers);
            }
        }
    }
    return *t;
}

std::uint32_t Plans::Rerouted(const Side& base, const Side& s, Sq l, std::uint32_t moved) const {
    std::uint32_t out = 0;
    if (s.changed.empty()) {
        return out;
    }
    const auto differs = [&](const Walker& w, int mobility, int characters, Sq from) {
        const Leg was = base.routes->Walk(w, mobility, characters, from, l);
        const Leg now = s.routes->Walk(w, mobility, characters, from, l);
        return was.moves != now.moves || was.cost != now.cost || was.aside != now.aside;
    };
    for (int j = 0; j < static_cast<int>(base.strikers.size()); ++j) {
        const Striker& st = base.strikers.at(static_cast<std::size_t>(j));
        if ((moved & (1u << j)) != 0 || st.square == l || st.parts.empty()) {
            continue;
        }
        // Only a change on or beside one of its cheapest ways can change it:
        // within one move's units of the cheapest.
        const Part& whole = st.parts.back();
        // With friends' help too, where a part's steps need it.
        const Walker any = Within(whole.walker, kAnyStep);
        const auto near = [&](const Walker& w) {
            const std::uint16_t open = travel_.Cost(w, st.square, l);
            if (open == kNoWay) {
                return false;
            }
            const int reach = open + std::max(whole.mobility, 1);
            return std::any_of(s.changed.begin(), s.changed.end(), [&](Sq x) {
                const std::uint16_t by = travel_.CostBy(w, st.square, x, l);
                return x != st.square && by != kNoWay && by <= reach;
            });
        };
        if (!near(whole.walker) && (any.most == whole.walker.most || !near(any))) {
            continue;
        }
        for (const Part& part : st.parts) {
            const Walker helped = Within(part.walker, kAnyStep);
            if (differs(part.walker, part.mobility, part.characters, st.square) ||
                (helped.most != part.walker.most &&
                 differs(helped, part.mobility, part.characters, st.square)) ||
                (part.alone && differs(part.own, part.ownMobility, 1, st.square))) {
                out |= 1u << j;
                break;
            }
        }
    }
    return out;
}

const Plans::Launch& Plans::LaunchOf(Side& s, const Position& p, Sq l) const {
    const Launch*& k = s.launchAt.at(l);
    if (k != nullptr) {
        return *k;
    }
    const std::uint8_t terrain = p.terrain.at(l);
    const auto fresh = [&]() -> Launch& {
        Launch& ln = *s.launches.emplace_back(std::make_unique<Launch>());
        k = &ln;
        return ln;
    };
    if (s.base != nullptr) {
        Side& base = const_cast<Side&>(*s.base);
        const Launch& whole = LaunchOf(base, p, l);
        // Left out: the group that moved, and where boats moved, the groups
        // that went by boat, which are weighed again with the boats as
        // they stand now; and the groups whose ways pass where others moved.
        const std::uint32_t moved = s.removed;
        const std::uint32_t again =
            (s.sameBoats ? 0u : whole.boatUsers & ~moved) | Rerouted(base, s, l, moved);
        const std::uint32_t left = moved | again;
        if (left == 0 && s.added.empty()) {
            k = &whole;
            return whole;
        }
        Launch& ln = fresh();
        ln.stacks = left == 0 ? whole.stacks : Without(base, p, l, left);
        for (const Lone& lone : whole.lones) {
            if ((left & (1u << lone.striker)) == 0) {
                ln.lones.push_back(lone);
            }
        }
        for (int j = 0; j < static_cast<int>(base.strikers.size()); ++j) {
            if ((again & (1u << j)) == 0) {
                continue;
            }
            const std::uint64_t id = base.strikers.at(static_cast<std::size_t>(j)).id;
            for (int i = 0; i < static_cast<int>(s.strikers.size()); ++i) {
                if (s.strikers.at(static_cast<std::size_t>(i)).id == id) {
                    AddStriker(s, i, l, terrain, ln.stacks, ln.lones, ln.boatUsers);
                }
            }
        }
        for (int i : s.added) {
            AddStriker(s, i, l, terrain, ln.stacks, ln.lones, ln.boatUsers);
        }
        return WithFrontier(ln);
    }
    Launch& ln = fresh();
    ln.stacks.of(0, 0).attack = 0;
    for (int i = 0; i < static_cast<int>(s.strikers.size()); ++i) {
        AddStriker(s, i, l, terrain, ln.stacks, ln.lones, ln.boatUsers);
    }
    return WithFrontier(ln);
}

// The best stack of each number of moves that attacks with more than any
// stack of fewer moves.
const Plans::Launch& Plans::WithFrontier(Launch& ln) const {
    const int horizon = Horizon();
    int most = 0;
    for (int n = 0; n <= horizon; ++n) {
        const Stack* best = nullptr;
        for (int c = 1; c <= kStack; ++c) {
            const Stack& st = ln.stacks.of(c, n);
            if (st.attack > most && (best == nullptr || st.attack > best->attack)) {
                best = &st;
            }
        }
        if (best != nullptr) {
            most = best->attack;
            ln.frontier.push_back({*best, n});
        }
    }
    return ln;
}

// A group cut off by water goes by boat: it walks to a boat that stands
// alone; or a character brings one from a group of its side, if the stack
// has room for him; or it joins that group, if there is room; or that group
// walks off and leaves the boat behind for it. Where the boat's group comes
// along, everyone sails at everyone's mobility, and takes room in the stack;
// or the part sails on alone with the boats, at its own mobility and theirs,
// and leaves that group behind as if it split its own: once the group has
// joined, that is what it does. Where the group's square has no room for
// the boatman, he lands the boats on a square beside it instead, and the
// part steps over to them, joining him if there is room, or once he has
// stepped off.
std::vector<Plans::Way> Plans::ByBoat(const Side& s, const Striker& st, const Part& part, Sq l,
                                      std::uint8_t terrain) const {
    const Sq from = st.square;
    Walker walk = part.walker;
    Walker sail = walk;
    sail.boat = true;
    std::vector<Way> best;
    if (!MayStand(m_, sail, terrain)) {
        return best;
    }
    const auto leg = [&](const Walker& w, int mobility, Sq a, Sq b) {
        Way way;
        if (a == b) {
            way.moves = 0;
            return way;
        }
        const std::uint16_t cost = travel_.Cost(Within(w, mobility), a, b);
        if (cost != kNoWay && mobility > 0) {
            way.moves = (cost + mobility - 1) / mobility;
            way.slack = way.moves - static_cast<double>(cost) / mobility;
        }
        return way;
    };
    const auto chain = [](Way a, Way b) {
        if (a.moves >= kNoMoves || b.moves >= kNoMoves) {
            return Way{};
        }
        return Way{a.moves + b.moves, a.slack + b.slack, 0, false};
    };
    const auto take = [&](Way a, Way b, int extra, int crew, bool leaves) {
        if (a.moves >= kNoMoves || b.moves >= kNoMoves) {
            return;
        }
        const Way way{a.moves + b.moves + extra, a.slack + b.slack, crew, leaves};
        for (Way& w : best) {
            if (w.crew == crew && w.leaves == leaves) {
                if (way.moves < w.moves || (way.moves == w.moves && way.slack > w.slack)) {
                    w = way;
                }
                return;
            }
        }
        best.push_back(way);
    };
    const auto heldByUs = [&](Sq q) {
        return std::any_of(s.strikers.begin(), s.strikers.end(),
                           [&](const Striker& o) { return o.square == q; }) ||
               std::any_of(s.ferries.begin(), s.ferries.end(),
                           [&](const Ferry& o) { return o.square == q; });
    };
    const auto mayStepOff = [&](Sq b) {
        const Neighbours& n = NeighboursOf(b);
        for (int k = 0; k < n.count; ++k) {
            const Sq c = n.squares.at(static_cast<std::size_t>(k));
            if (c != from && MayStand(m_, walk, travel_.TerrainAt(c))) {
                return true;
            }
        }
        return false;
    };
    // The boat's group, or its best walker with the boats, sails over for
    // the part, after `f.delay` moves to get to the boats.
    const auto fetch = [&](const Ferry& f) {
        const int withBoats = part.mobility + f.transport;
        const Way delay{f.delay, 0, 0, false};
        if (st.characters < kStack) {
            const Way there = chain(delay, leg(sail, f.escort + f.transport, f.square, from));
            take(there, leg(sail, withBoats + f.escort, from, l), 0, 1, false);
            take(there, leg(sail, withBoats, from, l), 0, 0, true);
            return;
        }
        if (!st.stranded) {
            return;  // it has somewhere to walk to rather than wait for a boat
        }
        const Neighbours& n = NeighboursOf(from);
        for (int k = 0; k < n.count; ++k) {
            const Sq b = n.squares.at(static_cast<std::size_t>(k));
            if (!MayStand(m_, walk, travel_.TerrainAt(b)) || heldByUs(b)) {
                continue;
            }
            const Way over = leg(walk, part.mobility, from, b);
            const Way on = leg(sail, withBoats, b, l);
            const Way whole = chain(delay, chain(leg(sail, f.mobility, f.square, b), over));
            const Way escort =
                chain(delay, chain(leg(sail, f.escort + f.transport, f.square, b), over));
            if (part.characters + f.characters <= kStack) {
                take(whole, leg(sail, part.mobility + f.mobility, b, l), 0, f.characters, false);
                take(whole, on, 0, 0, true);
            }
            if (part.characters < kStack) {
                take(escort, leg(sail, withBoats + f.escort, b, l), 0, 1, false);
                take(escort, on, 0, 0, true);
            }
            if (mayStepOff(b)) {  // they step off to make room
                take(whole, on, 1, 0, true);
                take(escort, on, 1, 0, true);
            }
        }
    };
    for (const Ferry& f : s.ferries) {
        if (f.square == from) {
            continue;
        }
        const int withBoats = part.mobility + f.transport;
        const Way walkTo = leg(walk, part.mobility, from, f.square);
        if (f.characters == 0) {
            take(walkTo, leg(sail, withBoats, f.square, l), 0, 0, false);  // picked up
        } else if (part.characters + f.characters <= kStack) {
            // Joined: all of them sail on, or the part goes on alone.
            const int all = part.mobility + f.mobility;
            take(walkTo, leg(sail, all, f.square, l), 0, f.characters, false);
            take(walkTo, leg(sail, withBoats, f.square, l), 0, 0, true);
        } else {
            take(walkTo, leg(sail, withBoats, f.square, l), 1, 0, false);  // left behind for it
        }
        if (f.characters > 0) {
            fetch(f);
        }
    }
    for (const Ferry& f : s.carried) {
        if (f.square != from) {
            fetch(f);
        }
    }
    return best;
}

bool Plans::Pinned(const Group& g) const {
    if (!g.boat) {
        // Over land at any cost, however many moves it takes.
        const Walker land = Within(WalkerOf(g), kAnyStep);
        int room = 0;
        for (int q = 0; q < kSquareCount && room <= kIslet; ++q) {
            room += travel_.Cost(land, g.square, static_cast<Sq>(q)) != kNoWay ? 1 : 0;
        }
        if (room <= kIslet) {
            return true;
        }
    }
    const Walker w = WalkerOf(g);
    const Neighbours& n = NeighboursOf(g.square);
    for (int k = 0; k < n.count; ++k) {
        if (travel_.Cost(w, g.square, n.squares.at(static_cast<std::size_t>(k))) <= g.mobility) {
            return false;
        }
    }
    return true;
}

// Whether a group with boats can put out onto the water in one move, where
// a stack without boats never follows it.
bool Plans::SailsOff(const Group& g) const {
    const Walker w = WalkerOf(g);
    return std::any_of(water_.begin(), water_.end(), [&](Sq q) {
        return q != g.square && travel_.Cost(w, g.square, q) <= g.mobility;
    });
}

int Plans::Horizon() const {
    return std::clamp(w_.horizon, 0, kMostMoves);
}

double Plans::Value(const Position& p, const Groups& gs, std::uint8_t side,
                    std::uint8_t toMove) const {
    return Targets(p, gs, side, toMove, nullptr) - BoatsLost(gs, side);
}

// Boats that were with the side's groups, left alone on water where no
// group of the side with a boat can sail to them: a group without a boat
// never steps onto water, so they are lost to everyone.
double Plans::BoatsLost(const Groups& gs, std::uint8_t side) const {
    const std::uint32_t ours = boatsOf_.at(side == 2 ? 2 : 1);
    int lost = 0;
    for (int i = 0; i < gs.count; ++i) {
        const Group& g = gs.list.at(static_cast<std::size_t>(i));
        const TerrainEffect* e = m_.Effect(travel_.TerrainAt(g.square));
        if (g.characters > 0 || !g.boat || e == nullptr || !e->water) {
            continue;
        }
        bool mine = false;
        for (int k = 0; k < g.memberCount; ++k) {
            mine = mine || (ours & (1u << g.members.at(static_cast<std::size_t>(k)))) != 0;
        }
        bool fetched = false;
        for (int j = 0; j < gs.count && mine && !fetched; ++j) {
            const Group& h = gs.list.at(static_cast<std::size_t>(j));
            fetched = h.side == side && h.characters > 0 && h.boat &&
                      travel_.Cost(WalkerOf(h), h.square, g.square) != kNoWay;
        }
        lost += mine && !fetched ? 1 : 0;
    }
    return w_.boatLost * lost;
}

std::vector<Plans::Best> Plans::Explain(const Position& p, const Groups& gs, std::uint8_t side,
                                        std::uint8_t toMove) const {
    std::vector<Best> out;
    Targets(p, gs, side, toMove, &out);
    return out;
}

double Plans::LikeliestKill(const Position& p, const Groups& gs, std::uint8_t side,
                            std::uint8_t toMove) const {
    double likeliest = 0;
    Targets(p, gs, side, toMove, nullptr, &likeliest);
    return likeliest;
}

double Plans::Targets(const Position& p, const Groups& gs, std::uint8_t side, std::uint8_t toMove,
                      std::vector<Best>* explain, double* likeliestKill) const {
    Side& s = SideOf(gs, side);
    if (s.strikers.empty()) {
        return 0;
    }
    const int horizon = Horizon();
    std::array<double, kMostMoves + 1> discount{};
    discount.at(0) = toMove == side ? 1.0 : w_.answered;
    double far = side == m_.me ? w_.far * discount.at(0) : 0.0;
    for (int n = 1; n <= horizon; ++n) {
        far *= w_.farWait;
        discount.at(static_cast<std::size_t>(n)) =
            std::max(far, discount.at(static_cast<std::size_t>(n - 1)) *
                              (side == m_.me ? w_.wait : w_.theirWait));
    }
    // Per side, its characters on the board: a group that holds them all is its last.
    std::array<int, 3> characters{};
    for (int j = 0; j < gs.count; ++j) {
        const Group& g = gs.list.at(static_cast<std::size_t>(j));
        characters.at(g.side == 2 ? 2 : 1) += g.side != 0 ? g.characters : 0;
    }
    // How far ahead the side is: what the other side has less, as a share
    // of what it has itself.
    const double mine = gs.material.at(side);
    const double lead =
        mine > 0 ? std::clamp((mine - gs.material.at(side == 1 ? 2 : 1)) / mine, 0.0, 1.0) : 0.0;
    double top = 0;
    double all = 0;
    // Of those, the other side's attacks on our groups that cannot move.
    double pinned = 0;
    bool topPinned = false;
    for (int j = 0; j < gs.count; ++j) {
        const Group& target = gs.list.at(static_cast<std::size_t>(j));
        if (target.side == side || target.side == 0 || target.characters == 0) {
            continue;
        }
        const std::uint8_t terrain = p.terrain.at(target.square);
        const TerrainEffect* e = m_.Effect(terrain);
        if (e == nullptr || !e->known) {
            continue;
        }
        // A burnable building burns rather than its defenders dying.
        const bool byButton = e->attackable && !e->burns;
        const bool byMove = e->directAttackable && !e->water && !(e->burns && terrain != kAbbey) &&
                            (side != m_.me || w_.ourMovesIn);
        const int stepIn = m_.gaits.at(0).at(terrain);
        const int buttonDefense = target.defense + e->defenseBonus;
        const int moveDefense = target.defense + e->directDefenseBonus;
        // A building that burns shelters them no more after one attack that
        // asks nothing; then they are attacked on what is left.
        const TerrainEffect* burned = e->burns ? m_.Effect(e->burnsTo) : nullptr;
        const int burnedDefense = burned != nullptr ? target.defense + burned->defenseBonus : 0;
        double best = 0;
        Best why;
        Sq l = 0;
        bool viaMove = false;
        int attackNow = 0;
        int defenseNow = 0;
        // A side that must break a deadlock is drawn to any attack it can make.
        const double charge = side == m_.me ? w_.charge * target.value : 0.0;
        const double beyond = side == m_.me && target.characters >= characters.at(target.side)
                                  ? w_.finish * w_.win * lead
                                  : 0.0;
        // A group with boats that can put out onto the water need not wait
        // for a stack without boats to gather beside it.
        int sails = -1;
        const auto leaves = [&](bool afloat) {
            if (afloat || !target.boat) {
                return false;
            }
            if (sails < 0) {
                sails = SailsOff(target) ? 1 : 0;
            }
            return sails == 1;
        };
        const auto consider = [&](double gain, int moves, double slack, bool afloat) {
            if (moves < 0 || moves > horizon) {
                return;
            }
            const double kept =
                moves > 1 && leaves(afloat) ? std::pow(w_.sailsOff, moves - 1) : 1.0;
            if (likeliestKill != nullptr) {
                *likeliestKill =
                    std::max(*likeliestKill, KillChance(attackNow, defenseNow) *
                                                 discount.at(static_cast<std::size_t>(moves)));
            }
            if (w_.chargeAny || KillChance(attackNow, defenseNow) > 0) {
                gain = std::max(gain, charge);
            }
            if (gain <= 0) {
                return;
            }
            const double v =
                gain * kept * discount.at(static_cast<std::size_t>(moves)) * (1 + kCloser * slack);
            if (v > best) {
                best = v;
                why = {target.square, l, viaMove, moves, attackNow, defenseNow, best};
            }
        };
        const Neighbours& n = NeighboursOf(target.square);
        for (int k = 0; k < n.count; ++k) {
            l = n.squares.at(static_cast<std::size_t>(k));
            const Group* there = gs.At(l);
            if (there != nullptr && there->characters > 0 && there->side != side) {
                continue;
            }
            const bool ownThere = there != nullptr && there->characters > 0;
            const Launch& ln = LaunchOf(s, p, l);
            const TerrainEffect* from = m_.Effect(p.terrain.at(l));
            const int down = from != nullptr ? from->attackDown : 0;
            for (const Launch::Best& b : ln.frontier) {
                {
                    const Stack& st = b.stack;
                    const int moves = b.moves;
                    if (byButton) {
                        viaMove = false;
                        attackNow = st.attack;
                        defenseNow = buttonDefense;
                        consider(AttackGain(target, st.weakest, st.attack, buttonDefense, beyond),
                                 moves, st.slack, st.afloat);
                    }
                    if (byMove && st.mobility >= stepIn) {
                        viaMove = true;
                        attackNow = st.attack + down;
                        defenseNow = moveDefense;
                        consider(
                            AttackGain(target, st.weakest, st.attack + down, moveDefense, beyond),
                            moves, st.slack, st.afloat);
                    }
                    if (burned != nullptr && st.attack > buttonDefense + kWarningMargin) {
                        viaMove = false;
                        attackNow = st.attack;
                        defenseNow = burnedDefense;
                        consider(AttackGain(target, st.weakest, st.attack, burnedDefense, beyond),
                                 moves + 1, st.slack, st.afloat);
                    }
                }
            }
            for (const Lone& lone : ln.lones) {
                if (lone.here && byButton) {
                    viaMove = false;
                    attackNow = lone.attack;
                    defenseNow = buttonDefense;
                    consider(AttackGain(target, lone.weakest, lone.attack, buttonDefense, beyond),
                             0, 0, lone.afloat);
                }
                if (!byMove || ownThere || lone.here || lone.mobility <= 0) {
                    continue;
                }
                // Walking up and running in with the same move, which
                // must pay for the step in.
                const int step = m_.gaits.at(lone.gait).at(terrain);
                if (lone.mobility < step) {
                    continue;
                }
                const int cost = lone.cost + step;
                viaMove = true;
                attackNow = lone.attack + down;
                defenseNow = moveDefense;
                const int moves = (cost + lone.mobility - 1) / lone.mobility;
                consider(AttackGain(target, lone.weakest, lone.attack + down, moveDefense, beyond),
                         moves - 1 + lone.aside, moves - static_cast<double>(cost) / lone.mobility,
                         lone.afloat);
            }
        }
        const bool stays = side != m_.me && best > 0 && Pinned(target);
        if (best > top) {
            topPinned = stays;
        }
        top = std::max(top, best);
        all += best;
        pinned += stays ? best : 0.0;
        if (explain != nullptr && best > 0) {
            explain->push_back(why);
        }
    }
    const double pinnedBeyond = pinned - (topPinned ? top : 0.0);
    return top + w_.others * (all - top - pinnedBeyond) + w_.pinned * pinnedBeyond;
}

}  // namespace qm::strong
