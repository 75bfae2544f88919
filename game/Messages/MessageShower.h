#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/TextLabel.h"
#include "game/Localization/InteractableLocalization.h"
#include "game/Messages/MessageData.h"
#include "game/Messages/Speaker.h"

namespace game {

class LocalizationService;

/// The single entry for spoken lines, subtitles and the task line. A line shows its subtitle in
/// the current language, plays its voice on the speaker of its type and hides 1 s after the clip
/// that played. `Interup` cuts everything off and mutes the shower until `Continue`. All waits
/// are in scaled time.
class MessageShower : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MessageShower>& type);

    /// The arguments of one list routine.
    struct MessageList {
        MessageList(std::vector<engine::Ref<MessageData>> lines, float pause)
            : messages(std::move(lines)), delay(pause) {}
        std::vector<engine::Ref<MessageData>> messages;
        float delay;
    };

    void ShowMessage(const MessageData& messageData);
    /// Says the lines in order, each followed by `delay` plus its `clip` length; returns at once.
    /// Lists started close together run side by side.
    void ShowMessageList(std::vector<engine::Ref<MessageData>> messages, float delay);
    void Interup(const MessageData& messageData);
    void Continue() { _canShow = true; }
    void ShowTask(const engine::Ref<InteractableLocalization>& descriptions);
    void ClearTask();
    /// True when no task line is shown.
    [[nodiscard]] bool IsEmpty() const;
    void AddSpeaker(Speaker speaker) { _speakers.push_back(std::move(speaker)); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void TranslateTaskDescription(Language language);
    engine::Routine HideTimer(float time);
    engine::Routine ShowList(MessageList list);
    void HidePanel();
    /// The service taken at start, or the root's before then.
    [[nodiscard]] LocalizationService* Service() const;
    [[nodiscard]] Language CurrentLanguage() const;

    engine::Ref<engine::GameObject> _messagePanel;
    engine::Ref<engine::TextLabel> _messageText;
    engine::Ref<engine::TextLabel> _taskText;
    std::vector<Speaker> _speakers;
    engine::RoutineHandle _hideTimer;
    bool _canShow = true;
    std::optional<Speaker> _currentSpeaker;
    LocalizationService* _localizationService = nullptr;
    engine::Ref<InteractableLocalization> _currentDescription;
};

}  // namespace game
