#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

class Player;
class RoomChecker;

/// A parent's sight. While NeedSearch is on it tests every frame whether the boy is within range,
/// within the view angle of the eye, and the first thing on the line from the eye to a point
/// 0.5 above his capsule's position is his own capsule; a sighting is reported once, until
/// Continue. The boy's crouching scales the range and the close range (within which every
/// direction is in view, for that test only). It also answers the room check.
class BotVision : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BotVision>& type);

    void Construct(Player& player, RoomChecker& roomChecker);
    /// The room check: true on Practice, else whether the boy is in his room (false without a room).
    [[nodiscard]] bool CheckRoom() const;
    void Continue() { _playerFound = false; }
    /// One sight test; raises onSawPlayer when it sees the boy.
    void Search();
    /// The boy's capsule when this frame's test sees him, else nullptr.
    [[nodiscard]] engine::CharacterController* HitPlayer() const;

    bool NeedSearch = false;
    void SetNeedSearch(bool needSearch) { NeedSearch = needSearch; }

    /// The boy's capsule that was seen, and false (a sighting, not a door).
    engine::Event<engine::CharacterController&, bool> onSawPlayer;

protected:
    void Update() override;

private:
    [[nodiscard]] glm::vec3 AimPoint() const;
    [[nodiscard]] bool CanSeePlayer(glm::vec3 playerPoint) const;
    /// Whether the aim point is within range; `inCloseRange` tells whether it is within the close
    /// range, which opens every direction to this test's angle check.
    [[nodiscard]] bool CheckPlayerInDistance(glm::vec3 playerPoint, bool& inCloseRange) const;
    [[nodiscard]] bool CheckPlayerInAngle(glm::vec3 playerPoint, float limit) const;
    [[nodiscard]] bool TryHitPlayer(engine::RaycastHit& hit) const;
    void ChangeDistanceFactor(float factor) { _distanceFactor = factor; }

    int _angle = 0;
    float _distance = 0.f;
    float _criticalDistance = 0.f;
    engine::Ref<engine::Transform> _visionPoint;
    int _layerMask = 0;
    engine::Ref<engine::CharacterController> _player;
    bool _playerFound = false;
    engine::Ref<RoomChecker> _roomChecker;
    float _distanceFactor = 1.f;
    const float _height = 0.5f;
};

}  // namespace game
