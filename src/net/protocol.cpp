/*
 * Turns the messages of the two sides into lines of JSON and back. Encoding visits the message
 * variant and writes a type word plus its fields; decoding reads that word first and lets
 * JoinerFrom or HostFrom read the fields that belong to it, numbers with their allowed range. The
 * two directions are kept apart, so a host's message does not decode as a joiner's, except for
 * ping, which both know. A line that breaks a rule gives no message at all, and the caller decides
 * what follows.
 */
#include "net/protocol.h"

#include <vector>

#include "net/strict_json.h"

namespace qm::net {
namespace {

// The largest 32-bit signed value, so a number within this limit fits the int it is cast to.
constexpr std::int64_t kLargestSeq = 0x7fffffff;
constexpr std::int64_t kLargestProtocol = 1000000;
constexpr std::size_t kMaxQuestionText = 16384;
constexpr std::size_t kMaxTitle = 256;
// Serves for the type and also for the words of answers, reasons, buttons, icons and outcomes. The
// longest now, RetryCancel and Information, have 11 letters; a new word has to fit within the
// limit.
constexpr std::size_t kMaxTypeName = 16;

// One table serves both directions, so an encoded word and its decoding cannot drift apart. A new
// enum value needs a pair in its table; without one neither Word nor From knows it. The search
// goes front to back and the first match wins, so the words in a table must differ.
template <typename Enum>
struct Words {
    std::vector<std::pair<Enum, const char*>> pairs;

    const char* Word(Enum e) const {
        for (const auto& [value, word] : pairs) {
            if (value == e) {
                return word;
            }
        }
        return "";
    }
    std::optional<Enum> From(std::string_view word) const {
        for (const auto& [value, w] : pairs) {
            if (word == w) {
                return value;
            }
        }
        return std::nullopt;
    }
};

const Words<Answer> kAnswers{{{Answer::OK, "OK"},
                              {Answer::Yes, "Yes"},
                              {Answer::No, "No"},
                              {Answer::Retry, "Retry"},
                              {Answer::Cancel, "Cancel"}}};
const Words<Buttons> kButtons{
    {{Buttons::OK, "OK"}, {Buttons::YesNo, "YesNo"}, {Buttons::RetryCancel, "RetryCancel"}}};
const Words<Icon> kIcons{{{Icon::None, "None"},
                          {Icon::Information, "Information"},
                          {Icon::Warning, "Warning"},
                          {Icon::Critical, "Critical"},
                          {Icon::Question, "Question"}}};
const Words<RejectReason> kReasons{{{RejectReason::Code, "code"},
                                    {RejectReason::Version, "version"},
                                    {RejectReason::Tries, "tries"},
                                    {RejectReason::Malformed, "malformed"}}};
const Words<InputOutcome> kOutcomes{{{InputOutcome::Done, "done"},
                                     {InputOutcome::Refused, "refused"},
                                     {InputOutcome::Ended, "ended"}}};

// Control names are plain words.
bool IsControlName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        // Ranges are spelled out because isalpha depends on the locale and is undefined for
        // negative char values. "EndTurn" passes; "Box1" and "end turn" do not.
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return false;
        }
    }
    return true;
}

// Visitor with one overload for each message a joiner sends; std::visit does not compile if one is
// missing. The key names are the ones JoinerFrom reads, so a name changed here has to change there
// too.
struct JoinerEncoder {
    json operator()(const Hello& m) const {
        return {
            {"type", "hello"}, {"protocol", m.protocol}, {"program", m.program}, {"code", m.code}};
    }
    json operator()(const ClickInput& m) const {
        return {{"type", "click"}, {"seq", m.seq}, {"x", m.x}, {"y", m.y}};
    }
    json operator()(const PressInput& m) const {
        return {{"type", "press"}, {"seq", m.seq}, {"name", m.name}, {"index", m.index}};
    }
    json operator()(const CheckInput& m) const {
        return {{"type", "check"}, {"seq", m.seq}, {"box", m.box}, {"ticked", m.ticked}};
    }
    json operator()(const AnswerReply& m) const {
        return {{"type", "answer"}, {"id", m.id}, {"answer", AnswerWord(m.answer)}};
    }
    json operator()(const Ping&) const { return {{"type", "ping"}}; }
    json operator()(const Bye&) const { return {{"type", "bye"}}; }
};

struct HostEncoder {
    json operator()(const Welcome& m) const {
        return {{"type", "welcome"},
                {"protocol", m.protocol},
                {"program", m.program},
                {"side", m.side},
                {"scenario", m.scenario}};
    }
    json operator()(const Reject& m) const {
        return {{"type", "reject"},
                {"reason", kReasons.Word(m.reason)},
                {"protocol", m.protocol},
                {"program", m.program}};
    }
    // HostFrom knows a view by the type word "view", so the object built by ViewToJson has to
    // carry it.
    json operator()(const ViewUpdate& m) const { return ViewToJson(m); }
    json operator()(const Question& m) const {
        return {{"type", "ask"},
                {"id", m.id},
                {"text", m.request.text},
                {"title", m.request.title},
                {"buttons", kButtons.Word(m.request.buttons)},
                {"icon", kIcons.Word(m.request.icon)}};
    }
    json operator()(const InputResultMessage& m) const {
        return {{"type", "result"}, {"seq", m.seq}, {"outcome", kOutcomes.Word(m.outcome)}};
    }
    json operator()(const GameOver& m) const { return {{"type", "over"}, {"text", m.text}}; }
    json operator()(const Closing&) const { return {{"type", "closing"}}; }
    json operator()(const Ping&) const { return {{"type", "ping"}}; }
};

// Last step of a decoder: the fields are read without a check after each one, and the message
// counts only if Complete() holds for the whole object. Callers name T as the variant, so a struct
// such as Hello is converted on the way in.
template <typename T>
std::optional<T> Finished(const StrictObject& o, T message) {
    if (!o.Complete()) {
        return std::nullopt;
    }
    return message;
}

// The first parameter is unused and unnamed; it is there because Decode calls JoinerFrom and
// HostFrom in the same way. Clicks are held to the board, with x from 1 to kBoardColumns and y
// from 1 to kBoardRows.
std::optional<JoinerMessage> JoinerFrom(const json&, const std::string& type, StrictObject& o) {
    if (type == "hello") {
        Hello m;
        m.protocol = static_cast<int>(o.Int("protocol", 1, kLargestProtocol));
        m.program = o.Text("program", kMaxProgramLength);
        m.code = o.Text("code", kMaxCodeLength);
        return Finished<JoinerMessage>(o, m);
    }
    if (type == "click") {
        ClickInput m;
        m.seq = static_cast<int>(o.Int("seq", 1, kLargestSeq));
        m.x = static_cast<int>(o.Int("x", 1, kBoardColumns));
        m.y = static_cast<int>(o.Int("y", 1, kBoardRows));
        return Finished<JoinerMessage>(o, m);
    }
    if (type == "press") {
        PressInput m;
        m.seq = static_cast<int>(o.Int("seq", 1, kLargestSeq));
        m.name = o.Text("name", kMaxControlName);
        // The index counts from 0, unlike seq, x, y and box, so the highest is one below
        // kTerrainCount.
        m.index = static_cast<int>(o.Int("index", 0, kTerrainCount - 1));
        if (!IsControlName(m.name)) {
            return std::nullopt;
        }
        return Finished<JoinerMessage>(o, m);
    }
    if (type == "check") {
        CheckInput m;
        m.seq = static_cast<int>(o.Int("seq", 1, kLargestSeq));
        m.box = static_cast<int>(o.Int("box", 1, kItemBoxes));
        m.ticked = o.Bool("ticked");
        return Finished<JoinerMessage>(o, m);
    }
    if (type == "answer") {
        AnswerReply m;
        m.id = static_cast<int>(o.Int("id", 1, kLargestSeq));
        // Any known answer word decodes; matching it to the buttons of the question is left to the
        // caller, as the question is not at hand here.
        const auto answer = kAnswers.From(o.Text("answer", kMaxTypeName));
        if (!answer) {
            return std::nullopt;
        }
        m.answer = *answer;
        return Finished<JoinerMessage>(o, m);
    }
    if (type == "ping") {
        return Finished<JoinerMessage>(o, Ping{});
    }
    if (type == "bye") {
        return Finished<JoinerMessage>(o, Bye{});
    }
    return std::nullopt;
}

std::optional<HostMessage> HostFrom(const json& j, const std::string& type, StrictObject& o) {
    // A view is decoded from the whole object by ViewFromJson, so o is left unfinished here and
    // Finished has no part in it.
    if (type == "view") {
        auto view = ViewFromJson(j);
        return view ? std::optional<HostMessage>(std::move(*view)) : std::nullopt;
    }
    if (type == "welcome") {
        Welcome m;
        m.protocol = static_cast<int>(o.Int("protocol", 1, kLargestProtocol));
        m.program = o.Text("program", kMaxProgramLength);
        m.side = static_cast<std::uint8_t>(o.Int("side", 1, 2));
        // The limits match the range of std::uint8_t, so the cast loses nothing.
        m.scenario = static_cast<std::uint8_t>(o.Int("scenario", 0, 255));
        return Finished<HostMessage>(o, m);
    }
    if (type == "reject") {
        Reject m;
        const auto reason = kReasons.From(o.Text("reason", kMaxTypeName));
        m.protocol = static_cast<int>(o.Int("protocol", 1, kLargestProtocol));
        m.program = o.Text("program", kMaxProgramLength);
        if (!reason) {
            return std::nullopt;
        }
        m.reason = *reason;
        return Finished<HostMessage>(o, m);
    }
    if (type == "ask") {
        Question m;
        m.id = static_cast<int>(o.Int("id", 1, kLargestSeq));
        m.request.text = o.Text("text", kMaxQuestionText);
        m.request.title = o.Text("title", kMaxTitle);
        const auto buttons = kButtons.From(o.Text("buttons", kMaxTypeName));
        const auto icon = kIcons.From(o.Text("icon", kMaxTypeName));
        if (!buttons || !icon) {
            return std::nullopt;
        }
        m.request.buttons = *buttons;
        m.request.icon = *icon;
        return Finished<HostMessage>(o, m);
    }
    if (type == "result") {
        InputResultMessage m;
        m.seq = static_cast<int>(o.Int("seq", 1, kLargestSeq));
        const auto outcome = kOutcomes.From(o.Text("outcome", kMaxTypeName));
        if (!outcome) {
            return std::nullopt;
        }
        m.outcome = *outcome;
        return Finished<HostMessage>(o, m);
    }
    if (type == "over") {
        GameOver m;
        m.text = o.Text("text", kMaxQuestionText);
        return Finished<HostMessage>(o, m);
    }
    if (type == "closing") {
        return Finished<HostMessage>(o, Closing{});
    }
    if (type == "ping") {
        return Finished<HostMessage>(o, Ping{});
    }
    return std::nullopt;
}

// The type of a message object, read first; the decoder then reads the rest.
template <typename Message, typename From>
std::optional<Message> Decode(std::string_view line, From from) {
    const auto j = ParseLine(line);
    if (!j) {
        return std::nullopt;
    }
    StrictObject o(*j);
    const std::string type = o.Text("type", kMaxTypeName);
    // Good() and not Complete(), since the other fields have not been read yet. The type is taken
    // already, so the decoders get it as an argument and do not read it again.
    if (!o.Good()) {
        return std::nullopt;
    }
    return from(*j, type, o);
}

}  // namespace

const char* AnswerWord(Answer a) {
    return kAnswers.Word(a);
}

std::optional<Answer> AnswerFromWord(std::string_view word) {
    return kAnswers.From(word);
}

std::string Encode(const JoinerMessage& m) {
    return DumpLine(std::visit(JoinerEncoder{}, m));
}

std::string Encode(const HostMessage& m) {
    return DumpLine(std::visit(HostEncoder{}, m));
}

// The message type is named because it cannot be deduced from the arguments; it and the decoder
// passed have to belong to the same side.
std::optional<JoinerMessage> DecodeJoinerMessage(std::string_view line) {
    return Decode<JoinerMessage>(line, JoinerFrom);
}

std::optional<HostMessage> DecodeHostMessage(std::string_view line) {
    return Decode<HostMessage>(line, HostFrom);
}

}  // namespace qm::net
