/*
 * Turns the records of finished games into totals and prints them as plain text or Markdown.
 * ScenarioSummary::Add folds one record at a time into a scenario's counts, and PrintSummary later
 * makes one table for each pairing of opponents from those counts. Both output forms share the
 * same rows of ready-made strings, so they differ only in layout and in the text around the
 * tables. GameLine stands apart and describes a single game.
 */
#include "cli/selfplay_report.h"

#include <iomanip>
#include <sstream>

#include "scenarios/scenario_catalogue.h"

namespace qm::cli {
namespace {

const char* EndName(GameEnd end) {
    switch (end) {
        case GameEnd::Won:
            return "won";
        case GameEnd::TurnLimit:
            return "turn limit";
        case GameEnd::Dead:
            return "dead";
        case GameEnd::Stuck:
            return "stuck";
        case GameEnd::Broken:
            return "broken";
    }
    return "?";
}

// The cast keeps the fraction: 7 turns in 2 games give 3.5, not 3. A summary without games gives
// 0.0 instead of dividing by zero.
std::string MeanTurns(const ScenarioSummary& s) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1)
        << (s.games == 0 ? 0.0 : static_cast<double>(s.turns) / s.games);
    return out.str();
}

// Sums the raw counts, so a mean taken from the result weighs every game equally. Rows of 10 games
// with 1000 turns and 30 games with 1500 turns give 2500 / 40 = 62.5, not the 75 that averaging
// the two row means would give.
ScenarioSummary Total(const std::vector<ScenarioSummary>& rows) {
    ScenarioSummary t;
    for (const ScenarioSummary& s : rows) {
        t.games += s.games;
        t.turnLimit += s.turnLimit;
        t.locked += s.locked;
        t.dead += s.dead;
        t.stuck += s.stuck;
        t.broken += s.broken;
        t.turns += s.turns;
        t.questions += s.questions;
        t.unexpectedQuestions += s.unexpectedQuestions;
        for (int side = 1; side <= 2; ++side) {
            t.wins.at(side) += s.wins.at(side);
            t.stalls.at(side) += s.stalls.at(side);
            t.passes.at(side) += s.passes.at(side);
        }
    }
    return t;
}

// The order must follow Headings cell for cell, since nothing else ties a value to its column. A
// new column needs an entry in both, and a sentence in the legend.
std::vector<std::string> Cells(const ScenarioSummary& s, const std::string& name) {
    return {name,
            std::to_string(s.games),
            std::to_string(s.wins[1]),
            std::to_string(s.wins[2]),
            std::to_string(s.turnLimit),
            std::to_string(s.locked),
            std::to_string(s.dead),
            std::to_string(s.stuck),
            MeanTurns(s),
            std::to_string(s.stalls[1]),
            std::to_string(s.stalls[2]),
            std::to_string(s.passes[1]),
            std::to_string(s.passes[2]),
            std::to_string(s.questions)};
}

const std::vector<std::string>& Headings() {
    static const std::vector<std::string> kHeadings = {
        "scenario", "games",      "wins 1",    "wins 2",    "turn limit", "locked",   "dead",
        "stuck",    "mean turns", "no move 1", "no move 2", "passes 1",   "passes 2", "questions"};
    return kHeadings;
}

// Falls back to the bare number when the catalogue has no such scenario.
std::string ScenarioName(std::uint8_t id) {
    const ScenarioDefinition* s = FindScenario(id);
    return s == nullptr ? std::to_string(id) : std::to_string(id) + " " + s->code;
}

// The first pass finds the widest cell of each column, headings included, and the second pads to
// it. Widths are sized by the headings, so no row may have more cells than they do.
void PrintText(std::ostream& out, const std::vector<std::vector<std::string>>& table) {
    std::vector<std::size_t> widths(Headings().size(), 0);
    for (const auto& row : table) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    for (const auto& row : table) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            // The width holds for just the next output, so it is set again for each cell. Names
            // are aligned left and numbers right: under the heading "games", the value 120 is
            // printed with two spaces of padding after the two that separate columns.
            out << (c == 0 ? "" : "  ") << (c == 0 ? std::left : std::right)
                << std::setw(static_cast<int>(widths[c])) << row[c];
        }
        out << '\n';
    }
}

void PrintMarkdown(std::ostream& out, const std::vector<std::vector<std::string>>& table) {
    for (std::size_t r = 0; r < table.size(); ++r) {
        out << '|';
        for (const std::string& cell : table[r]) {
            out << ' ' << cell << " |";
        }
        out << '\n';
        // Markdown needs a separator row straight after the headings to see a table at all; "---:"
        // aligns a column to the right.
        if (r == 0) {
            out << '|';
            for (std::size_t c = 0; c < table[r].size(); ++c) {
                out << (c == 0 ? " --- |" : " ---: |");
            }
            out << '\n';
        }
    }
}

constexpr const char* kLegend =
    "Columns: games played; wins of brightpaw (side 1) and darkpaw (side 2); games\n"
    "stopped at the turn limit, and of those the locked ones, in which no attack could ever be "
    "made\n"
    "again without the warning that it cannot be won (not even the four strongest\n"
    "attackers of a side together on the other side's weakest character alone on open\n"
    "ground); dead games, in which both sides in turn had no good move on the same\n"
    "position, so nothing could change any more; stuck games, in which the computer\n"
    "stopped without a move of its own or took more ticks than allowed in one turn; the\n"
    "mean number of turns; how often each side said \"No good move!\" and passed (the\n"
    "classic opponent); how often each side passed with an empty move of its own choice (the "
    "strong\n"
    "opponent); and how many Yes/No questions the computer's clicks raised.\n";

const char* StrengthName(ComputerStrength s) {
    switch (s) {
        case ComputerStrength::Strong:
            return "strong";
        case ComputerStrength::Hunter:
            return "hunter";
        case ComputerStrength::Classic:
            break;
    }
    return "classic";
}

std::string PairingTitle(const PairingSummary& p) {
    // The chain has to start from a std::string, because two plain character pointers cannot be
    // joined with +.
    return std::string("Brightpaw ") + StrengthName(p.strength[1]) + ", darkpaw " +
           StrengthName(p.strength[2]);
}

// The factor 100.0 makes the division a floating-point one: 1 of 8 gives 12.5%. With no games at
// all the result is 0.0%.
std::string Percent(int part, int whole) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << (whole == 0 ? 0.0 : 100.0 * part / whole) << "%";
    return out.str();
}

// How many games came to an end, and, with one strong side, how many of
// those it won.
std::string Outcome(const PairingSummary& p, const ScenarioSummary& total) {
    // Only won games count as finished; dead, stuck and turn-limited ones are left in the total
    // they are compared with.
    const int finished = total.wins[1] + total.wins[2];
    std::string line = "Finished: " + std::to_string(finished) + " of " +
                       std::to_string(total.games) + " games (" + Percent(finished, total.games) +
                       ") within " + std::to_string(p.turnLimit) + " turns";
    line += total.locked > 0 ? ", and " + std::to_string(total.locked) + " locked (" +
                                   Percent(total.locked, total.games) + ")."
                             : ".";
    const bool strong1 = p.strength[1] == ComputerStrength::Strong;
    const bool strong2 = p.strength[2] == ComputerStrength::Strong;
    // True when exactly one side is strong; with two or none there is no single side to credit. If
    // strong brightpaw has 30 wins and darkpaw 10 in 50 games, 40 are finished (80.0%) and the
    // strong opponent won 30 of them, 60.0% of all games.
    if (strong1 != strong2) {
        const int won = total.wins.at(strong1 ? 1 : 2);
        line += " The strong opponent won " + std::to_string(won) + " of them, " +
                Percent(won, total.games) + " of all games.";
    }
    return line;
}

}  // namespace

// Turns, stalls and passes are added whatever the ending, so a game stopped at the limit raises
// the mean by its full number of turns.
void ScenarioSummary::Add(const GameRecord& r) {
    ++games;
    turns += r.turns;
    questions += r.questions;
    unexpectedQuestions += r.unexpectedQuestions;
    for (int side = 1; side <= 2; ++side) {
        stalls.at(side) += r.stalls.at(side);
        passes.at(side) += r.passes.at(side);
    }
    switch (r.end) {
        case GameEnd::Won:
            // The winner is meaningful only for this ending; in other records it stays 0, which is
            // no side.
            ++wins.at(r.winner);
            break;
        case GameEnd::TurnLimit:
            ++turnLimit;
            // Counted only inside this case, which keeps the locked games a subset of those
            // stopped at the limit.
            locked += r.locked ? 1 : 0;
            break;
        case GameEnd::Dead:
            ++dead;
            break;
        case GameEnd::Stuck:
            ++stuck;
            break;
        case GameEnd::Broken:
            ++broken;
            break;
    }
}

std::string GameLine(const GameRecord& r) {
    std::ostringstream out;
    // Sides are single bytes that a stream would print as characters, so int{} is needed to get
    // digits. A typical ending reads "side 1 first, won by side 2 after 41 turns"; the optional
    // parts appear only when they have something to tell.
    out << "scenario " << ScenarioName(r.scenario) << " seed " << r.seed << ": side "
        << int{r.firstSide} << " first, " << EndName(r.end);
    if (r.end == GameEnd::Won) {
        out << " by side " << int{r.winner};
    }
    if (r.locked) {
        out << ", locked";
    }
    out << " after " << r.turns << (r.turns == 1 ? " turn" : " turns");
    if (r.stalls[1] + r.stalls[2] > 0) {
        out << ", no good move " << r.stalls[1] << " + " << r.stalls[2];
    }
    if (r.unexpectedQuestions > 0) {
        out << ", " << r.unexpectedQuestions << " unexpected questions";
    }
    return out.str();
}

void PrintSummary(std::ostream& out, const std::vector<PairingSummary>& tables, bool markdown,
                  const std::string& command) {
    // Added up ahead of the tables because the Markdown introduction already states the number of
    // games.
    int games = 0;
    for (const PairingSummary& p : tables) {
        games += Total(p.rows).games;
    }
    if (markdown) {
        out << "# Scenario balance\n\n"
            << "The computer opponents against each other, " << games
            << " games in all, each from its own seed. Made with:\n\n"
            << "    " << command << "\n";
    }
    for (const PairingSummary& p : tables) {
        std::vector<std::vector<std::string>> table = {Headings()};
        for (const ScenarioSummary& s : p.rows) {
            table.push_back(Cells(s, ScenarioName(s.scenario)));
        }
        const ScenarioSummary total = Total(p.rows);
        // With a single scenario the total would only repeat its row. It is still computed, since
        // the outcome sentence is built from it.
        if (p.rows.size() > 1) {
            table.push_back(Cells(total, "all"));
        }
        if (markdown) {
            out << "\n## " << PairingTitle(p) << "\n\n";
            PrintMarkdown(out, table);
            out << '\n' << Outcome(p, total) << '\n';
        } else {
            // A lone table of two classic opponents is printed bare; a title appears once there is
            // another pairing to tell it from or a side is not classic. The outcome sentence needs
            // more than one table in plain text, while Markdown has both every time.
            if (tables.size() > 1 || p.strength[1] != ComputerStrength::Classic ||
                p.strength[2] != ComputerStrength::Classic) {
                out << PairingTitle(p) << '\n';
            }
            PrintText(out, table);
            if (tables.size() > 1) {
                out << Outcome(p, total) << "\n\n";
            }
        }
    }
    if (markdown) {
        out << '\n' << kLegend;
    }
}

}  // namespace qm::cli
