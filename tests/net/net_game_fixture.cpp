/*
 * Plays recorded script lines on either side of a networked game and compares what both sides
 * show. Each line is parsed into one action; the host's actions run straight on its board window,
 * while the joining player's clicks, presses and ticks in boxes travel over the network and are
 * waited for by sequence number. A second path plays the same steps at one board window in its own
 * folder and hands back the file's bytes, as the yardstick for the networked game. Answers and
 * dice are queued ahead, so a script must give them before the action that uses them up.
 */
#include "net/net_game_fixture.h"

#include "board/lifecycle.h"
#include "files/file_system.h"

namespace qm::test {
namespace {

// The recorded game of Gorsehold to its end, Hazel (brightpaw) at the host
// and Rook (darkpaw) joined. Rook's dice are still the host's, and Rook's
// save is the host's: the joining player cannot save.
const std::vector<Step> kGorseholdUntilLastTurn = {
    {Who::Host, "press cmdMove"},      {Who::Host, "click 13 10"},
    {Who::Host, "press cmdDoneSel"},   {Who::Host, "click 14 9"},
    {Who::Host, "click 14 10"},        {Who::Host, "click 15 10"},
    {Who::Host, "click 16 10"},        {Who::Host, "press cmdMove"},
    {Who::Remote, "press cmdAttack"},  {Who::Remote, "click 17 10"},
    {Who::Remote, "answer Yes"},       {Who::Host, "random 0.9"},
    {Who::Remote, "click 16 10"},      {Who::Remote, "check 1 1"},
    {Who::Remote, "press cmdDoneSel"}, {Who::Host, "press cmdAttack"},
    {Who::Host, "click 16 10"},        {Who::Host, "click 17 10"},
    {Who::Host, "press cmdAttack"},    {Who::Host, "press cmdAttack"},
    {Who::Host, "click 15 5"},         {Who::Host, "answer Yes"},
    {Who::Host, "click 15 4"},         {Who::Host, "press mnuSave"},
    {Who::Remote, "press cmdMove"},    {Who::Remote, "click 18 9"},
    {Who::Remote, "press cmdDoneSel"}, {Who::Remote, "click 17 9"},
    {Who::Remote, "press cmdMove"},    {Who::Host, "press cmdSquareDetails"},
    {Who::Host, "click 17 9"},         {Who::Host, "press cmdSquareDetails"},
    {Who::Host, "press cmdMove"},      {Who::Host, "click 16 10"},
    {Who::Host, "press cmdDoneSel"},   {Who::Host, "click 17 10"},
    {Who::Host, "answer Yes"},         {Who::Host, "random 0.1 0.3"},
    {Who::Host, "click 17 9"},         {Who::Host, "press cmdMove"},
};

// Korvash, alone in the burned fortress, attacks the Shrews and falls.
const std::vector<Step> kGorseholdLastTurn = {
    {Who::Remote, "press cmdAttack"},  {Who::Remote, "click 15 4"}, {Who::Remote, "answer Yes"},
    {Who::Host, "random 0.5"},         {Who::Remote, "click 15 5"}, {Who::Remote, "check 1 1"},
    {Who::Remote, "press cmdDoneSel"},
};

// Runs one action on a board window and returns what the window said. Answers, typed texts and
// dice are only queued here, and ticks run the timer, so these kinds report Done whatever comes of
// them later.
InputResult Perform(FakeBoard& fb, const cli::ScriptAction& a) {
    using Kind = cli::ScriptAction::Kind;
    switch (a.kind) {
        case Kind::Click:
            return ClickSquareInput(fb.w, a.x, a.y);
        case Kind::Press:
            // A press line without an index passes 0; "press cmdSeeTerDet 1" passes 1.
            return PressControl(fb.w, a.control, a.index.value_or(0));
        case Kind::Check:
            // The index is read without a test, so a check action must carry one, as "check 1 1"
            // does.
            return SetCheckBox(fb.w, *a.index, a.ticked);
        case Kind::Answer:
            // One line may hold several answers. They go to the back of the queue, behind those
            // not yet used.
            fb.dialogs.answers.insert(fb.dialogs.answers.end(), a.answers.begin(), a.answers.end());
            break;
        case Kind::Input:
            fb.dialogs.texts.push_back(a.inputText);
            break;
        case Kind::Random:
            for (double r : a.randoms) {
                // "random 0.1 0.3" queues 0.1 first and 0.3 second, so the order in the line is
                // the order of the rolls.
                fb.random.Queue(r);
            }
            break;
        case Kind::Tick:
            for (int t = 0; t < a.ticks; ++t) {
                TimerTick(fb.w);
            }
            break;
        case Kind::Extra:
            break;  // the network's own lines are the fixture's business
    }
    return InputResult::Done;
}

}  // namespace

// The path comes from the folder, which is declared before it and so exists by then. The real file
// system must be in place before OpenGame, since the bytes are written to disk for it to read.
LocalGame::LocalGame(const std::string& name, const std::string& bytes) : path(folder.File(name)) {
    fb.w.ports.files = RealFileSystem();
    WriteBytes(path, bytes);
    fb.w.g.FileTitle = name;
    fb.w.g.GamePath = path;
    EXPECT_EQ(OpenGame(fb.w), InputResult::Done);
}

// The file is read only after the window has closed, so the bytes returned include what closing
// wrote.
std::string LocalGame::PlayAndClose(const std::vector<Step>& steps) {
    PlayLocally(fb, steps);
    EXPECT_EQ(CloseWindow(fb.w), InputResult::Ended);
    return ReadBytes(path);
}

std::string LocalGame::PlayAndSave(const std::vector<Step>& steps) {
    PlayLocally(fb, steps);
    EXPECT_TRUE(SaveGame(fb.w));
    return ReadBytes(path);
}

const std::vector<Step>& GorseholdUntilLastTurn() {
    return kGorseholdUntilLastTurn;
}

const std::vector<Step>& GorseholdLastTurn() {
    return kGorseholdLastTurn;
}

std::string GorseholdGame() {
    return ReadBytes(std::string(QM_SOURCE_DIR) + "/tests/cli/golden/gorsehold_to_the_end.qmk");
}

// Uses EXPECT because ASSERT cannot stand in a function that returns a value. A bad line therefore
// fails the test but still yields a default action, and the caller goes on.
cli::ScriptAction ParseLine(const std::string& line) {
    std::vector<cli::ScriptAction> actions;
    const auto error = cli::ParseScript(line, actions);
    EXPECT_FALSE(error) << line;
    EXPECT_EQ(actions.size(), 1u) << line;
    return actions.empty() ? cli::ScriptAction{} : actions.front();
}

// Ignores who gives each step and drops the results, since one window takes the input of both
// players here.
void PlayLocally(FakeBoard& fb, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        Perform(fb, ParseLine(s.line));
    }
}

// Gives one step as its player would and returns once its effects have reached both sides, so a
// caller may compare the views straight away.
net::InputOutcome NetPlayers::Play(const Step& step) {
    const cli::ScriptAction a = ParseLine(step.line);
    if (step.who == Who::Host) {
        const InputResult r = Perform(hostSide.fb, a);
        // The action went to the window directly and not through Deliver, so the host must be told
        // of it here or the joining side would not hear of the change.
        host.AfterEvent();
        Settle();
        return r == InputResult::Refused ? net::InputOutcome::Refused : net::InputOutcome::Done;
    }
    using Kind = cli::ScriptAction::Kind;
    int seq = 0;
    switch (a.kind) {
        case Kind::Click:
            seq = join.Click(a.x, a.y);
            break;
        case Kind::Press:
            seq = join.Press(a.control, a.index.value_or(0));
            break;
        case Kind::Check:
            seq = join.Check(*a.index, a.ticked);
            break;
        case Kind::Answer:
            // Answers stay on the joining side and nothing is sent, so there is no result to wait
            // for. They must be queued before the input that raises the question.
            joinSide.answers.insert(joinSide.answers.end(), a.answers.begin(), a.answers.end());
            return net::InputOutcome::Done;
        // Dice, typed texts, ticks and extra lines end here and fail the test: those steps have to
        // be given to the host.
        default:
            ADD_FAILURE() << "the joining player cannot " << step.line;
            return net::InputOutcome::Refused;
    }
    EXPECT_NE(seq, 0) << "not joined";
    // Also stops when the connection is no longer joined, as after the last move of a game;
    // otherwise a result that never comes would use up the whole wait.
    network_.Wait(
        [&] { return joinSide.results.count(seq) != 0 || join.state() != net::JoinState::Joined; },
        30000);
    Settle();
    // An input without a result counts as refused, so a lost connection cannot pass for a move
    // that was made.
    const auto it = joinSide.results.find(seq);
    return it == joinSide.results.end() ? net::InputOutcome::Refused : it->second;
}

bool NetPlayers::SameView() const {
    return net::Empty(net::DiffView(&join.shown(), {w.v, net::MirrorOf(w)}));
}

// Checks the parts one by one where SameView gives a single yes or no, so a failure tells which
// part is out of step and names the controls that differ.
void NetPlayers::ExpectSameView() {
    const net::ViewUpdate differences = net::DiffView(&join.shown(), {w.v, net::MirrorOf(w)});
    std::string names;
    for (const auto& [name, control] : differences.controls) {
        names += name + " ";
    }
    EXPECT_TRUE(differences.cells.empty()) << differences.cells.size() << " cells differ";
    EXPECT_EQ(names, "");
    EXPECT_FALSE(differences.caption);
    EXPECT_FALSE(differences.facts);
    EXPECT_TRUE(differences.units.empty());
    EXPECT_FALSE(differences.terrain);
}

}  // namespace qm::test
