#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "launcher/launcher.h"
#include "launcher/launcher_input.h"
#include "support/fake_ports.h"
#include "support/fake_window_host.h"
#include "support/temp_folder.h"

namespace qm::test {

// Dialogs that can run something while a question is open, as a nested
// event loop does.
class HookedDialogs : public FakeDialogs {
  public:
    Answer ShowMessage(const MessageRequest& request) override {
        if (whileAsking) {
            whileAsking();
        }
        return FakeDialogs::ShowMessage(request);
    }
    std::function<void()> whileAsking;
};

// A launcher on a folder of its own, with a writer that records what it is
// asked to write and makes the file, unless told to fail.
class LauncherTest : public ::testing::Test {
  protected:
    LauncherTest() {
        defaultFolder = folder.path();
        l.ports.dialogs = &dialogs;
        l.ports.host = &host;
        l.ports.defaultPath = [this] { return defaultFolder; };
        l.ports.writeNewGame = [this](const NewGameFile& file) { return Write(file); };
    }

    FileOutcome Write(const NewGameFile& file) {
        written.push_back(file);
        if (!writerFails.empty()) {
            return {false, writerFails};
        }
        std::ofstream(file.path) << file.code << "\r\n";
        return {};
    }

    void Open() { Form_Load(l); }

    // A name typed into the field, then New/Next/Start.
    void Enter(const std::string& text) {
        ASSERT_EQ(TypeNameText(l, text), FormInput::Done) << text;
        ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done) << text;
    }

    // The whole wizard, up to the Start button (not pressed).
    void WizardUpToStart(const std::string& game, int scenario, const std::string& name1,
                         bool computer1, const std::string& name2) {
        Enter(game);
        ASSERT_EQ(l.s.WizardStep, 1);
        ASSERT_EQ(ClickListEntry(l, "lstScenarios", scenario), FormInput::Done);
        ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done);
        ASSERT_EQ(TypeNameText(l, name1), FormInput::Done);
        if (computer1) {
            ASSERT_EQ(SetComputerBox(l, true), FormInput::Done);
        }
        ASSERT_EQ(PressLauncherButton(l, "cmdNew"), FormInput::Done);
        ASSERT_EQ(TypeNameText(l, name2), FormInput::Done);
    }

    TempFolder folder;
    std::string defaultFolder;
    HookedDialogs dialogs;
    FakeWindowHost host;
    std::vector<NewGameFile> written;
    std::string writerFails;  // non-empty: the writer fails with this reason
    Launcher l;
};

}  // namespace qm::test
