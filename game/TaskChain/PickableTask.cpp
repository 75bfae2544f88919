/*
 * Finishes a task when the boy takes the item of its spawner. Construct shows the task line, says
 * the start lines and then raises OnStart; Interact fetches the built item from the spawner, tries
 * to take it and ends the task unless the inventory refuses.
 */
#include "game/TaskChain/PickableTask.h"

#include "engine/content/FieldCheck.h"
#include "game/Bots/ParentDestinations.h"
#include "game/Interactable/Pickable.h"
#include "game/Spawners/PickableSpawner.h"

namespace game {

void PickableTask::Reflect(engine::TypeBuilder<PickableTask>& type) {
    ReflectBase(type);
    type.Field("_spawner", &PickableTask::_spawner)
        .Field("OnInteract", &PickableTask::OnInteract)
        .Field("OnStart", &PickableTask::OnStart);
}

void PickableTask::CheckFields(engine::FieldCheck& check) const {
    Task::CheckFields(check);
    CheckParentCall(check);
    CheckTaskData(check);
    if (!check.IsSet(_spawner)) {
        check.Error("_spawner", "not set; the task has no item to hand over");
    }
}

void PickableTask::ListParentDestinations(ParentDestinations& destinations) const {
    ListCheckPoint(destinations);
    destinations.AddSpawnerCalls(OnInteract.PersistentCalls(), *this);
    destinations.AddSpawnerCalls(OnStart.PersistentCalls(), *this);
}

void PickableTask::Awake() {
    Task::Awake();
    CheckParentCall();
    if (!_spawner) {
        Error("_spawner is not set; the task has no item to hand over");
    }
}

void PickableTask::Construct(Inventory& inventory, Player& player, BotClient& botClient) {
    Task::Construct(inventory, player, botClient);
    ShowTaskLine();
    SayStartLines();
    OnStart.Invoke();
}

void PickableTask::Interact() {
    if (!IsConstructed("used")) {
        return;
    }
    // The spawner's Pickable is empty until its load completes. A use before that logs an error
    // and leaves the task as it was, so a later use can still succeed.
    if (!_spawner || !_spawner->Pickable()) {
        Error(!_spawner ? "used without _spawner; nothing happens"
                        : "used before its spawner built the item; nothing happens");
        return;
    }
    // Only Refused keeps the task open; any other result goes on to finish it.
    if (_spawner->Pickable()->Take() == Pickable::TakeResult::Refused) {
        return;
    }
    SayUseLines();
    ClearTaskLine();
    Deactivate();
    CheckNext();
    // Raised last, after Deactivate and CheckNext, whereas MultyItemTask raises OnDone before it
    // deactivates.
    OnInteract.Invoke();
}

}  // namespace game
