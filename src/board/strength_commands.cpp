/*
 * Keeps the choice between two computer strengths in the settings store and in two menu check
 * marks. A click stores the choice, ticks its entry and then calls WakeComputer, so the marks are
 * already up to date when that runs.
 */
#include "board/strength_commands.h"

#include "ai/turn_driver.h"
#include "board/lifecycle.h"
#include "files/user_settings.h"

namespace qm {
namespace {

constexpr const char* kApplication = kSettingsApplication;
constexpr const char* kClassicText = "Classic";
constexpr const char* kStrongText = "Strong";

// Sets both marks from one value, so the two entries are never ticked together.
void Tick(BoardWindow& w, ComputerStrength s) {
    w.v.mnuStrengthClassic.checked = s == ComputerStrength::Classic;
    w.v.mnuStrengthStrong.checked = s == ComputerStrength::Strong;
}

}  // namespace

std::string StrengthUserKey(BoardWindow& w) {
    return UserKey(*w.ports.platform);
}

void LoadStrengthOption(BoardWindow& w) {
    const std::optional<std::string> text =
        w.ports.settings->Read(kApplication, kStrengthSection, StrengthUserKey(w));
    // The comparison is exact: a stored text of classic in lower case gives Strong.
    Tick(w, text == kClassicText ? ComputerStrength::Classic : ComputerStrength::Strong);
}

void SaveStrengthOption(BoardWindow& w, ComputerStrength strength) {
    const bool stored =
        w.ports.settings->Write(kApplication, kStrengthSection, StrengthUserKey(w),
                                strength == ComputerStrength::Strong ? kStrongText : kClassicText);
    // Unlike the summary option, the mark follows the choice and is not read back from the store.
    Tick(w, strength);
    if (!stored) {
        TellSettingNotStored(w, "Computer Strength", "It holds until Quillmark ends.");
    }
}

void mnuStrengthClassic_Click(BoardWindow& w) {
    SaveStrengthOption(w, ComputerStrength::Classic);
    WakeComputer(w);
}

void mnuStrengthStrong_Click(BoardWindow& w) {
    SaveStrengthOption(w, ComputerStrength::Strong);
    WakeComputer(w);
}

}  // namespace qm
