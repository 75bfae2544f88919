#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/FieldRange.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Bots/ParentDestinationSource.h"
#include "game/Bots/ParentTrigger.h"
#include "game/Interactable/Interactable.h"
#include "game/TaskChain/TaskData.h"

namespace game {

class BotClient;
class Inventory;
class MessageShower;
class Player;

/// One task of the level's chain. Construct starts it; the kind decides what completes it and
/// then calls CheckNext, which waits (use lines, line delay, own delay), optionally sends a parent
/// to a check point, and starts `_next` or, for the last task, wins the level. A continue after a
/// catch while the task waits drops the wait and goes on at once. Once the boy has lost, the chain
/// goes no further.
/// Traces (channel "task"): `"Name" started`, `"Name" done`, `"Name" next "NextName"` or
/// `"Name" next victory`, `"Name" calls Mom to "CheckPoint"`.
class Task : public Interactable, public ParentDestinationSource {
public:
    /// Starts the task: enables its collider, marks it running, raises OnTaskStarted and follows
    /// the bot client's continue; the kind then shows its task line and says its start lines. The
    /// collaborators must outlive the level's tasks.
    virtual void Construct(Inventory& inventory, Player& player, BotClient& botClient);

    /// What every kind needs of the level data: the collider the interaction ray finds.
    void CheckFields(engine::FieldCheck& check) const override;

    /// True from Construct until the task is done.
    [[nodiscard]] bool IsActive() const { return _isActive; }
    /// The required item's id, or InventoryItem::NoItemId without one.
    [[nodiscard]] int ItemId() const;

    /// Raised after the task has started.
    engine::Event<> OnTaskStarted;
    /// Raised when the task is done, after its next step has been scheduled.
    engine::Event<> OnNext;

protected:
    Task() = default;

    /// The base's content fields and named delayed calls, for the kinds' Reflect.
    template <class T>
    static void ReflectBase(engine::TypeBuilder<T>& type) {
        type.Field("_taskData", static_cast<engine::Ref<TaskData> T::*>(&Task::_taskData))
            .Field("_parentTrigger", static_cast<ParentTrigger T::*>(&Task::_parentTrigger))
            .Field("_talkChecked", static_cast<bool T::*>(&Task::_talkChecked))
            .Field("_parentCheckPoint",
                   static_cast<engine::Ref<engine::Transform> T::*>(&Task::_parentCheckPoint))
            .Field("_collider", static_cast<engine::Ref<engine::Collider> T::*>(&Task::_collider))
            .Field("_next", static_cast<engine::Ref<Task> T::*>(&Task::_next))
            .Field("_nextDelay", static_cast<float T::*>(&Task::_nextDelay), engine::FieldRange::AtLeast(0.f))
            .Method("StartNext", static_cast<void (T::*)()>(&Task::StartNext))
            .Method("TriggerBot", static_cast<void (T::*)()>(&Task::TriggerBot));
    }

    /// Reports at load what every kind needs of the level data (the collider); the kinds add
    /// their own needs.
    void Awake() override;
    /// Reports a called parent without a check point (for the kinds that wait with CheckNext).
    void CheckParentCall() const;
    /// The content checks of the kinds that wait with CheckNext and show a task line: a called
    /// parent needs a check point, and the task needs its task data.
    void CheckParentCall(engine::FieldCheck& check) const;
    void CheckTaskData(engine::FieldCheck& check) const;
    /// The check point, when the task calls a parent to one (for the kinds that wait with
    /// CheckNext).
    void ListCheckPoint(ParentDestinations& destinations) const;

    /// Marks the task done and schedules "TriggerBot" (a parent is called) or "StartNext" after
    /// the data's delay plus `_nextDelay`.
    void CheckNext();
    /// Marks the task done without a wait (the kinds that hand over at once), then StartNext.
    void HandOver();
    /// Goes on to `_next` (a destroyed one counts as none) or, for the last task, to victory;
    /// then stops following the continue. Does nothing once the boy has lost.
    void StartNext();
    /// Sends the parent of `_parentTrigger` to `_parentCheckPoint`; StartNext follows when it
    /// turns home.
    void TriggerBot();

    // Helpers for the kinds; each reports missing data as an error naming the task.
    void ShowTaskLine();
    void SayStartLines();
    void SayUseLines();
    void ClearTaskLine();
    /// Makes the task's object inactive, so the interaction ray no longer reaches it.
    void Deactivate();
    /// Whether Construct has run; logs an error naming `what` when not.
    bool IsConstructed(const char* what) const;
    void Error(const std::string& problem) const;
    void TraceTask(const std::string& what) const;

    engine::Ref<TaskData> _taskData;
    ParentTrigger _parentTrigger = ParentTrigger::None;
    bool _talkChecked = true;
    engine::Ref<engine::Transform> _parentCheckPoint;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<Task> _next;
    Inventory* _inventory = nullptr;
    engine::Ref<MessageShower> _messageShower;
    BotClient* _botClient = nullptr;
    engine::Ref<Player> _player;

private:
    /// The bot client's continue: drops the pending step and, once the task is done and no task
    /// line shows, goes on at once.
    void TryStartNext();
    void CancelLastInvoke();
    void FollowContinue();
    void StopFollowingContinue();
    void MarkDone();

    float _nextDelay = 0.f;
    bool _isActive = false;
    bool _followsContinue = false;
    std::uint64_t _continueListener = 0;
};

}  // namespace game
