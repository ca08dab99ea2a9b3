/*
 * Checks the settings kept per user: the key derived from the login name, the default folder for
 * games and the summary option, and also how a folder and a file name are joined. The fixture
 * replaces the settings store and the platform with fakes, so a test can place raw values under
 * the current user's key and read them back through the real functions. The key comes from
 * platform.login at the time of the call, so a test changes users by assigning a new login.
 */
#include "files/user_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fake_ports.h"
#include "support/temp_folder.h"

namespace qm {
namespace {

std::string Reversed(std::string s) {
    std::reverse(s.begin(), s.end());
    return s;
}

// Each character becomes its code page byte times 37, padded to four digits, and the whole row of
// digits is then reversed. "ab" gives 3589 and 3626, joined to 35893626 and reversed to 62639853.
// What the code page lacks counts as "?", byte 63, hence 2331.
TEST(UserKey, FourDigitsPerCharacterReversed) {
    static_assert(255 * kUserKeyMultiplier <= 9999, "a product must fit four digits");
    const std::string a = "3589";  // 'a' (97) times 37
    const std::string b = "3626";  // 'b' (98) times 37
    struct Case {
        const char* login;
        std::string key;
    };
    const Case cases[] = {
        {"", ""},
        {"a", Reversed(a)},
        {"ab", Reversed(a + b)},
        {"\x01", Reversed("0037")},
        {"\u00E9", Reversed("8621")},     // code page byte 233
        {"\u20AC", Reversed("4736")},     // the euro sign is byte 128
        {"\u65E5", Reversed("2331")},     // outside the code page: "?"
        {"a\xFF", Reversed(a + "2331")},  // not UTF-8 at all: "?"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserKeyOf(c.login), c.key) << c.login;
    }
    EXPECT_EQ(UserKeyOf("a").size(), 4u);
    EXPECT_EQ(UserKeyOf("ba").substr(0, 4), Reversed(a)) << "the last digits come from the first";
    // Only the first 255 characters of a login enter the key.
    EXPECT_EQ(UserKeyOf(std::string(300, 'z')).size(), 255u * 4);
}

class SettingsTest : public ::testing::Test {
  protected:
    test::MemorySettings store;
    test::FakePlatform platform;
    test::TempFolder dir;

    // The data folder lies inside the temporary one, because DefaultPath creates it on demand.
    void SetUp() override { platform.userDataFolder = dir.File("home/.local/share/Quillmark"); }
    // Writes straight into the map, so a test can store text that the program itself might not
    // write. The login must be set beforehand, as it decides the key.
    void Store(const std::string& section, const std::string& value) {
        store.values[{"Quillmark", section, UserKey(platform)}] = value;
    }
};

// Games never go to the program's folder, even a writable one: a rebuild
// or an update would take them along.
TEST_F(SettingsTest, DefaultPathFallsBackToTheUserDataFolderWhenNothingUsableIsStored) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::string expected;
    };
    const std::string user = dir.File("home/.local/share/Quillmark");
    // A stored folder that does not exist is still returned unchanged, with its final slash. Only
    // a value that is empty or cannot be probed gives way to the user's folder. The NUL case
    // passes the length 6 explicitly, since the literal would otherwise end at "/tmp".
    const Case cases[] = {
        {"nothing stored", std::nullopt, user},
        {"a stored folder", "/srv/games", "/srv/games"},
        {"a missing folder is returned as it is", dir.File("nowhere/"), dir.File("nowhere/")},
        {"an empty value", "", user},
        {"a name too long to probe", "/" + std::string(5000, 'x'), user},
        {"a name with a NUL", std::string("/tmp\0x", 6), user},
    };
    for (const Case& c : cases) {
        // Without this, the value of the previous case would still be found.
        store.values.clear();
        if (c.stored) {
            Store("Filepath", *c.stored);
        }
        EXPECT_EQ(DefaultPath(store, platform), c.expected) << c.name;
    }
}

TEST_F(SettingsTest, TheUserFolderIsCreatedWhenItIsFirstNeeded) {
    ASSERT_FALSE(std::filesystem::exists(platform.userDataFolder));
    EXPECT_EQ(DefaultPath(store, platform), platform.userDataFolder);
    EXPECT_TRUE(std::filesystem::is_directory(platform.userDataFolder));
}

// Bob must see the defaults although values are already stored for Ann, and Ann's must still be
// there after Bob has stored his.
TEST_F(SettingsTest, TwoUsersKeepTheirOwnSettings) {
    platform.login = "ann";
    ASSERT_TRUE(StoreDefaultPath(store, platform, "/home/ann/games"));
    ASSERT_TRUE(StoreSummaryOption(store, platform, false));
    platform.login = "bob";
    EXPECT_EQ(DefaultPath(store, platform), platform.userDataFolder);
    EXPECT_TRUE(ReadSummaryOption(store, platform));
    ASSERT_TRUE(StoreDefaultPath(store, platform, "/home/bob/games"));
    platform.login = "ann";
    EXPECT_EQ(DefaultPath(store, platform), "/home/ann/games");
    EXPECT_FALSE(ReadSummaryOption(store, platform));
    EXPECT_EQ(store.values.count({"Quillmark", "Filepath", UserKeyOf("bob")}), 1u);
    EXPECT_EQ((store.values[{"Quillmark", "Summary", UserKeyOf("ann")}]), "False");
}

// Only the word "false", in upper or lower case, turns the option off; a missing, empty or unknown
// value, even "0", leaves it on.
TEST_F(SettingsTest, TheSummaryOptionIsOnUnlessItSaysFalse) {
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, true}, {"True", true}, {"False", false}, {"false", false},
        {"FALSE", false},     {"", true},     {"0", true},      {"yes", true},
    };
    for (const auto& [stored, expected] : cases) {
        store.values.clear();
        if (stored) {
            Store("Summary", *stored);
        }
        EXPECT_EQ(ReadSummaryOption(store, platform), expected) << stored.value_or("(none)");
    }
}

// A slash is added only when the folder lacks one, and an empty folder gives the bare file name,
// not a path at the root.
TEST(PathInFolder, OneSeparator) {
    EXPECT_EQ(PathInFolder("/games", "a.qmk"), "/games/a.qmk");
    EXPECT_EQ(PathInFolder("/games/", "a.qmk"), "/games/a.qmk");
    EXPECT_EQ(PathInFolder("", "a.qmk"), "a.qmk");
}

}  // namespace
}  // namespace qm
