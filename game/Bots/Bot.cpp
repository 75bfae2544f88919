/*
 * Turns two triggers into one anger state: a sighting by the vision part and a failed room check
 * on the mover's patrol both end in StayAngry, which starts the chase and cuts in with a line.
 * While the boy is within reach the mover raises onChase, which is passed to the attack part.
 * Construct has to run first, since the handlers use _player and the parts without a check. The
 * player's victory and continue events arrive as DisableBot and Continue.
 */
#include "game/Bots/Bot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Bots/BotAnimator.h"
#include "game/Bots/BotAttack.h"
#include "game/Bots/BotMover.h"
#include "game/Bots/BotVision.h"
#include "game/Bots/RoomChecker.h"
#include "game/Messages/MessageShower.h"
#include "game/Messages/SpeakerClient.h"
#include "game/Player/Player.h"

namespace game {

void Bot::Reflect(engine::TypeBuilder<Bot>& type) {
    type.Field("_botMover", &Bot::_botMover)
        .Field("_speakerClient", &Bot::_speakerClient)
        .Field("_botVision", &Bot::_botVision)
        .Field("_botAttack", &Bot::_botAttack)
        .Field("_botAnimator", &Bot::_botAnimator)
        .Field("_openDoor", &Bot::_openDoor)
        .Field("_checked", &Bot::_checked)
        .Field("_foundPlayerPhrases", &Bot::_foundPlayerPhrases)
        .Method("Checked", &Bot::Checked);
}

game::SpeakerType Bot::SpeakerType() const {
    return _speakerClient ? _speakerClient->SpeakerType() : game::SpeakerType::Boy;
}

void Bot::Construct(Player& player, RoomChecker& roomChecker) {
    // The parts are checked before anything is wired, so a parent lacking one gets no listeners at
    // all instead of half of them.
    if (!_botMover || !_speakerClient || !_botVision || !_botAttack || !_botAnimator) {
        GetWorld().Log().Error(Describe() +
                               ": a part (_botMover, _speakerClient, _botVision, _botAttack, _botAnimator) "
                               "is not set; the parent is left out");
        return;
    }
    _player = engine::Ref<Player>(player);
    _botAttack->Construct(player);
    _speakerClient->Register(player.MessageShower());
    _botVision->Construct(player, roomChecker);
    _botVision->onSawPlayer.Add(this, &Bot::StayAngry);
    _botMover->onCheck.Add(this, &Bot::CheckDoor);
    _botMover->onChase.Add(this, &Bot::ChasePlayer);
    // The lambdas capture a Ref and test it at each call, so an empty one is skipped.
    engine::Ref<Bot> self(this);
    player.OnVictory.AddListener([self] {
        if (self) {
            self->DisableBot();
        }
    });
    player.OnContinue.AddListener([self] {
        if (self) {
            self->Continue();
        }
    });
}

void Bot::StayAngry(engine::CharacterController& player, bool isDoor) {
    if (_isAngry) {
        return;
    }
    // Set before the chase and the line, and held until Continue, so a second sighting or failed
    // check neither restarts the chase nor interrupts again.
    _isAngry = true;
    Trace(isDoor ? "angry: not in his room" : "angry: saw the boy");
    _botMover->FollowPlayer(player);
    _botAnimator->PlayDefault();
    MessageShower& shower = _player->MessageShower();
    if (isDoor) {
        if (_openDoor) {
            shower.Interup(*_openDoor);
        }
        return;
    }
    // With no found-you line the parent says nothing and is angry all the same.
    if (_foundPlayerPhrases.empty()) {
        return;
    }
    const int count = static_cast<int>(_foundPlayerPhrases.size());
    const auto& line = _foundPlayerPhrases[static_cast<std::size_t>(GetWorld().GetRandom().Range(0, count))];
    if (line) {
        shower.Interup(*line);
    }
}

void Bot::CheckDoor(bool talk) {
    // The talk flag matters only when the boy is in; a failed check angers the parent whether or
    // not it was sent to speak.
    if (!_botVision->CheckRoom()) {
        Trace("room check: out");
        StayAngry(_player->CharacterController(), true);
        return;
    }
    Trace("room check: in");
    if (talk && _checked) {
        _speakerClient->SayPhrase(*_checked);
    }
}

void Bot::ChasePlayer() {
    _botAttack->Attack();
}

void Bot::DisableBot() {
    _botMover->Reset();
}

void Bot::Continue() {
    _isAngry = false;
    Trace("reset");
    _botMover->Continue();
    _botAttack->Continue();
    _botVision->Continue();
    // Raised last, so listeners such as BotClient find the parts already reset.
    OnContinue.Raise();
}

void Bot::Trace(const std::string& what) const {
    GetWorld().GetTrace().Emit("bot", "\"" + GetGameObject().Name() + "\" " + what);
}

}  // namespace game
