/*
 * Implements the fakes that need more than a line, and wires them into a board window. Each dialog
 * call is recorded before its answer is taken from a queue, so a test can check what was asked
 * even when nothing was queued.
 */
#include "support/fake_ports.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "scenarios/scenario_catalogue.h"
#include "support/temp_folder.h"

namespace qm::test {

Answer FakeDialogs::ShowMessage(const MessageRequest& request) {
    messages.push_back(request);
    // A queued answer goes to whichever box comes next, whatever its buttons, so an unexpected box
    // shifts the later answers.
    if (!answers.empty()) {
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    if (request.buttons == Buttons::OK) {
        return Answer::OK;
    }
    // The failure does not stop the test; the refusing answer lets the code under test go on.
    ADD_FAILURE() << "unanswered message box: " << request.text;
    return request.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

std::optional<std::string> FakeDialogs::AskText(const std::string& prompt, const std::string&,
                                                const std::string&) {
    textPrompts.push_back(prompt);
    // An empty queue counts as cancel and, unlike an unanswered box, does not fail the test.
    if (texts.empty()) {
        return std::nullopt;
    }
    auto t = texts.front();
    texts.pop_front();
    return t;
}

std::optional<std::string> FakeDialogs::AskSaveFile(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    // File dialogs share the texts queue with AskText, and their titles land in textPrompts too.
    return AskText(request.title, request.title, "");
}

std::optional<std::string> FakeDialogs::AskOpenFile(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    return AskText(request.title, request.title, "");
}

std::vector<std::string> FakeDialogs::MessageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) {
        out.push_back(m.text);
    }
    return out;
}

std::optional<std::string> MemorySettings::Read(const std::string& application,
                                                const std::string& section,
                                                const std::string& name) {
    const auto it = values.find({application, section, name});
    if (it == values.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool MemorySettings::Write(const std::string& application, const std::string& section,
                           const std::string& name, const std::string& value) {
    if (failWrites) {
        return false;
    }
    values[{application, section, name}] = value;
    return true;
}

const std::string& ProcessFolder() {
    // Made at the first call and kept until the process ends, so all callers share one folder.
    static const TempFolder folder;
    return folder.path();
}

bool FakePlatform::IsFolderWritable(const std::string& folder) {
    // Compares whole strings: listing "/a" leaves "/a/b" writable.
    return std::find(unwritable.begin(), unwritable.end(), folder) == unwritable.end();
}

FileTypeRegistry::StepResult FakeFileTypes::RegisterStep(Step step) {
    // Recorded even when the step is set to fail.
    steps.push_back(step);
    const auto it = failures.find(step);
    return it == failures.end() ? StepResult{} : it->second;
}

// w is declared last, so the ports exist before it is built and outlive it.
FakeBoard::FakeBoard()
    : w({dialogs, random, settings, platform, help, fileTypes, program, files, &desktop}) {}

void FakeBoard::SetUpScenario(std::uint8_t id, std::uint8_t side) {
    ClearBoard(w.g, w.v);
    InitTerrainRules(w.g.TerrainRules);
    w.g.ScenarioId = id;
    // Qualified because the member of the same name hides the free function.
    qm::SetUpScenario(w.g, w.v, id);
    DrawBoard(w.v, w.g);
    w.g.PlayerName[1] = "Brightpaw";
    w.g.PlayerName[2] = "Darkpaw";
    w.g.CurrentSide = side;
    // Needs the names set above; side 2 gives "It is Darkpaw's turn."
    SetStatus(w, "It is " + w.g.PlayerName[side] + "'s turn.");
}

}  // namespace qm::test
