/*
 * Checks how a command line becomes RunOptions, or an error text when it is refused. Parse builds
 * an argument vector as main would receive it and calls ParseCommandLine; the tables then compare
 * the whole options object for accepted lines and search the error for given fragments for refused
 * ones. Play, Check and Completing build expected options on top of the defaults, so a field that
 * a case does not mention must keep its default. The remaining tests pin the defaults themselves,
 * the empty argument vector and the usage text.
 */
#include "app/RunOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

CommandLineResult Parse(const std::vector<std::string>& arguments) {
    // Entry 0 is the program name, so the arguments under test start at index 1.
    std::vector<const char*> argv{"tiptoe"};
    // The pointers borrow from the caller's strings, which outlive the call below; copying the
    // argument in the loop would leave them dangling.
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

std::string Joined(const std::vector<std::string>& arguments) {
    std::string joined;
    for (const std::string& argument : arguments) {
        // An empty argument shows up as nothing but its separator: check followed by an empty
        // string gives "check " with a trailing space.
        joined += (joined.empty() ? "" : " ") + argument;
    }
    return joined;
}

RunOptions Play() {
    RunOptions options;
    options.command = RunCommand::Play;
    return options;
}

// An empty folder is what the options hold when the command line names none.
RunOptions Check(std::string folder) {
    RunOptions options;
    options.command = RunCommand::Check;
    options.contentDir = std::move(folder);
    return options;
}

RunOptions Completing(std::string folder) {
    RunOptions options = Check(std::move(folder));
    options.complete = true;
    return options;
}

struct GoodCommandLine {
    std::vector<std::string> arguments;
    RunOptions expected;
};

TEST(RunOptionsTest, AcceptsGoodCommandLines) {
    // Each option set here differs from its play default, such as seed 42 against 1 and 30 frames
    // against 60, so an option that is parsed but not stored breaks the comparison.
    RunOptions everything = Play();
    everything.seconds = 2.5;
    everything.scriptPath = "tests/scenario/first.tts";
    everything.tracePath = "out/trace.txt";
    everything.language = "French";
    everything.mobile = true;
    everything.seed = 42;
    everything.framesPerSecond = 30;
    everything.contentDir = "content";

    RunOptions fiveSeconds = Play();
    fiveSeconds.seconds = 5.0;
    RunOptions maxSeed = Play();
    // This is 2^64 - 1, the largest 64-bit seed; the suffix makes the literal unsigned, as no
    // signed 64-bit type holds it.
    maxSeed.seed = 18446744073709551615ull;
    RunOptions zeroSeed = Play();
    zeroSeed.seed = 0;
    RunOptions slowest = Play();
    slowest.framesPerSecond = 1;
    RunOptions fastest = Play();
    fastest.framesPerSecond = 1000;
    RunOptions tinyStep = Play();
    tinyStep.seconds = 0.001;
    RunOptions inlineValues = Play();
    inlineValues.seconds = 3.0;
    inlineValues.language = "English";

    // Asking for help wins over the rest of a good line: play --seconds 5 --help gives default
    // options, without the play command or the five seconds. The flag --complete and the folder of
    // check may come in either order.
    const std::vector<GoodCommandLine> cases{
        {{}, RunOptions{}},
        {{"help"}, RunOptions{}},
        {{"--help"}, RunOptions{}},
        {{"-h"}, RunOptions{}},
        {{"play", "--seconds", "5", "--help"}, RunOptions{}},
        {{"check", "-h"}, RunOptions{}},
        {{"play"}, Play()},
        {{"play", "--seconds", "5"}, fiveSeconds},
        {{"play", "--seconds", "0.001"}, tinyStep},
        {{"play", "--seconds=3", "--language=English"}, inlineValues},
        {{"play", "--seed", "18446744073709551615"}, maxSeed},
        {{"play", "--seed", "0"}, zeroSeed},
        {{"play", "--fps", "1"}, slowest},
        {{"play", "--fps", "1000"}, fastest},
        {{"play", "--content", "content", "--fps", "30", "--mobile", "--seed", "42", "--language", "French",
          "--trace", "out/trace.txt", "--script", "tests/scenario/first.tts", "--seconds", "2.5"},
         everything},
        {{"check"}, Check("")},
        {{"check", "content/levels"}, Check("content/levels")},
        {{"check", "--complete"}, Completing("")},
        {{"check", "content/levels", "--complete"}, Completing("content/levels")},
        {{"check", "--complete", "content/levels"}, Completing("content/levels")},
    };
    for (const GoodCommandLine& testCase : cases) {
        SCOPED_TRACE("tiptoe " + Joined(testCase.arguments));
        CommandLineResult result = Parse(testCase.arguments);
        EXPECT_EQ(result.error, "");
        // A refused line has no options to dereference, so the test stops here and the later cases
        // do not run.
        ASSERT_TRUE(result.options.has_value());
        EXPECT_EQ(*result.options, testCase.expected);
    }
}

// The table above builds its expected values from the same defaults and would not notice a changed
// one, so here they are compared with literals.
TEST(RunOptionsTest, PlayDefaultsLeaveChoicesToTheRunner) {
    CommandLineResult result = Parse({"play"});
    ASSERT_TRUE(result.options.has_value());
    EXPECT_FALSE(result.options->seconds.has_value());
    EXPECT_FALSE(result.options->language.has_value());
    EXPECT_FALSE(result.options->mobile);
    EXPECT_EQ(result.options->seed, 1u);
    EXPECT_EQ(result.options->framesPerSecond, 60);
    EXPECT_EQ(result.options->scriptPath, "");
    EXPECT_EQ(result.options->tracePath, "");
    EXPECT_EQ(result.options->contentDir, "");
}

struct BadCommandLine {
    std::vector<std::string> arguments;
    std::vector<std::string> messageParts;  // each must appear in the error
};

TEST(RunOptionsTest, RejectsBadCommandLinesNamingTheArgument) {
    // Many rows sit just outside what is accepted: seed 18446744073709551616 is one above the
    // 64-bit maximum, 1001 is one above the frame limit, and -0 is not positive. A number must
    // fill its whole argument, so 5s fails. A missing value is told from an empty one: --seconds
    // at the end reports "got nothing", while --seconds= reports an empty pair of quotes.
    const std::vector<BadCommandLine> cases{
        {{"play", "--seconds", "abc"}, {"--seconds expects a positive number of seconds, got 'abc'"}},
        {{"play", "--seconds", "0"}, {"--seconds", "positive", "'0'"}},
        {{"play", "--seconds", "-1"}, {"--seconds", "'-1'"}},
        {{"play", "--seconds", "nan"}, {"--seconds", "'nan'"}},
        {{"play", "--seconds", "inf"}, {"--seconds", "'inf'"}},
        {{"play", "--seconds", "1e999"}, {"--seconds", "'1e999'"}},
        {{"play", "--seconds", "5s"}, {"--seconds", "'5s'"}},
        {{"play", "--seconds", "-0"}, {"--seconds", "positive", "'-0'"}},
        {{"play", "--seconds", "1e-400"}, {"--seconds", "'1e-400'"}},
        {{"play", "--seconds", "0x1p3"}, {"--seconds", "'0x1p3'"}},
        {{"play", "--seconds=-inf"}, {"--seconds", "'-inf'"}},
        {{"play", "--seconds"}, {"--seconds", "got nothing"}},
        {{"play", "--seconds="}, {"--seconds", "got ''"}},
        {{"play", "--script", "--mobile"}, {"--script", "scenario script file", "'--mobile'"}},
        {{"play", "--trace"}, {"--trace", "got nothing"}},
        {{"play", "--language", ""}, {"--language", "English or French", "got ''"}},
        {{"play", "--content", ""}, {"--content", "folder", "got ''"}},
        {{"play", "--fps", "0"}, {"--fps", "1 to 1000", "'0'"}},
        {{"play", "--fps", "1001"}, {"--fps", "'1001'"}},
        {{"play", "--fps", "59.94"}, {"--fps", "'59.94'"}},
        {{"play", "--fps", "99999999999"}, {"--fps", "'99999999999'"}},
        {{"play", "--fps", "-2147483649"}, {"--fps", "'-2147483649'"}},
        {{"play", "--fps", "6e1"}, {"--fps", "'6e1'"}},
        {{"play", "--fps", "nan"}, {"--fps", "'nan'"}},
        {{"play", "--seed", "-1"}, {"--seed", "whole number", "'-1'"}},
        {{"play", "--seed", "18446744073709551616"}, {"--seed", "'18446744073709551616'"}},
        {{"play", "--seed", "0x10"}, {"--seed", "'0x10'"}},
        {{"play", "--seed", "+1"}, {"--seed", "'+1'"}},
        {{"play", "--seed", "1e3"}, {"--seed", "'1e3'"}},
        {{"play", "--mobile=yes"}, {"--mobile", "no value", "'yes'"}},
        {{"play", "--volume", "3"}, {"unknown option", "'--volume'"}},
        {{"play", "-s", "3"}, {"unknown option", "'-s'"}},
        {{"play", "level1"}, {"play", "'level1'"}},
        {{"play", "--seed", "1", "--seed", "2"}, {"--seed", "twice"}},
        {{"run"}, {"unknown command 'run'", "play, check or help"}},
        {{"--seconds", "5"}, {"'--seconds'", "play, check or help"}},
        {{"check", "a", "b"}, {"check", "'b'"}},
        {{"check", "--strict"}, {"unknown option", "'--strict'", "check"}},
        {{"check", ""}, {"check", "content folder", "''"}},
        {{"check", "--complete", "--complete"}, {"--complete", "twice"}},
        {{"check", "--complete=yes"}, {"unknown option", "'--complete=yes'"}},
    };
    for (const BadCommandLine& testCase : cases) {
        SCOPED_TRACE("tiptoe " + Joined(testCase.arguments));
        CommandLineResult result = Parse(testCase.arguments);
        // A refusal must leave the options empty, so a caller cannot run with half-read ones.
        EXPECT_FALSE(result.options.has_value());
        for (const std::string& part : testCase.messageParts) {
            EXPECT_NE(result.error.find(part), std::string::npos)
                << "message '" << result.error << "' lacks '" << part << "'";
        }
    }
}

TEST(RunOptionsTest, MissingArgumentVectorMeansHelp) {
    // With a count of zero there is not even a program name, so nothing may be read through the
    // null pointer.
    CommandLineResult result = ParseCommandLine(0, nullptr);
    ASSERT_TRUE(result.options.has_value());
    EXPECT_EQ(result.options->command, RunCommand::Help);
}

TEST(RunOptionsTest, UsageTextDescribesEveryCommandAndOption) {
    const std::string usage = UsageText();
    for (const char* word : {"tiptoe play", "tiptoe check", "tiptoe help", "--seconds", "--script", "--trace",
                             "--language", "--mobile", "--seed", "--fps", "--content", "--complete"}) {
        EXPECT_NE(usage.find(word), std::string::npos) << word;
    }
    // The text ends its own last line, so a caller can print it without adding a newline.
    EXPECT_TRUE(usage.ends_with('\n'));
}

}  // namespace
}  // namespace app
