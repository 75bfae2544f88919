#pragma once

#include <cmath>
#include <string>

#include "engine/content/DataAsset.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A sound as content describes it: how long it lasts and, optionally, the file it comes from.
/// The headless engine never reads the file; the length alone times playback. Loaded assets are
/// named after their key ("data/sounds.json#door_open" is named "door_open"); traces use that name.
class AudioClip final : public DataAsset {
public:
    /// Content fields: "length" (seconds, > 0), "file" (optional path).
    static void Reflect(TypeBuilder<AudioClip>& type);

    /// Duration in seconds; content must give a value > 0.
    [[nodiscard]] float Length() const { return _length; }
    /// Path of the sound file, or empty. Informational only: never opened.
    [[nodiscard]] const std::string& File() const { return _file; }
    /// Only a finite length > 0 can play; sources refuse other clips with an error.
    [[nodiscard]] bool HasValidLength() const { return std::isfinite(_length) && _length > 0.f; }

    /// For clips made in code (tests, tools); loaded clips are read-only by convention.
    void SetLength(float seconds) { _length = seconds; }
    void SetFile(std::string path) { _file = std::move(path); }

private:
    float _length = 0.f;
    std::string _file;
};

}  // namespace engine
