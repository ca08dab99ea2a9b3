#pragma once

#include <optional>
#include <string>

#include "core/ports/dialogs.h"
#include "net/net_host.h"

namespace qm::cli {

// How long a networked script waits for the other player, unless told.
constexpr int kDefaultWaitSeconds = 60;

// Transcript lines shared by the commands that play a game.
std::string RefusedClickLine(int x, int y);
std::string RefusedControlLine(const std::string& name, std::optional<int> index);
std::string MessageLine(const MessageRequest& request, Answer answer);

// A remote player's input as a script line ("click 3 4", "press cmdMove",
// "check 1 1"), and its refusal as `play` reports one.
std::string InputLine(const net::RemoteInput& input);
std::string RefusedLine(const net::RemoteInput& input);

}  // namespace qm::cli
