/*
 * Turns catches and victory into events that the rest of the level listens to. Die either ends the
 * run or schedules Catch, which raises the curtain and hands over to Continue for the teleport and
 * the restart. Construct has to come first, because it records the pose that TeleportPlayer
 * restores.
 */
#include "game/Player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Ads/AdController.h"
#include "game/Infrastructure/Entry.h"
#include "game/Inventory/InventoryView.h"
#include "game/Messages/MessageShower.h"
#include "game/Messages/SpeakerClient.h"
#include "game/Player/PlayerHeightController.h"
#include "game/TaskChain/PromptView.h"

namespace game {

void Player::Reflect(engine::TypeBuilder<Player>& type) {
    type.Field("_messageShower", &Player::_messageShower)
        .Field("_speakerClient", &Player::_speakerClient)
        .Field("_characterController", &Player::_characterController)
        .Field("_mobileInputPanel", &Player::_mobileInputPanel)
        .Field("_heightController", &Player::_heightController)
        .Field("_inventoryView", &Player::_inventoryView)
        .Field("_promptView", &Player::_promptView)
        .Field("OnDie", &Player::OnDie)
        .Field("OnVictory", &Player::OnVictory)
        .Field("OnContinue", &Player::OnContinue)
        .Field("OnCatched", &Player::OnCatched)
        .Field("OnInterstitial", &Player::OnInterstitial)
        .Method("Die", &Player::Die)
        .Method("Victory", &Player::Victory)
        .Method("ShowInterstitialTimer", &Player::ShowInterstitialTimer)
        .Method("SetHealth", &Player::SetHealth)
        .Method("Catch", &Player::Catch);
}

void Player::Construct(Inventory& inventory, Prompts& prompts, std::function<void()> onVictory) {
    // This test precedes all wiring, so a refused call leaves nothing half connected and onVictory
    // unattached. The shower, the speaker client and the capsule must be set as well, since they
    // are dereferenced below.
    if (!_inventoryView || !_promptView) {
        GetWorld().Log().Error(Describe() +
                               ": _inventoryView and _promptView must be set; the boy is not constructed");
        return;
    }
    _inventoryView->Construct(inventory);
    _speakerClient->Register(*_messageShower);
    _promptView->Construct(prompts);
    const bool isMobile = Entry::Instance && Entry::Instance->IsMobile();
    if (_mobileInputPanel) {
        _mobileInputPanel->SetActive(isMobile);
    }
    if (Entry::Instance && Entry::Instance->Complexity == game::Complexity::Normal) {
        _health = 1;
    }
    // Taken from the same transform that TeleportPlayer writes. Until this runs, _startRotation is
    // all zeros, which is not a valid rotation.
    const engine::Transform& body = _characterController->GetTransform();
    _startPosition = body.Position();
    _startRotation = body.Rotation();
    if (onVictory) {
        OnVictory.AddListener(std::move(onVictory));
    }
}

// From 3 lives, the first two catches leave 2 and 1 and schedule a continue, and the third reaches
// 0 and raises OnDie. OnCatched follows in both cases.
void Player::Die() {
    engine::World& world = GetWorld();
    --_health;
    world.GetTrace().Emit("player", "caught, lives " + std::to_string(_health));
    if (_health <= 0) {
        if (Entry::Instance) {
            Entry::Instance->Cursor().Unlock();
        }
        // Set before OnDie is raised, so that its listeners already see HasDied as true.
        _hasDied = true;
        world.GetTrace().Emit("player", "died");
        OnDie.Invoke();
    } else {
        // The delayed call goes by name, so this string must follow any renaming of Catch.
        Invoke("Catch", 1.5f);
    }
    OnCatched.Invoke();
}

void Player::Catch() {
    // The callback holds a Ref and tests it, because the player may be destroyed before the
    // curtain calls back.
    engine::Ref<Player> self(this);
    Entry::Instance->GetSceneLoader().ShowCurtain([self] {
        if (self) {
            self->Continue();
        }
    });
}

void Player::Continue() {
    // Teleporting first means OnContinue listeners find the boy at his start pose. Lives are not
    // restored here.
    TeleportPlayer();
    _messageShower->Continue();
    GetWorld().GetTrace().Emit("player", "continue");
    OnContinue.Invoke();
    Entry::Instance->GetAdController().ShowInterstitial();
}

void Player::TeleportPlayer() {
    engine::CharacterController& body = *_characterController;
    // The pose is written while the controller is off, so the jump is a placement and not a walk.
    // Keep the three calls in this order.
    body.SetEnabled(false);
    body.GetTransform().SetPositionAndRotation(_startPosition, _startRotation);
    body.SetEnabled(true);
}

void Player::Victory() {
    if (Entry::Instance) {
        Entry::Instance->Cursor().Unlock();
    }
    GetWorld().GetTrace().Emit("player", "victory");
    OnVictory.Invoke();
}

}  // namespace game
