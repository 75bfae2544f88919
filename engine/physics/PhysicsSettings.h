#pragma once

#include <string>
#include <vector>

namespace engine {

template <class R>
class RecordBuilder;

/// Two layers whose colliders never touch: no contacts, no trigger events between them.
struct LayerPair {
    int layerA = 0;
    int layerB = 0;

    static void Reflect(RecordBuilder<LayerPair>& record);
};

/// The project's physics, from project.json's "physics":
/// {"ignoredLayerPairs": [{"layerA": 2, "layerB": 6}]}. Every layer touches every other unless a
/// pair says otherwise.
struct PhysicsSettings {
    std::vector<LayerPair> ignoredLayerPairs;

    static void Reflect(RecordBuilder<PhysicsSettings>& record);

    struct Problem {
        std::string field;  // JSON pointer below "physics", e.g. "ignoredLayerPairs/0/layerB"
        std::string message;
    };
    /// Layers outside 0..31.
    [[nodiscard]] std::vector<Problem> Problems() const;
};

}  // namespace engine
