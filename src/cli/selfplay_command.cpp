#include <charconv>
#include <optional>

#include "cli/commands.h"
#include "cli/selfplay_report.h"
#include "scenarios/scenario_catalogue.h"

namespace qm::cli {
namespace {

constexpr const char* kSelfplayUsage =
    "usage: quillmark-cli selfplay [OPTIONS]\n"
    "Plays the computer against itself and prints a table per scenario: games, wins\n"
    "of each side, games stalled on \"No good move!\", games stopped at the turn\n"
    "limit, dead and stuck games, mean turns, and how often each side had no good\n"
    "move. Questions are answered as a watching person is asked to: Yes to the\n"
    "direct attack, Yes to the warning, OK to everything else. Every event is\n"
    "checked against the rules of the game; the first rule broken stops the run\n"
    "with a report (exit status 1).\n"
    "options:\n"
    "  --scenario N        play scenario N only (1..12); default: all twelve\n"
    "  --games N           games per scenario (default 10)\n"
    "  --seed S            seed of the first game; game k (from 0) of every\n"
    "                      scenario is played from seed S + k (default 1)\n"
    "  --turn-limit N      stop a game after N turns (default 400)\n"
    "  --tick-limit N      count a game as stuck when one turn takes more than N\n"
    "                      timer ticks (default 200)\n"
    "  --pass-stalls       when a side has no good move, pass its turn with an\n"
    "                      empty move (Move, one of its squares, Done Selecting,\n"
    "                      Done Moving) and play on\n"
    "  --direct-attack yes|no\n"
    "                      the answer to \"... Do you want to attack?\" (default yes)\n"
    "  --warning yes|no    the answer to \"You will lose if you try to attack this\n"
    "                      group. Continue?\" (default yes)\n"
    "  --markdown          print the table as a Markdown page naming this command\n"
    "  --verbose           one line per game\n"
    "  --help              this text\n"
    "A game of scenario N from seed S is replayed with\n"
    "  quillmark-cli selfplay --scenario N --seed S --games 1 [same options]\n";

struct Settings {
    std::optional<int> scenario;
    int games = 10;
    std::uint64_t seed = 1;
    SelfplayOptions options;
    bool markdown = false;
    bool verbose = false;
    bool help = false;
};

std::optional<long long> Number(const std::string& text, long long low, long long high) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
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
        const std::string& option = args[k];
        const auto value = [&]() -> std::optional<std::string> {
            if (k + 1 >= args.size()) {
                err << "quillmark-cli selfplay: " << option << " needs a value\n";
                return std::nullopt;
            }
            return args[++k];
        };
        const auto number = [&](long long low, long long high) -> std::optional<long long> {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            const auto n = Number(*text, low, high);
            if (!n) {
                err << "quillmark-cli selfplay: " << option << " takes a number from " << low
                    << " to " << high << ", not '" << *text << "'\n";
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
                err << "quillmark-cli selfplay: " << option << " takes yes or no, not '" << *text
                    << "'\n";
            }
            return a;
        };
        if (option == "--help" || option == "-h") {
            s.help = true;
        } else if (option == "--pass-stalls") {
            s.options.passStalls = true;
        } else if (option == "--markdown") {
            s.markdown = true;
        } else if (option == "--verbose") {
            s.verbose = true;
        } else if (option == "--scenario") {
            const auto n = number(1, kScenarioCount);
            if (!n) {
                return std::nullopt;
            }
            s.scenario = static_cast<int>(*n);
        } else if (option == "--games") {
            const auto n = number(1, 1000000);
            if (!n) {
                return std::nullopt;
            }
            s.games = static_cast<int>(*n);
        } else if (option == "--seed") {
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
        } else if (option == "--direct-attack" || option == "--warning") {
            const auto a = answer();
            if (!a) {
                return std::nullopt;
            }
            (option == "--warning" ? s.options.answers.warning : s.options.answers.directAttack) =
                *a;
        } else {
            err << "quillmark-cli selfplay: unknown option '" << option << "'\n";
            return std::nullopt;
        }
    }
    return s;
}

std::string CommandLine(const Args& args) {
    std::string line = "quillmark-cli selfplay";
    for (const std::string& a : args) {
        line += " " + a;
    }
    return line;
}

void Report(std::ostream& err, const GameRecord& r, const char* what) {
    err << "quillmark-cli selfplay: " << what << ": " << GameLine(r) << "\n  " << r.detail;
    if (!r.detail.empty() && r.detail.back() != '\n') {
        err << '\n';
    }
}

}  // namespace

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
    std::vector<ScenarioSummary> rows;
    const int first = settings->scenario.value_or(1);
    const int last = settings->scenario.value_or(kScenarioCount);
    for (int id = first; id <= last; ++id) {
        ScenarioSummary& row = rows.emplace_back();
        row.scenario = static_cast<std::uint8_t>(id);
        for (int k = 0; k < settings->games; ++k) {
            const GameRecord r =
                PlaySelfplayGame(row.scenario, settings->seed + k, settings->options);
            row.Add(r);
            if (settings->verbose) {
                out << GameLine(r) << '\n';
            }
            if (r.end == GameEnd::Stuck) {
                Report(err, r, "stuck");
            }
            if (r.end == GameEnd::Broken) {
                Report(err, r, "a rule of the game was broken");
                PrintSummary(out, rows, settings->markdown, CommandLine(args));
                return kFailed;
            }
        }
    }
    PrintSummary(out, rows, settings->markdown, CommandLine(args));
    return kSuccess;
}

}  // namespace qm::cli
