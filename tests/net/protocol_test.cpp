// The network protocol's reader and writer: every message read back as it
// was written, and every line that is not exactly one message refused.

#include "net/protocol.h"

#include <gtest/gtest.h>

#include <set>

#include "net/join_code.h"
#include "net/line_framer.h"
#include "net/try_limiter.h"

namespace qm::net {
namespace {

// Compares the encoded text of the message read back with the first text, so the message types
// need no comparison of their own. A field lost in reading would change the second text.
TEST(Protocol, JoinerMessagesReadBackAsWritten) {
    // Several values sit on the upper limit: square 18 10, index 8 and box 11 must be accepted,
    // while 19, 11, 9 and 12 in those places are refused further down.
    const JoinerMessage messages[] = {
        Hello{1, "0.1.0", "K7QM-4TXZ"},
        ClickInput{1, 18, 10},
        PressInput{2, "cmdSeeTerDet", 8},
        CheckInput{3, 11, true},
        AnswerReply{4, Answer::No},
        Ping{},
        Bye{},
    };
    for (const JoinerMessage& m : messages) {
        const std::string line = Encode(m);
        ASSERT_EQ(line.back(), '\n');
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line: " << line;
        // The decoder takes a line without its line end, which is the form LineFramer hands out.
        const auto back = DecodeJoinerMessage(line.substr(0, line.size() - 1));
        ASSERT_TRUE(back) << line;
        EXPECT_EQ(Encode(*back), line);
    }
}

TEST(Protocol, HostMessagesReadBackAsWritten) {
    MessageRequest request;
    // The text holds a line break of its own. It has to be escaped in the encoded line, or the
    // reader would cut the message in two.
    request.text = "You will lose if you try to attack this group. Continue?\r\nReally";
    request.title = "Not Enough Attack Units";
    request.buttons = Buttons::YesNo;
    request.icon = Icon::Warning;
    // Fills some parts of an update and leaves others out, so reading must keep apart a part that
    // is missing and one that is there.
    ViewUpdate change;
    change.cells.push_back({3, 4, Cell{{1, 2, 3}, {4, 5, 6}, "ALD  "}});
    change.controls.emplace_back("cmdMove",
                                 Control{"Done &Moving", false, true, 0, false, 1, 2, 3, 4, 13});
    // The facts are optional and must be given a value before their fields can be set.
    change.facts = net::GameFacts{};
    change.facts->currentSide = 2;
    change.facts->playerName = {"", "Hazel", "Rook"};
    change.units.emplace_back(5, UnitRecord{"Glimp", "G  ", 2, 17, 10, 3, 4, 5, 811, -1});
    // The entries after the three listed are zero, and the full array is written and read back.
    change.boxEntries = std::array<std::uint8_t, kItemBoxes + 1>{0, 3, 5};
    const HostMessage messages[] = {
        Welcome{1, "0.1.0", 2, 7},
        Reject{RejectReason::Tries, 1, "0.1.0"},
        change,
        Question{5, request},
        InputResultMessage{6, InputOutcome::Refused},
        GameOver{"The brightpaws have won.\r\n"},
        Closing{},
        Ping{},
    };
    for (const HostMessage& m : messages) {
        const std::string line = Encode(m);
        ASSERT_EQ(line.find('\n'), line.size() - 1) << line;
        const auto back = DecodeHostMessage(line.substr(0, line.size() - 1));
        ASSERT_TRUE(back) << line;
        EXPECT_EQ(Encode(*back), line);
    }
}

// Each line breaks one rule, and none may be repaired or half accepted: the reader gives back
// nothing. A line that began to pass would mean the joining side could send the host something it
// does not expect.
TEST(Protocol, HostReadsOnlyWholeWellFormedMessages) {
    const char* const lines[] = {
        "",
        "garbage",
        "\x01\x02\xff\xfe",
        "[]",
        "42",
        R"("hello")",
        R"({})",
        R"({"type":"nonsense"})",
        R"({"type":7})",
        // a hello with a field missing, one too many, one of the wrong type
        R"({"type":"hello","protocol":1,"program":"0.1.0"})",
        R"({"type":"hello","protocol":1,"program":"0.1.0","code":"A","admin":true})",
        R"({"type":"hello","protocol":"1","program":"0.1.0","code":"A"})",
        R"({"type":"hello","protocol":1.0,"program":"0.1.0","code":"A"})",
        R"({"type":"hello","protocol":0,"program":"0.1.0","code":"A"})",
        R"({"type":"hello","protocol":1,"program":"0.1.0","code":"A","code":"B"})",
        R"({"type":"hello","protocol":1,"program":"0.1.0","code":"A\u0000B"})",
        // inputs outside the board, the boxes, the terrain key
        R"({"type":"click","seq":1,"x":0,"y":1})",
        R"({"type":"click","seq":1,"x":19,"y":1})",
        R"({"type":"click","seq":1,"x":1,"y":11})",
        R"({"type":"click","seq":0,"x":1,"y":1})",
        R"({"type":"click","seq":-5,"x":1,"y":1})",
        R"({"type":"click","seq":99999999999999999999,"x":1,"y":1})",
        R"({"type":"check","seq":1,"box":12,"ticked":true})",
        R"({"type":"check","seq":1,"box":1,"ticked":1})",
        R"({"type":"press","seq":1,"name":"cmdSeeTerDet","index":9})",
        R"({"type":"press","seq":1,"name":"../../etc/passwd","index":0})",
        R"({"type":"press","seq":1,"name":"cmd Move","index":0})",
        R"({"type":"press","seq":1,"name":"","index":0})",
        R"({"type":"answer","id":1,"answer":"Maybe"})",
        R"({"type":"ping","extra":[[[[[[[[[[[[1]]]]]]]]]]]]})",
        R"({"type":"bye"} {"type":"bye"})",
        // a message of the host's is none of the joining side's
        R"({"type":"welcome","protocol":1,"program":"x","side":2,"scenario":7})",
    };
    for (const char* line : lines) {
        EXPECT_FALSE(DecodeJoinerMessage(line)) << line;
    }
}

// The counterpart for lines from the host, with the same rule that one bad value spoils the whole
// message.
TEST(Protocol, JoiningSideReadsOnlyWholeWellFormedMessages) {
    // Most are near misses: side 3 where there are two, a control with nine values where ten are
    // written, column 19 on a board of 18, and a colour part of 256, one more than a byte holds.
    const char* const lines[] = {
        R"({"type":"welcome","protocol":1,"program":"x","side":3,"scenario":7})",
        R"({"type":"reject","reason":"because","protocol":1,"program":"x"})",
        R"({"type":"ask","id":1,"text":"t","title":"t","buttons":"YesNoCancel","icon":"None"})",
        R"({"type":"result","seq":1,"outcome":"won"})",
        R"({"type":"view","full":false,"controls":{"cmdFormatDisk":["",true,true,0,false,0,0,0,0,0]}})",
        R"({"type":"view","full":false,"controls":{"cmdMove":["",true,true,0,false,0,0,0,0]}})",
        R"({"type":"view","full":false,"cells":[[19,1,[0,0,0],[0,0,0],""]]})",
        R"({"type":"view","full":false,"cells":[[1,1,[256,0,0],[0,0,0],""]]})",
        R"({"type":"view","full":false,"side":0})",
        // a whole view must name every part of it
        R"({"type":"view","full":true,"caption":"Quillmark"})",
        R"({"type":"click","seq":1,"x":1,"y":1})",
    };
    for (const char* line : lines) {
        EXPECT_FALSE(DecodeHostMessage(line)) << line;
    }
}

TEST(LineFramer, CutsLinesWhereverTheBytesBreak) {
    // The limit of 16 is well above these lines, so only the cutting is tested.
    LineFramer framer(16);
    framer.Add("ab");
    EXPECT_FALSE(framer.Next());
    // The earlier "ab" is joined with "c" to give "abc", and the carriage return is dropped with
    // the line end. "de" is complete as well, while "f" waits for the line end added below.
    framer.Add("c\r\nde\nf");
    EXPECT_EQ(framer.Next(), "abc");
    EXPECT_EQ(framer.Next(), "de");
    EXPECT_FALSE(framer.Next());
    framer.Add("\n");
    EXPECT_EQ(framer.Next(), "f");
    EXPECT_FALSE(framer.Overflowed());
}

// With a limit of 16, 17 characters are one too many, whether they come at once, singly, or with a
// line end that would have completed the line.
TEST(LineFramer, LineOverTheLimitSpoilsTheStream) {
    struct Case {
        const char* name;
        std::vector<std::string> chunks;
    };
    const Case cases[] = {
        {"one chunk without a line end", {std::string(17, 'x')}},
        {"many small chunks", std::vector<std::string>(17, "x")},
        {"a whole line too long", {std::string(17, 'x') + "\n"}},
        {"a good line, then one too long", {"ok\n" + std::string(17, 'x') + "\nok\n"}},
    };
    for (const Case& c : cases) {
        LineFramer framer(16);
        std::vector<std::string> lines;
        for (const auto& chunk : c.chunks) {
            framer.Add(chunk);
            // Takes out lines after each chunk, as a reader of a connection would, so a good line
            // ahead of the long one may still be delivered.
            while (auto line = framer.Next()) {
                lines.push_back(*line);
            }
        }
        EXPECT_TRUE(framer.Overflowed()) << c.name;
        EXPECT_LE(lines.size(), 1u) << c.name;  // nothing after the long line
        // Overflow is final: even a short, complete line added later is not handed out, because
        // the place where a new message starts can no longer be relied on.
        framer.Add("fine\n");
        EXPECT_FALSE(framer.Next()) << c.name;
    }
}

TEST(JoinCode, EightCharactersThatCannotBeMistaken) {
    std::set<std::string> codes;
    for (int k = 0; k < 20; ++k) {
        const std::string code = MakeJoinCode();
        // Eight characters and the dash at index 4 make nine.
        ASSERT_EQ(code.size(), 9u) << code;
        EXPECT_EQ(code[4], '-');
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (i != 4) {
                EXPECT_NE(std::string_view("23456789ABCDEFGHJKLMNPQRSTUVWXYZ").find(code[i]),
                          std::string_view::npos)
                    << code;
            }
        }
        codes.insert(code);
    }
    // Allows one repeat among the twenty, so a rare chance match does not fail the test.
    EXPECT_GT(codes.size(), 18u);  // 40 random bits: twenty codes all but never repeat
}

TEST(JoinCode, TypedCodesCompareWithoutCaseBlanksOrDashes) {
    struct Case {
        const char* typed;
        bool matches;
    };
    const Case cases[] = {
        {"K7QM-4TXZ", true},   {"k7qm4txz", true},   {" K7QM 4TXZ ", true}, {"K7QM-4TX", false},
        {"K7QM-4TXZZ", false}, {"K7QM-4TXY", false}, {"", false},           {"X7QM-4TXZ", false},
    };
    // Both sides of a comparison are normalized first; CodesMatch is given no raw text here.
    const std::string expected = NormalizedCode("K7QM-4TXZ");
    for (const Case& c : cases) {
        EXPECT_EQ(CodesMatch(expected, NormalizedCode(c.typed)), c.matches) << c.typed;
    }
    // Two empty texts are equal but still do not match, so typing only blanks or dashes cannot
    // succeed where no code is set.
    EXPECT_FALSE(CodesMatch("", "")) << "no code is never a match";
}

// The time is passed in, so the test moves through a minute without waiting.
TEST(TryLimiter, FiveWrongCodesAMinute) {
    TryLimiter limiter;
    std::int64_t now = 1000;
    // The wrong tries fall one second apart from 1000 on, and each must still be allowed before it
    // is recorded.
    for (int k = 0; k < TryLimiter::kTriesPerMinute; ++k) {
        ASSERT_TRUE(limiter.MayTry(now));
        limiter.Failed(now);
        now += 1000;
    }
    EXPECT_FALSE(limiter.MayTry(now));
    // The window is counted from each wrong try, not from the last one. One millisecond before the
    // try at 1000 is a full window old it still counts; at exactly that age it drops out and makes
    // room for one more.
    EXPECT_FALSE(limiter.MayTry(1000 + TryLimiter::kWindowMs - 1));
    EXPECT_TRUE(limiter.MayTry(1000 + TryLimiter::kWindowMs)) << "the first wrong try is forgotten";
}

}  // namespace
}  // namespace qm::net
