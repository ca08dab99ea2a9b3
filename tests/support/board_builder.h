#pragma once

// Crafted positions for rule tests: a scenario's board emptied of units and
// terrain, then units and terrain placed where a test needs them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/board_input.h"
#include "support/fake_ports.h"
#include "support/forwarding_dialogs.h"

namespace qm::test {

struct UnitValues {
    std::string name;
    std::string code;
    std::uint8_t side = 1;
    std::uint8_t mobility = 3;
    std::uint8_t attack = 4;
    std::uint8_t defense = 4;
    std::int16_t special1 = 0;
};

// Answers through FakeDialogs and notes, for every message box, the status
// line as it stood when the box opened.
class StatusRecorder : public ForwardingDialogs {
  public:
    StatusRecorder(FakeDialogs& inner, const BoardView& view)
        : ForwardingDialogs(inner), view_(view) {}
    Answer ShowMessage(const MessageRequest& request) override;

    std::vector<std::string> statuses;
    std::function<void(const MessageRequest&)> onMessage;

  private:
    const BoardView& view_;
};

class CraftedBoard : public FakeBoard {
  public:
    // Scenario `id` set up with side `side` to move, then every unit taken
    // off the board and, with `flat`, every square made Plain.
    explicit CraftedBoard(std::uint8_t id = 7, std::uint8_t side = 1, bool flat = true);

    // Overwrites roster entry `entry` and puts it on (x, y); (0, 0) is off
    // the board. Characters must stay ahead of transport pieces.
    void Put(int entry, const UnitValues& values, int x, int y);
    // A brightpaw on (1, 1) and a darkpaw on (18, 1), entries 14 and 15, so
    // that no recount in the test ends the game.
    void KeepBothSidesAlive();
    // Moves an existing entry to (x, y).
    void Place(int entry, int x, int y);
    void SetTerrain(int x, int y, std::uint8_t code);
    // Repaints every cell and rewrites every text from the roster; counts
    // the units on the board again.
    void Redraw();

    // Input as a person gives it.
    InputResult Click(int x, int y) { return ClickSquareInput(w, x, y); }
    InputResult Press(const std::string& name, int index = 0) {
        return PressControl(w, name, index);
    }
    InputResult Tick(int box, bool on) { return SetCheckBox(w, box, on); }

    // "&Move", a click on the start square, "Done &Selecting" with every box.
    void BeginMove(int x, int y);
    // "&Attack" and a click on the attacker's square.
    void BeginAttack(int x, int y);
    void QueueFaces(std::initializer_list<int> faces);

    StatusRecorder recorder{dialogs, w.v};

    const std::string& Status() const { return w.v.lblStatus.caption; }
    const std::string& Text(int x, int y) const { return w.v.cell(x, y).text; }
    const UnitRecord& Unit(int entry) const {
        return w.g.Units.at(static_cast<std::size_t>(entry));
    }
    std::vector<std::string> Messages() const { return dialogs.MessageTexts(); }
    const MessageRequest& LastMessage() const { return dialogs.messages.back(); }
};

// r for a die face: Int(r x 5) + 1 = face.
double RandomForFace(int face);

}  // namespace qm::test
