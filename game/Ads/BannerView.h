#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

class AdController;

/// Shows the banner at the top centre while enabled; hides it when disabled or destroyed.
class BannerView : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BannerView>& /*type*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<AdController> _adController;
};

}  // namespace game
