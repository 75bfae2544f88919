#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A component that plays sounds: one main voice (its `clip`, started by Play, reported by
/// IsPlaying) and any number of overlapping one-shots. Rules:
/// - Playback runs in real (unscaled) time: the time scale never holds a sound; only the world's
///   listener pause does (AudioSystem). A sound started during frame N first advances in frame
///   N+1, so a clip started at time t ends in the first frame at or after t + length.
/// - The AudioSystem module owns the clock. A source joins it on its first play; in a world without
///   the module sources keep their own state (IsPlaying, Clip) but never advance or end.
/// - Only an active-and-enabled source plays: Play and PlayOneShot on an inactive or disabled one
///   are ignored with a warning, and disabling a source stops everything it plays.
/// - Trace (channel "audio"): play, one-shot (with the effective volume), stop and end lines, each
///   naming the clip asset and the source's object.
class AudioSource final : public Component {
public:
    /// Content fields: "clip", "volume", "loop", "playOnAwake"; methods "Play", "Stop", "SetVolume".
    static void Reflect(TypeBuilder<AudioSource>& type);

    /// Plays `Clip()` from its start, replacing whatever the main voice played (no stop line for
    /// the replaced sound). Leaves one-shots alone. No clip, or a clip without a valid length, is
    /// refused with an error.
    void Play();
    /// At most this many one-shots sound at once per source; a further one stops the oldest.
    static constexpr std::size_t MaxOneShots = 16;

    /// Plays `clip` once at `Volume() * volumeScale` alongside everything else this source plays.
    /// Changes neither `Clip()` nor IsPlaying. A negative or non-finite scale counts as 0.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.f);
    /// Stops the main voice and every one-shot of this source, one stop line for each; harmless
    /// when nothing plays.
    void Stop();

    /// True while the main voice plays (started, not stopped, not run out); one-shots don't count.
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    /// Seconds into the main clip; 0 when it does not play.
    [[nodiscard]] float PlaybackTime() const { return static_cast<float>(_time); }
    /// One-shots of this source still sounding.
    [[nodiscard]] std::size_t PlayingOneShotCount() const { return _oneShots.size(); }

    /// The main clip; the handle is absent when none is set.
    [[nodiscard]] const Ref<AudioClip>& Clip() const { return _clip; }
    /// Sets the main clip. A different clip stops the main voice first (with a stop line), so
    /// IsPlaying always refers to `Clip()`.
    void SetClip(Ref<AudioClip> clip);

    /// Loudness 0..1 of everything this source plays.
    [[nodiscard]] float Volume() const { return _volume; }
    /// Clamps into 0..1 (NaN counts as 0); applies to what already plays.
    void SetVolume(float volume);

    /// Whether the main clip starts over when it runs out (one-shots never loop).
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// Whether the source plays its clip each time it becomes active and enabled. Default false.
    [[nodiscard]] bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct OneShot {
        Ref<AudioClip> clip;
        double time = 0.0;
        float volumeScale = 1.f;
        std::uint64_t startFrame = 0;
    };

    /// Moves every sound on by `seconds` of real time, except those started in `frame` itself.
    void Advance(double seconds, std::uint64_t frame);
    [[nodiscard]] bool CanStart(std::string_view operation, const Ref<AudioClip>& clip);
    void JoinAudioSystem();
    void EmitSound(std::string_view verb, const Ref<AudioClip>& clip);

    Ref<AudioClip> _clip;
    float _volume = 1.f;
    bool _loop = false;
    bool _playOnAwake = false;

    bool _playing = false;
    double _time = 0.0;
    std::uint64_t _startFrame = 0;
    std::vector<OneShot> _oneShots;  // in start order, at most MaxOneShots; capacity is kept
    bool _joined = false;
};

}  // namespace engine
