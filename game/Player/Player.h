#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

class Inventory;
class InventoryView;
class MessageShower;
class PlayerHeightController;
class Prompts;
class PromptView;
class SpeakerClient;

/// The boy's root component: his parts, his lives, and what a catch turns into: a continue behind
/// the curtain (back at the start pose, lines allowed again, the parents reset, an interstitial
/// asked for) or, on the last life, the end of the level.
class Player : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Player>& type);

    /// Wires the boy into his level, once, right after he is built: the item bar follows
    /// `inventory`, his voice joins his interface's message shower, the hint button follows
    /// `prompts`, the on-screen control panel shows only on phones, the lives follow the
    /// difficulty (1 on Normal, else 3), the start pose is the capsule object's world pose now,
    /// and `onVictory` joins OnVictory.
    void Construct(Inventory& inventory, Prompts& prompts, std::function<void()> onVictory);
    /// A parent caught the boy: one life less; with lives left a continue follows 1.5 s later.
    void Die();
    void Victory();
    void ShowInterstitialTimer() { OnInterstitial.Invoke(); }

    [[nodiscard]] engine::CharacterController& CharacterController() const { return *_characterController; }
    [[nodiscard]] game::PlayerHeightController& HeightController() const { return *_heightController; }
    [[nodiscard]] game::MessageShower& MessageShower() const { return *_messageShower; }
    [[nodiscard]] int Health() const { return _health; }
    /// True once the last life is lost (OnDie raised): the level can no longer be won.
    [[nodiscard]] bool HasDied() const { return _hasDied; }
    void SetHealth(int health) { _health = health; }

    engine::WiredEvent<> OnDie;
    engine::WiredEvent<> OnVictory;
    engine::WiredEvent<> OnContinue;
    engine::WiredEvent<> OnCatched;
    engine::WiredEvent<> OnInterstitial;

private:
    void Catch();
    void Continue();
    void TeleportPlayer();

    engine::Ref<game::MessageShower> _messageShower;
    engine::Ref<SpeakerClient> _speakerClient;
    engine::Ref<engine::CharacterController> _characterController;
    engine::Ref<engine::GameObject> _mobileInputPanel;
    engine::Ref<game::PlayerHeightController> _heightController;
    engine::Ref<InventoryView> _inventoryView;
    engine::Ref<PromptView> _promptView;
    int _health = 3;
    bool _hasDied = false;
    glm::quat _startRotation{0.f, 0.f, 0.f, 0.f};
    glm::vec3 _startPosition{0.f};
};

}  // namespace game
