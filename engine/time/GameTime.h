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

    /// The one rule of every timed wait, named delayed calls and routine waits alike: a wait of
    /// `seconds` begun at clock time `start` is over in the first frame whose clock (scaled or
    /// real, as the wait counts) has reached the time returned here. That time lies a millionth
    /// of the wait plus a microsecond before `start + seconds`, far less than a frame, so the
    /// rounding of frame times added up in floating point never adds a frame: a 0.5 s wait lasts
    /// 25 frames at 50 frames a second, 30 at 60 and 50 at 100.
    [[nodiscard]] static double WaitEnd(double start, double seconds);

private:
    double _time = 0.0;
    double _realTime = 0.0;
    float _deltaTime = 0.f;
    float _unscaledDeltaTime = 0.f;
    float _timeScale = 1.f;
    std::uint64_t _frameCount = 0;
};

}  // namespace engine
