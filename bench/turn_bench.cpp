#include <benchmark/benchmark.h>

#include "board_state/board_window.h"
#include "core/ports/queued_random.h"
#include "core/ports/quiet_ports.h"
#include "files/empty_file_system.h"
#include "rules/attack_mode.h"
#include "rules/move_mode.h"
#include "rules/square_input.h"
#include "scenarios/scenario_catalogue.h"

namespace {

// Answers every box with its first button, as a watching player would go on.
class SilentDialogs : public qm::Dialogs {
  public:
    qm::Answer ShowMessage(const qm::MessageRequest& request) override {
        return request.buttons == qm::Buttons::OK ? qm::Answer::OK : qm::Answer::Yes;
    }
    std::optional<std::string> AskText(const std::string&, const std::string&,
                                       const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskSaveFile(const qm::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskOpenFile(const qm::FileDialogRequest&) override {
        return std::nullopt;
    }
};

struct Board {
    SilentDialogs dialogs;
    qm::QueuedRandom random{3};
    qm::QuietPorts quiet;
    qm::EmptyFileSystem files;
    qm::BoardWindow w{{dialogs, random, quiet, quiet, quiet, quiet, quiet, files}};
    Board() {
        qm::ClearBoard(w.g, w.v);
        qm::InitTerrainRules(w.g.TerrainRules);
        qm::SetUpScenario(w.g, w.v, 7);
        qm::DrawBoard(w.v, w.g);
        w.g.CurrentSide = 1;
        w.g.PlayerName = {"", "Brightpaw", "Darkpaw"};
    }
};

// One whole move as the computer opponent plays it, through the handlers:
// scenario 7's Pigmy Shrews walk two squares and back over the turns.
void BM_MoveThroughHandlers(benchmark::State& state) {
    Board b;
    for (auto _ : state) {
        const bool out = b.w.g.Units[4].X == 10;
        qm::cmdMove_Click(b.w);
        qm::lbl_Click(b.w, b.w.g.Units[4].X, 2);
        qm::cmdDoneSel_Click(b.w);
        qm::lbl_Click(b.w, out ? 11 : 10, 2);
        qm::cmdMove_Click(b.w);
        b.w.g.CurrentSide = 1;
        if (b.w.g.Units[4].X != (out ? 11 : 10)) {
            state.SkipWithError("the shrews did not move");
            break;
        }
    }
}
BENCHMARK(BM_MoveThroughHandlers);

// An attack-mode attack that ends in a tie, so the board stays as it was.
void BM_AttackThroughHandlers(benchmark::State& state) {
    Board b;
    // Aldric and Korvash's Slaves on (14, 7), attack 13, against Aldric's
    // Friends beside them, defense 2: the threshold is 5 and a 5 ties.
    b.w.g.Units[17].X = 14;
    b.w.g.Units[17].Y = 8;
    for (auto _ : state) {
        b.random.Queue(0.9);
        qm::cmdAttack_Click(b.w);
        qm::lbl_Click(b.w, 14, 7);
        qm::lbl_Click(b.w, 14, 8);
        b.w.g.CurrentSide = 1;
    }
    if (b.w.g.Units[17].X != 14 || b.w.g.Attack.WinBelow != 5) {
        state.SkipWithError("the attack did not tie");
    }
}
BENCHMARK(BM_AttackThroughHandlers);

}  // namespace
