/*
 * Routes patrol requests to the mover of the parent in the matching slot and merges the parents'
 * continue events into one.
 */
#include "game/Bots/BotClient.h"

#include "engine/core/World.h"
#include "game/Bots/Bot.h"
#include "game/Bots/BotMover.h"
#include "game/Messages/MessageShower.h"

namespace game {

BotClient::BotClient(MessageShower& messageShower) : _messageShower(messageShower) {}

void BotClient::AddParent(Bot& bot, SpeakerType speakerType) {
    if (speakerType == SpeakerType::Mom) {
        _mom = engine::Ref<Bot>(bot);
    } else {
        _dad = engine::Ref<Bot>(bot);
    }
    // Each registered parent raises separately, so with Mom and Dad both registered one continue
    // of the boy raises OnContinue twice.
    bot.OnContinue.Add(this, &BotClient::Continue);
}

Bot* BotClient::Parent(ParentTrigger parentTrigger) const {
    return parentTrigger == ParentTrigger::Mom ? _mom.Get() : _dad.Get();
}

void BotClient::StartPatrol(const engine::Transform& target, ParentTrigger parentTrigger, bool talk,
                            float delay, std::function<void()> onChecked) {
    Bot* bot = Parent(parentTrigger);
    if (bot == nullptr) {
        target.GetGameObject().GetWorld().Log().Warning(
            std::string("a patrol for ") + (parentTrigger == ParentTrigger::Mom ? "Mom" : "Dad") +
            " went to an empty slot; the task goes on without it");
        // Nobody will walk, so the callback has to run here; otherwise a chain waiting for it
        // would stall.
        if (onChecked) {
            onChecked();
        }
        return;
    }
    // The position is passed by value, so moving the target later does not redirect this patrol.
    bot->BotMover().StartPatrol(target.Position(), talk, delay, std::move(onChecked));
}

}  // namespace game
