/*
 * Feeds scenario scripts as text to ParseScenario and LoadScenarioFile and pins down the commands,
 * error messages and line numbers that come back. Most checks are table driven: a row holds one
 * script line and what it must yield, and a loop parses each row on its own. A valid line becomes
 * a command, while a bad one adds a message and parsing goes on with the next line, until an end
 * command stops it. The last tests cover the command table, loading from a temporary folder, and
 * the search through trace lines.
 */
#include "app/ScenarioScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace app {
namespace {

using Kind = ScenarioCommandKind;

// Builds the expected value for commands that carry their data in seconds, text and flag. The line
// defaults to 1 because the table tests parse one line at a time; scripts of several lines must
// pass the real line number. Words and numbers stay at their defaults, so device commands are
// checked field by field instead.
ScenarioCommand Command(Kind kind, double seconds = 0.0, std::string text = {}, int line = 1,
                        bool flag = false) {
    ScenarioCommand command;
    command.line = line;
    command.kind = kind;
    command.seconds = seconds;
    command.text = std::move(text);
    command.flag = flag;
    return command;
}

// The line is a C++ literal, so a script backslash is written twice here and a script quote is
// escaped.
struct GoodLine {
    std::string line;
    ScenarioCommand expected;
};

// The rows fix the text rules. Outside quotes, a hash starts a comment even without a blank before
// it, outer blanks are trimmed and inner ones kept. A text that begins with a quote is taken
// literally up to the closing quote, with escapes for quote and backslash. A quote further in is
// plain text, and so is a backslash in unquoted text. For example, the until row with 2.5 gives
// seconds 2.5 and the text Mom: hey, without its quotes or the trailing comment.
TEST(ScenarioScriptTest, ParsesEveryCommandForm) {
    const std::vector<GoodLine> cases{
        {"wait 1.5", Command(Kind::Wait, 1.5)},
        {"wait 0", Command(Kind::Wait, 0.0)},
        {"wait 2 # let the curtain fade", Command(Kind::Wait, 2.0)},
        {"\twait\t3", Command(Kind::Wait, 3.0)},
        {"wait 1\r", Command(Kind::Wait, 1.0)},
        {"expect Scene loaded: Home", Command(Kind::Expect, 0, "Scene loaded: Home")},
        {"expect   inner   blanks kept  ", Command(Kind::Expect, 0, "inner   blanks kept")},
        {"expect task done # a comment", Command(Kind::Expect, 0, "task done")},
        {"expect task done#a comment", Command(Kind::Expect, 0, "task done")},
        {"expect \"  padded \"", Command(Kind::Expect, 0, "  padded ")},
        {"expect \"task #1\"  # the quote keeps the hash", Command(Kind::Expect, 0, "task #1")},
        {"expect \"say \\\"hi\\\" \\\\ bye\"", Command(Kind::Expect, 0, "say \"hi\" \\ bye")},
        {"expect subtitle \"Hello\" shown", Command(Kind::Expect, 0, "subtitle \"Hello\" shown")},
        {"expect C:\\path", Command(Kind::Expect, 0, "C:\\path")},
        {"expect-not caught", Command(Kind::ExpectNot, 0, "caught")},
        {"expect-not \" lives 0\"", Command(Kind::ExpectNot, 0, " lives 0")},
        {"until 3 victory", Command(Kind::Until, 3.0, "victory")},
        {"until 2.5 \"Mom: hey\"  # comment", Command(Kind::Until, 2.5, "Mom: hey")},
        {"until 0 already there", Command(Kind::Until, 0.0, "already there")},
        {"next 4 bot \"Mom\" arrived", Command(Kind::Next, 4.0, "bot \"Mom\" arrived")},
        {"end", Command(Kind::End)},
        {"  end   # done", Command(Kind::End)},
        {"ads-fill off", Command(Kind::AdsFill, 0, "", 1, false)},
        {"ads-fill on", Command(Kind::AdsFill, 0, "", 1, true)},
        {"ads-failure \"No network\"", Command(Kind::AdsFailure, 0, "No network")},
        {"ads-watch-to-end off", Command(Kind::AdsWatchToEnd, 0, "", 1, false)},
        {"ads-complete", Command(Kind::AdsComplete)},
        {"ads-close  # early", Command(Kind::AdsClose)},
    };
    for (const GoodLine& testCase : cases) {
        // Adds the script line to any failure below, since all rows fail at the same source line.
        SCOPED_TRACE(testCase.line);
        ScenarioScript script = ParseScenario(testCase.line, "scenario.tts");
        // Comparing with an empty vector, rather than testing for emptiness, prints the unexpected
        // messages on failure.
        EXPECT_EQ(script.errors, std::vector<std::string>{});
        // Must be an ASSERT because the next line indexes the first command. It leaves the whole
        // test, so later rows do not run after such a failure.
        ASSERT_EQ(script.commands.size(), 1u);
        EXPECT_EQ(script.commands[0], testCase.expected);
    }
}

// Expected names go in words and expected values in numbers, both in the order they stand on the
// line. There is no field for the flag, so the state that toggle carries is checked in a test of
// its own.
struct DeviceLine {
    std::string line;
    Kind kind;
    std::vector<std::string> words;
    std::vector<double> numbers;
};

// An omitted press index is stored as an explicit 0, so readers can always take the first number.
// Leading zeros are accepted in a touch id, so 007 becomes 7. Ids and indexes share the numbers
// list with coordinates: touch-begin 0 100 50 yields 0, 100, 50.
TEST(ScenarioScriptTest, ParsesDeviceCommandsWithTheirNamesAndNumbers) {
    const std::vector<DeviceLine> cases{
        {"key-down w", Kind::KeyDown, {"w"}, {}},
        {"key-up leftCtrl", Kind::KeyUp, {"leftCtrl"}, {}},
        {"mouse-move 40 -12.5", Kind::MouseMove, {}, {40, -12.5}},
        {"mouse-to 400 200", Kind::MouseTo, {}, {400, 200}},
        {"mouse-down left", Kind::MouseDown, {"left"}, {}},
        {"gamepad-stick right 0.5 -1", Kind::GamepadStick, {"right"}, {0.5, -1}},
        {"gamepad-down buttonSouth", Kind::GamepadDown, {"buttonSouth"}, {}},
        {"touch-begin 0 100 50", Kind::TouchBegin, {}, {0, 100, 50}},
        {"touch-end 1", Kind::TouchEnd, {}, {1}},
        {"touch-begin 2147483647 -3.4e38 3.4e38", Kind::TouchBegin, {}, {2147483647, -3.4e38, 3.4e38}},
        {"touch-move 007 0.25 1e-30", Kind::TouchMove, {}, {7, 0.25, 1e-30}},
        {"gamepad-stick left -1 1", Kind::GamepadStick, {"left"}, {-1, 1}},
        {"mouse-move 1e30 -1e30", Kind::MouseMove, {}, {1e30, -1e30}},
        {"pose", Kind::Pose, {}, {}},
        {"press HintButton", Kind::Press, {"HintButton"}, {0}},
        {"press Cell 4 # the fifth", Kind::Press, {"Cell"}, {4}},
        {"press \"Item Cell\" 2147483647", Kind::Press, {"Item Cell"}, {2147483647}},
        {"select Language 6", Kind::Select, {"Language"}, {6}},
        {"select \"Quality list\" 0 # low", Kind::Select, {"Quality list"}, {0}},
        {"slide Sens 57.5", Kind::Slide, {"Sens"}, {57.5}},
        {"slide Sens -0.25", Kind::Slide, {"Sens"}, {-0.25}},
        {"toggle Music off", Kind::Toggle, {"Music"}, {}},
    };
    for (const DeviceLine& testCase : cases) {
        SCOPED_TRACE(testCase.line);
        ScenarioScript script = ParseScenario(testCase.line, "walk.tts");
        ASSERT_EQ(script.errors, std::vector<std::string>{});
        ASSERT_EQ(script.commands.size(), 1u);
        EXPECT_EQ(script.commands[0].kind, testCase.kind);
        EXPECT_EQ(script.commands[0].words, testCase.words);
        // The comparison is exact, so numbers have to be kept in double precision. A value such as
        // 1e-30 that had been narrowed to float and widened again would not match.
        EXPECT_EQ(script.commands[0].numbers, testCase.numbers);
    }
}

// The flag holds the state to reach, not a request to flip, so replaying the same line gives the
// same target whatever the current state is.
TEST(ScenarioScriptTest, ToggleTakesTheStateToReach) {
    const ScenarioScript script = ParseScenario("toggle Music on\ntoggle \"Sound fx\" off\n", "t.tts");
    ASSERT_EQ(script.errors, std::vector<std::string>{});
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_TRUE(script.commands[0].flag);
    EXPECT_FALSE(script.commands[1].flag);
    // A quoted name is one word even with a blank inside, and its quotes are removed.
    EXPECT_EQ(script.commands[1].words, std::vector<std::string>{"Sound fx"});
}

// The player hands these to the input system as an int and floats; the limits must convert.
TEST(ScenarioScriptTest, TouchIdsAndPointsConvertAtTheirLimits) {
    ScenarioScript script =
        ParseScenario("touch-begin 2147483647 -3.4e38 3.4e38\nmouse-to 0.5 -2\n", "t.tts");
    ASSERT_EQ(script.errors, std::vector<std::string>{});
    ASSERT_EQ(script.commands.size(), 2u);
    // The id is the first number of a touch command. 2147483647 is the largest 32-bit int, so one
    // more would not fit, and the parser refuses it.
    EXPECT_EQ(script.commands[0].TouchId(), 2147483647);
    // The argument of Point is the index of the x value in numbers, with y right after it. Touch
    // commands start at 1 to step over the id, while mouse-to has no id and starts at 0. The limit
    // 3.4e38 lies just below the largest float, so the narrowing stays finite.
    EXPECT_EQ(script.commands[0].Point(1), glm::vec2(-3.4e38f, 3.4e38f));
    EXPECT_EQ(script.commands[1].Point(0), glm::vec2(0.5f, -2.f));
}

TEST(ScenarioScriptTest, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    const std::string text =
        "# opening of the first level\n"
        "\n"
        "wait 1\r\n"
        "   \t  \n"
        "   # indented comment\n"
        "expect Home\n"
        "until 5 \"Dad: bed\"\n";
    ScenarioScript script = ParseScenario(text, "first.tts");
    EXPECT_TRUE(script.IsValid());
    EXPECT_EQ(script.fileName, "first.tts");
    const std::vector<ScenarioCommand> expected{
        Command(Kind::Wait, 1.0, "", 3),
        Command(Kind::Expect, 0, "Home", 6),
        Command(Kind::Until, 5.0, "Dad: bed", 7),
    };
    EXPECT_EQ(script.commands, expected);
}

TEST(ScenarioScriptTest, EmptyScriptHasNoCommands) {
    // The last text is just a UTF-8 byte order mark, which must count as empty rather than as an
    // unknown command.
    for (const char* text : {"", "\n\n", "# only a comment", "\xEF\xBB\xBF"}) {
        ScenarioScript script = ParseScenario(text, "empty.tts");
        EXPECT_TRUE(script.IsValid()) << text;
        EXPECT_TRUE(script.commands.empty()) << text;
    }
}

TEST(ScenarioScriptTest, IgnoresAByteOrderMark) {
    // The hex escape ends at the w because that is not a hex digit. A command starting with a
    // letter from a to f, such as expect, would be swallowed by the escape and needs a split
    // literal.
    ScenarioScript script = ParseScenario("\xEF\xBB\xBFwait 1\n", "bom.tts");
    EXPECT_TRUE(script.IsValid());
    EXPECT_EQ(script.commands, std::vector<ScenarioCommand>{Command(Kind::Wait, 1.0)});
}

// Lines after end are not even checked: three faulty lines follow it and none is reported. The end
// line itself stays in the list as the last command.
TEST(ScenarioScriptTest, EndStopsParsing) {
    const std::string text =
        "wait 1\n"
        "end\n"
        "wait soon\n"
        "fly away\n"
        "expect \"unterminated\n";
    ScenarioScript script = ParseScenario(text, "short.tts");
    EXPECT_EQ(script.errors, std::vector<std::string>{});
    const std::vector<ScenarioCommand> expected{Command(Kind::Wait, 1.0, "", 1),
                                                Command(Kind::End, 0, "", 2)};
    EXPECT_EQ(script.commands, expected);
}

// Parts are plain substrings and their order in the message is not checked. This lets a row pin
// the wording that matters without repeating the whole message.
struct BadLine {
    std::string line;
    std::vector<std::string> messageParts;  // each must appear after "scenario.tts:1: "
};

// The rows separate kinds of refusal. A word such as inf or nan is reported as not a number, while
// -1e400 is a number out of range and gets the message with the limits. Touch ids and indexes take
// digits alone, so 1e3 is refused although it equals 1000. Stick deflections are held to -1 to 1.
// Command names are case-sensitive.
TEST(ScenarioScriptTest, ReportsBadLinesWithWhatIsExpected) {
    const std::vector<BadLine> cases{
        {"wait soon", {"'wait' expects a number of seconds, got 'soon'"}},
        {"wait", {"'wait'", "got nothing", "'wait SECONDS'"}},
        {"wait # later", {"'wait'", "got nothing"}},
        {"wait -1", {"'wait'", "0 or more", "'-1'"}},
        {"wait 2s", {"'wait'", "'2s'"}},
        {"wait nan", {"'wait'", "'nan'"}},
        {"wait 1e999", {"'wait'", "'1e999'"}},
        {"wait 1 2", {"'wait'", "extra '2'", "'wait SECONDS'"}},
        {"expect", {"'expect'", "text", "got nothing", "'expect TEXT'"}},
        {"expect # comment only", {"'expect'", "got nothing"}},
        {"expect \"\"", {"'expect'", "not empty"}},
        {"expect \"open", {"'expect'", "closing double quote"}},
        {"expect \"trailing escape\\", {"'expect'", "closing double quote"}},
        {"expect \"a\\n\"", {"'expect'", "unknown escape '\\n'"}},
        {"expect \"a\" b", {"'expect'", "extra 'b'"}},
        {"expect-not", {"'expect-not'", "got nothing", "'expect-not TEXT'"}},
        {"until 5", {"'until'", "text", "'until SECONDS TEXT'"}},
        {"until soon victory", {"'until'", "number of seconds", "'soon'"}},
        {"until", {"'until'", "seconds", "got nothing"}},
        {"end now", {"'end'", "extra 'now'"}},
        {"ads-fill maybe", {"'ads-fill' expects on or off, got 'maybe'"}},
        {"ads-fill", {"'ads-fill' expects on or off, got nothing"}},
        {"ads-complete now", {"'ads-complete'", "extra 'now'"}},
        {"key-down kw", {"'key-down' expects a key name, got 'kw'"}},
        {"mouse-down thumb", {"'mouse-down' expects a mouse button", "'thumb'"}},
        {"gamepad-stick middle 0 1", {"'gamepad-stick' expects a gamepad stick", "'middle'"}},
        {"mouse-move 3", {"'mouse-move' expects a number, got nothing", "'mouse-move DX DY'"}},
        {"touch-begin 0 x 5", {"'touch-begin' expects a number, got 'x'"}},
        {"touch-begin 99999999999 10 10",
         {"'touch-begin' expects a touch id, a whole number from 0 to 2147483647, got '99999999999'",
          "'touch-begin ID X Y'"}},
        {"touch-move 2147483648 0 0", {"'touch-move' expects a touch id", "'2147483648'"}},
        {"touch-end -1", {"'touch-end' expects a touch id", "'-1'", "'touch-end ID'"}},
        {"touch-end 1.5", {"'touch-end' expects a touch id", "'1.5'"}},
        {"touch-end 1e3", {"'touch-end' expects a touch id", "'1e3'"}},
        {"touch-end nan", {"'touch-end' expects a touch id", "'nan'"}},
        {"touch-end", {"'touch-end' expects a touch id", "got nothing"}},
        {"touch-begin 0 10 inf", {"'touch-begin' expects a number, got 'inf'"}},
        {"touch-begin 0 1e39 5", {"'touch-begin' expects a number from -3.4e38 to 3.4e38, got '1e39'"}},
        {"mouse-to -3.5e38 0", {"'mouse-to' expects a number from -3.4e38 to 3.4e38, got '-3.5e38'"}},
        {"mouse-move 0 -1e400", {"'mouse-move' expects a number from", "'-1e400'", "'mouse-move DX DY'"}},
        {"mouse-move nan 0", {"'mouse-move' expects a number, got 'nan'"}},
        {"gamepad-stick left 1.5 0", {"'gamepad-stick' expects a deflection from -1 to 1, got '1.5'"}},
        {"gamepad-stick right 0 -1e400", {"'gamepad-stick' expects a deflection", "'-1e400'"}},
        {"gamepad-stick right 0 -inf", {"'gamepad-stick' expects a number, got '-inf'"}},
        {"call", {"'call' expects a name, got nothing", "'call OBJECT Component.Method [ARGUMENT]'"}},
        {"call Mom", {"'call' expects a name, got nothing"}},
        {"call Mom Bot", {"'call' expects Component.Method, got 'Bot'"}},
        {"call Mom Bot.", {"'call' expects Component.Method, got 'Bot.'"}},
        {"call Mom .Play", {"'call' expects Component.Method"}},
        {"call Mom A.B.C", {"'call' expects Component.Method, got 'A.B.C'"}},
        {"call Mom Bot.Checked 1 2", {"'call'", "extra '2'"}},
        {"call Mom Bot.Checked \"open", {"'call'", "closing double quote"}},
        {"press", {"'press' expects a name, got nothing", "'press NAME [INDEX]'"}},
        {"press Cell -1", {"'press' expects an index, a whole number from 0 to 2147483647, got '-1'"}},
        {"press Cell 1.5", {"'press' expects an index", "'1.5'"}},
        {"press Cell first", {"'press' expects an index", "'first'"}},
        {"press Cell 1 2", {"'press'", "extra '2'"}},
        {"select Language", {"'select' expects an index", "got nothing", "'select NAME INDEX'"}},
        {"select Language -1", {"'select' expects an index, a whole number from 0", "'-1'"}},
        {"select Language second", {"'select' expects an index", "'second'"}},
        {"select", {"'select' expects a name, got nothing"}},
        {"slide Sens", {"'slide' expects a number, got nothing", "'slide NAME VALUE'"}},
        {"slide Sens nan", {"'slide' expects a number, got 'nan'"}},
        {"slide Sens 1e39", {"'slide' expects a number from -3.4e38 to 3.4e38, got '1e39'"}},
        {"slide Sens 1 2", {"'slide'", "extra '2'"}},
        {"toggle Music", {"'toggle' expects on or off, got nothing"}},
        {"toggle Music true", {"'toggle' expects on or off, got 'true'"}},
        {"toggle", {"'toggle' expects a name, got nothing", "'toggle NAME on|off'"}},
        {"jump 3", {"unknown command 'jump'", "wait, expect, expect-not, until, next, end"}},
        {"Wait 1", {"unknown command 'Wait'"}},
    };
    for (const BadLine& testCase : cases) {
        SCOPED_TRACE(testCase.line);
        ScenarioScript script = ParseScenario(testCase.line, "scenario.tts");
        // A bad line must leave no half-filled command behind, and it gives exactly one message
        // even if several things are wrong with it.
        EXPECT_TRUE(script.commands.empty());
        ASSERT_EQ(script.errors.size(), 1u);
        const std::string& message = script.errors[0];
        EXPECT_TRUE(message.starts_with("scenario.tts:1: ")) << message;
        for (const std::string& part : testCase.messageParts) {
            EXPECT_NE(message.find(part), std::string::npos)
                << "message '" << message << "' lacks '" << part << "'";
        }
    }
}

// A call yields the object, the method and, if given, the constant as words. The constant stays
// text, so 0 and false are not converted here.
TEST(ScenarioScriptTest, CallTakesAnObjectAMethodAndAnOptionalConstant) {
    const ScenarioScript script = ParseScenario(
        "call Parents StandInParents.PatrolMom 0\n"
        "call \"Living Room\" GameObject.SetActive false # off\n"
        "call Mom Animator.Play \"Moving\"\n"
        "call Player Player.Die\n",
        "calls.tts");
    // The streamed message is evaluated just on failure, so the first error is not read when the
    // script is valid.
    ASSERT_TRUE(script.IsValid()) << script.errors[0];
    ASSERT_EQ(script.commands.size(), 4u);
    using Words = std::vector<std::string>;
    EXPECT_EQ(script.commands[0].words, (Words{"Parents", "StandInParents.PatrolMom", "0"}));
    EXPECT_FALSE(script.commands[0].flag) << "an unquoted constant";
    EXPECT_EQ(script.commands[1].words, (Words{"Living Room", "GameObject.SetActive", "false"}));
    EXPECT_EQ(script.commands[2].words, (Words{"Mom", "Animator.Play", "Moving"}));
    // Quotes are stripped from the word, so the flag is what still tells the string "0" from the
    // number 0.
    EXPECT_TRUE(script.commands[2].flag) << "a quoted constant is a string";
    // Without an argument there are two words, not an empty third one, so the number of words
    // tells whether a constant was given.
    EXPECT_EQ(script.commands[3].words, (Words{"Player", "Player.Die"}));
    EXPECT_EQ(script.commands[3].kind, ScenarioCommandKind::Call);
}

TEST(ScenarioScriptTest, ReportsEveryBadLineWithItsNumber) {
    const std::string text =
        "wait 1\n"
        "wait soon\n"
        "# fine\n"
        "expect\n"
        "jump\n"
        "expect Home\n"
        "until later x\n";
    ScenarioScript script = ParseScenario(text, "levels/home.tts");
    EXPECT_FALSE(script.IsValid());
    // Whole messages are compared here, unlike in the table above. A change to the names listed
    // for an unknown command, or to their order, has to be repeated in this text.
    const std::vector<std::string> expected{
        "levels/home.tts:2: 'wait' expects a number of seconds, got 'soon'",
        "levels/home.tts:4: 'expect' expects a text, got nothing; expected 'expect TEXT'",
        "levels/home.tts:5: unknown command 'jump'; expected one of: wait, expect, expect-not, until, next, "
        "end, "
        "ads-fill, ads-failure, ads-watch-to-end, ads-complete, ads-close, key-down, key-up, mouse-move, "
        "mouse-to, mouse-down, mouse-up, gamepad-stick, gamepad-down, gamepad-up, touch-begin, touch-move, "
        "touch-end, pose, load-scene, focus, call, press, select, slide, toggle",
        "levels/home.tts:7: 'until' expects a number of seconds, got 'later'",
    };
    EXPECT_EQ(script.errors, expected);
    // The good lines still parse, so a caller can show them, but the script must not be played.
    const std::vector<ScenarioCommand> good{Command(Kind::Wait, 1.0, "", 1),
                                            Command(Kind::Expect, 0, "Home", 6)};
    EXPECT_EQ(script.commands, good);
}

TEST(ScenarioScriptTest, CommandTableNamesEveryKindOnce) {
    std::set<std::string_view> names;
    std::set<Kind> kinds;
    // An insert reports false when the value is already present, which is how a duplicate name or
    // kind shows up.
    for (const ScenarioCommandSyntax& syntax : ScenarioCommandTable()) {
        EXPECT_TRUE(names.insert(syntax.name).second) << syntax.name;
        EXPECT_TRUE(kinds.insert(syntax.kind).second) << syntax.name;
        EXPECT_TRUE(syntax.usage.starts_with(syntax.name)) << syntax.usage;
        EXPECT_EQ(ScenarioCommandName(syntax.kind), syntax.name);
    }
    // Checked against a literal because the loop compares the table with itself and would pass on
    // an empty one.
    EXPECT_EQ(ScenarioCommandName(Kind::ExpectNot), "expect-not");
}

// Gives each file test a fresh folder on disk and removes it afterwards.
class ScenarioFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = std::filesystem::path(::testing::TempDir()) / "tiptoe_scenario_file_test";
        // Clears what an aborted run may have left, so that missing.tts is really missing.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::filesystem::path path = _folder / name;
        // Binary mode keeps line ends as written on every platform. The unnamed stream is
        // destroyed at the end of this statement, which flushes and closes the file before a test
        // loads it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path _folder;
};

// The full path serves as the file name and as the prefix of each message. As with parsing from
// memory, the good first line is kept beside the error.
TEST_F(ScenarioFileTest, LoadsAndNamesTheFileInErrors) {
    std::filesystem::path path = Write("bad.tts", "wait 1\nwait soon\n");
    ScenarioScript script = LoadScenarioFile(path);
    EXPECT_EQ(script.fileName, path.string());
    EXPECT_EQ(script.commands, std::vector<ScenarioCommand>{Command(Kind::Wait, 1.0)});
    EXPECT_EQ(script.errors,
              std::vector<std::string>{path.string() + ":2: 'wait' expects a number of seconds, got 'soon'"});
}

TEST_F(ScenarioFileTest, MissingFileOrFolderIsAnErrorNamingThePath) {
    // The folder is there as a second case because it exists, so a check for existence alone would
    // not catch it.
    for (const std::filesystem::path& path : {_folder / "missing.tts", _folder}) {
        ScenarioScript script = LoadScenarioFile(path);
        EXPECT_TRUE(script.commands.empty());
        ASSERT_EQ(script.errors.size(), 1u);
        const std::string quotedPath = std::string("'").append(path.string()).append("'");
        EXPECT_NE(script.errors[0].find(quotedPath), std::string::npos) << script.errors[0];
    }
}

// Both from and expected are indexes counted from 0 over the whole trace; expected is not relative
// to from.
struct TraceCase {
    std::vector<std::string> lines;
    std::string text;
    std::size_t from;
    std::optional<std::size_t> expected;
};

TEST(TraceSearchTest, FindsTheFirstLineContainingTheText) {
    const std::vector<std::string> trace{"0.000 scene Home loaded", "1.250 subtitle shown: Mom: Bed!",
                                         "2.000 sound door_open", "3.000 subtitle shown: Mom: Now!"};
    const std::vector<TraceCase> cases{
        {trace, "scene Home", 0, 0},
        {trace, "subtitle shown", 0, 1},
        {trace, "subtitle shown", 2, 3},
        {trace, "subtitle shown", 4, std::nullopt},
        {trace, "subtitle shown", 99, std::nullopt},
        {trace, "Subtitle", 0, std::nullopt},     // case-sensitive
        {trace, "Bed!\n", 0, std::nullopt},       // within one line only
        {trace, "loaded1.250", 0, std::nullopt},  // never across lines
        {{}, "anything", 0, std::nullopt},
    };
    for (const TraceCase& testCase : cases) {
        SCOPED_TRACE(testCase.text + " from " + std::to_string(testCase.from));
        EXPECT_EQ(FindTraceLine(testCase.lines, testCase.text, testCase.from), testCase.expected);
        // TraceContains takes no start line and looks through the whole trace, so its answer can
        // be compared just with searches from 0.
        if (testCase.from == 0) {
            EXPECT_EQ(TraceContains(testCase.lines, testCase.text), testCase.expected.has_value());
        }
    }
}

}  // namespace
}  // namespace app
