#include "game/Infrastructure/StandInParents.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Bots/Bot.h"
#include "game/Bots/BotMover.h"
#include "game/Bots/RoomChecker.h"
#include "game/Player/Player.h"

namespace game {

void StandInParents::Reflect(engine::TypeBuilder<StandInParents>& type) {
    type.Field("_player", &StandInParents::_player)
        .Field("_roomChecker", &StandInParents::_roomChecker)
        .Field("_bots", &StandInParents::_bots)
        .Field("_checkPoints", &StandInParents::_checkPoints)
        .Field("_patrolDelay", &StandInParents::_patrolDelay)
        .Field("_talk", &StandInParents::_talk)
        .Method("PatrolMom", &StandInParents::PatrolMom)
        .Method("PatrolDad", &StandInParents::PatrolDad)
        .Method("SetPatrolDelay", &StandInParents::SetPatrolDelay)
        .Method("SetTalk", &StandInParents::SetTalk);
}

bool StandInParents::Build() {
    // Both outcomes are remembered, success in _client and failure in _buildFailed. A second call
    // therefore neither registers the parents twice nor logs the same error again.
    if (_client || _buildFailed) {
        return _client != nullptr;
    }
    if (!_player || !_roomChecker) {
        GetWorld().Log().Error(Describe() + ": _player and _roomChecker must be set; no parent is built");
        _buildFailed = true;
        return false;
    }
    _client = std::make_unique<BotClient>(_player->MessageShower());
    // An unset entry costs only that parent. Even with an empty list the client exists and Build
    // returns true.
    for (const engine::Ref<Bot>& bot : _bots) {
        if (!bot) {
            GetWorld().Log().Error(Describe() + ": an entry of _bots is not set");
            continue;
        }
        // A spawner places the parent and makes its spawn point its home.
        const engine::Transform& place = bot->GetTransform();
        bot->BotMover().SetDefaultTarget(place.Position(), place.Rotation());
        bot->Construct(*_player, *_roomChecker);
        _client->AddParent(*bot, bot->SpeakerType());
    }
    return true;
}

void StandInParents::Patrol(ParentTrigger parent, int index) {
    // The range is tested before the element is read, and the sign before the cast to an unsigned
    // index. With three check points, 0 to 2 pass, while -1 and 3 are logged.
    if (!_client || index < 0 || index >= static_cast<int>(_checkPoints.size()) ||
        !_checkPoints[static_cast<std::size_t>(index)]) {
        GetWorld().Log().Error(Describe() + ": no check point " + std::to_string(index));
        return;
    }
    const std::string name = parent == ParentTrigger::Mom ? "Mom" : "Dad";
    engine::World& world = GetWorld();
    // The callback can outlive this call, so it copies the local name; it refers to the world and
    // not to this component.
    _client->StartPatrol(*_checkPoints[static_cast<std::size_t>(index)], parent, _talk, _patrolDelay,
                         [&world, name] { world.GetTrace().Emit("bot", "\"" + name + "\" task goes on"); });
}

}  // namespace game
