/*
 * Keeps the playback state of one main voice and a list of one-shots, and traces their starts,
 * stops and ends. Starting a sound passes one shared check and then joins the source to the audio
 * module; Advance adds elapsed time and ends what has run its length. Each voice remembers the
 * frame it started in, and Advance leaves it alone for that frame.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// Float frame deltas can add up to a hair under a clip's length; a millionth of it is inaudible.
bool ReachedEnd(double time, double length) {
    // The tolerance never falls below 1e-6 seconds: a clip of 0.5 s ends from 0.499999 s on, while
    // one of 200 s gets 0.0002 s.
    return time >= length - 1e-6 * std::max(1.0, length);
}

float ClampUnit(float value) {
    // Written as a negated comparison because every comparison with NaN is false; `value <= 0`
    // would let NaN through.
    if (!(value > 0.f)) {
        return 0.f;  // also NaN
    }
    return value > 1.f ? 1.f : value;
}

std::string_view ClipName(const Ref<AudioClip>& clip) {
    return clip ? std::string_view(clip->Name()) : std::string_view("(destroyed clip)");
}

}  // namespace

void AudioSource::Reflect(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip)
        .Field("volume", &AudioSource::_volume)
        .Field("loop", &AudioSource::_loop)
        .Field("playOnAwake", &AudioSource::_playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("SetVolume", &AudioSource::SetVolume);
}

void AudioSource::Awake() {
    // The content field is bound straight to _volume and so bypasses SetVolume's clamp. NaN is
    // caught as well, since it differs from the 0 it is clamped to.
    const float clamped = ClampUnit(_volume);
    if (clamped != _volume) {
        GetWorld().Log().Warning(TypeName() + " on '" + GetGameObject().Name() + "': volume " +
                                 std::to_string(_volume) + " is outside 0..1; using " +
                                 std::to_string(clamped));
        _volume = clamped;
    }
}

void AudioSource::OnEnable() {
    // Testing the clip here keeps a source without one from logging Play's missing-clip error
    // whenever it is enabled.
    if (_playOnAwake && _clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();  // a disabled source is silent
}

void AudioSource::Play() {
    // A refused call returns before any state changes, so a sound that already plays goes on.
    if (!CanStart("Play", _clip)) {
        return;
    }
    JoinAudioSystem();
    _playing = true;
    _time = 0.0;
    _startFrame = GetWorld().Time().FrameCount();
    EmitSound("play", _clip);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (!CanStart("PlayOneShot", clip)) {
        return;
    }
    JoinAudioSystem();
    const float scale = std::isfinite(volumeScale) && volumeScale > 0.f ? volumeScale : 0.f;
    if (_oneShots.capacity() < MaxOneShots) {
        _oneShots.reserve(MaxOneShots);  // once: later one-shots never allocate
    }
    // Making room before the push keeps the size within the reserved capacity. The list is in
    // start order, so the front is the oldest.
    if (_oneShots.size() >= MaxOneShots) {
        EmitSound("stop", _oneShots.front().clip);  // the oldest voice makes room
        _oneShots.erase(_oneShots.begin());
    }
    _oneShots.push_back(OneShot{clip, 0.0, scale, GetWorld().Time().FrameCount()});
    char volume[32];
    // The scale has no upper limit, so a huge one could print more than the buffer holds; snprintf
    // cuts it short.
    std::snprintf(volume, sizeof volume, " volume %.2f", static_cast<double>(_volume * scale));
    GetWorld().GetTrace().Emit(
        "audio", "one-shot \"" + clip->Name() + "\" source \"" + GetGameObject().Name() + "\"" + volume);
}

void AudioSource::Stop() {
    if (_playing) {
        _playing = false;
        _time = 0.0;
        EmitSound("stop", _clip);
    }
    for (const OneShot& shot : _oneShots) {
        EmitSound("stop", shot.clip);
    }
    _oneShots.clear();
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip == _clip) {
        return;
    }
    // The stop line must come before the handle is replaced, or it would name the new clip.
    // One-shots play on, and the new clip waits for a Play.
    if (_playing) {
        _playing = false;
        _time = 0.0;
        EmitSound("stop", _clip);
    }
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = ClampUnit(volume);
}

void AudioSource::Advance(double seconds, std::uint64_t frame) {
    // A sound started during this frame is skipped, because the frame's time passed before it
    // began.
    if (_playing && _startFrame != frame) {
        const AudioClip* clip = _clip.Get();
        if (clip == nullptr) {
            _playing = false;  // its asset is gone: nothing left to hear
            _time = 0.0;
        } else {
            _time += seconds;
            const double length = clip->Length();
            if (ReachedEnd(_time, length)) {
                if (_loop) {
                    // The remainder carries over, so loops do not drift: with a 2 s clip, 1.9 s
                    // plus 0.25 s continues at 0.15 s. A frame longer than the clip wraps several
                    // turns at once, and no end line is written.
                    _time = std::fmod(_time, length);
                    if (ReachedEnd(_time, length)) {
                        _time = 0.0;  // a hair under a whole turn is the start of the next
                    }
                } else {
                    _playing = false;
                    _time = 0.0;
                    EmitSound("end", _clip);
                }
            }
        }
    }
    // Returning true removes the shot. The survivors keep their order, on which PlayOneShot relies
    // to find the oldest; a shot whose clip is gone leaves without an end line.
    std::erase_if(_oneShots, [&](OneShot& shot) {
        if (shot.startFrame == frame) {
            return false;
        }
        const AudioClip* clip = shot.clip.Get();
        if (clip == nullptr) {
            return true;
        }
        shot.time += seconds;
        if (!ReachedEnd(shot.time, clip->Length())) {
            return false;
        }
        EmitSound("end", shot.clip);
        return true;
    });
}

// Reports only the first obstacle found. The test for an absent clip must come first, as the next
// one reads through the handle.
bool AudioSource::CanStart(std::string_view operation, const Ref<AudioClip>& clip) {
    World& world = GetWorld();
    const std::string where = TypeName() + " on '" + GetGameObject().Name() + "' " + std::string(operation);
    if (!clip) {
        world.Log().Error(where + ": no clip; set the source's \"clip\" field or pass a loaded AudioClip");
        return false;
    }
    if (!clip->HasValidLength()) {
        world.Log().Error(where + ": clip '" + clip->Name() + "' has length " +
                          std::to_string(clip->Length()) + "; give it a \"length\" in seconds above 0");
        return false;
    }
    if (!IsActiveAndEnabled()) {
        world.Log().Warning(where +
                            ": the source is inactive or disabled, so nothing plays; activate "
                            "its object and enable it first");
        return false;
    }
    return true;
}

void AudioSource::JoinAudioSystem() {
    if (_joined) {
        return;
    }
    // Without the module _joined stays false, so a later play looks for it again; once joined, the
    // source is not tracked a second time.
    if (AudioSystem* audio = GetWorld().FindModule<AudioSystem>()) {
        audio->Track(*this);
        _joined = true;
    }
}

void AudioSource::EmitSound(std::string_view verb, const Ref<AudioClip>& clip) {
    std::string message(verb);
    message += " \"";
    message += ClipName(clip);
    message += "\" source \"";
    message += GetGameObject().Name();
    message += '"';
    GetWorld().GetTrace().Emit("audio", message);
}

}  // namespace engine
