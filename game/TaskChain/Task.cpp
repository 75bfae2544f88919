/*
 * Carries the state and steps that the task kinds share. Construct stores the collaborators and
 * starts the task, CheckNext or HandOver ends it, and StartNext hands the same collaborators to
 * the next task's Construct. The wait between two tasks is a delayed call by name, so the strings
 * used here must match the methods ReflectBase registers. Being done and following the continue
 * are separate states: a finished task keeps listening until StartNext lets go, which is what
 * allows a continue to cut the wait short.
 */
#include "game/TaskChain/Task.h"

#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Bots/BotClient.h"
#include "game/Bots/ParentDestinations.h"
#include "game/Inventory/Inventory.h"
#include "game/Messages/MessageShower.h"
#include "game/Player/Player.h"

namespace game {

void Task::Awake() {
    if (!_collider) {
        Error("_collider is not set; the interaction ray cannot find the task");
    }
}

void Task::CheckParentCall() const {
    if (_parentTrigger != ParentTrigger::None && !_parentCheckPoint) {
        Error("_parentTrigger calls a parent but _parentCheckPoint is not set");
    }
}

void Task::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_collider)) {
        check.Error("_collider", "not set; the interaction ray cannot find the task");
    }
}

void Task::CheckParentCall(engine::FieldCheck& check) const {
    if (_parentTrigger != ParentTrigger::None && !check.IsSet(_parentCheckPoint)) {
        check.Error("_parentCheckPoint", "not set, but _parentTrigger calls a parent to it");
    }
}

void Task::CheckTaskData(engine::FieldCheck& check) const {
    if (!check.IsSet(_taskData)) {
        check.Error("_taskData", "not set; the task has no task line");
    }
}

// A check point set while `_parentTrigger` is None is left out, because CheckNext then schedules
// StartNext and no parent is sent there.
void Task::ListCheckPoint(ParentDestinations& destinations) const {
    if (_parentTrigger != ParentTrigger::None && _parentCheckPoint) {
        destinations.Add("check point", _parentCheckPoint->GetGameObject(), *this);
    }
}

// NoItemId covers both a task without data and data without a required item.
int Task::ItemId() const {
    return _taskData && _taskData->_requiredItem ? _taskData->_requiredItem->_id : InventoryItem::NoItemId;
}

void Task::Construct(Inventory& inventory, Player& player, BotClient& botClient) {
    _player = engine::Ref<Player>(player);
    _inventory = &inventory;
    _messageShower = engine::Ref<MessageShower>(player.MessageShower());
    _botClient = &botClient;
    if (_collider) {
        _collider->SetEnabled(true);
    } else {
        Error("started without _collider; the boy cannot use it");
    }
    // Set before OnTaskStarted is raised, so a listener that asks IsActive already gets true.
    _isActive = true;
    TraceTask("started");
    OnTaskStarted.Raise();
    FollowContinue();
}

// With 5.5 s from the data and a `_nextDelay` of 1, the step runs after 6.5 s; without task data
// only `_nextDelay` counts. OnNext is raised at once through MarkDone, not when the wait ends.
void Task::CheckNext() {
    const char* step = _parentTrigger != ParentTrigger::None ? "TriggerBot" : "StartNext";
    const float dataDelay = _taskData ? _taskData->NextTaskDelay() : 0.f;
    Invoke(step, dataDelay + _nextDelay);
    MarkDone();
}

// OnNext listeners run before the next task's Construct, because MarkDone comes first.
void Task::HandOver() {
    MarkDone();
    StartNext();
}

void Task::MarkDone() {
    _isActive = false;
    TraceTask("done");
    OnNext.Raise();
}

void Task::TriggerBot() {
    if (!_parentCheckPoint || _botClient == nullptr) {
        Error(!_parentCheckPoint ? "cannot call a parent without _parentCheckPoint; the chain goes on"
                                 : "cannot call a parent before Construct; the chain goes on");
        // The parent's visit is skipped rather than waited for, since no patrol will report back
        // to continue the chain.
        StartNext();
        return;
    }
    TraceTask(std::string("calls ") + (_parentTrigger == ParentTrigger::Mom ? "Mom" : "Dad") + " to \"" +
              _parentCheckPoint->GetGameObject().Name() + "\"");
    // The callback runs later, when the parent turns home. If the task has been destroyed by then,
    // the handle tests false and nothing follows.
    engine::Ref<Task> self(this);
    _botClient->StartPatrol(*_parentCheckPoint, _parentTrigger, _talkChecked,
                            _taskData ? _taskData->botPatrolDelay : 0.f, [self] {
                                if (self) {
                                    self->StartNext();
                                }
                            });
}

void Task::StartNext() {
    if (!_player) {
        Error("cannot go on before Construct");
        return;
    }
    if (_player->HasDied()) {
        // The level is lost: neither a next task nor a victory may follow.
        StopFollowingContinue();
        return;
    }
    if (_next) {
        TraceTask("next \"" + _next->GetGameObject().Name() + "\"");
        // Construct sets `_inventory` and `_botClient` together with `_player`, so the `_player`
        // test above covers these dereferences too.
        _next->Construct(*_inventory, *_player, *_botClient);
    } else {
        TraceTask("next victory");
        _player->Victory();
    }
    // The next task has already added its own listener; this removes only the one with this task's
    // id. When TryStartNext led here, both the adding and the removing happen while OnContinue is
    // being raised.
    StopFollowingContinue();
}

void Task::TryStartNext() {
    // Dropped before going on, or the pending step would fire later and start the next task a
    // second time.
    CancelLastInvoke();
    // A running task keeps going whatever its line shows; only a finished one moves on.
    if (!_isActive && _messageShower && _messageShower->IsEmpty()) {
        StartNext();
    }
}

// Which of the two was scheduled depends on `_parentTrigger`, so both names are cancelled.
void Task::CancelLastInvoke() {
    CancelInvoke("StartNext");
    CancelInvoke("TriggerBot");
}

void Task::FollowContinue() {
    // A second Construct must not add another handler: `_continueListener` holds one id, and the
    // earlier handler could no longer be removed.
    if (_followsContinue) {
        return;
    }
    // The bot client is a plain object that may outlive the task's object: the handler holds a
    // handle, never the raw task.
    engine::Ref<Task> self(this);
    _continueListener = _botClient->OnContinue.Add([self] {
        if (self) {
            self->TryStartNext();
        }
    });
    _followsContinue = true;
}

void Task::StopFollowingContinue() {
    if (_followsContinue && _botClient != nullptr) {
        _botClient->OnContinue.Remove(_continueListener);
    }
    _followsContinue = false;
}

void Task::ShowTaskLine() {
    if (!_taskData) {
        Error("_taskData is not set; no task line is shown");
        return;
    }
    _messageShower->ShowTask(_taskData->_descriptions);
}

void Task::SayStartLines() {
    if (_taskData) {
        _messageShower->ShowMessageList(_taskData->_startMessages, _taskData->_speakersDelay);
    }
}

void Task::SayUseLines() {
    if (_taskData) {
        _messageShower->ShowMessageList(_taskData->_useMessage, _taskData->_speakersDelay);
    }
}

void Task::ClearTaskLine() {
    _messageShower->ClearTask();
}

// The step CheckNext scheduled still runs, because delayed calls go on while the object is
// inactive.
void Task::Deactivate() {
    GetGameObject().SetActive(false);
}

// Stays true after the task is done, unlike IsActive. `what` opens the logged sentence: "used"
// gives "used before the task was started; nothing happens".
bool Task::IsConstructed(const char* what) const {
    if (!_player) {
        Error(std::string(what) + " before the task was started; nothing happens");
        return false;
    }
    return true;
}

void Task::Error(const std::string& problem) const {
    GetWorld().Log().Error(TypeName() + " '" + GetGameObject().Name() + "': " + problem);
}

void Task::TraceTask(const std::string& what) const {
    GetWorld().GetTrace().Emit("task", "\"" + GetGameObject().Name() + "\" " + what);
}

}  // namespace game
