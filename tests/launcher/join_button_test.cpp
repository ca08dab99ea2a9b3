// "Join Game..." in the launcher: the front end asks where the hosted game
// is; the new-game wizard, once started, has no way out but Exit.

#include "launcher/launcher_fixture.h"

namespace qm::test {
namespace {

class JoinButton : public LauncherTest {};

TEST_F(JoinButton, AsksTheWindowsToJoinAndLeavesTheLauncherAsItWas) {
    Open();
    EXPECT_EQ(l.v.cmdJoin.caption, "&Join Game...");
    ASSERT_EQ(PressLauncherButton(l, "cmdJoin"), FormInput::Done);
    EXPECT_EQ(host.joins, 1);
    EXPECT_FALSE(l.closed) << "the launcher stays until the joined board is up";
    EXPECT_TRUE(host.boards.empty());
}

TEST_F(JoinButton, TheWizardHidesIt) {
    Open();
    Enter("Raid");
    EXPECT_FALSE(l.v.cmdJoin.visible);
    EXPECT_EQ(PressLauncherButton(l, "cmdJoin"), FormInput::Refused);
    EXPECT_EQ(host.joins, 0);
}

}  // namespace
}  // namespace qm::test
