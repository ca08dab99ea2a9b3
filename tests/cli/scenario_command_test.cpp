/*
 * Checks the scenario and scenarios commands by running the tool inside the test process and
 * reading what it prints. The first test parses the JSON set-up of scenario 7, the second checks
 * the exit status of refused command lines, and the last looks for two lines of the plain list.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/commands.h"

namespace qm {
namespace {

struct CliRun {
    int status;
    std::string out, err;
};

// String streams stand in for the console, so output and errors can be checked apart. The call
// needs its cli prefix, as this helper has the same name.
CliRun RunCli(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = cli::RunCli(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(ScenarioCommand, DumpsTheSetUpWithTheContractKeys) {
    const CliRun r = RunCli({"scenario", "7", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    for (const char* key :
         {"scenario",      "code",           "title",   "captionTitle", "fortressName",
          "unitsOnBoard",  "victoryText",    "units",   "terrain",      "terrainRules",
          "terrainKey",    "specialSquares", "cells",   "currentSide",  "playerName",
          "computerPlays", "status",         "caption", "controls",     "ended"}) {
        EXPECT_TRUE(j.contains(key)) << key;
    }
    EXPECT_EQ(j["scenario"], 7);
    EXPECT_EQ(j["code"], "GH");
    EXPECT_EQ(j["units"].size(), 24u);
    EXPECT_EQ(j["terrain"].size(), 10u);
    EXPECT_EQ(j["terrain"][0].size(), 18u);
    EXPECT_EQ(j["cells"][0].size(), 18u);
    EXPECT_EQ(j["terrainRules"].size(), 9u);
    EXPECT_EQ(j["terrainKey"].size(), 9u);
    // Squares are written column first and count from 1, while cells is indexed row first from 0.
    // So [15, 4] is cells[3][14].
    EXPECT_EQ(j["specialSquares"], nlohmann::json::parse("[[15, 4]]"));
    EXPECT_EQ(j["controls"]["chkItems"].size(), 11u);
    // A unit's code shows on its cell: entry 24 is a boat on (15, 4).
    EXPECT_NE(j["cells"][3][14]["text"].get<std::string>().find("BT   "), std::string::npos);
    EXPECT_EQ(j["ended"], false);
}

TEST(ScenarioCommand, RefusesWhatIsNotAScenario) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Status 1 is for a value that names no scenario: 0 and 13 lie just outside the range, and 7x
    // is not read as 7. Status 2 is for a wrong command line, such as a missing --json.
    const Case cases[] = {
        {{"scenario", "0", "--json"}, 1},
        {{"scenario", "13", "--json"}, 1},
        {{"scenario", "7x", "--json"}, 1},
        {{"scenario", "7"}, 2},
        {{"scenario"}, 2},
        {{"nonsense"}, 2},
    };
    for (const Case& c : cases) {
        const CliRun r = RunCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.size();
        EXPECT_FALSE(r.err.empty());
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(ScenariosCommand, ListsIdCodeAndTitle) {
    const CliRun r = RunCli({"scenarios"});
    ASSERT_EQ(r.status, 0);
    // The number is padded to two places and the code to a fixed width, so the spaces matter.
    EXPECT_NE(r.out.find(" 1  AL    Ashen Lantern\n"), std::string::npos);
    EXPECT_NE(r.out.find("12  LUB   Lark Unbound\n"), std::string::npos);
}

}  // namespace
}  // namespace qm
