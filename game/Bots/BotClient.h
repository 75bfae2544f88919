#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "game/Bots/ParentTrigger.h"
#include "game/Messages/SpeakerType.h"

namespace game {

class Bot;
class MessageShower;

/// The task chain's handle on the parents: one slot for Mom and one for Dad (any other speaker),
/// patrols sent by trigger, and each registered parent's continue passed on as OnContinue.
class BotClient {
public:
    explicit BotClient(MessageShower& messageShower);

    /// Fills the slot of `speakerType` (a later registration replaces the parent held there) and
    /// follows the parent's continue; a replaced parent keeps that listener.
    void AddParent(Bot& bot, SpeakerType speakerType);
    /// Sends Mom (for `Mom`) or Dad (any other trigger) to the world position of `target`, read
    /// now. An empty slot sends nobody: the patrol counts as done and `onChecked` runs at once,
    /// so the chain goes on.
    void StartPatrol(const engine::Transform& target, ParentTrigger parentTrigger, bool talk, float delay,
                     std::function<void()> onChecked);

    /// The parent in a slot, or nullptr.
    [[nodiscard]] Bot* Parent(ParentTrigger parentTrigger) const;

    /// Raised once for each registered parent's continue, after that parent's reset.
    engine::Event<> OnContinue;

private:
    void Continue() { OnContinue.Raise(); }

    engine::Ref<Bot> _mom;
    engine::Ref<Bot> _dad;
    engine::Ref<MessageShower> _messageShower;
};

}  // namespace game
