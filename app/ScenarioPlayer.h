#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "app/ScenarioScript.h"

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
    [[nodiscard]] std::string Where(const ScenarioScript& script, const ScenarioCommand& command) const;

    Application& _application;
    float _frameSeconds;
    std::optional<double> _stopAfter;
    double _elapsed = 0.0;
};

}  // namespace app
