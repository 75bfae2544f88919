#include "app/ScenarioPlayer.h"

#include <cstdio>

#include "app/Application.h"
#include "engine/ads/AdService.h"
#include "engine/content/ContentManager.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/input/Mouse.h"
#include "engine/math/MathUtil.h"
#include "game/Player/FirstPersonController.h"

namespace app {
namespace {
// Frame times add up in floating point; a wait of 1 s at 60 frames a second is 60 frames.
constexpr double FrameSlack = 1e-6;
}  // namespace

bool ScenarioPlayer::StepFrame() {
    if (_stopAfter && _elapsed + FrameSlack >= *_stopAfter) {
        return false;
    }
    _application.Step(_frameSeconds);
    _elapsed += _frameSeconds;
    return true;
}

void ScenarioPlayer::RunUntil(double seconds) {
    while (_elapsed + FrameSlack < seconds && StepFrame()) {
    }
}

std::string ScenarioPlayer::Where(const ScenarioScript& script, const ScenarioCommand& command) const {
    return script.fileName + ":" + std::to_string(command.line) + ": " +
           std::string(ScenarioCommandName(command.kind)) + ": ";
}

void ScenarioPlayer::RunInputCommand(const ScenarioCommand& command) {
    // Names and numbers were checked when the script was parsed.
    engine::InputSystem& input = _application.Input();
    switch (command.kind) {
        case ScenarioCommandKind::KeyDown:
            input.PressKey(*engine::FindKey(command.words[0]));
            break;
        case ScenarioCommandKind::KeyUp:
            input.ReleaseKey(*engine::FindKey(command.words[0]));
            break;
        case ScenarioCommandKind::MouseMove:
            input.MoveMouseBy(command.Point(0));
            break;
        case ScenarioCommandKind::MouseTo:
            input.MoveMouseTo(command.Point(0));
            break;
        case ScenarioCommandKind::MouseDown:
            input.PressMouseButton(*engine::FindMouseButton(command.words[0]));
            break;
        case ScenarioCommandKind::MouseUp:
            input.ReleaseMouseButton(*engine::FindMouseButton(command.words[0]));
            break;
        case ScenarioCommandKind::GamepadStick:
            input.SetGamepadStick(*engine::FindGamepadStick(command.words[0]), command.Point(0));
            break;
        case ScenarioCommandKind::GamepadDown:
            input.PressGamepadButton(*engine::FindGamepadButton(command.words[0]));
            break;
        case ScenarioCommandKind::GamepadUp:
            input.ReleaseGamepadButton(*engine::FindGamepadButton(command.words[0]));
            break;
        case ScenarioCommandKind::TouchBegin:
            input.BeginTouch(command.TouchId(), command.Point(1));
            break;
        case ScenarioCommandKind::TouchMove:
            input.MoveTouch(command.TouchId(), command.Point(1));
            break;
        case ScenarioCommandKind::TouchEnd:
            input.EndTouch(command.TouchId());
            break;
        default:
            break;
    }
}

void ScenarioPlayer::TracePose() {
    engine::World& world = _application.World();
    for (const auto& object : world.Objects()) {
        const auto* controller = object->GetComponent<game::FirstPersonController>();
        if (controller == nullptr) {
            continue;
        }
        const engine::Transform& body = object->GetTransform();
        const glm::vec3 position = body.Position();
        const float pitch = engine::math::DeltaAngle(
            0.f, controller->ViewrigCameraTarget
                     ? controller->ViewrigCameraTarget->GetTransform().LocalEulerAngles().x
                     : 0.f);
        char line[160];
        std::snprintf(line, sizeof line, "pose %.2f %.2f %.2f yaw %.1f pitch %.1f", position.x, position.y,
                      position.z, body.EulerAngles().y, pitch);
        world.GetTrace().Emit("player", line);
        return;
    }
    world.GetTrace().Emit("player", "pose: no player in the scene");
}

std::string ScenarioPlayer::RunAdsCommand(const ScenarioCommand& command) {
    auto* ads = _application.World().FindModule<engine::AdService>();
    if (ads == nullptr) {
        return "this run has no ad service";
    }
    switch (command.kind) {
        case ScenarioCommandKind::AdsFill:
            ads->SetFill(command.flag);
            break;
        case ScenarioCommandKind::AdsFailure:
            ads->SetFailureMessage(command.text);
            break;
        case ScenarioCommandKind::AdsWatchToEnd:
            ads->SetWatchToEnd(command.flag);
            break;
        case ScenarioCommandKind::AdsComplete:
            if (!ads->CompleteShownAd()) {
                return "no ad is on screen to watch to the end";
            }
            break;
        case ScenarioCommandKind::AdsClose:
            if (!ads->CloseShownAd()) {
                return "no ad is on screen to close";
            }
            break;
        default:
            break;
    }
    return {};
}

std::vector<std::string> ScenarioPlayer::Play(const ScenarioScript& script) {
    std::vector<std::string> failures;
    const auto& lines = _application.World().GetTrace().Lines();
    for (const ScenarioCommand& command : script.commands) {
        switch (command.kind) {
            case ScenarioCommandKind::Wait: {
                const double target = _elapsed + command.seconds;
                RunUntil(target);
                if (_elapsed + FrameSlack < target) {
                    failures.push_back(Where(script, command) + "the run was stopped by --seconds first");
                    return failures;
                }
                break;
            }
            case ScenarioCommandKind::Expect:
                if (!TraceContains(lines, command.text)) {
                    failures.push_back(Where(script, command) + "no trace line contains '" + command.text +
                                       "'");
                }
                break;
            case ScenarioCommandKind::ExpectNot:
                if (auto index = FindTraceLine(lines, command.text)) {
                    failures.push_back(Where(script, command) + "unexpected trace line '" + lines[*index] +
                                       "'");
                }
                break;
            case ScenarioCommandKind::Until: {
                const double deadline = _elapsed + command.seconds;
                std::size_t searched = 0;
                bool found = false;
                while (true) {
                    if (FindTraceLine(lines, command.text, searched)) {
                        found = true;
                        break;
                    }
                    searched = lines.size();
                    if (_elapsed + FrameSlack >= deadline || !StepFrame()) {
                        break;
                    }
                }
                if (!found) {
                    failures.push_back(Where(script, command) + "no trace line contained '" + command.text +
                                       "' within " + std::to_string(command.seconds) + " s");
                }
                break;
            }
            case ScenarioCommandKind::End:
                return failures;
            case ScenarioCommandKind::AdsFill:
            case ScenarioCommandKind::AdsFailure:
            case ScenarioCommandKind::AdsWatchToEnd:
            case ScenarioCommandKind::AdsComplete:
            case ScenarioCommandKind::AdsClose:
                if (std::string failure = RunAdsCommand(command); !failure.empty()) {
                    failures.push_back(Where(script, command) + failure);
                }
                break;
            case ScenarioCommandKind::Pose:
                TracePose();
                break;
            case ScenarioCommandKind::LoadScene:
                _application.Content().LoadSceneAsync(command.text);
                break;
            case ScenarioCommandKind::Focus:
                _application.World().SendApplicationFocus(command.flag);
                break;
            default:
                RunInputCommand(command);
                break;
        }
    }
    return failures;
}

}  // namespace app
