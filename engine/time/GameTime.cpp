#include "engine/time/GameTime.h"

namespace engine {

void GameTime::Advance(float realDeltaSeconds) {
    _unscaledDeltaTime = realDeltaSeconds > 0.f ? realDeltaSeconds : 0.f;
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _time += _deltaTime;
    _realTime += _unscaledDeltaTime;
    ++_frameCount;
}

}  // namespace engine
