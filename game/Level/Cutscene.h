#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class MessageData;
class MessageShower;
class SpeakerClient;

/// The intro cutscene of the first level: after a pause the boy and Mom say a line each, then
/// the diary shows; closing it plays one more line and loads act 1. The skip button loads act 1
/// at once; the lines and routines run on behind the curtain until the scene is replaced. All waits
/// are scaled time and use the length of each line's `clip`. Trace (channel "cutscene"):
/// `start`, `diary shown`, `close`, `skip`.
class Cutscene : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Cutscene>& type);

    static constexpr float FirstPause = 1.5f;
    static constexpr float LinePause = 1.f;

    /// Every reference the cutscene plays or listens to must be set.
    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Start() override;

private:
    void Close();
    void Skip();
    engine::Routine Talking();
    engine::Routine CloseCorutine();
    /// Says `line` on the scene's shower; returns the length of its `clip` (0 when unset).
    float Say(const engine::Ref<MessageData>& line);
    /// Logs each unset field and each line whose speaker is not registered here; true if all is well.
    bool CheckWiring() const;
    void LoadFirstAct() const;

    engine::Ref<SpeakerClient> _boy;
    engine::Ref<SpeakerClient> _mom;
    engine::Ref<MessageShower> _messageShower;
    engine::Ref<MessageData> _startMessage;
    engine::Ref<MessageData> _diaryMessage;
    engine::Ref<MessageData> _closeMessage;
    engine::Ref<engine::Animator> _diary;
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::Button> _skip;
};

}  // namespace game
