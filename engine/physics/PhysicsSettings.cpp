/*
 * Binds the physics settings to their content field names and checks the layer numbers they hold.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/RecordBuilder.h"

namespace engine {

void LayerPair::Reflect(RecordBuilder<LayerPair>& record) {
    record.Field("layerA", &LayerPair::layerA);
    record.Field("layerB", &LayerPair::layerB);
}

void PhysicsSettings::Reflect(RecordBuilder<PhysicsSettings>& record) {
    record.Field("ignoredLayerPairs", &PhysicsSettings::ignoredLayerPairs);
}

std::vector<PhysicsSettings::Problem> PhysicsSettings::Problems() const {
    std::vector<Problem> problems;
    for (std::size_t i = 0; i < ignoredLayerPairs.size(); ++i) {
        const LayerPair& pair = ignoredLayerPairs[i];
        // Both ends are checked on their own: a first pair of -1 and 40 gives two problems, at
        // ignoredLayerPairs/0/layerA and ignoredLayerPairs/0/layerB.
        for (const auto& [name, layer] :
             {std::pair{"layerA", pair.layerA}, std::pair{"layerB", pair.layerB}}) {
            if (layer < 0 || layer >= PhysicsWorld::LayerCount) {
                // The range is spelled out in the text, so it must change together with
                // LayerCount.
                problems.push_back({"ignoredLayerPairs/" + std::to_string(i) + "/" + name,
                                    "a layer is 0 to 31, got " + std::to_string(layer)});
            }
        }
    }
    return problems;
}

}  // namespace engine
