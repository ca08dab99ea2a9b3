/*
 * Plays series of computer against computer games and prints a table for each pairing of
 * opponents. Parse turns the arguments into Settings, from which RunSelfplayCommand lays out all
 * games in one flat list and gives it to a GameQueue with the wanted number of jobs. The results
 * are then fetched by position in that same order and added up by pairing and scenario, so the
 * report does not depend on which game finishes first. A broken rule ends the run early with the
 * tables gathered so far; a stuck game is merely reported.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "cli/commands.h"
#include "cli/game_queue.h"
#include "cli/selfplay_report.h"
#include "core/escaped_text.h"
#include "scenarios/scenario_catalogue.h"

namespace qm::cli {
namespace {

// The defaults and ranges named here are set elsewhere, in Settings, SelfplayOptions and Parse, so
// a change there must be repeated in this text.
constexpr const char* kSelfplayUsage =
    "usage: quillmark-cli selfplay [OPTIONS]\n"
    "Plays the computer against itself and prints a table per scenario: games, wins\n"
    "of each side, games stopped at the turn limit, dead and stuck games, mean\n"
    "turns, how often each side said \"No good move!\" and passed,\n"
    "how often the strong opponent passed with an empty move, and how many Yes/No\n"
    "questions the computer's clicks raised. Questions are answered as a watching\n"
    "person is asked to: Yes to the direct attack, Yes to the warning, OK to\n"
    "everything else. Every event is checked against the rules of the game; the\n"
    "first rule broken stops the run with a report (exit status 1).\n"
    "options:\n"
    "  --scenario N        play scenario N only (1..12); default: all twelve\n"
    "  --games N           games per scenario (default 10)\n"
    "  --seed S            seed of the first game; game k (from 0) of every\n"
    "                      scenario is played from seed S + k (default 1)\n"
    "  --turn-limit N      stop a game after N turns (default 400)\n"
    "  --tick-limit N      count a game as stuck when one turn takes more than N\n"
    "                      timer ticks (default 200)\n"
    "  --pass-stalls       accepted for older command lines: the computer passes\n"
    "                      its turn with an empty move by itself after \"No good\n"
    "                      move!\"\n"
    "  --strength1 classic|strong|hunter\n"
    "  --strength2 classic|strong|hunter\n"
    "                      the computer opponent of the brightpaw side (1) and of\n"
    "                      the darkpaw side (2) (default classic); the hunter is\n"
    "                      an opponent of its own design for testing the strong\n"
    "                      one, not offered in the window\n"
    "  --pairings LIST     play several pairings one after the other, each with its\n"
    "                      own table: LIST is a comma-separated list of S1-S2, such\n"
    "                      as classic-classic,strong-classic (instead of\n"
    "                      --strength1 and --strength2)\n"
    "  --jobs N            play N games at a time on as many threads (default 1);\n"
    "                      the results are the same as one at a time\n"
    "  --direct-attack yes|no\n"
    "                      the answer to \"... Do you want to attack?\" (default yes)\n"
    "  --warning yes|no    the answer to \"You will lose if you try to attack this\n"
    "                      group. Continue?\" (default yes)\n"
    "  --markdown          print the table as a Markdown page naming this command\n"
    "  --verbose           one line per game\n"
    "  --trace             with each game line, every turn's moves and kills and\n"
    "                      the board after it\n"
    "  --help              this text\n"
    "A game of scenario N from seed S is replayed with\n"
    "  quillmark-cli selfplay --scenario N --seed S --games 1 [same options]\n";

using Pairing = std::array<ComputerStrength, 3>;

// The values given here hold for options that are left out; Parse overwrites them one by one.
struct Settings {
    // Empty means all scenarios, from 1 to kScenarioCount.
    std::optional<int> scenario;
    int games = 10;
    std::uint64_t seed = 1;
    SelfplayOptions options;
    std::vector<Pairing> pairings;  // empty: the one of options.strength
    int jobs = 1;
    bool markdown = false;
    bool verbose = false;
    bool help = false;
};

// Accepts a number only if it fills the whole text and lies from low to high, both included. Empty
// text, 10x, +5 and an overflowing number give nothing. The caller prints the message, since it
// knows the option.
std::optional<long long> Number(const std::string& text, long long low, long long high) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// The names are matched exactly, in lower case. None contains a dash, which lets PairingsNamed
// split an item at its first dash.
std::optional<ComputerStrength> StrengthNamed(const std::string& text) {
    if (text == "classic") {
        return ComputerStrength::Classic;
    }
    if (text == "strong") {
        return ComputerStrength::Strong;
    }
    if (text == "hunter") {
        return ComputerStrength::Hunter;
    }
    return std::nullopt;
}

// "strong-classic,classic-classic" -> the pairings, nullopt when malformed.
std::optional<std::vector<Pairing>> PairingsNamed(const std::string& text) {
    std::vector<Pairing> pairings;
    std::size_t at = 0;
    // The bound includes text.size() so that an empty last item is still looked at. For
    // "strong-classic," the comma is at 14 and at becomes 15, the size; the next item is empty,
    // has no dash and makes the list malformed. An empty list fails the same way.
    while (at <= text.size()) {
        // Without a further comma the item reaches to the end of the text; at then becomes size +
        // 1 and ends the loop.
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, comma - at);
        const std::size_t dash = item.find('-');
        if (dash == std::string::npos) {
            return std::nullopt;
        }
        const auto one = StrengthNamed(item.substr(0, dash));
        const auto two = StrengthNamed(item.substr(dash + 1));
        if (!one || !two) {
            return std::nullopt;
        }
        // Sides are numbered 1 and 2, so entry 0 belongs to no side and just gets a filler.
        pairings.push_back({ComputerStrength::Classic, *one, *two});
        at = comma + 1;
    }
    return pairings;
}

std::optional<bool> YesNo(const std::string& text) {
    if (text == "yes") {
        return true;
    }
    if (text == "no") {
        return false;
    }
    return std::nullopt;
}

// nullopt and a message on err for a bad command line.
std::optional<Settings> Parse(const Args& args, std::ostream& err) {
    Settings s;
    for (std::size_t k = 0; k < args.size(); ++k) {
        // A reference to the option itself, so the messages still name it after value() has moved
        // k on.
        const std::string& option = args[k];
        // Takes the next argument as the value of the option and moves k past it, so the loop does
        // not read it as an option. Any argument will do, even one that starts with dashes. It
        // must be called once per option.
        const auto value = [&]() -> std::optional<std::string> {
            if (k + 1 >= args.size()) {
                err << "quillmark-cli selfplay: " << EscapedText(option) << " needs a value\n";
                return std::nullopt;
            }
            return args[++k];
        };
        // Prints its own message for a missing or bad value, so the callers below just return on
        // an empty result.
        const auto number = [&](long long low, long long high) -> std::optional<long long> {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            const auto n = Number(*text, low, high);
            if (!n) {
                err << "quillmark-cli selfplay: " << EscapedText(option) << " takes a number from "
                    << low << " to " << high << ", not '" << EscapedText(*text) << "'\n";
            }
            return n;
        };
        const auto answer = [&]() -> std::optional<bool> {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            const auto a = YesNo(*text);
            if (!a) {
                err << "quillmark-cli selfplay: " << EscapedText(option)
                    << " takes yes or no, not '" << EscapedText(*text) << "'\n";
            }
            return a;
        };
        if (option == "--help" || option == "-h") {
            // Parsing goes on after this, so a bad option later in the line still ends in an error
            // and not in the help text.
            s.help = true;
        } else if (option == "--pass-stalls") {
            // The computer passes by itself now.
        } else if (option == "--markdown") {
            s.markdown = true;
        } else if (option == "--verbose") {
            s.verbose = true;
        } else if (option == "--trace") {
            // Traces are printed together with the game lines, so asking for them switches those
            // lines on as well.
            s.verbose = true;
            s.options.trace = true;
        } else if (option == "--scenario") {
            const auto n = number(1, kScenarioCount);
            if (!n) {
                return std::nullopt;
            }
            // The range check above keeps this and the similar casts below within an int.
            s.scenario = static_cast<int>(*n);
        } else if (option == "--games") {
            const auto n = number(1, 1000000);
            if (!n) {
                return std::nullopt;
            }
            s.games = static_cast<int>(*n);
        } else if (option == "--seed") {
            // With this upper bound, adding the index of a game, below 1000000, cannot overflow
            // the 64-bit seed.
            const auto n = number(0, 1LL << 53);
            if (!n) {
                return std::nullopt;
            }
            s.seed = static_cast<std::uint64_t>(*n);
        } else if (option == "--turn-limit" || option == "--tick-limit") {
            const auto n = number(1, 1000000);
            if (!n) {
                return std::nullopt;
            }
            (option == "--turn-limit" ? s.options.turnLimit : s.options.tickLimit) =
                static_cast<int>(*n);
        } else if (option == "--strength1" || option == "--strength2") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            const auto strength = StrengthNamed(*text);
            if (!strength) {
                err << "quillmark-cli selfplay: " << EscapedText(option)
                    << " takes classic, strong or hunter, not '" << EscapedText(*text) << "'\n";
                return std::nullopt;
            }
            // The index is the number of the side, as in a Pairing.
            s.options.strength.at(option == "--strength1" ? 1 : 2) = *strength;
        } else if (option == "--pairings") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            const auto pairings = PairingsNamed(*text);
            if (!pairings) {
                err << "quillmark-cli selfplay: --pairings takes S1-S2,... with classic, strong or "
                       "hunter, "
                       "not '"
                    << EscapedText(*text) << "'\n";
                return std::nullopt;
            }
            // Assigned, not appended: when the option is repeated, the last list counts.
            s.pairings = *pairings;
        } else if (option == "--jobs") {
            const auto n = number(1, 64);
            if (!n) {
                return std::nullopt;
            }
            s.jobs = static_cast<int>(*n);
        } else if (option == "--direct-attack" || option == "--warning") {
            const auto a = answer();
            if (!a) {
                return std::nullopt;
            }
            (option == "--warning" ? s.options.answers.warning : s.options.answers.directAttack) =
                *a;
        } else {
            // Everything unknown is refused, including stray words without dashes, since this
            // command takes no positional arguments.
            err << "quillmark-cli selfplay: unknown option '" << EscapedText(option) << "'\n";
            return std::nullopt;
        }
    }
    return s;
}

// Rebuilds the command for the summary, with the arguments in the order given and a single blank
// between them.
std::string CommandLine(const Args& args) {
    std::string line = "quillmark-cli selfplay";
    for (const std::string& a : args) {
        line += " " + a;
    }
    return line;
}

void Report(std::ostream& err, const GameRecord& r, const char* what) {
    err << "quillmark-cli selfplay: " << what << ": " << GameLine(r) << "\n  " << r.detail;
    // The detail may or may not bring its own line end; either way the next report starts on a new
    // line.
    if (!r.detail.empty() && r.detail.back() != '\n') {
        err << '\n';
    }
}

}  // namespace

// Returns kSuccess for a completed run even if games were stuck, kFailed when a rule was broken
// and kUsage for a bad command line.
int RunSelfplayCommand(const Args& args, std::ostream& out, std::ostream& err) {
    const auto settings = Parse(args, err);
    if (!settings) {
        err << kSelfplayUsage;
        return kUsage;
    }
    if (settings->help) {
        out << kSelfplayUsage;
        return kSuccess;
    }
    std::vector<Pairing> pairings = settings->pairings;
    // An explicit list of pairings wins over the two strength options, which count only when the
    // list is empty.
    if (pairings.empty()) {
        pairings.push_back(settings->options.strength);
    }
    // A chosen scenario makes first and last equal, so the loops below serve both one scenario and
    // all of them.
    const int first = settings->scenario.value_or(1);
    const int last = settings->scenario.value_or(kScenarioCount);
    // Every game of the run in the order of the report: by pairing, then
    // scenario, then seed.
    std::vector<SelfplayOptions> options(pairings.size(), settings->options);
    std::vector<GameQueue::Game> games;
    for (std::size_t p = 0; p < pairings.size(); ++p) {
        // Each pairing has its own copy of the options. The vector already has its full size and
        // must not grow from here on, because the games keep pointers to its elements.
        options.at(p).strength = pairings.at(p);
        for (int id = first; id <= last; ++id) {
            for (int k = 0; k < settings->games; ++k) {
                // With seed 5 and 2 games, each scenario is played from seeds 5 and 6. Every
                // pairing gets the same seeds, so their tables can be compared game for game.
                games.push_back({static_cast<std::uint8_t>(id),
                                 settings->seed + static_cast<std::uint64_t>(k), &options.at(p)});
            }
        }
    }
    // The queue is declared after options and is therefore destroyed before it, so the pointers in
    // the games stay valid for the queue's whole life.
    GameQueue queue(std::move(games), settings->jobs);
    // Position in the list of games. It runs on across all three loops below, which must nest in
    // the same order as the ones above, or results would be booked to the wrong row. With two
    // pairings, one scenario and 2 games, positions 0 and 1 belong to the first table and 2 and 3
    // to the second.
    std::size_t next = 0;
    std::vector<PairingSummary> tables;
    for (const Pairing& pairing : pairings) {
        // The reference holds until the next emplace_back on tables, which may move the elements;
        // it is not used beyond this round of the loop. The same goes for row.
        PairingSummary& table = tables.emplace_back();
        table.strength = pairing;
        table.turnLimit = settings->options.turnLimit;
        for (int id = first; id <= last; ++id) {
            ScenarioSummary& row = table.rows.emplace_back();
            row.scenario = static_cast<std::uint8_t>(id);
            for (int k = 0; k < settings->games; ++k) {
                const GameRecord r = queue.Result(next++);
                // Added before the end of the game is examined, so a stuck or broken game is
                // counted in its row too.
                row.Add(r);
                if (settings->verbose) {
                    // Written while the results come in, so the game lines stand above the tables,
                    // in the order of the list.
                    out << GameLine(r) << '\n' << r.trace;
                }
                if (r.end == GameEnd::Stuck) {
                    Report(err, r, "stuck");
                }
                if (r.end == GameEnd::Broken) {
                    // The queue is told to stop before the report is written, as the results of
                    // the remaining games are no longer fetched.
                    queue.Stop();
                    Report(err, r, "a rule of the game was broken");
                    // The tables end with the scenario in which the rule was broken; later
                    // scenarios and pairings have no rows.
                    PrintSummary(out, tables, settings->markdown, CommandLine(args));
                    return kFailed;
                }
            }
        }
    }
    PrintSummary(out, tables, settings->markdown, CommandLine(args));
    return kSuccess;
}

}  // namespace qm::cli
