// Fuzzes the scenario-script parser: every error names the script and a line, and every command
// that parses holds values the player can hand to the world as they are (the conversions are the
// player's own, so the sanitizers see any value the parser let through out of range).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/ScenarioScript.h"

namespace {

[[noreturn]] void Fail(const app::ScenarioCommand& command, const char* what) {
    std::fprintf(stderr, "fuzz_scenario: line %d (%s): %s\n", command.line,
                 std::string(app::ScenarioCommandName(command.kind)).c_str(), what);
    std::abort();
}

void CheckPoint(const app::ScenarioCommand& command, std::size_t first) {
    const glm::vec2 point = command.Point(first);
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        Fail(command, "a point that is no finite float");
    }
}

void CheckCommand(const app::ScenarioCommand& command) {
    using Kind = app::ScenarioCommandKind;
    if (command.line < 1) {
        Fail(command, "no line number");
    }
    if (!std::isfinite(command.seconds) || command.seconds < 0.0) {
        Fail(command, "seconds that are not a finite number >= 0");
    }
    switch (command.kind) {
        case Kind::Expect:
        case Kind::ExpectNot:
        case Kind::Until:
        case Kind::Next:
        case Kind::AdsFailure:
        case Kind::LoadScene:
            if (command.text.empty()) {
                Fail(command, "an empty text");
            }
            break;
        case Kind::MouseMove:
        case Kind::MouseTo:
            CheckPoint(command, 0);
            break;
        case Kind::GamepadStick:
            CheckPoint(command, 0);
            if (std::abs(command.Point(0).x) > 1.f || std::abs(command.Point(0).y) > 1.f) {
                Fail(command, "a stick deflection beyond 1");
            }
            break;
        case Kind::TouchBegin:
        case Kind::TouchMove:
            CheckPoint(command, 1);
            [[fallthrough]];
        case Kind::TouchEnd:
            if (command.TouchId() < 0 || command.numbers[0] != command.TouchId()) {
                Fail(command, "a touch id that is not an int from 0");
            }
            break;
        case Kind::Call: {
            // The player splits words[1] at its dot and reads words[2] only when it is there.
            if (command.words.size() < 2 || command.words.size() > 3 || command.words[0].empty()) {
                Fail(command, "a call without an object and a method, or with more than one constant");
            }
            const std::string& method = command.words[1];
            const std::size_t dot = method.find('.');
            if (dot == 0 || dot == std::string::npos || dot + 1 == method.size() ||
                method.find('.', dot + 1) != std::string::npos) {
                Fail(command, "a call whose method is not Component.Method");
            }
            break;
        }
        case Kind::Press:
            // The player reads words[0] and numbers[0] as the index.
            if (command.words.size() != 1 || command.words[0].empty() || command.numbers.size() != 1 ||
                command.Index() < 0 || command.numbers[0] != command.Index()) {
                Fail(command, "a press without one name and one index that is an int from 0");
            }
            break;
        case Kind::Select:
            // The player reads words[0] and numbers[0] as the option index.
            if (command.words.size() != 1 || command.words[0].empty() || command.numbers.size() != 1 ||
                command.Index() < 0 || command.numbers[0] != command.Index()) {
                Fail(command, "a select without one name and one index that is an int from 0");
            }
            break;
        case Kind::Slide:
            // The player compares numbers[0] with the slider's float range.
            if (command.words.size() != 1 || command.words[0].empty() || command.numbers.size() != 1 ||
                !std::isfinite(static_cast<float>(command.numbers[0]))) {
                Fail(command, "a slide without one name and one value that is a finite float");
            }
            break;
        case Kind::Toggle:
            if (command.words.size() != 1 || command.words[0].empty() || !command.numbers.empty()) {
                Fail(command, "a toggle without one name");
            }
            break;
        default:
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const app::ScenarioScript script = app::ParseScenario(text, "fuzz.tts");
    for (const std::string& error : script.errors) {
        if (!error.starts_with("fuzz.tts:")) {
            std::fprintf(stderr, "fuzz_scenario: an error without its place: %s\n", error.c_str());
            std::abort();
        }
    }
    for (const app::ScenarioCommand& command : script.commands) {
        CheckCommand(command);
    }
    return 0;
}
