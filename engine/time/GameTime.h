#pragma once

#include <cstdint>

namespace engine {

/// The world's clock. Advanced once per frame by World::Step with the frame's real duration;
/// scaled values follow the global time scale (0 freezes them), real values never stop.
class GameTime {
public:
    /// Starts a frame lasting `realDeltaSeconds` (negative treated as 0).
    void Advance(float realDeltaSeconds);

    [[nodiscard]] float DeltaTime() const { return _deltaTime; }                  // scaled, seconds
    [[nodiscard]] float UnscaledDeltaTime() const { return _unscaledDeltaTime; }  // real, seconds
    [[nodiscard]] float Time() const { return static_cast<float>(_time); }        // scaled since start
    [[nodiscard]] float RealtimeSinceStartup() const { return static_cast<float>(_realTime); }
    [[nodiscard]] double TimePrecise() const { return _time; }
    [[nodiscard]] double RealtimePrecise() const { return _realTime; }
    [[nodiscard]] std::uint64_t FrameCount() const { return _frameCount; }

    [[nodiscard]] float TimeScale() const { return _timeScale; }
    /// Sets the global time scale from the next frame on; negative values are clamped to 0.
    void SetTimeScale(float scale) { _timeScale = scale < 0.f ? 0.f : scale; }

private:
    double _time = 0.0;
    double _realTime = 0.0;
    float _deltaTime = 0.f;
    float _unscaledDeltaTime = 0.f;
    float _timeScale = 1.f;
    std::uint64_t _frameCount = 0;
};

}  // namespace engine
