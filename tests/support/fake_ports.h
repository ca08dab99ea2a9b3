#pragma once

// Small fakes of the board window's ports, and a fixture that wires them.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "board_state/board_window.h"
#include "core/ports/queued_random.h"
#include "support/no_files.h"

namespace qm::test {

// Records every question; answers from queues. A box with only OK is
// answered OK when nothing is queued; any other unqueued box fails the test.
class FakeDialogs : public Dialogs {
  public:
    Answer ShowMessage(const MessageRequest& request) override;
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override;
    std::optional<std::string> AskSaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> AskOpenFile(const FileDialogRequest& request) override;

    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> texts;  // nullopt = cancel
    std::vector<MessageRequest> messages;
    std::vector<std::string> textPrompts;
    std::vector<FileDialogRequest> fileDialogs;

    std::vector<std::string> MessageTexts() const;
};

class MemorySettings : public SettingsStore {
  public:
    std::optional<std::string> Read(const std::string& application, const std::string& section,
                                    const std::string& name) override;
    bool Write(const std::string& application, const std::string& section, const std::string& name,
               const std::string& value) override;
    std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
    bool failWrites = false;
};

// A temporary folder for the whole test process, removed at its end.
const std::string& ProcessFolder();

class FakePlatform : public Platform {
  public:
    std::string LoginName() override { return login; }
    std::string UserDataFolder() override { return userDataFolder; }
    bool IsFolderWritable(const std::string& folder) override;
    std::string login = "tester";
    // Inside a folder of this test process's own, removed when it ends.
    std::string userDataFolder = ProcessFolder() + "/user-data";
    std::vector<std::string> unwritable;
};

class FakeHelp : public HelpViewer {
  public:
    void ShowHelpPage(const std::string& page) override { pages.push_back(page); }
    std::vector<std::string> pages;
};

class FakeFileTypes : public FileTypeRegistry {
  public:
    bool IsFileTypeRegistered() override { return registered; }
    StepResult RegisterStep(Step step) override;
    bool registered = false;
    std::map<Step, StepResult> failures;
    std::vector<Step> steps;
};

class FakeProgram : public ProgramControl {
  public:
    void EndProgram() override { ++ended; }
    void ShowLauncher(bool forOpen) override { launcherShown.push_back(forOpen); }
    int ended = 0;
    std::vector<bool> launcherShown;
};

class FakeDesktop : public Desktop {
  public:
    void ShowAbout() override { ++aboutShown; }
    void ShowAuthor() override { ++authorShown; }
    bool PlayMusic(const std::string& path) override {
        played.push_back(path);
        return playerStarts;
    }
    int aboutShown = 0;
    int authorShown = 0;
    std::vector<std::string> played;
    bool playerStarts = true;
};

// A board window with every port faked.
struct FakeBoard {
    FakeBoard();
    FakeDialogs dialogs;
    QueuedRandom random{7};
    MemorySettings settings;
    FakePlatform platform;
    FakeHelp help;
    FakeFileTypes fileTypes;
    FakeProgram program;
    FakeDesktop desktop;
    NoFiles files;  // a test that uses game files gives its own
    BoardWindow w;

    // Clear, standard rules, set-up and drawing, as a load does, without a
    // game file; CurrentSide 1, status as after a load.
    void SetUpScenario(std::uint8_t id, std::uint8_t side = 1);
};

}  // namespace qm::test
