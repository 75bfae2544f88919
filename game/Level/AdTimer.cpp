/*
 * Adds up frame time and raises the boy's OnInterstitial when a period ends. Start decides whether
 * the timer runs: `_counting` is set only on Practice with a level root present, and Update does
 * nothing until then. The boy is looked up afresh at the end of each period, so no pointer to him
 * is kept between frames.
 */
#include "game/Level/AdTimer.h"

#include <cmath>

#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldRange.h"
#include "game/Infrastructure/Entry.h"
#include "game/Level/LevelRoot.h"
#include "game/Player/Player.h"

namespace game {

void AdTimer::Reflect(engine::TypeBuilder<AdTimer>& type) {
    // A period of 0 or less would raise on every frame.
    type.Field("_interstitialTime", &AdTimer::_interstitialTime, engine::FieldRange::Above(0.f))
        .Field("_gameplay", &AdTimer::_gameplay);
}

void AdTimer::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_gameplay)) {
        check.Error("_gameplay", "not set; no practice interstitials in this level");
    }
}

void AdTimer::Start() {
    engine::World& world = GetWorld();
    if (!Entry::Instance || Entry::Instance->Complexity != Complexity::Practice) {
        world.Destroy(*this);
        return;
    }
    if (!_gameplay) {
        world.Log().Error(Describe() + ": _gameplay is not set; no practice interstitials in this level");
        world.Destroy(*this);
        return;
    }
    // The negated form also catches NaN, for which `> 0` is false. Infinity needs its own test,
    // because such a period would never end.
    if (!(_interstitialTime > 0.f) || !std::isfinite(_interstitialTime)) {
        world.Log().Warning(Describe() + ": _interstitialTime must be above 0 s; " +
                            std::to_string(static_cast<int>(DefaultInterstitialTime)) + " s is used");
        _interstitialTime = DefaultInterstitialTime;
    }
    _counting = true;
}

void AdTimer::Update() {
    if (!_counting) {
        return;  // removed at start; the destroy lands at the end of the frame
    }
    _timer += GetWorld().Time().DeltaTime();
    if (_timer < _interstitialTime) {
        return;
    }
    // Reset before the boy is looked up, so a period that ends without him is not retried on the
    // next frame: with 180 s, a miss at 180 s is followed by the next try at about 360 s.
    _timer = 0.f;
    engine::World& world = GetWorld();
    Player* player = _gameplay ? _gameplay->LevelPlayer() : nullptr;
    if (player == nullptr) {
        world.Log().Warning(Describe() + ": the period ended before the boy was built; no interstitial");
        return;
    }
    world.GetTrace().Emit("level", "\"" + GetGameObject().Name() + "\" interstitial due");
    player->OnInterstitial.Invoke();
}

}  // namespace game
