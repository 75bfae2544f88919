#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

class LevelRoot;

/// The practice-mode interstitial timer: on `Practice` it raises the boy's OnInterstitial every
/// `_interstitialTime` seconds of scaled (so unpaused) play; on the other difficulties it removes
/// itself at start. The time beyond a period is dropped, not carried over. Trace (channel
/// "level"): `"OBJECT" interstitial due` at each raise.
class AdTimer : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AdTimer>& type);

    static constexpr float DefaultInterstitialTime = 180.f;

    /// The timer needs the level root that gives the boy.
    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Start() override;
    void Update() override;

private:
    float _interstitialTime = DefaultInterstitialTime;
    engine::Ref<LevelRoot> _gameplay;
    float _timer = 0.f;
    bool _counting = false;  // on Practice, once started
};

}  // namespace game
