/*
 * Creates the manager with plain new, since its private constructor is open to this friend but not
 * to std::make_unique.
 */
#include "engine/ads/AdManagerBuilder.h"

#include "engine/ads/AdManager.h"

namespace engine {

std::unique_ptr<AdManager> AdManagerBuilder::Build(AdService& service) const {
    return std::unique_ptr<AdManager>(new AdManager(service));
}

}  // namespace engine
