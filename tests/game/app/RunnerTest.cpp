/*
 * Runs Runner as a whole, from RunOptions to its exit code and two output streams. The fixture
 * gives each test a temporary folder, where Write puts scripts or small content folders and
 * ContentWith puts a full copy of the game's content with one file changed. Run then starts a
 * fresh Runner and keeps what it printed. The check summary and the trace, unless it has a file,
 * go to out, and complaints go to err. The exit code is 0 for success, 1 for failed script
 * commands or content errors and 2 for a script refused before play.
 */
#include "app/Runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace app {
namespace {

// The runner end to end over the game's own content, with scripts and content written to a
// temporary folder.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture run in parallel processes
        // do not delete each other's files in TearDown.
        dir = std::filesystem::temp_directory_path() /
              ("tiptoe_runner_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto path = dir / name;
        // A name may hold folders, as in content/scenes/broken.json, and an output stream does not
        // create them.
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before a Runner reads it.
        std::ofstream(path) << text;
        return path;
    }
    /// The game's content copied to the test folder, with `file` written as `text`.
    std::filesystem::path ContentWith(const std::string& file, const std::string& text) {
        const auto content = dir / "content";
        // Removes the copy of an earlier call, so changes from one case do not leak into the next.
        // It also wipes anything else written under content, so further changes must come after
        // this call.
        std::filesystem::remove_all(content);
        std::filesystem::copy(TIPTOE_DEFAULT_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        Write("content/" + file, text);
        return content;
    }
    static std::string ShippedFile(const std::string& file) {
        // Binary mode avoids line-end conversion. A file that cannot be opened reads as an empty
        // string, which a following Replaced reports as text not found.
        std::ifstream in(std::filesystem::path(TIPTOE_DEFAULT_CONTENT_DIR) / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
        // Only the first occurrence is replaced. If there is none, the test is marked as failed
        // but goes on with the text unchanged, so a renamed key in the content shows up here.
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    }
    int Run(RunOptions options) {
        // Clearing both streams lets a test call Run several times and read only the output of the
        // last run.
        out.str({});
        err.str({});
        return Runner(std::move(options)).Run(out, err);
    }
    static RunOptions Play() {
        RunOptions options;
        options.command = RunCommand::Play;
        options.contentDir = TIPTOE_DEFAULT_CONTENT_DIR;
        return options;
    }

    std::filesystem::path dir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(RunnerTest, PlaysForTheGivenSecondsAndWritesTheTraceToAFile) {
    RunOptions options = Play();
    options.seconds = 2.0;
    options.tracePath = (dir / "trace.txt").string();
    EXPECT_EQ(Run(options), 0) << err.str();
    std::ifstream trace(options.tracePath);
    const std::string text((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("   0.000 scene loaded scenes/first.json"), std::string::npos);
    // Two seconds at the default 60 frames per second make 2.0 * 60 = 120 frames.
    EXPECT_NE(text.find("runner end after 120 frames"), std::string::npos);
    EXPECT_EQ(out.str(), "") << "the trace went to the file";
}

TEST_F(RunnerTest, AFailedExpectationExitsWithOneAndSaysWhere) {
    RunOptions options = Play();
    options.scriptPath = Write("fails.tts", "wait 0.5\nexpect the boy flies\n").string();
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err.str().find("fails.tts:2: expect: no trace line contains 'the boy flies'"),
              std::string::npos)
        << err.str();
}

TEST_F(RunnerTest, NextWaitsForALineWrittenFromNowOnWhereUntilTakesThePast) {
    const std::string start = "until 2 curtain fade-out end\n";
    const std::vector<std::pair<std::string, int>> cases{
        {start + "until 0.5 curtain fade-out end\n", 0},
        {start + "next 0.5 curtain fade-out end\n", 1},
    };
    for (const auto& [script, exitCode] : cases) {
        SCOPED_TRACE(script);
        RunOptions options = Play();
        options.scriptPath = Write("next.tts", script).string();
        err.str("");
        EXPECT_EQ(Run(options), exitCode) << err.str();
    }
    // The stream holds the output of the last case alone, so the case with next must stay last in
    // the table.
    EXPECT_NE(err.str().find("next.tts:2: next: no trace line contained 'curtain fade-out end' within 0.5"),
              std::string::npos)
        << err.str();
}

TEST_F(RunnerTest, ACallThatDoesNotFitIsRefusedWithItsLine) {
    RunOptions options = Play();
    options.scriptPath = Write("calls.tts",
                               "until 2 curtain fade-out end\n"
                               "load-scene scenes/testhouse.json\n"
                               "until 1 scene loaded scenes/testhouse.json\n"
                               "call Nobody Bot.Checked\n"
                               "call Mom Dooor.Open\n"
                               "call Mom BotVision.LookHarder\n"
                               "call Mom BotVision.SetNeedSearch maybe\n"
                               "call Mom BotVision.SetNeedSearch \"true\"\n"
                               "call Parents StandInParents.PatrolMom 1.5\n"
                               "call Parents StandInParents.SetPatrolDelay\n"
                               "call Player Player.Die 3\n"
                               "call Mom Bot.Checked x\n"
                               "call Root Entry.SetComplexity Hard\n"
                               "call Mom BotVision.SetNeedSearch true\n"
                               "call Parents StandInParents.SetPatrolDelay 2.5\n"
                               "call Root Entry.SetComplexity Easy\n")
                             .string();
    EXPECT_EQ(Run(options), 1);
    const std::string errors = err.str();
    for (const char* expected : {
             "calls.tts:4: call: no object named 'Nobody' in the world",
             "calls.tts:5: call: object 'Mom' has no component 'Dooor'",
             "calls.tts:6: call: 'BotVision' has no registered method 'LookHarder'",
             "calls.tts:7: call: BotVision.SetNeedSearch: the method takes true or false, got 'maybe'",
             "calls.tts:8: call: BotVision.SetNeedSearch: the method takes true or false, got the string",
             "calls.tts:9: call: StandInParents.PatrolMom: the method takes a whole number, got '1.5'",
             "calls.tts:10: call: StandInParents.SetPatrolDelay: the method takes a number, got nothing",
             "calls.tts:11: call: Player.Die: the method takes no argument, got '3'",
             "calls.tts:12: call: Bot.Checked: the method takes object, which a scenario cannot give",
             "calls.tts:13: call: Entry.SetComplexity: 'Hard' is not a Complexity: one of Practice, Easy or "
             "Normal",
         }) {
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << "\n" << errors;
    }
    for (const char* fine : {"calls.tts:14", "calls.tts:15", "calls.tts:16"}) {
        EXPECT_EQ(errors.find(fine), std::string::npos) << errors;
    }
    // The last call also shows in the trace, which proves that it took effect and was not merely
    // accepted.
    EXPECT_NE(out.str().find("difficulty chosen \"Easy\""), std::string::npos);
}

TEST_F(RunnerTest, ABadScriptIsRefusedBeforeTheRun) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"wait soon\n", "bad.tts:1: 'wait' expects a number of seconds"},
        // A finger beyond the range of int once reached the input system as undefined behaviour.
        {"wait 1\ntouch-begin 99999999999 10 10\n", "bad.tts:2: 'touch-begin' expects a touch id"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        RunOptions options = Play();
        options.mobile = true;
        options.scriptPath = Write("bad.tts", text).string();
        EXPECT_EQ(Run(options), 2);
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "") << "nothing was played";
    }
}

TEST_F(RunnerTest, CheckReportsEveryErrorOfABrokenFolder) {
    // This folder holds just the two files written here, each with one mistake: a first scene that
    // does not exist and an unknown component type. The check must go on after the first mistake
    // to count both.
    Write("content/project.json", R"({"kind": "project", "firstScene": "scenes/missing.json"})");
    Write("content/scenes/broken.json",
          R"({"kind": "scene", "objects": [{"id": "a", "components": [{"type": "Doorr"}]}]})");
    RunOptions options;
    options.command = RunCommand::Check;
    options.contentDir = (dir / "content").string();
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err.str().find("scenes/broken.json:/objects/0/components/0/type: unknown type 'Doorr'"),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("project.json"), std::string::npos) << err.str();
    EXPECT_NE(out.str().find("2 errors"), std::string::npos) << out.str();
}

TEST_F(RunnerTest, CheckShowsWarningsWithTheirPlaceButPassesOnThem) {
    RunOptions options;
    options.command = RunCommand::Check;
    options.contentDir = (std::filesystem::path(TIPTOE_TEST_DATA_DIR) / "broken/negative-warm-up").string();
    // A warning does not affect the exit code, although it is printed to err like an error.
    EXPECT_EQ(Run(options), 0) << err.str();
    EXPECT_NE(
        err.str().find("scenes/first.json:/objects/0/components/0/fields/startInterstitialTime: warning: "),
        std::string::npos)
        << err.str();
    EXPECT_NE(out.str().find(": 0 errors, 1 warning\n"), std::string::npos) << out.str();
}

TEST_F(RunnerTest, PlayWithBrokenContentSaysWhatToRun) {
    Write("content/project.json", R"({"kind": "project", "firstScene": "scenes/missing.json"})");
    RunOptions options = Play();
    options.contentDir = (dir / "content").string();
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err.str().find("run 'tiptoe check'"), std::string::npos) << err.str();
}

TEST_F(RunnerTest, ASceneThatFailsToLoadDuringTheRunFailsThePlay) {
    // The first scene is sound; the menu it loads has an unknown difficulty.
    RunOptions options = Play();
    options.contentDir =
        ContentWith("scenes/menu.json", Replaced(ShippedFile("scenes/menu.json"),
                                                 "\"complexity\": \"Practice\"", "\"complexity\": \"Bogus\""))
            .string();
    options.seconds = 1.f;
    EXPECT_EQ(Run(options), 1);
    // The details are in the trace on out, while err gets only a count and the advice to run the
    // check.
    EXPECT_NE(out.str().find("scene load failed scenes/menu.json: 1 error"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("unknown Complexity 'Bogus'"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("tiptoe: 1 content error during the run (in the trace); run 'tiptoe check'"),
              std::string::npos)
        << err.str();
}

TEST_F(RunnerTest, ControlMapErrorsAreContentErrorsOfCheckAndOfPlay) {
    const std::string path = "input/PlayerInputActions.json";
    // The last case has 30 characters before the brackets, so they begin at column 31. The outer
    // object is level 1 and the next 63 brackets, up to column 93, reach level 64; the bracket at
    // column 94 would be level 65 and is the one reported.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {Replaced(ShippedFile(path), "\"<Keyboard>/escape\"", "\"<Keyboard>/escapee\""),
         path +
             ":/map/maps/0/bindings/14: binding '<Keyboard>/escapee' of action 'Pause': '<Keyboard>/escapee' "
             "names no control of the Keyboard; its controls: a, b, c"},
        {R"({"kind": "controlMap", "map": {"name": "Basekit", "maps": {}}})",
         path + ":/map/maps: must be an array, not object"},
        {R"({"kind": "controlMap"})", path + ":/map: needs \"map\""},
        {R"({"kind": "controlMap", "map": )" + std::string(10000, '[') + std::string(10000, ']') + "}",
         path + ": malformed JSON at line 1, column 94: arrays and objects nest deeper than 64 levels"},
    };
    for (const auto& testCase : cases) {
        RunOptions check;
        check.command = RunCommand::Check;
        check.contentDir = ContentWith(path, testCase.text).string();
        EXPECT_EQ(Run(check), 1) << testCase.error;
        EXPECT_NE(err.str().find(testCase.error), std::string::npos) << err.str();

        RunOptions play = Play();
        // Play uses the very folder that was checked, so both commands must give the same message
        // for the same text.
        play.contentDir = check.contentDir;
        EXPECT_EQ(Run(play), 1) << testCase.error;
        EXPECT_NE(err.str().find(testCase.error), std::string::npos) << err.str();
        // Unlike the menu scene that fails during the run, a faulty control map stops play before
        // anything is written to the trace.
        EXPECT_EQ(out.str(), "") << "nothing was played";
    }
}

// What the run would refuse or mishandle, the check finds first: each with its file and place.
TEST_F(RunnerTest, CheckFindsUnknownControlMapKeysAndReferencesToNoControlMap) {
    std::string map = ShippedFile("input/PlayerInputActions.json");
    map = Replaced(map, "\"name\": \"Look\",", "\"name\": \"Look\", \"colour\": \"blue\",");
    // Renaming path to pathh takes the binding's path away as well as adding an unknown key, yet
    // the total of 3 below leaves room for only one error from that binding.
    map = Replaced(map, "\"path\": \"<Keyboard>/a\",", "\"pathh\": \"<Keyboard>/a\",");
    const auto content = ContentWith("input/PlayerInputActions.json", map);
    // Follows ContentWith, which would otherwise delete this file again.
    Write("content/templates/player.json",
          Replaced(ShippedFile("templates/player.json"), "\"input/PlayerInputActions.json\"",
                   "\"input/Missing.json\""));
    RunOptions check;
    check.command = RunCommand::Check;
    check.contentDir = content.string();
    EXPECT_EQ(Run(check), 1);
    for (const std::string& error : {
             std::string(
                 "input/PlayerInputActions.json:/map/maps/0/actions/1/colour: unknown key 'colour'; an "
                 "action has only \"name\", \"type\", \"id\""),
             std::string("input/PlayerInputActions.json:/map/maps/0/bindings/3/pathh: unknown key 'pathh'; a "
                         "binding has only \"name\", \"id\", \"path\""),
             std::string("templates/player.json:/objects/0/components/2/fields/actions: no content file "
                         "'input/Missing.json'; name a control-map file of input/"),
         }) {
        EXPECT_NE(err.str().find(error), std::string::npos) << err.str();
    }
    EXPECT_NE(out.str().find(": 3 errors"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace app
