#pragma once

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

/// Hands out one template reference set in content.
class AssetProvider : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AssetProvider>& type) {
        type.Field("_player", &AssetProvider::_player);
    }

    [[nodiscard]] const engine::TemplateRef& Player() const { return _player; }

private:
    engine::TemplateRef _player;
};

}  // namespace game
