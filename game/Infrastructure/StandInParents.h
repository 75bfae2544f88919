#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Bots/BotClient.h"

namespace game {

class Bot;
class Player;
class RoomChecker;

/// Holds the place of a level's parent spawners and task chain in a test scene: when it starts it
/// builds each parent with the boy and his room and registers it in a bot client, as the spawners
/// will, and it lets level data (or a scenario) send a parent to one of its check points. The
/// patrol's callback, which a task would get, writes `bot "NAME" task goes on` to the trace.
class StandInParents : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<StandInParents>& type);

    /// Sends Mom (Dad) to check point `index` with the current delay and talk flag; an index out of
    /// range is logged and ignored.
    void PatrolMom(int index) { Patrol(ParentTrigger::Mom, index); }
    void PatrolDad(int index) { Patrol(ParentTrigger::Dad, index); }
    void SetPatrolDelay(float delay) { _patrolDelay = delay; }
    void SetTalk(bool talk) { _talk = talk; }

    /// Builds and registers the parents once (at Start at the latest); returns whether the client
    /// exists. A stand-in level calls it first, so that its tasks find the parents registered.
    bool Build();
    /// The client, built by Build; nullptr before.
    [[nodiscard]] BotClient* Client() const { return _client.get(); }

protected:
    void Start() override { Build(); }

private:
    void Patrol(ParentTrigger parent, int index);

    engine::Ref<Player> _player;
    engine::Ref<RoomChecker> _roomChecker;
    std::vector<engine::Ref<Bot>> _bots;
    std::vector<engine::Ref<engine::Transform>> _checkPoints;
    float _patrolDelay = 0.f;
    bool _talk = false;
    std::unique_ptr<BotClient> _client;
    bool _buildFailed = false;
};

}  // namespace game
