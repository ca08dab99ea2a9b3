/*
 * Runs the default-folder and Display Summary commands on a fake board and checks what reaches the
 * settings store, the check mark and the message list. A test scripts the person's answers in the
 * fake dialogs, fires the command by PressControl or by its click function, then reads the store
 * back under the key of the fake login. The store lives as long as the fixture, so commands within
 * one test build on each other, while gtest gives the next test a fresh one.
 */
#include <gtest/gtest.h>

#include "board/board_input.h"
#include "board/lifecycle.h"
#include "files/user_settings.h"
#include "support/fake_ports.h"

namespace qm {
namespace {

class OptionsTest : public ::testing::Test {
  protected:
    test::FakeBoard fb;
    BoardWindow& w = fb.w;
    // No value means that nothing is stored, which the tests keep apart from a stored text.
    std::optional<std::string> Stored(const std::string& section) {
        return fb.settings.Read("Quillmark", section, UserKeyOf(fb.platform.login));
    }
};

TEST_F(OptionsTest, DefaultFilepathStoresTheAnswerAsTyped) {
    // The rows share one store, so their order counts: the first cancel must find it empty, and
    // the last one must find what the third row stored.
    const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
        {std::nullopt, std::nullopt},           // cancelled
        {std::string(""), std::nullopt},        // emptied
        {std::string(" /srv/g "), " /srv/g "},  // as typed, blanks and all
        {std::nullopt, " /srv/g "},             // a later cancel keeps it
    };
    for (const auto& [answer, stored] : cases) {
        fb.dialogs.texts = {answer};
        EXPECT_EQ(PressControl(w, "mnuDefaultFilepath"), InputResult::Done);
        EXPECT_EQ(Stored("Filepath"), stored);
    }
    EXPECT_EQ(fb.dialogs.textPrompts.back(), "Enter the default filepath for Quillmark to use.");
}

class RecordingDialogs : public test::FakeDialogs {
  public:
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override {
        asked.push_back(title + "|" + defaultText);
        return FakeDialogs::AskText(prompt, title, defaultText);
    }
    std::vector<std::string> asked;
};

TEST_F(OptionsTest, DefaultFilepathOffersTheCurrentFolder) {
    RecordingDialogs dialogs;
    // The port refers to this object rather than to a copy: the answers set below reach the
    // command, and its prompts show up in asked.
    w.ports.dialogs = dialogs;
    // The first click stores /srv/games and the second is cancelled, so the second prompt can
    // offer that folder only if it was read back from the store.
    dialogs.texts = {std::string("/srv/games"), std::nullopt};
    mnuDefaultFilepath_Click(w);
    mnuDefaultFilepath_Click(w);
    EXPECT_EQ(dialogs.asked,
              (std::vector<std::string>{"Default Filepath|" + fb.platform.userDataFolder,
                                        "Default Filepath|/srv/games"}));
}

TEST_F(OptionsTest, AStoreThatRefusesIsReported) {
    fb.settings.failWrites = true;
    fb.dialogs.texts = {std::string("/srv/games")};
    mnuDefaultFilepath_Click(w);
    ASSERT_EQ(fb.dialogs.messages.size(), 1u);
    EXPECT_EQ(fb.dialogs.messages[0].text,
              "The Default Filepath setting could not be stored in your settings. New games still "
              "go to " +
                  fb.platform.userDataFolder + ".");
}

TEST_F(OptionsTest, DisplaySummaryFlipsAndOutlivesTheProgram) {
    LoadSummaryOption(w);
    EXPECT_TRUE(w.v.mnuSummary.checked) << "on when nothing is stored";
    EXPECT_EQ(PressControl(w, "mnuSummary"), InputResult::Done);
    EXPECT_FALSE(w.v.mnuSummary.checked);
    EXPECT_EQ(Stored("Summary"), "False");

    test::FakeBoard restarted;
    // Carrying the store over to a second board plays the next run of the program: False is loaded
    // as unticked, and a click there turns it into True.
    restarted.settings = fb.settings;
    LoadSummaryOption(restarted.w);
    EXPECT_FALSE(restarted.w.v.mnuSummary.checked);
    mnuSummary_Click(restarted.w);
    EXPECT_TRUE(restarted.w.v.mnuSummary.checked);
    EXPECT_EQ(restarted.settings.Read("Quillmark", "Summary", UserKeyOf("tester")), "True");
}

TEST_F(OptionsTest, TheCheckMarkShowsWhatWasStoredAndARefusalIsTold) {
    fb.settings.failWrites = true;
    LoadSummaryOption(w);
    EXPECT_EQ(PressControl(w, "mnuSummary"), InputResult::Done);
    // The tick follows the store, so a refused write must leave it on, as it was loaded.
    EXPECT_TRUE(w.v.mnuSummary.checked) << "nothing was stored, so nothing changed";
    ASSERT_EQ(fb.dialogs.messages.size(), 1u);
    EXPECT_EQ(fb.dialogs.messages[0].text,
              "The Display Summary setting could not be stored in your settings. It stays as it "
              "was.");
    EXPECT_EQ(fb.dialogs.messages[0].icon, Icon::Warning);
}

}  // namespace
}  // namespace qm
