/*
 * Builds the text of a saved game from a short description of a board. CraftedGameFile spreads the
 * placed units over arrays indexed by roster entry, counts them by side, and adds the scenario's
 * special squares with any changed codes. The sides come from SidesOf, which asks the tool itself
 * for the scenario's set-up, so the roster is not repeated here.
 */
#include "cli/crafted_game.h"

#include <map>
#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"
#include "files/game_file_samples.h"

namespace qm::test {
namespace {

// Indexed by scenario number minus one, so scenario 7 is "GH". The lookup is unchecked: the
// scenario must be from 1 to 12.
const char* const kCodes[] = {"AL", "BOT", "CF",  "DOS", "ET", "FL",
                              "GH", "HE",  "IOJ", "JC",  "KN", "LUB"};

std::string Number(int n) {
    return " " + std::to_string(n) + " ";
}

// Side of every roster entry, from the tool's own set-up of the scenario.
const std::vector<int>& SidesOf(int scenario) {
    // The tool runs once for each scenario asked for. References handed out stay valid, because a
    // std::map does not move its elements when others are added.
    static std::map<int, std::vector<int>> cache;
    auto it = cache.find(scenario);
    if (it == cache.end()) {
        const CliResult r = RunTool({"scenario", std::to_string(scenario), "--json"});
        // 25 places let entries 1 to 24 be used as indexes directly; place 0 is spare.
        std::vector<int> sides(25, 0);
        const nlohmann::json state = nlohmann::json::parse(r.out);
        for (const auto& unit : state["units"]) {
            sides.at(unit["no"].get<std::size_t>()) = unit["side"].get<int>();
        }
        it = cache.emplace(scenario, sides).first;
    }
    return it->second;
}

}  // namespace

std::vector<SpecialSquare> SpecialSquaresOf(int scenario) {
    switch (scenario) {
        case 1:
            return {{15, 7, 7}, {16, 7, 7}};
        case 3:
            return {{5, 3, 8}};
        case 4:
            return {{1, 9, 7}, {1, 10, 7}, {2, 9, 7}, {2, 10, 7}, {7, 7, 8}, {7, 8, 8}};
        case 5:
            return {{4, 9, 7}, {5, 8, 7}, {5, 9, 7}, {6, 9, 7}};
        case 6:
            return {{10, 9, 7}, {17, 10, 8}};
        case 7:
            return {{15, 4, 7}};
        case 8:
            return {{8, 7, 7}, {15, 7, 8}};
        case 9:
            return {{17, 9, 8}};
        case 10:
            return {{10, 6, 7}, {15, 7, 8}};
        case 11:
            return {{10, 9, 8}};
        case 12:
            return {{2, 6, 7}, {1, 7, 7}, {2, 7, 7}, {3, 7, 7}, {12, 8, 8}};
        default:
            return {};
    }
}

std::string CraftedGameFile(const CraftedGame& game) {
    std::vector<int> x(25, 0), y(25, 0), counts(3, 0);
    for (const Placement& p : game.units) {
        x.at(static_cast<std::size_t>(p.entry)) = p.x;
        y.at(static_cast<std::size_t>(p.entry)) = p.y;
        const int side = SidesOf(game.scenario).at(static_cast<std::size_t>(p.entry));
        // An entry whose side is 0 is still placed on the board but counts for neither player.
        if (side != 0) {
            ++counts.at(static_cast<std::size_t>(side));
        }
    }
    std::vector<std::string> lines = {kCodes[game.scenario - 1],
                                      PlayerLine(game.player1, game.computer1),
                                      PlayerLine(game.player2, game.computer2),
                                      Number(game.currentSide),
                                      Number(counts[1]),
                                      Number(counts[2])};
    // Entries that were not placed keep 0, 0, which means off the board.
    for (std::size_t k = 1; k <= 24; ++k) {
        lines.push_back(Number(x[k]));
        lines.push_back(Number(y[k]));
    }
    std::vector<SpecialSquare> squares = SpecialSquaresOf(game.scenario);
    for (SpecialSquare& s : squares) {
        // A change is matched by position and replaces only the code; one that names a square not
        // in the scenario's list has no effect.
        for (const SpecialSquare& changed : game.changedTerrain) {
            if (changed.x == s.x && changed.y == s.y) {
                s.code = changed.code;
            }
        }
    }
    // The header has 6 lines, the entries 48 and this count 1, which makes 55; each square adds 3,
    // so scenario 7 with its one square has 58.
    lines.push_back(Number(static_cast<int>(squares.size())));
    for (const SpecialSquare& s : squares) {
        lines.push_back(Number(s.x));
        lines.push_back(Number(s.y));
        lines.push_back(Number(s.code));
    }
    return JoinCrLf(lines);
}

}  // namespace qm::test
