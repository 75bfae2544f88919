/*
 * Adds up frame times until ShowTimer ends the count and writes the total to a label through
 * FormatTime.
 */
#include "game/UI/GameplayTimer.h"

#include <cmath>

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "engine/ui/TextLabel.h"

namespace game {

void GameplayTimer::Reflect(engine::TypeBuilder<GameplayTimer>& type) {
    type.Field("_timerText", &GameplayTimer::_timerText).Method("ShowTimer", &GameplayTimer::ShowTimer);
}

void GameplayTimer::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_timerText)) {
        check.Error("_timerText", "not set; the play time would be shown nowhere");
    }
}

void GameplayTimer::Update() {
    if (_isTick) {
        _time += GetWorld().Time().DeltaTime();
    }
}

void GameplayTimer::ShowTimer() {
    // Stopped before the label is tested, so the count ends even if there is nowhere to show it. A
    // second call shows the same time again.
    _isTick = false;
    if (!_timerText) {
        GetWorld().Log().Error(Describe() + ": _timerText is not set; the play time is shown nowhere");
        return;
    }
    _timerText->SetText(FormatTime(_time));
}

std::string GameplayTimer::FormatTime(double seconds) {
    // Whole units in floating point: exact far beyond any play time, and no integer overflow.
    const double milliseconds = std::round(seconds * 1000.0);
    const double wholeSeconds = std::floor(milliseconds / 1000.0);
    // Catches NaN, infinity and negative times before the casts to int, which are undefined for
    // values that int cannot hold.
    if (!std::isfinite(wholeSeconds) || wholeSeconds < 0.0) {
        return "0:0:0";
    }
    // The remainder by 24 drops whole days: 90000 s is 25 hours and gives "1:0:0".
    const auto hours = static_cast<int>(std::fmod(std::floor(wholeSeconds / 3600.0), 24.0));
    const auto minutes = static_cast<int>(std::fmod(std::floor(wholeSeconds / 60.0), 60.0));
    const auto secs = static_cast<int>(std::fmod(wholeSeconds, 60.0));
    return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(secs);
}

}  // namespace game
