#pragma once

#include <string>
#include <string_view>

#include "launcher/launcher.h"

namespace qm {

// What the name field keeps of a text typed or pasted into it (UTF-8): the
// characters a game file can store, on one line, at most 54 of them.
// Malformed UTF-8 is dropped.
std::string AcceptNameText(std::string_view proposed);

// Sets the field's text as the logic does; the change event follows.
void SetNameText(Launcher& l, const std::string& text);

// Every change of the field: New/Next/Start is usable only when the text
// holds something other than blanks.
void txtNewFilePath_Change(Launcher& l);

}  // namespace qm
