#pragma once

#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/Inventory/InventoryItem.h"
#include "game/Localization/InteractableLocalization.h"
#include "game/Messages/MessageData.h"

namespace game {

/// The texts, lines and delays of one task of the chain. Read-only shared data.
class TaskData : public engine::DataAsset {
public:
    static void Reflect(engine::TypeBuilder<TaskData>& type);
    /// The task line must read as shown in every language: an empty line would count as no task
    /// at all when the boy continues after a catch.
    void CheckFields(engine::FieldReadContext& context) const override;

    /// Seconds of the wait after completion that come from the data: the lengths of the use
    /// lines' `clip` (whatever language plays), plus `_speakersDelay` once.
    [[nodiscard]] float NextTaskDelay() const;

    /// The task line.
    engine::Ref<InteractableLocalization> _descriptions;
    /// Pause after each start and use line, in seconds; also added once to NextTaskDelay.
    float _speakersDelay = 0.f;
    /// Start delay of the called parent's patrol, in seconds.
    float botPatrolDelay = 0.f;
    /// The item a TaskItem takes.
    engine::Ref<InventoryItem> _requiredItem;
    std::vector<engine::Ref<MessageData>> _startMessages;
    /// Said when a TaskItem is used without its item.
    engine::Ref<MessageData> _notFoundMessage;
    std::vector<engine::Ref<MessageData>> _useMessage;
};

}  // namespace game
