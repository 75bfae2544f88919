#pragma once

#include <memory>

namespace engine {

class AdManager;
class AdService;

/// Builds mediation managers. Ad units and mediation settings come from the service's own
/// configuration, so the default builder needs no options.
class AdManagerBuilder {
public:
    /// The builder with the service's default configuration.
    [[nodiscard]] static AdManagerBuilder Default() { return AdManagerBuilder(); }

    /// A new manager on `service` ("manager built"); it starts loading both ad formats at once.
    /// The caller owns it and must destroy it before the world.
    [[nodiscard]] std::unique_ptr<AdManager> Build(AdService& service) const;

private:
    AdManagerBuilder() = default;
};

}  // namespace engine
