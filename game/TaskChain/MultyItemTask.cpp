/*
 * Finishes a task once the boy uses it while holding every listed item. Construct puts up the task
 * line; Interact checks the list and, when nothing is lacking, raises OnDone, ends the task and
 * hands over. Awake logs at run time the same gaps in _next and _requiredItems that CheckFields
 * reports for the content.
 */
#include "game/TaskChain/MultyItemTask.h"

#include <string>

#include "engine/content/FieldCheck.h"
#include "game/Bots/ParentDestinations.h"
#include "game/Inventory/Inventory.h"
#include "game/Inventory/InventoryItem.h"
#include "game/Localization/InteractableLocalization.h"
#include "game/Messages/MessageShower.h"

namespace game {

void MultyItemTask::Reflect(engine::TypeBuilder<MultyItemTask>& type) {
    ReflectBase(type);
    type.Field("_taskMessage", &MultyItemTask::_taskMessage)
        .Field("_requiredItems", &MultyItemTask::_requiredItems)
        .Field("OnDone", &MultyItemTask::OnDone);
}

void MultyItemTask::CheckFields(engine::FieldCheck& check) const {
    Task::CheckFields(check);
    if (!check.IsSet(_next)) {
        check.Error("_next", "not set; the task hands over at once and can never be the last");
    }
    for (std::size_t i = 0; i < _requiredItems.size(); ++i) {
        if (!check.IsSet(_requiredItems[i])) {
            check.Error("_requiredItems", i, "empty; the task could never be done");
        }
    }
}

void MultyItemTask::ListParentDestinations(ParentDestinations& destinations) const {
    destinations.AddSpawnerCalls(OnDone.PersistentCalls(), *this);
}

void MultyItemTask::Awake() {
    Task::Awake();
    if (!_next) {
        Error("_next is not set; the task hands over at once and can never be the last");
    }
    for (std::size_t i = 0; i < _requiredItems.size(); ++i) {
        if (!_requiredItems[i]) {
            Error("_requiredItems/" + std::to_string(i) + " is empty; the task could never be done");
        }
    }
}

// Shows its own _taskMessage and, unlike PickableTask, raises no start event.
void MultyItemTask::Construct(Inventory& inventory, Player& player, BotClient& botClient) {
    Task::Construct(inventory, player, botClient);
    _messageShower->ShowTask(_taskMessage);
}

void MultyItemTask::Interact() {
    if (!IsConstructed("used")) {
        return;
    }
    // The list is walked in order and the first obstacle ends the use with nothing changed. Of
    // three items with the second lacking, the loop returns at i = 1 without a word; an empty slot
    // logs an error instead. An empty list passes at once.
    for (std::size_t i = 0; i < _requiredItems.size(); ++i) {
        if (!_requiredItems[i]) {
            Error("_requiredItems/" + std::to_string(i) + " is empty; the task cannot be done");
            return;
        }
        if (!_inventory->HasItem(_requiredItems[i]->_id)) {
            return;
        }
    }
    // OnDone runs before Deactivate, so its listeners act before the task is ended.
    OnDone.Invoke();
    Deactivate();
    ClearTaskLine();
    // A missing _next is only logged; HandOver still runs.
    if (!_next) {
        Error("done without _next; the chain ends here as after the last task");
    }
    HandOver();
}

}  // namespace game
