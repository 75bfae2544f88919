#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Messages/MessageData.h"
#include "game/Messages/SpeakerType.h"

namespace game {

class BotAnimator;
class BotAttack;
class BotMover;
class BotVision;
class Player;
class RoomChecker;
class SpeakerClient;

/// A parent's root: holds its parts and lines and decides its anger. A sighting, or a room check
/// that finds the boy outside his room, makes it angry once until the next continue: it cuts in
/// with its line and chases the boy; the catch is BotAttack's. At the boy's continue every part is
/// reset and OnContinue raised; at victory the parent freezes.
class Bot : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Bot>& type);

    /// Wires the parent to the boy and his room; call once, right after the parent exists.
    void Construct(Player& player, RoomChecker& roomChecker);

    [[nodiscard]] game::SpeakerType SpeakerType() const;
    [[nodiscard]] game::BotMover& BotMover() const { return *_botMover; }
    [[nodiscard]] game::BotAnimator& BotAnimator() const { return *_botAnimator; }
    [[nodiscard]] game::BotVision& BotVision() const { return *_botVision; }
    [[nodiscard]] bool IsAngry() const { return _isAngry; }
    void Checked(MessageData* checked) { _checked = engine::Ref<MessageData>(checked); }

    /// Raised at the end of every continue of this parent, after its reset.
    engine::Event<> OnContinue;

private:
    void StayAngry(engine::CharacterController& player, bool isDoor);
    void CheckDoor(bool talk);
    void ChasePlayer();
    void DisableBot();
    void Continue();
    void Trace(const std::string& what) const;

    engine::Ref<game::BotMover> _botMover;
    engine::Ref<SpeakerClient> _speakerClient;
    engine::Ref<game::BotVision> _botVision;
    engine::Ref<BotAttack> _botAttack;
    engine::Ref<game::BotAnimator> _botAnimator;
    engine::Ref<MessageData> _openDoor;
    engine::Ref<MessageData> _checked;
    std::vector<engine::Ref<MessageData>> _foundPlayerPhrases;
    engine::Ref<Player> _player;
    bool _isAngry = false;
};

}  // namespace game
