#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

class FirstPersonController;

/// Crouches and stands the boy. A change sets the controller's walking speed, the footstep
/// volume and raises OnChangeState at once; only the capsule height (with the camera pivot's
/// height and the capsule's centre) follows over time, from the end of each frame, and rests
/// within EPS of the target. Standing up is refused under a ceiling.
class PlayerHeightController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlayerHeightController>& type);

    /// Crouches when standing, tries to stand when crouched.
    void ChangeState();
    void SitDown();
    /// Does nothing (and raises nothing) when CheckCelling finds something above.
    void GetUp();

    /// Raised after each change with the sight factor of the new state: 0.3 crouched, 1.0 standing.
    engine::Event<float> OnChangeState;

private:
    static constexpr float EPS = 0.1f;  // metres

    void ChangeHeight(float height);
    void ChangeSpeed(float speed);
    void ChangeStepVolume(float volume);
    /// True when a line from the capsule object straight up over the standing height hits `_layerMask`.
    [[nodiscard]] bool CheckCelling() const;
    engine::Routine HeightRoutine(float height);
    /// Whether every reference is set; logs the first missing one otherwise, naming the field.
    [[nodiscard]] bool CanChange();

    float _sitHeight = 0.f;
    float _standHeight = 0.f;
    float _sitSpeed = 0.f;
    float _standSpeed = 0.f;
    engine::Ref<engine::CharacterController> _characterController;
    engine::Ref<engine::AudioSource> _footstep;
    engine::Ref<engine::GameObject> _cameraRoot;
    engine::Ref<FirstPersonController> _firstPersonController;
    int _layerMask = 0;
    float _centerY = 0.f;
    float _changeSpeed = 5.f;  // per second
    bool _isSit = false;
    const float _standVolume = 1.f;
    const float _sitVolume = 0.3f;
};

}  // namespace game
