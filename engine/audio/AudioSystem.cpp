/*
 * Keeps a list of sources and a table of mixer values, and drives the sources' clocks once per
 * render phase. A source enters the list through Track and leaves it only once its handle has gone
 * dead. The pause flag gates the advance step alone, and the mixer functions work on the table
 * without touching the sources.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : _world(world) {}

void AudioSystem::SetListenerPaused(bool paused) {
    if (paused == _paused) {
        return;
    }
    _paused = paused;
    _world.GetTrace().Emit("audio", paused ? "listener paused" : "listener resumed");
}

void AudioSystem::ExposeParameter(std::string name, float decibels) {
    // A level set through SetFloat survives a second exposure, even one that names another
    // starting level.
    const auto known = std::find_if(_parameters.begin(), _parameters.end(),
                                    [&](const auto& parameter) { return parameter.first == name; });
    if (known == _parameters.end()) {
        _parameters.emplace_back(std::move(name), decibels);
    }
}

bool AudioSystem::SetFloat(std::string_view name, float decibels) {
    const auto known = std::find_if(_parameters.begin(), _parameters.end(),
                                    [&](const auto& parameter) { return parameter.first == name; });
    if (known == _parameters.end()) {
        std::string exposed;
        for (const auto& parameter : _parameters) {
            // The separator comes with the opening quote, so two parameters read as "Music",
            // "Voice" with no comma at either end.
            exposed += exposed.empty() ? "\"" : ", \"";
            exposed += parameter.first + "\"";
        }
        _world.Log().Error("audio mixer SetFloat: no exposed parameter \"" + std::string(name) +
                           "\" (exposed: " + (exposed.empty() ? "none" : exposed) +
                           "); check the name or expose it with AudioSystem::ExposeParameter");
        return false;
    }
    if (!std::isfinite(decibels)) {
        _world.Log().Error("audio mixer SetFloat: \"" + std::string(name) +
                           "\" was given a non-finite value; pass decibels, -80 for silence");
        return false;
    }
    known->second = decibels;
    // The largest finite float prints 39 digits before the point, so with sign, decimal and unit
    // the text fits.
    char message[96];
    std::snprintf(message, sizeof message, " %.1f dB", static_cast<double>(decibels));
    _world.GetTrace().Emit("audio", "mixer \"" + known->first + "\"" + message);
    return true;
}

std::optional<float> AudioSystem::GetFloat(std::string_view name) const {
    for (const auto& [known, decibels] : _parameters) {
        if (known == name) {
            return decibels;
        }
    }
    return std::nullopt;
}

void AudioSystem::Track(AudioSource& source) {
    _sources.emplace_back(&source);
}

void AudioSystem::OnRenderPhase() {
    // Runs before the pause test, so dead handles are dropped during a pause too. The loop below
    // relies on it when it uses Unchecked.
    std::erase_if(_sources, [](const Ref<AudioSource>& source) { return !source; });
    if (_paused) {
        return;
    }
    const double seconds = _world.Time().UnscaledDeltaTime();
    const std::uint64_t frame = _world.Time().FrameCount();
    for (const Ref<AudioSource>& source : _sources) {
        source.Unchecked()->Advance(seconds, frame);
    }
}

}  // namespace engine
