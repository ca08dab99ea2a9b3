#include "board/lifecycle.h"

#include "board/game_files.h"
#include "scenarios/scenario_catalogue.h"

namespace qm {
namespace {

// A game of no known scenario is never written; its file stays as it was.
bool SaveBeforeClosing(BoardWindow& w) {
    if (FindScenario(w.g.ScenarioId) == nullptr) {
        return true;
    }
    for (;;) {
        std::string reason;
        if (SaveGame(w, &reason)) {
            return true;
        }
        const std::string text = SaveFailureText(w.g.GamePath, reason) +
                                 "\n\nRetry to try again, or Cancel to return to the game.";
        if (Message(w, text, Buttons::RetryCancel, "", Icon::Warning) != Answer::Retry) {
            return false;
        }
    }
}

void LeaveForLauncher(BoardWindow& w, bool forOpen) {
    if (Message(w, "Are you sure you want to leave this game?", Buttons::YesNo, "Leave Game") !=
        Answer::Yes) {
        return;
    }
    w.g.ReturnToLauncher = true;
    CloseBoard(w);
    // Only once the game is safe on disk does the launcher take over.
    if (w.closed) {
        w.ports.program->ShowLauncher(forOpen);
    }
}

}  // namespace

bool SaveWithoutQuestions(BoardWindow& w, std::string& reason) {
    // Half a load is no game, a finished one has no file any more, and a
    // game of no known scenario is never written.
    if (!w.loaded || w.ended || w.closed || FindScenario(w.g.ScenarioId) == nullptr) {
        return true;
    }
    return SaveGame(w, &reason);
}

void CloseBoard(BoardWindow& w) {
    w.g.EndOnUnload = !w.g.ReturnToLauncher;
    if (!SaveBeforeClosing(w)) {
        w.g.ReturnToLauncher = false;
        w.g.EndOnUnload = false;
        return;
    }
    if (w.g.EndOnUnload) {
        EndProgramNow(w);
    }
    w.g.ReturnToLauncher = false;
    w.v.tmrAI.enabled = false;
    w.closed = true;
}

void New_Click(BoardWindow& w) {
    LeaveForLauncher(w, false);
}

void Open_Click(BoardWindow& w) {
    LeaveForLauncher(w, true);
}

void mnuExit_Click(BoardWindow& w) {
    CloseBoard(w);
}

}  // namespace qm
