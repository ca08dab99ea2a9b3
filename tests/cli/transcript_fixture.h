#pragma once

// Runs scripts on crafted games through `quillmark-cli play --json` and
// hands back the transcript and the state it printed.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/cli_fixture.h"
#include "cli/crafted_game.h"

namespace qm::test {

struct PlayResult {
    int status = -1;
    std::string transcript;  // standard output before the state
    std::string err;
    nlohmann::json state;  // null when none was printed
    bool fileLeft = false;
    std::string savedFile;  // the game file after the run, "" when gone

    const nlohmann::json& Unit(int entry) const { return state["units"][entry - 1]; }
    const nlohmann::json& Control(const char* name) const { return state["controls"][name]; }
    const nlohmann::json& Box(int k) const { return state["controls"]["chkItems"][k - 1]; }
    int Terrain(int x, int y) const { return state["terrain"][y - 1][x - 1].get<int>(); }
};

// "random" line that makes the next die rolls show these faces.
inline std::string Faces(std::initializer_list<int> faces) {
    std::string line = "random";
    for (int face : faces) {
        line += " " + std::to_string((face - 0.5) / 5).substr(0, 3);
    }
    return line + "\n";
}

// The transcript from the last time the script line ran to the end.
inline std::string FromLine(const std::string& transcript, const std::string& line) {
    const std::string marker = "> " + line + "\n";
    const std::size_t at = transcript.rfind(marker);
    return at == std::string::npos ? "(no line '" + line + "' in)\n" + transcript
                                   : transcript.substr(at);
}

class TranscriptTest : public CliTest {
  protected:
    PlayResult PlayCrafted(const CraftedGame& game, const std::string& script) {
        Put("game.qmk", CraftedGameFile(game));
        const CliResult r = Play("game.qmk", script, {"--json"});
        PlayResult p;
        p.status = r.status;
        p.err = r.err;
        const std::size_t json = r.out.find("\n{");
        p.transcript = json == std::string::npos ? r.out : r.out.substr(0, json + 1);
        if (json != std::string::npos) {
            p.state = nlohmann::json::parse(r.out.substr(json + 1));
        }
        p.fileLeft = std::filesystem::exists(dir.File("game.qmk"));
        if (p.fileLeft) {
            p.savedFile = ReadBytes(dir.File("game.qmk"));
        }
        return p;
    }
};

}  // namespace qm::test
