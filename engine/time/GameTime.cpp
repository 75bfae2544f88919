#include "engine/time/GameTime.h"

namespace engine {
namespace {
// A float frame time is off by up to one part in 2^24 (0.02f is a little under 0.02 s), and so
// is their sum over a wait; the slack is well above that and far below a frame.
constexpr double WaitSlackPerSecond = 1e-6;
constexpr double WaitSlackSeconds = 1e-6;
}  // namespace

void GameTime::Advance(float realDeltaSeconds) {
    _unscaledDeltaTime = realDeltaSeconds > 0.f ? realDeltaSeconds : 0.f;
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _time += _deltaTime;
    _realTime += _unscaledDeltaTime;
    ++_frameCount;
}

double GameTime::WaitEnd(double start, double seconds) {
    const double length = seconds > 0.0 ? seconds : 0.0;
    return start + length - (length * WaitSlackPerSecond + WaitSlackSeconds);
}

}  // namespace engine
