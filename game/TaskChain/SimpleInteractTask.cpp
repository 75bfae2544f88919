/*
 * Completes a started task on use, asking for no item. Construct stores the collaborators through
 * the base before it says any line, and Interact schedules the next step through CheckNext. A use
 * before Construct only logs an error.
 */
#include "game/TaskChain/SimpleInteractTask.h"
#include "engine/content/FieldCheck.h"
#include "game/Bots/ParentDestinations.h"

namespace game {

void SimpleInteractTask::Reflect(engine::TypeBuilder<SimpleInteractTask>& type) {
    ReflectBase(type);
    type.Field("OnInteract", &SimpleInteractTask::OnInteract);
}

void SimpleInteractTask::CheckFields(engine::FieldCheck& check) const {
    Task::CheckFields(check);
    CheckParentCall(check);
    CheckTaskData(check);
}

void SimpleInteractTask::ListParentDestinations(ParentDestinations& destinations) const {
    ListCheckPoint(destinations);
    destinations.AddSpawnerCalls(OnInteract.PersistentCalls(), *this);
}

void SimpleInteractTask::Awake() {
    Task::Awake();
    CheckParentCall();
}

void SimpleInteractTask::Construct(Inventory& inventory, Player& player, BotClient& botClient) {
    Task::Construct(inventory, player, botClient);
    SayStartLines();
    ShowTaskLine();
}

void SimpleInteractTask::Interact() {
    if (!IsConstructed("used")) {
        return;
    }
    SayUseLines();
    // TryStartNext goes on only while no task line shows, so the line must be gone before the wait
    // begins.
    ClearTaskLine();
    CheckNext();
    Deactivate();
    // Raised last, so its calls find the task done and its object inactive.
    OnInteract.Invoke();
}

}  // namespace game
