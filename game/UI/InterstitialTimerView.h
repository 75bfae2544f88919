#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Routine.h"

namespace engine {
class TextLabel;
}

namespace game {

class Player;

/// The countdown panel on the boy's interface: each raise of the boy's OnInterstitial shows
/// `_timerPanel`, counts `_time` whole seconds of scaled time down on `_timerText`, then hides the
/// panel and asks the ad controller for an interstitial. A raise during a countdown starts a second
/// one beside it. Trace (channel "timer"): `"OBJECT" countdown 3` for each second shown, `"OBJECT"
/// countdown end` when a countdown hides the panel.
class InterstitialTimerView : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<InterstitialTimerView>& type);

    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowTimer();
    engine::Routine Countdown();

    int _time = 0;
    engine::Ref<Player> _player;
    engine::Ref<engine::TextLabel> _timerText;
    engine::Ref<engine::GameObject> _timerPanel;
    bool _listening = false;
};

}  // namespace game
