#pragma once

namespace engine {

class Trace;

/// The ad service's global settings, set by the application before it builds a manager.
class AdSettings {
public:
    explicit AdSettings(Trace& trace) : _trace(trace) {}

    /// Whether the app is paused while an ad keeps it in the background on iOS. Default true.
    [[nodiscard]] bool PauseOnBackground() const { return _pauseOnBackground; }
    /// Sets the option; every call is traced ("settings pause-on-background off").
    void SetPauseOnBackground(bool pause);

private:
    Trace& _trace;
    bool _pauseOnBackground = true;
};

}  // namespace engine
