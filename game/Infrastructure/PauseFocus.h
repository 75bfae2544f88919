#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

/// Pause and resume for content to call: the listener pause and the time scale together.
class PauseFocus : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PauseFocus>& type);

    void Construct() {}
    /// Pauses the audio listener, saves the time scale and sets it to 0.
    void Pause();
    /// Resumes the audio listener and restores the saved time scale (1 before any Pause).
    void Resume();

private:
    float _timeScale = 1.f;
};

}  // namespace game
