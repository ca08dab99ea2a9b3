/*
 * Turns input from a person, a remote player, the computer or the timer into handler calls on the
 * board window. Controls are found by name, checked for being usable and for whose turn it is, and
 * their handlers then run inside RunEvent. RunEvent counts nested events in w.handlerDepth, stops
 * the unwinding at the program's end and delivers a tick that had to wait. EndFromOutside and
 * SaveForSessionEnd do not go through RunEvent; they save directly, and the first also sets the
 * flags that make later input answer Ended.
 */
#include "board/board_input.h"

#include <functional>
#include <map>

#include "ai/turn_driver.h"
#include "board/about_commands.h"
#include "board/file_type_commands.h"
#include "board/greeting.h"
#include "board/hosting_command.h"
#include "board/lifecycle.h"
#include "board/strength_commands.h"
#include "rules/attack_mode.h"
#include "rules/details_mode.h"
#include "rules/item_boxes.h"
#include "rules/move_mode.h"
#include "rules/square_input.h"

namespace qm {
namespace {

using Handler = std::function<void(BoardWindow&, int)>;

struct Entry {
    // May give nullptr for an index that names no control; PressControl then answers Unknown.
    Control* (*control)(BoardWindow&, int);
    Handler handler;
    Control* (*parentMenu)(BoardWindow&) = nullptr;  // a disabled menu disables its entries
    bool playsTheTurn = false;                       // a person may not press it for another side
};

// Fits a single BoardView control to Entry::control. The index is ignored, so a press with a stray
// index still reaches the control.
template <Control BoardView::*member>
Control* Member(BoardWindow& w, int) {
    return &(w.v.*member);
}

template <Control BoardView::*member>
Control* Menu(BoardWindow& w) {
    return &(w.v.*member);
}

// Terrain buttons count from 0, so kTerrainCount itself is already out of range.
Control* TerrainButton(BoardWindow& w, int k) {
    if (k < 0 || k >= kTerrainCount) {
        return nullptr;
    }
    return &w.v.cmdSeeTerDet[static_cast<std::size_t>(k)];
}

// Fits a handler that takes no index to the Handler signature.
template <void (*f)(BoardWindow&)>
void Plain(BoardWindow& w, int) {
    f(w);
}

// Built on the first call and kept for the program's life. The string_view keys point at string
// literals, so they stay valid as long as the map. Check boxes and terrain keys have no entry
// here, so PressControl answers Unknown for them although FindControl knows them.
const std::map<std::string_view, Entry>& Table() {
    static const std::map<std::string_view, Entry> kTable = {
        {"cmdMove", {Member<&BoardView::cmdMove>, Plain<cmdMove_Click>, nullptr, true}},
        {"cmdAttack", {Member<&BoardView::cmdAttack>, Plain<cmdAttack_Click>, nullptr, true}},
        {"cmdDoneSel", {Member<&BoardView::cmdDoneSel>, Plain<cmdDoneSel_Click>, nullptr, true}},
        {"cmdSquareDetails", {Member<&BoardView::cmdSquareDetails>, Plain<cmdSquareDetails_Click>}},
        {"cmdSeeTerDet", {TerrainButton, cmdSeeTerDet_Click}},
        {"New", {Member<&BoardView::New>, Plain<New_Click>, Menu<&BoardView::File>}},
        {"Open", {Member<&BoardView::Open>, Plain<Open_Click>, Menu<&BoardView::File>}},
        {"mnuSave", {Member<&BoardView::mnuSave>, Plain<mnuSave_Click>, Menu<&BoardView::File>}},
        {"mnuSaveAs",
         {Member<&BoardView::mnuSaveAs>, Plain<mnuSaveAs_Click>, Menu<&BoardView::File>}},
        {"mnuExit", {Member<&BoardView::mnuExit>, Plain<mnuExit_Click>, Menu<&BoardView::File>}},
        {"mnuPeopleDetails",
         {Member<&BoardView::mnuPeopleDetails>, Plain<mnuPeopleDetails_Click>,
          Menu<&BoardView::mnuDetails>}},
        {"mnuItemDetails",
         {Member<&BoardView::mnuItemDetails>, Plain<mnuItemDetails_Click>,
          Menu<&BoardView::mnuDetails>}},
        {"mnuSummaryTerrain",
         {Member<&BoardView::mnuSummaryTerrain>, Plain<mnuSummaryTerrain_Click>,
          Menu<&BoardView::mnuDetails>}},
        {"mnuDefaultFilepath",
         {Member<&BoardView::mnuDefaultFilepath>, Plain<mnuDefaultFilepath_Click>,
          Menu<&BoardView::mnuOptions>}},
        {"mnuSummary",
         {Member<&BoardView::mnuSummary>, Plain<mnuSummary_Click>, Menu<&BoardView::mnuOptions>}},
        {"mnuQMK", {Member<&BoardView::mnuQMK>, Plain<mnuQMK_Click>, Menu<&BoardView::mnuOptions>}},
        {"mnuStrengthClassic",
         {Member<&BoardView::mnuStrengthClassic>, Plain<mnuStrengthClassic_Click>,
          Menu<&BoardView::mnuOptions>}},
        {"mnuStrengthStrong",
         {Member<&BoardView::mnuStrengthStrong>, Plain<mnuStrengthStrong_Click>,
          Menu<&BoardView::mnuOptions>}},
        {"mnuHost",
         {Member<&BoardView::mnuHost>, Plain<mnuHost_Click>, Menu<&BoardView::mnuOptions>}},
        {"mnuConvertFile",
         {Member<&BoardView::mnuConvertFile>, Plain<mnuConvertFile_Click>,
          Menu<&BoardView::mnuTools>}},
        {"mnuHelp", {Member<&BoardView::mnuHelp>, Plain<mnuHelp_Click>, Menu<&BoardView::Help>}},
        {"mnuGetStarted",
         {Member<&BoardView::mnuGetStarted>, Plain<mnuGetStarted_Click>, Menu<&BoardView::Help>}},
        {"mnuAbout", {Member<&BoardView::mnuAbout>, Plain<mnuAbout_Click>, Menu<&BoardView::Help>}},
        // The status line's one event is its double click.
        {"lblStatus", {Member<&BoardView::lblStatus>, Plain<lblStatus_DblClick>}},
    };
    return kTable;
}

bool Usable(const Control* c) {
    return c != nullptr && c->visible && c->enabled;
}

// Computer input is not held to a side, so it passes whoever is to move.
bool Foreign(const BoardWindow& w, InputOrigin origin) {
    switch (origin) {
        case InputOrigin::Person:
            return PersonMayNotPlay(w);
        case InputOrigin::Remote:
            return RemoteMayNotPlay(w);
        case InputOrigin::Computer:
            break;
    }
    return false;
}

// Marks the handler's run as the remote player's, so that the questions it
// asks go to that player; a tick deferred to the event's end is not part of it.
class OriginScope {
  public:
    OriginScope(BoardWindow& w, InputOrigin origin) : w_(w), before_(w.remoteInput) {
        w_.remoteInput = origin == InputOrigin::Remote;
    }
    // Puts back the earlier value instead of false, because an event can run inside another one's
    // question; this also happens when ProgramEnded unwinds through the handler.
    ~OriginScope() { w_.remoteInput = before_; }
    OriginScope(const OriginScope&) = delete;
    OriginScope& operator=(const OriginScope&) = delete;

  private:
    BoardWindow& w_;
    bool before_;
};

// Runs one event to its end; the program's end unwinds to here.
template <typename F>
InputResult RunEvent(BoardWindow& w, F&& body) {
    if (w.ended || w.closed) {
        return InputResult::Ended;
    }
    // Goes above 1 when an event arrives while another handler is still running, for example one
    // waiting for an answer.
    ++w.handlerDepth;
    try {
        body();
    } catch (const ProgramEnded&) {
        // The count is lowered here too, since the throw skips the normal path; a waiting tick is
        // not delivered.
        --w.handlerDepth;
        return InputResult::Ended;
    }
    --w.handlerDepth;
    // Only the outermost event delivers the waiting tick: an inner one ends with the depth at 1
    // and leaves tickPending set, and the outer one then reaches 0.
    if (w.handlerDepth == 0 && w.tickPending && !w.ended && !w.closed) {
        // Cleared first, because TimerTick comes back through RunEvent, which would otherwise find
        // the flag still set and deliver the tick again.
        w.tickPending = false;
        return TimerTick(w);
    }
    return w.ended ? InputResult::Ended : InputResult::Done;
}

}  // namespace

bool PersonMayNotPlay(const BoardWindow& w) {
    const std::uint8_t side = w.g.CurrentSide;
    // A remoteSide of 0 means no remote player and cannot match, since side is 1 or 2 here. The
    // range test also comes before at().
    return (side == 1 || side == 2) && (w.g.ComputerPlays.at(side) || side == w.remoteSide);
}

bool RemoteMayNotPlay(const BoardWindow& w) {
    const std::uint8_t side = w.g.CurrentSide;
    // With remoteSide 2 and side 2 to move, the remote player may play unless ComputerPlays[2] is
    // set; a side handed to the computer is closed to both players.
    return w.remoteSide == 0 || side != w.remoteSide || w.g.ComputerPlays.at(side);
}

Control* FindControl(BoardWindow& w, std::string_view name, int index) {
    // Check boxes count from 1, the terrain keys below from 0.
    if (name == "chkItems") {
        return index >= 1 && index <= kItemBoxes ? &w.v.chkItems[static_cast<std::size_t>(index)]
                                                 : nullptr;
    }
    if (name == "lblTerrKey") {
        return index >= 0 && index < kTerrainCount
                   ? &w.v.lblTerrKey[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    const auto& table = Table();
    const auto it = table.find(name);
    return it == table.end() ? nullptr : it->second.control(w, index);
}

InputResult ClickSquareInput(BoardWindow& w, int x, int y, InputOrigin origin) {
    if (!IsBoardSquare(x, y)) {
        return InputResult::Unknown;
    }
    if (w.ended || w.closed) {
        return InputResult::Ended;
    }
    // In details mode a click is let through whoever is to move.
    if (!w.g.DetailsMode && Foreign(w, origin)) {
        return InputResult::Refused;
    }
    return RunEvent(w, [&] {
        const OriginScope scope(w, origin);
        lbl_Click(w, x, y);
    });
}

InputResult PressControl(BoardWindow& w, std::string_view name, int index, InputOrigin origin) {
    if (w.ended || w.closed) {
        return InputResult::Ended;
    }
    const auto& table = Table();
    const auto it = table.find(name);
    if (it == table.end()) {
        return InputResult::Unknown;
    }
    const Entry& entry = it->second;
    Control* control = entry.control(w, index);
    if (control == nullptr) {
        return InputResult::Unknown;
    }
    // The parent menu is tested as well: mnuSave may be enabled itself and is still refused while
    // File is disabled or hidden. The turn matters just for entries marked playsTheTurn.
    if (!Usable(control) || (entry.parentMenu != nullptr && !Usable(entry.parentMenu(w))) ||
        (entry.playsTheTurn && Foreign(w, origin))) {
        return InputResult::Refused;
    }
    return RunEvent(w, [&] {
        const OriginScope scope(w, origin);
        entry.handler(w, index);
    });
}

InputResult SetCheckBox(BoardWindow& w, int box, bool ticked, InputOrigin origin) {
    if (w.ended || w.closed) {
        return InputResult::Ended;
    }
    Control* control = FindControl(w, "chkItems", box);
    if (control == nullptr) {
        return InputResult::Unknown;
    }
    // Unlike a square click, a box tick has no exception for details mode.
    if (!Usable(control) || Foreign(w, origin)) {
        return InputResult::Refused;
    }
    return RunEvent(w, [&] {
        const OriginScope scope(w, origin);
        chkItems_Click(w, box, ticked);
    });
}

InputResult TimerTick(BoardWindow& w) {
    if (w.ended || w.closed) {
        return InputResult::Ended;
    }
    if (!w.v.tmrAI.enabled) {
        return InputResult::Refused;
    }
    // Several ticks arriving during one handler leave a single flag, so one tick follows. Done
    // here means accepted, not yet run.
    if (w.handlerDepth > 0) {
        w.tickPending = true;
        return InputResult::Done;
    }
    // The turn driver calls the click handlers directly, so the computer's own clicks do not meet
    // the Foreign checks above.
    return RunEvent(w, [&] { tmrAI_Timer(w); });
}

InputResult CloseWindow(BoardWindow& w) {
    return RunEvent(w, [&] { CloseBoard(w); });
}

InputResult EndFromOutside(BoardWindow& w, std::string& saveFailure) {
    if (w.ended || w.closed) {
        return InputResult::Ended;
    }
    // The result is not tested: the program ends even if the save fails, and saveFailure carries
    // the reason to the caller.
    SaveWithoutQuestions(w, saveFailure);
    // Not EndProgramNow: this may run inside a question's own event loop,
    // where nothing may be thrown. The question throws once it returns.
    w.ended = true;
    // With these flags set, a handler still waiting further up delivers no pending tick when it
    // ends, and new input is answered with Ended.
    w.closed = true;
    w.v.tmrAI.enabled = false;
    w.ports.program->EndProgram();
    return InputResult::Ended;
}

InputResult SaveForSessionEnd(BoardWindow& w, std::string& saveFailure) {
    if (w.ended || w.closed) {
        return InputResult::Ended;
    }
    // Refused stands for a save that did not succeed; ended and closed are left alone, so play can
    // go on.
    return SaveWithoutQuestions(w, saveFailure) ? InputResult::Done : InputResult::Refused;
}

InputResult OpenGame(BoardWindow& w) {
    return RunEvent(w, [&] {
        // Done before the load, since dropping the plan afterwards would also wipe one started
        // while loading.
        DropComputerPlan(w);  // a plan belongs to the game it was made for
        LoadGame(w);
    });
}

InputResult RunOutsideEvent(BoardWindow& w, const std::function<void()>& change) {
    // No origin or turn check applies here; a tick arriving during the change waits until it is
    // complete.
    return RunEvent(w, change);
}

InputResult CloseAboutWindow(BoardWindow& w) {
    return RunEvent(w, [&] { AboutWindowClosed(w); });
}

}  // namespace qm
