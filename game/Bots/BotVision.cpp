/*
 * Looks for the boy each frame until he is found, then reports him once through onSawPlayer. A
 * sighting has to pass three tests in order: distance, angle from the vision point's forward
 * direction, and a linecast that must hit his own capsule first. CheckRoom answers separately
 * whether he is in his room, for the door check. Practice complexity disarms both: sight gets no
 * range and the room check passes.
 */
#include "game/Bots/BotVision.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Bots/RoomChecker.h"
#include "game/Infrastructure/Entry.h"
#include "game/Player/Player.h"
#include "game/Player/PlayerHeightController.h"

namespace game {

namespace {

bool IsPractice() {
    return Entry::Instance && Entry::Instance->Complexity == Complexity::Practice;
}

}  // namespace

void BotVision::Reflect(engine::TypeBuilder<BotVision>& type) {
    // The ranges the level editor's sliders give these.
    type.Field("_angle", &BotVision::_angle, engine::FieldRange::From(0, 360))
        .Field("_distance", &BotVision::_distance, engine::FieldRange::From(0, 100))
        .Field("_criticalDistance", &BotVision::_criticalDistance, engine::FieldRange::From(0, 10))
        .Field("_visionPoint", &BotVision::_visionPoint)
        .Field("_layerMask", &BotVision::_layerMask)
        .Method("SetNeedSearch", &BotVision::SetNeedSearch);
}

void BotVision::Construct(Player& player, RoomChecker& roomChecker) {
    _player = engine::Ref<engine::CharacterController>(player.CharacterController());
    _roomChecker = engine::Ref<RoomChecker>(roomChecker);
    if (IsPractice()) {
        // No distance is below 0, so CheckPlayerInDistance fails at any position, close range
        // included.
        _distance = 0.f;
    }
    player.HeightController().OnChangeState.Add(this, &BotVision::ChangeDistanceFactor);
}

void BotVision::Update() {
    if (!_playerFound && _player && NeedSearch) {
        Search();
    }
}

void BotVision::Search() {
    engine::CharacterController* capsule = HitPlayer();
    if (capsule == nullptr) {
        return;
    }
    // Set before the event, so Update does not search again and raise it a second time.
    _playerFound = true;
    GetWorld().GetTrace().Emit("bot", "\"" + GetGameObject().Name() + "\" saw the boy");
    onSawPlayer.Raise(*capsule, false);
}

glm::vec3 BotVision::AimPoint() const {
    // The point lies _height above the capsule object's position; the distance and angle tests and
    // the linecast share it.
    return _player->GetTransform().Position() + glm::vec3(0.f, 1.f, 0.f) * _height;
}

engine::CharacterController* BotVision::HitPlayer() const {
    if (!_player || !_visionPoint) {
        return nullptr;
    }
    // The plain geometry goes first, so the linecast is spent only on a boy within range and
    // angle.
    if (!CanSeePlayer(AimPoint())) {
        return nullptr;
    }
    engine::RaycastHit hit;
    if (!TryHitPlayer(hit)) {
        return nullptr;
    }
    // Only the boy's own capsule counts: another character in the way blocks the view.
    auto* capsule = hit.collider->GetGameObject().GetComponent<engine::CharacterController>();
    return capsule == _player.Get() ? capsule : nullptr;
}

bool BotVision::CanSeePlayer(glm::vec3 playerPoint) const {
    bool inCloseRange = false;
    if (!CheckPlayerInDistance(playerPoint, inCloseRange)) {
        return false;
    }
    // An angle from forward is at most 180 degrees, so a limit of 360 lets the parent notice the
    // boy behind its back in close range. Otherwise _angle counts to either side: 60 covers a cone
    // 120 degrees wide, and 0 sees nobody.
    return CheckPlayerInAngle(playerPoint, inCloseRange ? 360.f : static_cast<float>(_angle));
}

bool BotVision::CheckPlayerInDistance(glm::vec3 playerPoint, bool& inCloseRange) const {
    const float distance = glm::distance(_visionPoint->Position(), playerPoint);
    // The factor scales both ranges: with _distance 10, _criticalDistance 2 and a factor of 0.5,
    // sight reaches 5 and close range 1.
    inCloseRange = distance <= _criticalDistance * _distanceFactor;
    return distance < _distance * _distanceFactor;
}

bool BotVision::CheckPlayerInAngle(glm::vec3 playerPoint, float limit) const {
    const glm::vec3 toPlayer = playerPoint - _visionPoint->Position();
    const glm::vec3 forward = _visionPoint->Forward();
    const float norm = std::sqrt(glm::dot(forward, forward) * glm::dot(toPlayer, toPlayer));
    float angle = 0.f;
    // When the two points coincide the angle stays 0, which avoids a division by zero and counts
    // as straight ahead.
    if (norm >= 1e-15f) {
        // Rounding can push the cosine just past 1, where acos gives NaN and the comparison below
        // would fail; hence the clamp. The factor turns radians into degrees.
        angle = std::acos(std::clamp(glm::dot(forward, toPlayer) / norm, -1.f, 1.f)) * 57.29578f;
    }
    return angle < limit;
}

bool BotVision::TryHitPlayer(engine::RaycastHit& hit) const {
    const auto* physics = GetWorld().FindModule<engine::PhysicsWorld>();
    if (physics == nullptr) {
        return false;
    }
    // A line that hits nothing counts as not seen, so _layerMask has to include the layer of the
    // boy's capsule as well as those of walls that should hide him.
    return physics->Linecast(_visionPoint->Position(), AimPoint(), static_cast<std::uint32_t>(_layerMask),
                             hit);
}

bool BotVision::CheckRoom() const {
    if (IsPractice()) {
        return true;
    }
    // Without a room checker the boy counts as out, which makes the parent angry at the check.
    return _roomChecker && _roomChecker->InRoom();
}

}  // namespace game
