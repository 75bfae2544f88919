/*
 * Runs a task that is completed by handing in an item. Interact looks the required item up in the
 * inventory that Construct stored: a hit uses the item and ends the task through CheckNext, a miss
 * only speaks and raises onNotFound. The data this relies on is checked twice, by CheckFields on
 * the content and by Awake at load.
 */
#include "game/TaskChain/TaskItem.h"

#include "engine/content/FieldCheck.h"
#include "game/Bots/ParentDestinations.h"
#include "game/Inventory/Inventory.h"
#include "game/Messages/MessageShower.h"

namespace game {

void TaskItem::Reflect(engine::TypeBuilder<TaskItem>& type) {
    ReflectBase(type);
    type.Field("onStart", &TaskItem::onStart)
        .Field("onUse", &TaskItem::onUse)
        .Field("onNotFound", &TaskItem::onNotFound);
}

void TaskItem::CheckFields(engine::FieldCheck& check) const {
    Task::CheckFields(check);
    CheckParentCall(check);
    if (!check.IsSet(_taskData)) {
        check.Error("_taskData", "not set; the task has no item to take");
        // Both checks below read through `_taskData`.
        return;
    }
    // Only the kind knows that its data must name an item and what to say without it.
    if (!_taskData->_requiredItem) {
        check.Error("_taskData", "its task data " + _taskData->ContentPath() + " has no _requiredItem");
    }
    if (!_taskData->_notFoundMessage) {
        check.Error("_taskData", "its task data " + _taskData->ContentPath() + " has no _notFoundMessage");
    }
}

void TaskItem::ListParentDestinations(ParentDestinations& destinations) const {
    ListCheckPoint(destinations);
    destinations.AddSpawnerCalls(onStart.PersistentCalls(), *this);
    destinations.AddSpawnerCalls(onUse.PersistentCalls(), *this);
    destinations.AddSpawnerCalls(onNotFound.PersistentCalls(), *this);
}

void TaskItem::Awake() {
    Task::Awake();
    CheckParentCall();
    if (!_taskData) {
        Error("_taskData is not set; the task has no item to take");
    } else {
        if (!_taskData->_requiredItem) {
            Error("its task data " + _taskData->ContentPath() + " has no _requiredItem");
        }
        if (!_taskData->_notFoundMessage) {
            Error("its task data " + _taskData->ContentPath() + " has no _notFoundMessage");
        }
    }
}

void TaskItem::Construct(Inventory& inventory, Player& player, BotClient& botClient) {
    // Must come first: it sets the `_messageShower` that the next two calls use. It also raises
    // OnTaskStarted, so those listeners run before the calls of onStart.
    Task::Construct(inventory, player, botClient);
    ShowTaskLine();
    SayStartLines();
    onStart.Invoke();
}

void TaskItem::Interact() {
    // Also false before Construct, so past this point `_inventory` and `_messageShower` have been
    // set. After completion it keeps a further use from taking another item.
    if (!IsActive()) {
        return;
    }
    if (!_taskData || !_taskData->_requiredItem) {
        Error("used without a required item in its task data; nothing happens");
        return;
    }
    const InventoryItem& item = *_taskData->_requiredItem;
    if (_inventory->HasItem(item._id)) {
        _inventory->UseItem(item);
        ClearTaskLine();
        SayUseLines();
        // Raised before CheckNext, so its calls still see the task as running and its object has
        // not yet been deactivated by this use.
        onUse.Invoke();
        CheckNext();
        Deactivate();
        return;
    }
    if (_taskData->_notFoundMessage) {
        _messageShower->ShowMessage(*_taskData->_notFoundMessage);
    } else {
        Error("used without its item and without a _notFoundMessage to say");
    }
    // Raised even when there was no line to say. Nothing on this path changes the task's state, so
    // the boy can come back with the item.
    onNotFound.Invoke();
}

}  // namespace game
