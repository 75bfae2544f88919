/*
 * Opens a door when something enters the trigger and closes it after a fixed delay, with _canOpen
 * blocking further entries in between. The opener's name is kept from the entry so that both trace
 * lines agree.
 */
#include "game/Bots/BotDoorController.h"

#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/Bots/Bot.h"
#include "game/Interactable/Door.h"

namespace game {

void BotDoorController::Reflect(engine::TypeBuilder<BotDoorController>& type) {
    type.Field("_door", &BotDoorController::_door)
        .Field("_closeTime", &BotDoorController::_closeTime, engine::FieldRange::AtLeast(0.f))
        .Method("Close", &BotDoorController::Close);
}

void BotDoorController::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_door)) {
        check.Error("_door", "not set, so the trigger opens nothing; set it to the Door of this doorway");
    }
}

void BotDoorController::Awake() {
    if (!_door) {
        GetWorld().Log().Error(Describe() +
                               ": _door is not set, so the trigger opens nothing; set it to the Door " +
                               "of this doorway");
    }
}

void BotDoorController::OnTriggerEnter(engine::Collider& other) {
    if (!_canOpen) {
        return;
    }
    // Entries during the delay do not extend it: with _closeTime 3, an entry at second 10 closes
    // the door at second 13 even if another comes at second 12.
    _canOpen = false;
    const Bot* bot = other.GetGameObject().GetComponentInParent<Bot>(true);
    // Stored as text, so the close can name the opener without needing its object any more.
    _opener = bot != nullptr ? bot->GetGameObject().Name() : other.GetGameObject().Name();
    if (_door) {
        Trace("opens");
        _door->OpenByBot();
    }
    Invoke("Close", _closeTime);
}

void BotDoorController::Close() {
    // Re-armed even without a door, so the flag cannot stay stuck.
    _canOpen = true;
    if (_door) {
        Trace("closes");
        _door->CloseByBot();
    }
}

void BotDoorController::Trace(const std::string& what) const {
    // Reads _door without a check; callers test it first.
    GetWorld().GetTrace().Emit("bot",
                               "\"" + _opener + "\" " + what + " \"" + _door->GetGameObject().Name() + "\"");
}

}  // namespace game
