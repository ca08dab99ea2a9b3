/*
 * Plays one board game to its end with the computer on both sides and returns a record of how it
 * went. SelfplayGame sets the scenario up, then its loop alternates between Over, which notices a
 * finished game or a change of side, and Tick, which fires the board's timer once. After a tick,
 * the board is checked against the last accepted snapshot, and a call to Finish stops the loop.
 * The dialogs object links the pieces: it answers the game's questions, flags a side without a
 * good move and keeps the recent events that a failure report quotes.
 */
#include "cli/selfplay_game.h"

#include <algorithm>
#include <functional>

#include "board/board_input.h"
#include "cli/game_invariants.h"
#include "cli/selfplay_trace.h"
#include "core/ports/queued_random.h"
#include "files/empty_file_system.h"
#include "scenarios/scenario_catalogue.h"

namespace qm::cli {
namespace {

// One board window with every port it needs, playing both sides.
struct SelfplayBoard {
    explicit SelfplayBoard(const SelfplayOptions& options, std::uint64_t seed)
        : dialogs(options.answers),
          random(seed),
          quiet(SelfplayQuietPorts()),
          w({dialogs, random, quiet, quiet, quiet, quiet, program, files}) {
        random.FixSeed(seed);
        for (std::uint8_t side = 1; side <= 2; ++side) {
            w.strong.sideStrength.at(side) = options.strength.at(side);
        }
    }
    // Members are built in this order, whatever the initialiser list says, so the ports exist
    // before the window is handed them, and they are destroyed after it.
    SelfplayDialogs dialogs;
    QueuedRandom random;
    QuietPorts quiet;
    SelfplayProgram program;
    EmptyFileSystem files;
    BoardWindow w;
};

// What a load of a new game does, without a game file: the scenario's
// set-up, a random first side, and the computer woken for it.
void StartNewGame(BoardWindow& w, std::uint8_t scenario) {
    GameState& g = w.g;
    ClearBoard(g, w.v);
    InitTerrainRules(g.TerrainRules);
    g.ScenarioId = scenario;
    SetUpScenario(g, w.v, scenario);
    DrawBoard(w.v, g);
    g.FileTitle = "selfplay";
    g.PlayerName = {"", "Brightpaw", "Darkpaw"};
    g.ComputerPlays = {false, true, true};
    g.CurrentSide = RandomSide(*w.ports.random);
    SetStatus(w, "It is " + g.PlayerName.at(g.CurrentSide) + "'s turn.");
    // Play fires ticks only while this timer is enabled; left off, the first round would end the
    // game as stuck.
    w.v.tmrAI.enabled = true;
}

const char* ResultName(InputResult r) {
    switch (r) {
        case InputResult::Done:
            return "done";
        case InputResult::Refused:
            return "refused";
        case InputResult::Unknown:
            return "unknown";
        case InputResult::Ended:
            return "ended";
    }
    return "?";
}

// Good for a single game: the constructor already sets up the board and Play runs it to the end.
// The options are kept by reference, so they must outlive the object.
class SelfplayGame {
  public:
    SelfplayGame(std::uint8_t scenario, std::uint64_t seed, const SelfplayOptions& options)
        : board_(options, seed), w_(board_.w), options_(options) {
        record_.scenario = scenario;
        record_.seed = seed;
        StartNewGame(w_, scenario);
        record_.firstSide = w_.g.CurrentSide;
        record_.turns = 1;
        // The first tick is checked against this snapshot, and the first turn's trace is measured
        // from it. If the starting position already breaks a rule, done_ is set below and Play
        // returns without a tick.
        before_ = TakeSnapshot(w_.g);
        turnStart_ = before_;
        side_ = w_.g.CurrentSide;
        if (options_.trace) {
            record_.trace = BoardPicture(w_.g);
        }
        if (auto broken = BrokenInvariant(before_, w_)) {
            Finish(GameEnd::Broken, "at the start: " + *broken);
        }
    }

    GameRecord Play() {
        while (!Over()) {
            if (w_.v.tmrAI.enabled) {
                Tick();
            } else {
                Waiting();
            }
        }
        record_.unexpectedQuestions = board_.dialogs.unexpectedQuestions;
        record_.questions = board_.dialogs.questions;
        record_.passes = w_.strong.passes;
        return record_;
    }

  private:
    // More than a query: it records the winner, counts turns and resets the tick count, so the
    // loop must call it between ticks.
    bool Over() {
        if (done_) {
            return true;
        }
        if (w_.ended) {
            // The victory shown is side 1's while it has units left.
            record_.winner = w_.g.UnitsOnBoard[1] > 0 ? 1 : 2;
            Finish(GameEnd::Won, "");
            return true;
        }
        if (w_.g.CurrentSide != side_) {
            // Runs before side_ and the count move on, so the text carries the side and number of
            // the turn just finished. With a limit of 400, the change of side that would begin
            // turn 401 ends the game and the count goes back to 400.
            Trace();
            side_ = w_.g.CurrentSide;
            ticksThisTurn_ = 0;
            ++record_.turns;
            if (record_.turns > options_.turnLimit) {
                record_.turns = options_.turnLimit;
                Finish(GameEnd::TurnLimit, "");
                record_.locked = NoAttackLeft(w_.g);
            }
        }
        return done_;
    }

    void Trace() {
        if (options_.trace) {
            record_.trace += "turn " + std::to_string(record_.turns) + ", side " +
                             std::to_string(side_) + ": " + BoardChanges(turnStart_, w_.g) + "\n" +
                             BoardPicture(w_.g);
        }
        turnStart_ = TakeSnapshot(w_.g);
    }

    void Finish(GameEnd end, const std::string& why) {
        // A finished game has no further change of side to trigger the trace, so its last turn is
        // traced here.
        if (w_.ended) {
            Trace();
        }
        record_.end = end;
        // Only stuck and broken games come with a reason; for the other endings the detail stays
        // empty.
        if (!why.empty()) {
            record_.detail = why + "\n" + board_.dialogs.Recent();
        }
        done_ = true;
    }

    // Every event is checked against the rules as soon as it ends.
    bool Checked(const std::string& event, InputResult result) {
        // Noted before the check, so that the report of a broken rule includes the event that led
        // to it.
        board_.dialogs.Note(event + " -> " + ResultName(result));
        if (w_.v.status() != lastStatus_) {
            lastStatus_ = w_.v.status();
            board_.dialogs.Note("status \"" + lastStatus_ + "\"");
        }
        if (auto broken = BrokenInvariant(before_, w_)) {
            Finish(GameEnd::Broken, "after " + event + ": " + *broken);
            return false;
        }
        // Moves on only after a passed check, so each check spans exactly one event.
        before_ = TakeSnapshot(w_.g);
        return true;
    }

    void Tick() {
        // Taken before the tick, which can hand the turn to the other side; a stall must be
        // counted for the side that had the move.
        const std::uint8_t side = w_.g.CurrentSide;
        // The dialogs only set this flag and leave clearing to the caller, so without this an old
        // message would count as a stall again.
        board_.dialogs.noGoodMoveSeen = false;
        if (!Checked("tick", TimerTick(w_))) {
            return;
        }
        if (board_.dialogs.noGoodMoveSeen) {
            NoGoodMove(side);
        }
        // With a limit of 200, the 201st tick of a turn ends the game as stuck.
        if (!done_ && ++ticksThisTurn_ > options_.tickLimit) {
            Finish(GameEnd::Stuck,
                   "more than " + std::to_string(options_.tickLimit) + " ticks in one turn");
        }
    }

    // The computer passes its turn after "No good move!"; when both sides in
    // turn say so on the same position, nothing can change any more.
    void NoGoodMove(std::uint8_t side) {
        ++record_.stalls.at(side);
        const GameSnapshot position = TakeSnapshot(w_.g);
        // The count still names the stalling side's turn, since Over counts the next one later. A
        // stall in turn 7 on the same position as one in turn 6 ends the game, while one in turn 5
        // is too old. The initial -1 cannot match, as turns start at 1.
        if (lastStallTurn_ == record_.turns - 1 && SamePosition(position, lastStall_)) {
            Finish(GameEnd::Dead, "");
            return;
        }
        lastStallTurn_ = record_.turns;
        lastStall_ = position;
    }

    // The timer is off before the game is over: the computer waits for
    // something it will never do.
    void Waiting() { Finish(GameEnd::Stuck, "the computer stopped without finishing its turn"); }

    static bool SamePosition(const GameSnapshot& a, const GameSnapshot& b) {
        return a.positions == b.positions && a.terrain == b.terrain;
    }

    SelfplayBoard board_;
    BoardWindow& w_;
    const SelfplayOptions& options_;
    GameRecord record_;
    GameSnapshot before_;
    GameSnapshot turnStart_;
    GameSnapshot lastStall_;
    int lastStallTurn_ = -1;
    std::uint8_t side_ = 0;
    int ticksThisTurn_ = 0;
    bool done_ = false;
    std::string lastStatus_;
};

}  // namespace

// Adds up each side's four highest attacks and compares the sum with the other side's lowest
// defence plus 2. Attacks of 5, 4, 3, 2 and 2 give 14: against a lowest defence of 12 that does
// not exceed 14, so this side has no attack left, while against 11 it exceeds 13 and the answer is
// false.
bool NoAttackLeft(const GameState& g) {
    constexpr int kWarningMargin = 2;
    constexpr int kMostCharacters = 4;
    std::array<std::vector<int>, 3> attacks;
    // A side with no counted unit keeps 1048576 as its lowest defence, a bar the other side's sum
    // has to exceed before it counts as an attack.
    std::array<int, 3> weakest{0, 1 << 20, 1 << 20};
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        if (unit.X == 0 || (unit.Side != 1 && unit.Side != 2)) {
            continue;
        }
        attacks.at(unit.Side).push_back(unit.Attack);
        weakest.at(unit.Side) = std::min<int>(weakest.at(unit.Side), unit.Defense);
    }
    for (std::uint8_t side = 1; side <= 2; ++side) {
        std::vector<int>& a = attacks.at(side);
        std::sort(a.begin(), a.end(), std::greater<>());
        int best = 0;
        for (std::size_t k = 0; k < a.size() && k < kMostCharacters; ++k) {
            best += a[k];
        }
        if (best > weakest.at(3 - side) + kWarningMargin) {
            return false;
        }
    }
    return true;
}

GameRecord PlaySelfplayGame(std::uint8_t scenario, std::uint64_t seed,
                            const SelfplayOptions& options) {
    return SelfplayGame(scenario, seed, options).Play();
}

}  // namespace qm::cli
