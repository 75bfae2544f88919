/*
 * Turns the program's arguments into RunOptions or one error message. ParseCommandLine picks the
 * command by the first argument and hands the rest to ParsePlay or ParseCheck. ParsePlay looks
 * each option up in the PlayOptions table, whose rows carry the function that checks and stores
 * the value. Parsing goes left to right and stops at the first help word or error, so of several
 * mistakes only the first is reported.
 */
#include "app/RunOptions.h"

#include "app/Quoted.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

namespace app {

namespace {

// An option's value parser: false when the value is not acceptable.
using ApplyOption = bool (*)(std::string_view value, RunOptions& options);

// The apply function may write to options even when it returns false; ParsePlay then fails and
// drops them. For a flag, apply gets an empty value and its result is ignored.
struct PlayOption {
    std::string_view name;
    std::string_view expected;  // what the value must be, for messages; empty for a flag
    ApplyOption apply;
};

// The whole text must be the number: from_chars skips no space and takes no '+', "12x" leaves stop
// before the end, and a value too big for Number sets error. A minus is an error for unsigned
// types.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseFinite(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars also reads inf and nan, which isfinite keeps out.
    if (error != std::errc() || stop != end || text.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool ApplySeconds(std::string_view value, RunOptions& options) {
    std::optional<double> seconds = ParseFinite(value);
    if (!seconds || *seconds <= 0.0) {
        return false;
    }
    options.seconds = *seconds;
    return true;
}

bool ApplyFramesPerSecond(std::string_view value, RunOptions& options) {
    std::optional<int> fps = ParseWhole<int>(value);
    // The range is also written out in the PlayOptions row and in UsageText, so change them
    // together.
    if (!fps || *fps < 1 || *fps > RunOptions::MaxFramesPerSecond) {
        return false;
    }
    options.framesPerSecond = *fps;
    return true;
}

bool ApplySeed(std::string_view value, RunOptions& options) {
    std::optional<std::uint64_t> seed = ParseWhole<std::uint64_t>(value);
    if (!seed) {
        return false;
    }
    options.seed = *seed;
    return true;
}

bool ApplyScript(std::string_view value, RunOptions& options) {
    options.scriptPath = value;
    return !value.empty();
}

bool ApplyTrace(std::string_view value, RunOptions& options) {
    options.tracePath = value;
    return !value.empty();
}

bool ApplyLanguage(std::string_view value, RunOptions& options) {
    options.language = std::string(value);
    return !value.empty();
}

bool ApplyContent(std::string_view value, RunOptions& options) {
    options.contentDir = value;
    return !value.empty();
}

bool ApplyMobile(std::string_view, RunOptions& options) {
    options.mobile = true;
    return true;
}

// Rows are matched by exact name, and their order does not affect parsing. A new option needs its
// row here and, by hand, its entry in UsageText.
constexpr std::array PlayOptions{
    PlayOption{"--seconds", "a positive number of seconds", ApplySeconds},
    PlayOption{"--script", "a scenario script file", ApplyScript},
    PlayOption{"--trace", "a file to write the trace to", ApplyTrace},
    PlayOption{"--language", "a language name such as English or French", ApplyLanguage},
    PlayOption{"--mobile", "", ApplyMobile},
    PlayOption{"--seed", "a whole number from 0 to 18446744073709551615", ApplySeed},
    PlayOption{"--fps", "a whole number of frames per second from 1 to 1000", ApplyFramesPerSecond},
    PlayOption{"--content", "a content folder", ApplyContent},
};

bool IsHelpWord(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

// A negative number such as -5 counts as a value, so "--seconds -5" reaches ApplySeconds and is
// refused there. "-" alone is no option either, while "-inf" is one because it is not finite.
bool LooksLikeOption(std::string_view argument) {
    return argument.size() > 1 && argument.front() == '-' && !ParseFinite(argument);
}

CommandLineResult Fail(std::string message) {
    return CommandLineResult{std::nullopt, std::move(message)};
}

CommandLineResult Succeed(RunOptions options) {
    return CommandLineResult{std::move(options), {}};
}

// Help is expressed by default RunOptions, so options read before the help word are dropped.
CommandLineResult Help() {
    return Succeed(RunOptions{});
}

CommandLineResult ParsePlay(std::span<const std::string_view> arguments) {
    RunOptions options;
    options.command = RunCommand::Play;
    std::array<bool, PlayOptions.size()> given{};

    for (std::size_t index = 0; index < arguments.size(); ++index) {
        std::string_view argument = arguments[index];
        if (IsHelpWord(argument)) {
            return Help();
        }
        if (!LooksLikeOption(argument)) {
            return Fail("play takes only options, got " + Quoted(argument) + "; see 'tiptoe help'");
        }

        // Both "--seed 7" and "--seed=7" are accepted.
        std::string_view name = argument;
        std::optional<std::string_view> inlineValue;
        // Split at the first '=', so "--script=a=b" gives the value a=b. In "--script=" the value
        // is empty but present, and apply refuses it.
        if (std::size_t equals = argument.find('='); equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }

        std::size_t optionIndex = 0;
        while (optionIndex < PlayOptions.size() && PlayOptions[optionIndex].name != name) {
            ++optionIndex;
        }
        if (optionIndex == PlayOptions.size()) {
            return Fail("unknown option " + Quoted(name) + " for play; see 'tiptoe help'");
        }
        const PlayOption& option = PlayOptions[optionIndex];
        // Checked before the value is read, so "--seed 7 --seed" reports the repetition, not a
        // missing value.
        if (given[optionIndex]) {
            return Fail(std::string(option.name) + " is given twice; give it once");
        }
        given[optionIndex] = true;

        if (option.expected.empty()) {
            if (inlineValue) {
                return Fail(std::string(option.name) + " takes no value, got " + Quoted(*inlineValue));
            }
            option.apply({}, options);
            continue;
        }

        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (index + 1 >= arguments.size()) {
            return Fail(std::string(option.name) + " expects " + std::string(option.expected) +
                        ", got nothing");
        } else if (LooksLikeOption(arguments[index + 1])) {
            // In "--trace --mobile" the value is missing; taking --mobile as the file name would
            // hide that. A value that does begin with a dash can be written as "--trace=-x", since
            // inline values skip this test.
            return Fail(std::string(option.name) + " expects " + std::string(option.expected) +
                        ", got the option " + Quoted(arguments[index + 1]));
        } else {
            // Moving index on consumes the value; otherwise the next round would read it as an
            // option.
            value = arguments[++index];
        }
        if (!option.apply(value, options)) {
            return Fail(std::string(option.name) + " expects " + std::string(option.expected) + ", got " +
                        Quoted(value));
        }
    }
    return Succeed(std::move(options));
}

CommandLineResult ParseCheck(std::span<const std::string_view> arguments) {
    RunOptions options;
    options.command = RunCommand::Check;
    bool folderGiven = false;

    for (std::string_view argument : arguments) {
        if (IsHelpWord(argument)) {
            return Help();
        }
        // Must come before the option test below, which would refuse it. Nothing is split at '='
        // here, so "--complete=x" is an unknown option.
        if (argument == "--complete") {
            if (options.complete) {
                return Fail("--complete is given twice; give it once");
            }
            options.complete = true;
            continue;
        }
        if (LooksLikeOption(argument)) {
            return Fail(
                "unknown option " + Quoted(argument) +
                " for check; check takes --complete and a content folder: tiptoe check [--complete] [DIR]");
        }
        // An empty argument passes the option test, and without this check it would replace the
        // default folder with an empty path.
        if (argument.empty()) {
            return Fail("check expects a content folder, got ''");
        }
        if (folderGiven) {
            return Fail("check takes one content folder, got a second one " + Quoted(argument));
        }
        options.contentDir = argument;
        folderGiven = true;
    }
    return Succeed(std::move(options));
}

}  // namespace

CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> arguments;
    // Starts at 1 to leave out the program name. A null argv or an argc below 2 gives no arguments
    // and so the help. The views point into argv and copy nothing.
    for (int index = 1; argv != nullptr && index < argc && argv[index] != nullptr; ++index) {
        arguments.emplace_back(argv[index]);
    }
    if (arguments.empty()) {
        return Help();
    }

    std::string_view command = arguments.front();
    // subspan(1) needs at least one argument, which the check above ensures. With exactly one,
    // rest is empty and "tiptoe play" runs with the defaults.
    std::span<const std::string_view> rest = std::span(arguments).subspan(1);
    if (command == "help" || IsHelpWord(command)) {
        return Help();
    }
    if (command == "play") {
        return ParsePlay(rest);
    }
    if (command == "check") {
        return ParseCheck(rest);
    }
    // For "tiptoe --seed 7" the message suggests 'tiptoe play --seed ...'.
    if (LooksLikeOption(command)) {
        return Fail("expected a command (play, check or help) before the option " + Quoted(command) +
                    ", e.g. 'tiptoe play " + std::string(command) + " ...'");
    }
    return Fail("unknown command " + Quoted(command) + "; expected play, check or help");
}

// The raw string keeps its line breaks and spacing as laid out here. Its defaults and ranges are
// typed in and do not follow RunOptions by themselves.
std::string UsageText() {
    return R"(Usage:
  tiptoe play [options]   run the game headless, with the trace on standard output
  tiptoe check [DIR]      validate every content file in DIR (default: the built-in content folder)
  tiptoe check --complete [DIR]
                          complete the text lists in DIR (an empty entry for each missing
                          language), validate as check does, and write back each changed file
                          that has no error
  tiptoe help             print this text (also --help, or no arguments)

Options of play:
  --seconds N      stop after N seconds of simulated time (N > 0);
                   default: when the script ends, or after 10 seconds without a script
  --script FILE    play the scenario script FILE: timed input and expectations
  --trace FILE     write the trace to FILE instead of standard output
  --language NAME  the device language reported to the game, e.g. English or French;
                   default: none reported
  --mobile         run as a mobile device (touch controls)
  --seed N         seed of every random choice, a whole number (default 1)
  --fps N          frames per second of the fixed frame time, 1 to 1000 (default 60)
  --content DIR    the content folder (default: the built-in content folder)

An option's value may also be written --name=value.
)";
}

}  // namespace app
