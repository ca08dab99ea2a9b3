#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/ports/dialogs.h"
#include "net/view_codec.h"

namespace qm::net {

// One message is one line of JSON ending in "\n". A change to any message
// or to the view's shape is a new protocol number: both programs must speak
// the same one. The hello keeps its shape in every version, so that a host
// can always read it and say which version it speaks.
constexpr int kProtocolVersion = 1;

// The joining side sends little (a hello, clicks, answers); a line longer
// than this is hostile.
constexpr std::size_t kMaxJoinerLine = 4096;
// The whole view with every text at its longest stays well below this.
constexpr std::size_t kMaxHostLine = 1u << 20;

constexpr std::size_t kMaxCodeLength = 64;
constexpr std::size_t kMaxProgramLength = 64;
constexpr std::size_t kMaxControlName = 32;

// ---- from the joining side to the host ----

struct Hello {
    int protocol = kProtocolVersion;
    std::string program;  // the program's version, for the host's messages
    std::string code;
};

// A person's input; seq lets the result find its input.
struct ClickInput {
    int seq = 0;
    int x = 0, y = 0;
};
struct PressInput {
    int seq = 0;
    std::string name;
    int index = 0;
};
struct CheckInput {
    int seq = 0;
    int box = 0;
    bool ticked = false;
};
struct AnswerReply {
    int id = 0;
    Answer answer = Answer::OK;
};
struct Ping {};
struct Bye {};

using JoinerMessage =
    std::variant<Hello, ClickInput, PressInput, CheckInput, AnswerReply, Ping, Bye>;

// ---- from the host to the joining side ----

struct Welcome {
    int protocol = kProtocolVersion;
    std::string program;
    std::uint8_t side = 0;  // the side the joining player holds
    std::uint8_t scenario = 0;
};

enum class RejectReason { Code, Version, Tries, Malformed };
struct Reject {
    RejectReason reason = RejectReason::Malformed;
    int protocol = kProtocolVersion;  // what the host speaks
    std::string program;
};

// A question that a rule asks the joining player.
struct Question {
    int id = 0;
    MessageRequest request;
};

enum class InputOutcome { Done, Refused, Ended };
struct InputResultMessage {
    int seq = 0;
    InputOutcome outcome = InputOutcome::Done;
};

// The game is over; text is the winner's text.
struct GameOver {
    std::string text;
};
// The host has stopped hosting (closed the game, or plays the side itself).
struct Closing {};

using HostMessage = std::variant<Welcome, Reject, ViewUpdate, Question, InputResultMessage,
                                 GameOver, Closing, Ping>;

// Each a whole line, "\n" included.
std::string Encode(const JoinerMessage& m);
std::string Encode(const HostMessage& m);

// Strict: exactly the fields of one message, each of its type and range;
// anything else is nothing.
std::optional<JoinerMessage> DecodeJoinerMessage(std::string_view line);
std::optional<HostMessage> DecodeHostMessage(std::string_view line);

const char* AnswerWord(Answer a);
std::optional<Answer> AnswerFromWord(std::string_view word);

}  // namespace qm::net
