#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace app {

/// What one line of a scenario script asks the runner to do.
enum class ScenarioCommandKind {
    Wait,           // step the world for `seconds` of simulated time
    Expect,         // some trace line written so far contains `text`
    ExpectNot,      // no trace line written so far contains `text`
    Until,          // step frame by frame until a trace line contains `text`; fail after `seconds`
    Next,           // the same, but only lines written after the command starts count
    End,            // stop the run here; the parser ignores every later line
    AdsFill,        // the ad service fills its loads (`flag`) or fails them
    AdsFailure,     // the message of a failed ad load is `text`
    AdsWatchToEnd,  // a shown rewarded ad completes (`flag`) or is closed early
    AdsComplete,    // the user watches the ad on screen to the end, now
    AdsClose,       // the user closes the ad on screen, now
    KeyDown,        // press the key named `words[0]`
    KeyUp,          // release it
    MouseMove,      // move the pointer by (`numbers[0]`, `numbers[1]`) pixels
    MouseTo,        // move the pointer to (`numbers[0]`, `numbers[1]`), pixels from the bottom left
    MouseDown,      // press the mouse button `words[0]`
    MouseUp,        // release it
    GamepadStick,   // set stick `words[0]` to (`numbers[0]`, `numbers[1]`)
    GamepadDown,    // press the gamepad button `words[0]`
    GamepadUp,      // release it
    TouchBegin,     // finger `numbers[0]` goes down at (`numbers[1]`, `numbers[2]`)
    TouchMove,      // finger `numbers[0]` moves to (`numbers[1]`, `numbers[2]`)
    TouchEnd,       // finger `numbers[0]` lifts
    Pose,           // write the boy's pose to the trace
    LoadScene,      // load the scene at content path `text` in place of the current one
    Focus,          // the app gains (`flag`) or loses the focus
    Call,           // call method `words[1]` ("Component.Method") on the object named `words[0]`, with
                    // the constant `words[2]` when given (a string when `flag`, the constant was quoted)
    Press,          // press and release the widget of active object `words[0]` number `numbers[0]`
    Select,         // pick option `numbers[0]` of the dropdown of active object `words[0]`
    Slide,          // move the slider of active object `words[0]` to the value `numbers[0]`
    Toggle,         // set the toggle of active object `words[0]` on (`flag`) or off, by a click
};

/// The kinds of argument a command's pattern is made of, parsed in order.
enum class ScenarioArgumentKind {
    Seconds,        // a finite number >= 0, stored in `seconds`
    Text,           // the rest of the line, trimmed, or one double-quoted string; stored in `text`
    Switch,         // "on" or "off", stored in `flag`
    Number,         // a number (pixels, a slider's value) from -3.4e38 to 3.4e38 (fits a float),
                    // appended to `numbers`
    StickAxis,      // a stick deflection from -1 to 1, appended to `numbers`
    TouchId,        // a finger: a whole number from 0 to the largest int, appended to `numbers`
    Key,            // a keyboard key name ("w", "leftCtrl"), appended to `words`
    MouseButton,    // "left", "right" or "middle", appended to `words`
    GamepadButton,  // a gamepad button name ("buttonSouth"), appended to `words`
    GamepadStick,   // "left" or "right", appended to `words`
    Name,           // a word without blanks (or a double-quoted string), appended to `words`; the
                    // second name of a command must read Component.Method
    Constant,       // an optional constant: one word, or a double-quoted string (then `flag` is set),
                    // appended to `words` if given
    Index,          // an optional 0-based index, a whole number from 0 to the largest int (default 0),
                    // appended to `numbers`
    OptionIndex,    // a 0-based index that must be given, a whole number from 0 to the largest int,
                    // appended to `numbers`
};

/// One parsed command. Fields that the kind does not use keep their defaults.
struct ScenarioCommand {
    int line = 0;  // 1-based line in the script
    ScenarioCommandKind kind = ScenarioCommandKind::End;
    double seconds = 0.0;
    std::string text;
    bool flag = false;  // an on/off argument
    std::vector<double> numbers;
    std::vector<std::string> words;

    /// The finger of a touch command, `numbers[0]`, which the parser checked to be an int.
    [[nodiscard]] int TouchId() const;
    /// The index of a press or a select, `numbers[0]`, which the parser checked to be an int of 0
    /// or more.
    [[nodiscard]] int Index() const { return TouchId(); }
    /// (`numbers[first]`, `numbers[first + 1]`), which the parser checked to fit a float.
    [[nodiscard]] glm::vec2 Point(std::size_t first) const;

    bool operator==(const ScenarioCommand&) const = default;
};

/// One row of the command table: the word that starts the line, its arguments and its kind.
struct ScenarioCommandSyntax {
    std::string_view name;
    std::span<const ScenarioArgumentKind> arguments;
    ScenarioCommandKind kind;
    std::string_view usage;  // "wait SECONDS", for messages and help
};

/// A parsed script. When `errors` is not empty, `commands` holds only the lines that parsed and must
/// not be played.
struct ScenarioScript {
    std::string fileName;
    std::vector<ScenarioCommand> commands;
    std::vector<std::string> errors;  // "FILE:LINE: what is wrong, what is expected", in line order

    [[nodiscard]] bool IsValid() const { return errors.empty(); }
};

/// Every command the parser knows, in the order of the documentation. Static data; valid forever.
[[nodiscard]] std::span<const ScenarioCommandSyntax> ScenarioCommandTable();

/// The script word of a kind ("expect-not"), for the runner's messages.
[[nodiscard]] std::string_view ScenarioCommandName(ScenarioCommandKind kind);

/// Parses a whole script. One command per line; `#` starts a comment except inside a quoted text;
/// blank lines are ignored. Every bad line is reported, not only the first; parsing stops at `end`.
/// `fileName` only prefixes the messages.
[[nodiscard]] ScenarioScript ParseScenario(std::string_view text, std::string_view fileName);

/// Reads and parses a script file; a file that cannot be read gives one error naming the path.
[[nodiscard]] ScenarioScript LoadScenarioFile(const std::filesystem::path& path);

/// Index of the first line at or after `from` that contains `text` (case-sensitive substring).
/// Linear in the characters searched; allocates nothing.
[[nodiscard]] std::optional<std::size_t> FindTraceLine(std::span<const std::string> lines,
                                                       std::string_view text, std::size_t from = 0);

/// True when some line contains `text`: the check behind `expect`, `expect-not` and `until`.
[[nodiscard]] bool TraceContains(std::span<const std::string> lines, std::string_view text);

}  // namespace app
