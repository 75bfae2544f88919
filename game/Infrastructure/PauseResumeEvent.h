#pragma once

#include "engine/core/Component.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

/// Relays a pause and a resume that content calls by name to the calls content wired.
class PauseResumeEvent : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PauseResumeEvent>& type) {
        type.Field("OnPause", &PauseResumeEvent::OnPause)
            .Field("OnResume", &PauseResumeEvent::OnResume)
            .Method("Pause", &PauseResumeEvent::Pause)
            .Method("Resume", &PauseResumeEvent::Resume);
    }

    engine::WiredEvent<> OnPause;
    engine::WiredEvent<> OnResume;

private:
    void Pause() { OnPause.Invoke(); }
    void Resume() { OnResume.Invoke(); }
};

}  // namespace game
