#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "app/ScenarioScript.h"
#include "engine/ui/UiRect.h"

namespace engine {
class GameObject;
class RectArea;
}  // namespace engine

namespace app {

class Application;

/// Plays a parsed scenario script against an application, stepping the world at a fixed frame
/// time. Expectations read the application's trace.
class ScenarioPlayer {
public:
    /// The finger of `press` on a phone run: the largest id, which scripts are unlikely to use.
    static constexpr int PressTouchId = 2147483647;

    ScenarioPlayer(Application& application, float frameSeconds, std::optional<double> stopAfterSeconds)
        : _application(application), _frameSeconds(frameSeconds), _stopAfter(stopAfterSeconds) {}

    /// Runs every command; returns the failures ("script.tts:7: expect: no trace line contains
    /// 'menu'"), empty when every expectation held. Stops early at `stopAfterSeconds`.
    [[nodiscard]] std::vector<std::string> Play(const ScenarioScript& script);
    /// Steps until `seconds` of simulated time have passed since the start (or the stop time).
    void RunUntil(double seconds);
    [[nodiscard]] double Elapsed() const { return _elapsed; }

private:
    /// One frame; false once the stop time is reached.
    bool StepFrame();
    /// Feeds one device command to the input system (applied at the next input phase).
    void RunInputCommand(const ScenarioCommand& command);
    /// Writes the boy's pose to the trace: "player pose x y z yaw Y pitch P".
    void TracePose();
    /// Runs one ad-service command; returns a failure message or "".
    [[nodiscard]] std::string RunAdsCommand(const ScenarioCommand& command);
    /// Calls a registered method on a named object, as level data does; returns a failure or "".
    [[nodiscard]] std::string RunCallCommand(const ScenarioCommand& command);
    /// Presses and releases a named widget at its centre through the pointer a player of this
    /// device has (the mouse's left button, or a touch with PressTouchId); steps two frames, so the
    /// release has been routed when it returns. Returns a failure or "".
    [[nodiscard]] std::string RunPressCommand(const ScenarioCommand& command);
    /// Picks an option of a named dropdown as a user does: a press on it opens its list (unless
    /// open), a press on the option's row picks it. Returns a failure or "".
    [[nodiscard]] std::string RunSelectCommand(const ScenarioCommand& command);
    /// Moves a named slider to a value in its own units: a press where that value lies, lifted
    /// there one frame later. Returns a failure or "".
    [[nodiscard]] std::string RunSlideCommand(const ScenarioCommand& command);
    /// Clicks a named toggle when it is not in the state asked for. Returns a failure or "".
    [[nodiscard]] std::string RunToggleCommand(const ScenarioCommand& command);

    /// The active object named `name`, number `index` of those in the order they were made; sets
    /// `found`, or returns a failure.
    [[nodiscard]] std::string FindActiveObject(const std::string& name, int index,
                                               engine::GameObject*& found);
    /// The first active object named `name` with an enabled T; sets `found` and the RectArea that
    /// places it on the screen, or returns a failure.
    template <class T>
    [[nodiscard]] std::string FindActiveWidget(const std::string& name, const char* typeName, T*& found,
                                               const engine::RectArea*& area);
    /// The centre of a rectangle in the local space of `area`, on the screen; fails for an empty
    /// rectangle or a centre off the screen. `what` names it in the message ("'Cell'").
    [[nodiscard]] std::string CentreOnScreen(const engine::RectArea& area, const engine::UiRect& rect,
                                             const std::string& what, glm::vec2& centre);
    /// Fails for a point off the screen. `what` names it in the message ("the centre of 'Cell'").
    [[nodiscard]] std::string CheckOnScreen(glm::vec2 point, const std::string& what);
    /// The pointer a player of this device has (the mouse's left button, or a touch with
    /// PressTouchId) goes down at `down`, then moves to `up` and lifts there; steps two frames, so
    /// the release has been routed when it returns. Returns a failure or "".
    [[nodiscard]] std::string PressPointer(glm::vec2 down, glm::vec2 up);
    [[nodiscard]] std::string Where(const ScenarioScript& script, const ScenarioCommand& command) const;

    Application& _application;
    float _frameSeconds;
    std::optional<double> _stopAfter;
    double _elapsed = 0.0;
};

}  // namespace app
