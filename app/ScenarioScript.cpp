/*
 * Turns script text into a ScenarioScript, with CommandTable as the single description of every
 * command. ParseScenario cuts the text into lines, looks up the first word of a line in the table,
 * and lets ParseCommandArguments walk that row's argument pattern with one LineCursor, which
 * ParseArgument moves on while it fills the ScenarioCommand. Parse errors travel as returned
 * strings, where an empty string means success, and ParseScenario adds the file and line before it
 * collects them. LoadScenarioFile puts the file reading in front of this and reports its own
 * failures in the same form. The two functions at the end search trace lines and share nothing
 * with the parser.
 */
#include "app/ScenarioScript.h"

#include "app/Quoted.h"

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "engine/input/Mouse.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace app {

namespace {

using Argument = ScenarioArgumentKind;

// The table rows hold spans, which do not own their elements, so each pattern has to be a named
// array that lives as long as the table. An array built inside a row would leave its span
// dangling.
constexpr std::array<Argument, 1> SecondsOnly{Argument::Seconds};
constexpr std::array<Argument, 1> TextOnly{Argument::Text};
constexpr std::array<Argument, 2> SecondsThenText{Argument::Seconds, Argument::Text};
constexpr std::array<Argument, 1> SwitchOnly{Argument::Switch};
constexpr std::array<Argument, 1> KeyOnly{Argument::Key};
constexpr std::array<Argument, 2> TwoNumbers{Argument::Number, Argument::Number};
constexpr std::array<Argument, 1> MouseButtonOnly{Argument::MouseButton};
constexpr std::array<Argument, 3> StickThenTwoAxes{Argument::GamepadStick, Argument::StickAxis,
                                                   Argument::StickAxis};
constexpr std::array<Argument, 1> GamepadButtonOnly{Argument::GamepadButton};
constexpr std::array<Argument, 3> TouchIdThenTwoNumbers{Argument::TouchId, Argument::Number,
                                                        Argument::Number};
constexpr std::array<Argument, 1> TouchIdOnly{Argument::TouchId};
// Constant has to stay last: it may be left out, and a pattern argument after it would have its
// word taken as the constant. The second Name is the one that ParseArgument checks for the
// Component.Method form.
constexpr std::array<Argument, 3> ObjectMethodConstant{Argument::Name, Argument::Name, Argument::Constant};
// Index may be missing at the end of the line and then counts as 0, while OptionIndex in the next
// pattern is an error when missing. So `press Play` parses and `select Quality` does not.
constexpr std::array<Argument, 2> NameThenIndex{Argument::Name, Argument::Index};
constexpr std::array<Argument, 2> NameThenOptionIndex{Argument::Name, Argument::OptionIndex};
constexpr std::array<Argument, 2> NameThenNumber{Argument::Name, Argument::Number};
constexpr std::array<Argument, 2> NameThenSwitch{Argument::Name, Argument::Switch};

// Adding a command: a kind, a row here and, for a new argument kind, a case in ParseArgument.
constexpr std::array CommandTable{
    ScenarioCommandSyntax{"wait", SecondsOnly, ScenarioCommandKind::Wait, "wait SECONDS"},
    ScenarioCommandSyntax{"expect", TextOnly, ScenarioCommandKind::Expect, "expect TEXT"},
    ScenarioCommandSyntax{"expect-not", TextOnly, ScenarioCommandKind::ExpectNot, "expect-not TEXT"},
    ScenarioCommandSyntax{"until", SecondsThenText, ScenarioCommandKind::Until, "until SECONDS TEXT"},
    ScenarioCommandSyntax{"next", SecondsThenText, ScenarioCommandKind::Next, "next SECONDS TEXT"},
    ScenarioCommandSyntax{"end", {}, ScenarioCommandKind::End, "end"},
    ScenarioCommandSyntax{"ads-fill", SwitchOnly, ScenarioCommandKind::AdsFill, "ads-fill on|off"},
    ScenarioCommandSyntax{"ads-failure", TextOnly, ScenarioCommandKind::AdsFailure, "ads-failure MESSAGE"},
    ScenarioCommandSyntax{"ads-watch-to-end", SwitchOnly, ScenarioCommandKind::AdsWatchToEnd,
                          "ads-watch-to-end on|off"},
    ScenarioCommandSyntax{"ads-complete", {}, ScenarioCommandKind::AdsComplete, "ads-complete"},
    ScenarioCommandSyntax{"ads-close", {}, ScenarioCommandKind::AdsClose, "ads-close"},
    ScenarioCommandSyntax{"key-down", KeyOnly, ScenarioCommandKind::KeyDown, "key-down KEY"},
    ScenarioCommandSyntax{"key-up", KeyOnly, ScenarioCommandKind::KeyUp, "key-up KEY"},
    ScenarioCommandSyntax{"mouse-move", TwoNumbers, ScenarioCommandKind::MouseMove, "mouse-move DX DY"},
    ScenarioCommandSyntax{"mouse-to", TwoNumbers, ScenarioCommandKind::MouseTo, "mouse-to X Y"},
    ScenarioCommandSyntax{"mouse-down", MouseButtonOnly, ScenarioCommandKind::MouseDown, "mouse-down BUTTON"},
    ScenarioCommandSyntax{"mouse-up", MouseButtonOnly, ScenarioCommandKind::MouseUp, "mouse-up BUTTON"},
    ScenarioCommandSyntax{"gamepad-stick", StickThenTwoAxes, ScenarioCommandKind::GamepadStick,
                          "gamepad-stick left|right X Y"},
    ScenarioCommandSyntax{"gamepad-down", GamepadButtonOnly, ScenarioCommandKind::GamepadDown,
                          "gamepad-down BUTTON"},
    ScenarioCommandSyntax{"gamepad-up", GamepadButtonOnly, ScenarioCommandKind::GamepadUp,
                          "gamepad-up BUTTON"},
    ScenarioCommandSyntax{"touch-begin", TouchIdThenTwoNumbers, ScenarioCommandKind::TouchBegin,
                          "touch-begin ID X Y"},
    ScenarioCommandSyntax{"touch-move", TouchIdThenTwoNumbers, ScenarioCommandKind::TouchMove,
                          "touch-move ID X Y"},
    ScenarioCommandSyntax{"touch-end", TouchIdOnly, ScenarioCommandKind::TouchEnd, "touch-end ID"},
    ScenarioCommandSyntax{"pose", {}, ScenarioCommandKind::Pose, "pose"},
    ScenarioCommandSyntax{"load-scene", TextOnly, ScenarioCommandKind::LoadScene, "load-scene PATH"},
    ScenarioCommandSyntax{"focus", SwitchOnly, ScenarioCommandKind::Focus, "focus on|off"},
    ScenarioCommandSyntax{"call", ObjectMethodConstant, ScenarioCommandKind::Call,
                          "call OBJECT Component.Method [ARGUMENT]"},
    ScenarioCommandSyntax{"press", NameThenIndex, ScenarioCommandKind::Press, "press NAME [INDEX]"},
    ScenarioCommandSyntax{"select", NameThenOptionIndex, ScenarioCommandKind::Select, "select NAME INDEX"},
    ScenarioCommandSyntax{"slide", NameThenNumber, ScenarioCommandKind::Slide, "slide NAME VALUE"},
    ScenarioCommandSyntax{"toggle", NameThenSwitch, ScenarioCommandKind::Toggle, "toggle NAME on|off"},
};

constexpr char CommentStart = '#';
constexpr char Quote = '"';
constexpr char Escape = '\\';

// A carriage return is no blank here; ParseScenario removes the one at the end of a line before a
// cursor sees it.
bool IsBlank(char character) {
    return character == ' ' || character == '\t';
}

// Walks one line (comment included) left to right; the parse of each argument moves it on.
class LineCursor {
public:
    // Keeps only a view, as do the words it hands out, so the characters of the line must outlive
    // the cursor and whatever TakeWord and TakeRest return.
    explicit LineCursor(std::string_view line) : _line(line) {}

    void SkipBlanks() {
        while (_position < _line.size() && IsBlank(_line[_position])) {
            ++_position;
        }
    }

    // True at the end of the line or at the start of its comment.
    [[nodiscard]] bool AtEnd() const { return _position >= _line.size() || _line[_position] == CommentStart; }

    // Reads without a bounds check, so call it only after AtEnd() has returned false.
    [[nodiscard]] char Peek() const { return _line[_position]; }

    // The characters up to the next blank, comment or end of line.
    std::string_view TakeWord() {
        // Gives an empty view when the cursor stands on a blank, so skip blanks first. A `#` ends
        // the word even with no blank before it: `wait 5#x` gives the word `5`.
        std::size_t start = _position;
        while (!AtEnd() && !IsBlank(_line[_position])) {
            ++_position;
        }
        return _line.substr(start, _position - start);
    }

    // Everything up to the comment or end of line, without trailing blanks.
    std::string_view TakeRest() {
        // Quotes in the middle have no meaning here, and the first `#` ends the text. From `menu
        // open  # later` this returns `menu open`, after the loop below has dropped the two
        // blanks.
        std::size_t start = _position;
        while (!AtEnd()) {
            ++_position;
        }
        std::string_view rest = _line.substr(start, _position - start);
        while (!rest.empty() && IsBlank(rest.back())) {
            rest.remove_suffix(1);
        }
        return rest;
    }

    // A double-quoted string starting at the cursor; \" and \\ are the only escapes. Returns an
    // error message (empty on success).
    std::string TakeQuoted(std::string& text) {
        // The caller must have seen the opening quote with Peek(), as this step skips one
        // character unchecked. The loop then compares with the line's size instead of using
        // AtEnd(), which is what lets a `#` inside the quotes stay part of the text. Characters
        // are appended to `text`, so it should come in empty, and after an error it holds the part
        // read so far.
        ++_position;  // opening quote
        while (_position < _line.size()) {
            char character = _line[_position++];
            if (character == Quote) {
                return {};
            }
            if (character == Escape) {
                // A backslash as the last character of the line has nothing to escape, so it ends
                // in the message about the missing closing quote.
                if (_position >= _line.size()) {
                    break;
                }
                char escaped = _line[_position++];
                if (escaped != Quote && escaped != Escape) {
                    return std::string("unknown escape '\\") + escaped +
                           "' in quoted text; only \\\" and \\\\ are escapes";
                }
                character = escaped;
            }
            text += character;
        }
        return "quoted text has no closing double quote";
    }

private:
    std::string_view _line;
    // Runs from 0 to _line.size(). Each advance sits behind a bounds check, except the one over
    // the opening quote, which relies on the caller.
    std::size_t _position = 0;
};

// Serves the error message of the four device kinds, so the default is only a fallback for a kind
// that gets added to that case but not here.
std::string_view DeviceWordName(Argument argument) {
    switch (argument) {
        case Argument::Key:
            return "key";
        case Argument::MouseButton:
            return "mouse button (left, right, middle)";
        case Argument::GamepadButton:
            return "gamepad button";
        case Argument::GamepadStick:
            return "gamepad stick (left, right)";
        default:
            return "device";
    }
}

// Parses one argument into `command`; returns an error message (empty on success).
std::string ParseArgument(Argument argument, const ScenarioCommandSyntax& syntax, LineCursor& cursor,
                          ScenarioCommand& command) {
    const std::string name = Quoted(syntax.name);
    const std::string expectedForm = "; expected '" + std::string(syntax.usage) + "'";
    // Done once for all kinds, so that every case below starts on the first character of its
    // argument or at the end of the line.
    cursor.SkipBlanks();
    switch (argument) {
        case Argument::Seconds: {
            if (cursor.AtEnd()) {
                return name + " expects a number of seconds, got nothing" + expectedForm;
            }
            std::string_view word = cursor.TakeWord();
            double seconds = 0.0;
            const char* end = word.data() + word.size();
            auto [stop, error] = std::from_chars(word.data(), end, seconds);
            // from_chars stops at the first character that does not fit, so `5s` parses as 5 with
            // `stop` before `end` and is refused by that comparison. It also accepts `inf` and
            // `nan`, which is why isfinite is needed: a wait of infinite length would have no end.
            if (error != std::errc() || stop != end || !std::isfinite(seconds)) {
                return name + " expects a number of seconds, got " + Quoted(word);
            }
            if (seconds < 0.0) {
                return name + " expects a number of seconds that is 0 or more, got " + Quoted(word);
            }
            command.seconds = seconds;
            return {};
        }
        case Argument::Text: {
            if (cursor.AtEnd()) {
                return name + " expects a text, got nothing" + expectedForm;
            }
            if (cursor.Peek() == Quote) {
                if (std::string error = cursor.TakeQuoted(command.text); !error.empty()) {
                    return name + ": " + error;
                }
            } else {
                command.text = cursor.TakeRest();
            }
            // Only a quoted `""` gets here empty, since TakeRest starts on a character that is
            // neither blank nor comment. An empty text has to be refused because find() reports it
            // in every line, so an `expect` with it would prove nothing.
            if (command.text.empty()) {
                return name + " expects a text that is not empty, got \"\"";
            }
            return {};
        }
        case Argument::Number:
        case Argument::StickAxis: {
            // Pixels and deflections become floats for the input system, and a double beyond the
            // largest float has no float to become.
            constexpr double MaxPixels = 3.4e38;
            // Ties the constant to the float type: raising it past the largest float stops the
            // build instead of letting ScenarioCommand::Point convert a value that does not fit.
            static_assert(MaxPixels <= std::numeric_limits<float>::max());
            const bool isAxis = argument == Argument::StickAxis;
            const double limit = isAxis ? 1.0 : MaxPixels;
            // A missing argument becomes an empty word, which from_chars refuses, so it reaches
            // the second message below and is reported as `nothing`.
            const std::string_view word = cursor.AtEnd() ? std::string_view() : cursor.TakeWord();
            double number = 0.0;
            const char* end = word.data() + word.size();
            auto [stop, error] = std::from_chars(word.data(), end, number);
            // There are two ways to be too large. `1e999` does not fit a double, and from_chars
            // then leaves `number` at 0, so only the error code tells. `1e39` parses as a double
            // but exceeds the limit, as `1.5` does for a stick axis. Infinity is left out so that
            // it gets the message for something that is not a number.
            const bool outOfRange =
                error == std::errc::result_out_of_range ||
                (error == std::errc() && std::isfinite(number) && std::abs(number) > limit);
            // The range message is for words that are a number from start to end; `1e999x` falls
            // through to the next check.
            if (outOfRange && stop == end) {
                return name +
                       (isAxis ? " expects a deflection from -1 to 1, got "
                               : " expects a number from -3.4e38 to 3.4e38, got ") +
                       Quoted(word) + expectedForm;
            }
            if (word.empty() || error != std::errc() || stop != end || !std::isfinite(number)) {
                return name + " expects a number, got " +
                       (word.empty() ? std::string("nothing") : Quoted(word)) + expectedForm;
            }
            command.numbers.push_back(number);
            return {};
        }
        case Argument::TouchId:
        case Argument::Index:
        case Argument::OptionIndex: {
            // A 0 has to be appended even when nothing was written, because
            // ScenarioCommand::Index() reads numbers[0] and throws when the list is empty.
            if (argument == Argument::Index && cursor.AtEnd()) {
                command.numbers.push_back(0);  // the first of that name
                return {};
            }
            const std::string_view word = cursor.AtEnd() ? std::string_view() : cursor.TakeWord();
            int touchId = 0;
            const char* end = word.data() + word.size();
            // Parsing into an int does the upper range check: 2147483648 gives an error code.
            // `1.5` stops at the dot and fails on `stop != end`, and `-1` parses but fails the
            // sign test.
            auto [stop, error] = std::from_chars(word.data(), end, touchId);
            if (word.empty() || error != std::errc() || stop != end || touchId < 0) {
                return name + (argument == Argument::TouchId ? " expects a touch id" : " expects an index") +
                       ", a whole number from 0 to " + std::to_string(std::numeric_limits<int>::max()) +
                       ", got " + (word.empty() ? std::string("nothing") : Quoted(word)) + expectedForm;
            }
            // Stored as a double like the other numbers. A double holds every 32-bit int exactly,
            // so TouchId() gets the same value back.
            command.numbers.push_back(touchId);
            return {};
        }
        case Argument::Key:
        case Argument::MouseButton:
        case Argument::GamepadButton:
        case Argument::GamepadStick: {
            const std::string_view word = cursor.AtEnd() ? std::string_view() : cursor.TakeWord();
            // The lookup only checks the name, so a misspelt key is reported at parse time; its
            // result is dropped and the word itself is stored. The last branch takes whatever is
            // not one of the first three kinds, so a new device kind needs its own test before it.
            const bool known = argument == Argument::Key           ? engine::FindKey(word).has_value()
                               : argument == Argument::MouseButton ? engine::FindMouseButton(word).has_value()
                               : argument == Argument::GamepadButton
                                   ? engine::FindGamepadButton(word).has_value()
                                   : engine::FindGamepadStick(word).has_value();
            if (!known) {
                return name + " expects a " + std::string(DeviceWordName(argument)) + " name, got " +
                       (word.empty() ? std::string("nothing") : Quoted(word)) + expectedForm;
            }
            command.words.emplace_back(word);
            return {};
        }
        case Argument::Name:
        case Argument::Constant: {
            if (cursor.AtEnd()) {
                // A constant left out adds nothing to `words`. A `call` then has two words instead
                // of three, which is how it differs from one with an empty quoted constant.
                if (argument == Argument::Constant) {
                    return {};
                }
                return name + " expects a name, got nothing" + expectedForm;
            }
            std::string word;
            // A quoted argument also writes `flag`, and a quoted Name sets it to false. In a
            // pattern, names must therefore come before the Switch or Constant whose flag counts,
            // as they do in NameThenSwitch and ObjectMethodConstant.
            if (cursor.Peek() == Quote) {
                if (std::string error = cursor.TakeQuoted(word); !error.empty()) {
                    return name + ": " + error;
                }
                // A quoted constant is a string, whatever it spells.
                command.flag = argument == Argument::Constant;
            } else {
                word = cursor.TakeWord();
            }
            // An empty constant is let through: `""` is a valid string argument and is stored as
            // an empty third word.
            if (word.empty() && argument == Argument::Name) {
                return name + " expects a name that is not empty" + expectedForm;
            }
            // One word already stored marks this as the second name. The form needs exactly one
            // dot with text on both sides: `Door.Open` has its dot at 4 of 9 characters and
            // passes, while `Open`, `.Open`, `Door.` and `A.B.C` fail. A pattern that puts another
            // word argument before its first Name would bring that name under this check too.
            if (argument == Argument::Name && command.words.size() == 1) {
                const std::size_t dot = word.find('.');
                if (dot == 0 || dot == std::string::npos || dot + 1 == word.size() ||
                    word.find('.', dot + 1) != std::string::npos) {
                    return name + " expects Component.Method, got " + Quoted(word) + expectedForm;
                }
            }
            command.words.push_back(std::move(word));
            return {};
        }
        case Argument::Switch: {
            const std::string_view word = cursor.AtEnd() ? std::string_view() : cursor.TakeWord();
            if (word != "on" && word != "off") {
                return name + " expects on or off, got " +
                       (word.empty() ? std::string("nothing") : Quoted(word));
            }
            command.flag = word == "on";
            return {};
        }
    }
    // The switch has no default, so a kind that gets no case of its own ends here and turns into
    // an error on the script line.
    return name + ": unhandled argument kind";
}

// Parses one line that holds a command. Returns an error message (empty on success).
std::string ParseCommandArguments(LineCursor& cursor, const ScenarioCommandSyntax& syntax,
                                  ScenarioCommand& command) {
    command.kind = syntax.kind;
    for (Argument argument : syntax.arguments) {
        // The first bad argument ends the line, so a line yields at most one message. `command`
        // may be half filled by then, and ParseScenario drops it.
        if (std::string error = ParseArgument(argument, syntax, cursor, command); !error.empty()) {
            return error;
        }
    }
    cursor.SkipBlanks();
    // Catches what the pattern did not consume, such as the `2` in `wait 1 2` or the `b` in
    // `expect "a" b`. An unquoted text cannot leave anything, because it takes the rest of the
    // line.
    if (!cursor.AtEnd()) {
        return Quoted(syntax.name) + " got an extra " + Quoted(cursor.TakeRest()) + "; expected '" +
               std::string(syntax.usage) + "'";
    }
    return {};
}

// Compares whole names and minds case, so `expect` does not match the row of `expect-not`. The
// pointer leads into the static table and stays valid; null means the command is unknown.
const ScenarioCommandSyntax* FindSyntax(std::string_view name) {
    for (const ScenarioCommandSyntax& syntax : CommandTable) {
        if (syntax.name == name) {
            return &syntax;
        }
    }
    return nullptr;
}

// Built from the table, so a new row shows up in the unknown-command message by itself.
std::string KnownCommandNames() {
    std::string names;
    for (const ScenarioCommandSyntax& syntax : CommandTable) {
        names += names.empty() ? "" : ", ";
        names += syntax.name;
    }
    return names;
}

std::string Location(std::string_view fileName, int line) {
    return (fileName.empty() ? std::string("line ") : std::string(fileName) + ":") + std::to_string(line) +
           ": ";
}

}  // namespace

// at() throws std::out_of_range for a command that carries no numbers. The cast is exact for what
// the TouchId, Index and OptionIndex arguments store, but not for a Number, which can hold a
// fraction or lie outside the int range.
int ScenarioCommand::TouchId() const {
    return static_cast<int>(numbers.at(0));
}

// `first` skips the numbers in front of the pair: it is 1 for touch-begin and touch-move, where
// the finger id comes first, and 0 for the mouse commands and the stick, whose name is kept in
// `words`.
glm::vec2 ScenarioCommand::Point(std::size_t first) const {
    return {static_cast<float>(numbers.at(first)), static_cast<float>(numbers.at(first + 1))};
}

std::span<const ScenarioCommandSyntax> ScenarioCommandTable() {
    return CommandTable;
}

// Searches the table backwards, from kind to word. A kind that has no row yields "unknown".
std::string_view ScenarioCommandName(ScenarioCommandKind kind) {
    for (const ScenarioCommandSyntax& syntax : CommandTable) {
        if (syntax.kind == kind) {
            return syntax.name;
        }
    }
    return "unknown";
}

// The result holds its own copies of all strings, so `text` and `fileName` need to live only for
// the duration of the call.
ScenarioScript ParseScenario(std::string_view text, std::string_view fileName) {
    ScenarioScript script;
    script.fileName = fileName;

    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // Some editors write these three bytes at the start of a UTF-8 file. Left in, they would
    // become part of the first word and make the first command unknown.
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }

    int lineNumber = 0;
    while (!text.empty()) {
        // Counted before any line is skipped, so blank and comment lines keep the numbers in step
        // with what an editor shows.
        ++lineNumber;
        std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // The last line may have no newline. substr has then taken all that is left, and the whole
        // text must be removed, because npos + 1 wraps to 0 and the loop would never end.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // With Windows line ends the carriage return would otherwise stick to the last word, and
        // `on` would no longer equal "on".
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }

        LineCursor cursor(line);
        cursor.SkipBlanks();
        if (cursor.AtEnd()) {
            continue;
        }
        std::string_view name = cursor.TakeWord();
        const ScenarioCommandSyntax* syntax = FindSyntax(name);
        if (syntax == nullptr) {
            script.errors.push_back(Location(fileName, lineNumber) + "unknown command " + Quoted(name) +
                                    "; expected one of: " + KnownCommandNames());
            // The rest of an unknown command's line is not looked at, since there is no pattern to
            // read it by. Parsing goes on with the next line to collect further errors.
            continue;
        }

        ScenarioCommand command;
        command.line = lineNumber;
        if (std::string error = ParseCommandArguments(cursor, *syntax, command); !error.empty()) {
            script.errors.push_back(Location(fileName, lineNumber) + error);
        } else {
            script.commands.push_back(std::move(command));
        }
        // Whatever follows `end` is ignored, so it is not parsed either.
        if (syntax->kind == ScenarioCommandKind::End) {
            // This is also reached when the `end` line itself is wrong: `end now` records an error
            // and still stops the parse, because the test looks at the table row and not at the
            // parsed command.
            break;
        }
    }
    return script;
}

ScenarioScript LoadScenarioFile(const std::filesystem::path& path) {
    const std::string shownPath = path.string();
    // Every failure to read becomes a script with one error and no commands, so callers need only
    // IsValid() and no separate path for file errors.
    auto failure = [&](std::string reason) {
        ScenarioScript script;
        script.fileName = shownPath;
        script.errors.push_back("cannot read scenario script " + Quoted(shownPath) + ": " + reason);
        return script;
    };

    std::error_code error;
    // The overload with an error code reports problems without throwing. The two file types are
    // tested before `error` is, so that a missing file and a folder get their own, more helpful
    // messages.
    std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return failure("no such file; check the path");
    }
    if (status.type() == std::filesystem::file_type::directory) {
        return failure("it is a folder; give the script file inside it");
    }
    // Binary mode keeps the bytes as they are; ParseScenario deals with both kinds of line end
    // itself.
    std::ifstream file(path, std::ios::binary);
    if (error || !file) {
        return failure("the file cannot be opened; check that it is readable");
    }
    std::ostringstream contents;
    // An empty file inserts nothing, which sets the failbit of `contents` but not of `file`. The
    // text is then empty, and the result is a valid script with no commands.
    contents << file.rdbuf();
    if (file.bad()) {
        return failure("reading the file failed");
    }
    return ParseScenario(contents.str(), shownPath);
}

std::optional<std::size_t> FindTraceLine(std::span<const std::string> lines, std::string_view text,
                                         std::size_t from) {
    // With `from` at or past the end the loop does not run and nothing is found. The index
    // returned counts from the start of `lines`, not from `from`, so a caller can continue the
    // search at index + 1.
    for (std::size_t index = from; index < lines.size(); ++index) {
        if (lines[index].find(text) != std::string::npos) {
            return index;
        }
    }
    return std::nullopt;
}

bool TraceContains(std::span<const std::string> lines, std::string_view text) {
    return FindTraceLine(lines, text).has_value();
}

}  // namespace app
