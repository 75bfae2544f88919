#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Camera;
struct RaycastHit;
}  // namespace engine

namespace game {

class Interactable;
class PlayerInputSystem;

/// The boy's use action: at the interact release it casts a ray from the main camera, at most
/// `_maxDistance` metres against `_layerMask`, and uses the Interactable of the collider it hits.
/// On desktop the ray goes through the screen centre; on phones through the finger, and only a
/// press and a release on the same live Interactable use it. A collider on the mask without an
/// Interactable hides what lies behind it, so trigger volumes belong on layers outside the mask.
/// Trace (channel "player"): `use "ObjectName"` for each use.
class InteractionRay final : public engine::Component {
public:
    /// Content fields "_maxDistance" (metres, 1 to 5, default 3), "_layerMask" (bit n = layer n),
    /// "playerInputSystem".
    static void Reflect(engine::TypeBuilder<InteractionRay>& type);
    void CheckFields(engine::FieldCheck& check) const override;

    /// The first Interactable on the hit collider's own object (parents and children are not
    /// searched), or nullptr. Valid until that component is destroyed.
    [[nodiscard]] static Interactable* TryGetInteractable(const engine::RaycastHit& hit);

    [[nodiscard]] float MaxDistance() const { return _maxDistance; }
    [[nodiscard]] int LayerMask() const { return _layerMask; }

protected:
    /// Subscribes to the input system's press and release.
    void Start() override;
    void OnDestroy() override;

private:
    void HandleStartInteraction();
    void HandleEndInteraction();
    void PcInteraction(glm::vec2 screenPos);
    /// True while the time scale is 0: the pause screen is open.
    [[nodiscard]] bool GameIsPaused();
    /// Casts through `screenPos` (pixels, origin bottom left); the Interactable hit, or nullptr.
    [[nodiscard]] Interactable* TryRaycastInteractable(glm::vec2 screenPos);
    [[nodiscard]] bool ReadPointer(glm::vec2& screenPos) const;
    void Use(Interactable& interactable);

    float _maxDistance = 3.f;
    int _layerMask = 0;
    engine::Ref<PlayerInputSystem> playerInputSystem;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<Interactable> _interactable;
    bool _subscribed = false;
    bool _missingCameraReported = false;
    bool _missingPhysicsReported = false;
};

}  // namespace game
