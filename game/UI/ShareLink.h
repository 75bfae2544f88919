#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/RecordBuilder.h"
#include "engine/ui/Button.h"

namespace game {

/// One button of the social links and the address it opens (level data).
struct ShareLink {
    static void Reflect(engine::RecordBuilder<ShareLink>& record) {
        record.Field("button", &ShareLink::button).Field("link", &ShareLink::link);
    }

    engine::Ref<engine::Button> button;
    std::string link;
};

}  // namespace game
