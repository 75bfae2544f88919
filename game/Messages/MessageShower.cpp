/*
 * Presents spoken lines and the task text. ShowMessage fills the panel, plays the voice and starts
 * the hide timer; lists feed it line by line from a routine, and Interup clears everything before
 * showing its own line. `_canShow` gates ShowMessage alone, so the task text still changes while
 * lines are muted. The task's description is kept, so that a language change can render it again.
 */
#include "game/Messages/MessageShower.h"

#include "engine/core/World.h"
#include "engine/reflect/EnumTraits.h"
#include "game/Infrastructure/Entry.h"

namespace game {

void MessageShower::Reflect(engine::TypeBuilder<MessageShower>& type) {
    type.Field("_messagePanel", &MessageShower::_messagePanel)
        .Field("_messageText", &MessageShower::_messageText)
        .Field("_taskText", &MessageShower::_taskText)
        .Method("Continue", &MessageShower::Continue)
        .Method("ClearTask", &MessageShower::ClearTask);
}

void MessageShower::Start() {
    if (Entry::Instance) {
        _localizationService = &Entry::Instance->GetLocalizationService();
        _localizationService->OnChangeLanguage.Add(this, &MessageShower::TranslateTaskDescription);
    }
}

void MessageShower::OnDestroy() {
    // The service is held by a plain pointer and reached through the root, so it is touched only
    // while a root exists.
    if (_localizationService != nullptr && Entry::Instance) {
        _localizationService->OnChangeLanguage.Remove(this, &MessageShower::TranslateTaskDescription);
    }
}

LocalizationService* MessageShower::Service() const {
    if (_localizationService != nullptr) {
        return _localizationService;
    }
    return Entry::Instance ? &Entry::Instance->GetLocalizationService() : nullptr;
}

Language MessageShower::CurrentLanguage() const {
    const LocalizationService* service =
        Entry::Instance ? &Entry::Instance->GetLocalizationService() : nullptr;
    return service ? service->_current : LocalizationService::StartLanguage(std::nullopt);
}

void MessageShower::ShowMessage(const MessageData& messageData) {
    if (!_canShow) {
        return;
    }
    engine::World& world = GetWorld();
    const Language language = CurrentLanguage();
    const std::string text = messageData.subtitlesLocalization
                                 ? messageData.subtitlesLocalization->Text(language, world.Log())
                                 : std::string();
    const engine::Ref<engine::AudioClip>& clip = messageData.ClipFor(language);

    _messagePanel->SetActive(true);
    _messageText->SetText(text);
    world.GetTrace().Emit(
        "subtitle", "show \"" + text + "\" speaker " + std::string(engine::EnumName(messageData.speaker)));

    // Reset first, so a line without a matching speaker leaves none current. Otherwise the first
    // speaker added with the line's type wins.
    _currentSpeaker.reset();
    for (const Speaker& speaker : _speakers) {
        if (speaker.SpeakerType() == messageData.speaker) {
            _currentSpeaker = speaker;
            break;
        }
    }
    if (!_currentSpeaker) {
        world.Log().Warning(Describe() + " has no " + std::string(engine::EnumName(messageData.speaker)) +
                            " speaker for " + messageData.Describe());
    } else if (const auto& source = _currentSpeaker->AudioSource()) {
        // Ends what this source still plays, also when the new line has no clip. The sources of
        // other speakers are left alone.
        source->Stop();
        if (clip) {
            source->PlayOneShot(clip);
        }
    }

    // The previous line's timer must end first, or it would hide this line too early. A 2.5 s clip
    // hides after 3.5 s, a line without a clip after 1 s.
    StopCoroutine(_hideTimer);
    _hideTimer = StartCoroutine(HideTimer((clip ? clip->Length() : 0.f) + 1.f));
}

engine::Routine MessageShower::HideTimer(float time) {
    co_await engine::WaitForSeconds{time};
    _messageText->SetText("");
    HidePanel();
}

void MessageShower::HidePanel() {
    // Interup calls this whether or not a line is showing; the check keeps a "hide" without a
    // visible panel out of the trace.
    if (_messagePanel->ActiveSelf()) {
        _messagePanel->SetActive(false);
        GetWorld().GetTrace().Emit("subtitle", "hide");
    }
}

void MessageShower::ShowMessageList(std::vector<engine::Ref<MessageData>> messages, float delay) {
    StartCoroutine(ShowList(MessageList(std::move(messages), delay)));
}

// The list is taken by value, so the routine's frame owns the lines across its waits, long after
// ShowMessageList has returned.
engine::Routine MessageShower::ShowList(MessageList list) {
    for (std::size_t i = 0; i < list.messages.size(); ++i) {
        const engine::Ref<MessageData> line = list.messages[i];
        if (!line) {
            GetWorld().Log().Warning(Describe() + ": a list holds a missing line; skipped");
            // A missing line takes no time: the next one follows without a pause.
            continue;
        }
        ShowMessage(*line);
        // With a delay of 0.5 and a 2 s clip that played, the next line comes at 2.5 s, before the
        // hide timer ends at 3 s, so the panel stays open between them. The wait also runs when
        // ShowMessage dropped the line because the shower is muted.
        co_await engine::WaitForSeconds{list.delay + line->ClipLength()};
    }
}

void MessageShower::Interup(const MessageData& messageData) {
    // Ends running lists along with the hide timer; ShowMessage below starts a new timer for its
    // own line.
    StopAllCoroutines();
    HidePanel();
    if (_currentSpeaker && _currentSpeaker->AudioSource()) {
        _currentSpeaker->AudioSource()->Stop();
    }
    ShowMessage(messageData);
    // Set after ShowMessage, which would otherwise drop this very line.
    _canShow = false;
}

void MessageShower::ShowTask(const engine::Ref<InteractableLocalization>& descriptions) {
    _currentDescription = descriptions;
    const LocalizationService* service = Service();
    TranslateTaskDescription(service ? service->_current : CurrentLanguage());
}

void MessageShower::TranslateTaskDescription(Language language) {
    // The language event also arrives when no task is set; there is nothing to render then.
    if (!_currentDescription) {
        return;
    }
    const std::string text = _currentDescription->Text(language, GetWorld().Log());
    _taskText->SetText(text);
    GetWorld().GetTrace().Emit("task", "set \"" + text + "\"");
}

void MessageShower::ClearTask() {
    _taskText->SetText("");
    // Without this, the next language change would bring the cleared task back.
    _currentDescription = nullptr;
    GetWorld().GetTrace().Emit("task", "clear");
}

// Judged by the label, so a task whose text is empty in the current language counts as none.
bool MessageShower::IsEmpty() const {
    return _taskText->Text().empty();
}

}  // namespace game
