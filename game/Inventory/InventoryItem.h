#pragma once

#include <string>

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Localization/InteractableLocalization.h"

namespace game {

/// One kind of item: its identity, its name in every language and its icon. Items are matched
/// everywhere by `_id` alone; -1 is what an empty item bar cell reports, so no item may use it.
class InventoryItem : public engine::DataAsset {
public:
    static constexpr int NoItemId = -1;

    static void Reflect(engine::TypeBuilder<InventoryItem>& type);
    void CheckFields(engine::FieldReadContext& context) const override;

    int _id = 0;
    engine::Ref<InteractableLocalization> _localization;
    /// Picture id of the icon ("icon_key").
    std::string _icon;
};

}  // namespace game
