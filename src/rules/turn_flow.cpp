/*
 * Announces turns, counts the units left and ends the game when a side has run out. ShowTurn flips
 * the side if asked and may start the computer's timer. RecountUnits refills UnitsOnBoard, which
 * EndGame reads to pick the winner's text, so the counts must be fresh by then.
 */
#include "rules/turn_flow.h"

#include "board_state/game_file_place.h"

namespace qm {

void ShowTurn(BoardWindow& w, bool pass) {
    GameState& g = w.g;
    if (pass) {
        g.CurrentSide = g.CurrentSide == 1 ? 2 : 1;
    }
    const std::string& name = g.CurrentSide == 2 ? g.PlayerName[2] : g.PlayerName[1];
    const std::string lead = "It is " + name;
    // The fixed words before the name keep back() valid even for an empty name; "Moss" gives "It
    // is Moss' turn."
    const char last = lead.back();
    SetStatus(w, lead + (last == 's' || last == 'S' ? "'" : "'s") + " turn.");
    if ((g.CurrentSide == 1 && g.ComputerPlays[1]) || (g.CurrentSide == 2 && g.ComputerPlays[2])) {
        w.v.tmrAI.enabled = true;
    }
}

void RecountUnits(BoardWindow& w) {
    GameState& g = w.g;
    g.UnitsOnBoard[1] = 0;
    g.UnitsOnBoard[2] = 0;
    for (int u = 1; u <= kRosterSize; ++u) {
        const UnitRecord& unit = g.Units.at(static_cast<std::size_t>(u));
        if (unit.Side == 0) {
            break;  // the roster's characters end here
        }
        if (unit.OnBoard()) {
            ++g.UnitsOnBoard.at(unit.Side);
        }
    }
    if (g.UnitsOnBoard[1] == 0 || g.UnitsOnBoard[2] == 0) {
        EndGame(w);
    }
}

void EndGame(BoardWindow& w) {
    const GameState& g = w.g;
    Message(w, g.UnitsOnBoard[1] > 0 ? g.VictoryText[1] : g.VictoryText[2]);
    RemoveGameFile(w);
    EndProgramNow(w);
}

}  // namespace qm
