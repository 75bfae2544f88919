#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldModule.h"

namespace engine {

class AudioSource;
class World;

/// The world's audio: the clock of every source, the global listener pause and the mixer's
/// exposed parameters. One per world; components reach it with `World::FindModule<AudioSystem>()`.
///
/// Sources advance in the render phase by the frame's real (unscaled) delta, in the order they
/// first played, so end lines within a frame come out in a stable order. The loop over sources
/// allocates nothing.
///
/// The mixer stands in for output levels: it stores each exposed parameter in decibels and traces
/// every set; nothing is attenuated, since nothing is heard.
class AudioSystem final : public WorldModule {
public:
    explicit AudioSystem(World& world);

    // Listener pause -----------------------------------------------------------------------------
    /// Pauses or resumes every source at once. While paused nothing advances or ends; Play and
    /// PlayOneShot still start their sounds (and trace them), which then wait for the resume.
    /// Traces "listener paused" / "listener resumed" when the state changes; a repeat is silent.
    void SetListenerPaused(bool paused);
    [[nodiscard]] bool ListenerPaused() const { return _paused; }

    // Mixer --------------------------------------------------------------------------------------
    /// Makes `name` settable, starting at `decibels`. Exposing a known name again changes nothing.
    void ExposeParameter(std::string name, float decibels = 0.f);
    /// Sets an exposed parameter and traces it ("mixer \"Music\" -80.0 dB"). An unknown name or a
    /// non-finite value is refused with an error and returns false.
    bool SetFloat(std::string_view name, float decibels);
    /// The parameter's value in decibels, or none when `name` is not exposed.
    [[nodiscard]] std::optional<float> GetFloat(std::string_view name) const;

    void OnRenderPhase() override;

private:
    friend class AudioSource;
    /// Adds a source to the clock; sources call it on their first play.
    void Track(AudioSource& source);

    World& _world;
    std::vector<Ref<AudioSource>> _sources;  // dead handles are dropped as the clock meets them
    std::vector<std::pair<std::string, float>> _parameters;  // a handful: exposure order, linear lookup
    bool _paused = false;
};

}  // namespace engine
