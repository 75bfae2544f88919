#pragma once

#include <string>

#include "engine/content/DataAsset.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A sky as content describes it ("data/skies.json#christmas_sky" is named "christmas_sky").
/// The headless engine draws nothing; the name alone is traced when a scene takes the sky.
class SkyMaterial final : public DataAsset {
public:
    /// Content field: "file" (optional path of the sky's picture, never opened).
    static void Reflect(TypeBuilder<SkyMaterial>& type);

    [[nodiscard]] const std::string& File() const { return _file; }

private:
    std::string _file;
};

}  // namespace engine
