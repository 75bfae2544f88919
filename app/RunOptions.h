#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

/// What the `tiptoe` program was asked to do.
enum class RunCommand {
    Help,   // print the usage text and exit successfully
    Play,   // run the game headless, optionally driven by a scenario script
    Check,  // validate every content file in a folder; with `complete`, complete its texts first
};

/// Everything the command line chose. Fields that only one command uses keep their defaults for the
/// others. An empty path means "not given": the runner picks its own default.
struct RunOptions {
    static constexpr double DefaultSecondsWithoutScript = 10.0;
    static constexpr int DefaultFramesPerSecond = 60;
    static constexpr int MaxFramesPerSecond = 1000;
    static constexpr std::uint64_t DefaultSeed = 1;

    RunCommand command = RunCommand::Help;

    /// Simulated seconds after which `play` stops; absent: when the script ends, or after
    /// DefaultSecondsWithoutScript when there is no script.
    std::optional<double> seconds;
    std::string scriptPath;  // scenario script to play; empty: none
    std::string tracePath;   // file the trace goes to; empty: standard output
    /// Device language the runner reports to the game ("English", "French"); absent: none reported.
    std::optional<std::string> language;
    bool mobile = false;  // report a mobile device (touch controls, on-screen stick)
    std::uint64_t seed = DefaultSeed;
    int framesPerSecond = DefaultFramesPerSecond;  // the fixed frame time is 1 / framesPerSecond
    std::string contentDir;                        // `play --content` or `check DIR`; empty: default
    /// `check --complete`: give every text list an empty entry for each language it lacks, and
    /// write back the files that then pass the check.
    bool complete = false;

    bool operator==(const RunOptions&) const = default;
};

/// Either options (error empty) or a message for the user (options absent).
struct CommandLineResult {
    std::optional<RunOptions> options;
    std::string error;  // names the argument, the bad value and what is expected
};

/// Parses `argv[1..argc)`; argv[0] is the program name and is ignored. Never throws on bad input.
/// No arguments, `help`, `--help` or `-h` (also after a command) give RunCommand::Help.
[[nodiscard]] CommandLineResult ParseCommandLine(int argc, const char* const* argv);

/// The usage text printed by `tiptoe help`, ending with a newline.
[[nodiscard]] std::string UsageText();

}  // namespace app
