/*
 * Plays a short talk between the boy and Mom, then loads act 1. Start registers both speakers with
 * the message shower, listens to the two buttons, lifts the curtain and starts Talking, which ends
 * by showing the diary. From there the close button leads to CloseCorutine, which says the last
 * line and loads the act; the skip button loads it without that line. The routines are paced by
 * Say, which returns how long its line lasts.
 */
#include "game/Level/Cutscene.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/Infrastructure/Entry.h"
#include "game/Messages/MessageData.h"
#include "game/Messages/MessageShower.h"
#include "game/Messages/SpeakerClient.h"

namespace game {

void Cutscene::Reflect(engine::TypeBuilder<Cutscene>& type) {
    type.Field("_boy", &Cutscene::_boy)
        .Field("_mom", &Cutscene::_mom)
        .Field("_messageShower", &Cutscene::_messageShower)
        .Field("_startMessage", &Cutscene::_startMessage)
        .Field("_diaryMessage", &Cutscene::_diaryMessage)
        .Field("_closeMessage", &Cutscene::_closeMessage)
        .Field("_diary", &Cutscene::_diary)
        .Field("_close", &Cutscene::_close)
        .Field("_skip", &Cutscene::_skip);
}

void Cutscene::CheckFields(engine::FieldCheck& check) const {
    // Each unset field gets its own error, which tells what is lost in play, and the checks after
    // it still run.
    auto require = [&](bool set, const char* field, const char* effect) {
        if (!set) {
            check.Error(field, std::string("not set; ") + effect);
        }
    };
    require(check.IsSet(_boy), "_boy", "the boy's lines are not heard");
    require(check.IsSet(_mom), "_mom", "Mom's lines are not heard");
    require(check.IsSet(_messageShower), "_messageShower", "no line is said");
    require(check.IsSet(_startMessage), "_startMessage", "the first line is left out");
    require(check.IsSet(_diaryMessage), "_diaryMessage", "the diary line is left out");
    require(check.IsSet(_closeMessage), "_closeMessage", "the closing line is left out");
    require(check.IsSet(_diary), "_diary", "the diary never shows");
    require(check.IsSet(_close), "_close", "the diary cannot be closed");
    require(check.IsSet(_skip), "_skip", "the cutscene cannot be skipped");
}

bool Cutscene::CheckWiring() const {
    engine::DebugLog& log = GetWorld().Log();
    // Turns false at the first unset field and stays so, while the remaining fields are still
    // tested and logged.
    bool wired = true;
    auto require = [&](bool set, const char* field) {
        if (!set) {
            log.Error(Describe() + ": " + field + " is not set");
            wired = false;
        }
    };
    require(static_cast<bool>(_boy), "_boy");
    require(static_cast<bool>(_mom), "_mom");
    require(static_cast<bool>(_messageShower), "_messageShower");
    require(static_cast<bool>(_startMessage), "_startMessage");
    require(static_cast<bool>(_diaryMessage), "_diaryMessage");
    require(static_cast<bool>(_closeMessage), "_closeMessage");
    require(static_cast<bool>(_diary), "_diary");
    require(static_cast<bool>(_close), "_close");
    require(static_cast<bool>(_skip), "_skip");
    // A line with another speaker brings only a warning and leaves the result as it is. An unset
    // line is passed over, since it has been reported above.
    auto speakerHere = [&](const engine::Ref<MessageData>& line, const char* field) {
        if (line && line->speaker != SpeakerType::Boy && line->speaker != SpeakerType::Mom) {
            log.Warning(Describe() + ": " + field +
                        " is said by neither the boy nor Mom, the two voices here");
        }
    };
    speakerHere(_startMessage, "_startMessage");
    speakerHere(_diaryMessage, "_diaryMessage");
    speakerHere(_closeMessage, "_closeMessage");
    return wired;
}

void Cutscene::Start() {
    // An unset field is reported and left out; the skip button and the curtain still work, so a
    // broken cutscene never holds the player back from act 1.
    CheckWiring();
    // Done before Talking starts, so that both voices are registered by the time the first line is
    // shown.
    if (_messageShower) {
        if (_boy) {
            _boy->Register(*_messageShower);
        }
        if (_mom) {
            _mom->Register(*_messageShower);
        }
    }
    // Both buttons get their listeners before the curtain is lifted, so they respond as soon as
    // the player can see them.
    if (_close) {
        _close->OnClick().AddListener(this, &Cutscene::Close);
    }
    if (_skip) {
        _skip->OnClick().AddListener(this, &Cutscene::Skip);
    }
    if (Entry::Instance) {
        Entry::Instance->GetSceneLoader().HideCurtain();
    }
    GetWorld().GetTrace().Emit("cutscene", "start");
    StartCoroutine(Talking());
}

// Shows the line and returns its clip length in seconds, leaving the wait to the caller. A missing
// line or shower gives 0, so the routine moves on instead of stalling.
float Cutscene::Say(const engine::Ref<MessageData>& line) {
    if (!line || !_messageShower) {
        return 0.f;
    }
    _messageShower->ShowMessage(*line);
    return line->ClipLength();
}

engine::Routine Cutscene::Talking() {
    co_await engine::WaitForSeconds{FirstPause};
    // A 4 s clip holds the routine for 4 s plus LinePause; an unset line leaves LinePause alone.
    co_await engine::WaitForSeconds{Say(_startMessage) + LinePause};
    // No LinePause is added here, so the diary appears as soon as its line's time is up.
    co_await engine::WaitForSeconds{Say(_diaryMessage)};
    if (_diary) {
        _diary->GetGameObject().SetActive(true);
        GetWorld().GetTrace().Emit("cutscene", "diary shown");
    }
}

void Cutscene::Close() {
    GetWorld().GetTrace().Emit("cutscene", "close");
    StartCoroutine(CloseCorutine());
}

engine::Routine Cutscene::CloseCorutine() {
    if (_diary) {
        _diary->SetTrigger("Close");
    }
    // The first pause separates the diary's closing from the last line, and the second follows
    // that line's clip. With `_closeMessage` unset, the act loads after two LinePauses.
    co_await engine::WaitForSeconds{LinePause};
    co_await engine::WaitForSeconds{Say(_closeMessage) + LinePause};
    LoadFirstAct();
}

void Cutscene::Skip() {
    GetWorld().GetTrace().Emit("cutscene", "skip");
    // The button is hidden before the load is requested, so that it is not there for a second
    // click.
    if (_skip) {
        _skip->GetGameObject().SetActive(false);
    }
    LoadFirstAct();
}

// Both ways out of the cutscene, Skip and CloseCorutine, end here.
void Cutscene::LoadFirstAct() const {
    if (Entry::Instance) {
        Entry::Instance->GetSceneLoader().LoadFirstAct();
    } else {
        GetWorld().Log().Error(Describe() + ": no application root, so act 1 cannot load");
    }
}

}  // namespace game
