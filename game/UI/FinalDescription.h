#pragma once

#include <string>
#include <vector>

#include "engine/events/WiredEvent.h"
#include "engine/reflect/RecordBuilder.h"
#include "game/Infrastructure/Level.h"
#include "game/Localization/Translation.h"

namespace game {

/// One closing entry of the end screen (level data): the level it closes, the picture and the
/// text the screen shows after it, and an event the screen raises once when it comes up with it.
struct FinalDescription {
    static void Reflect(engine::RecordBuilder<FinalDescription>& record) {
        record.Field("level", &FinalDescription::level)
            .Field("sprite", &FinalDescription::sprite)
            .Field("finalEvent", &FinalDescription::finalEvent)
            .Field("translations", &FinalDescription::translations);
    }

    game::Level level = game::Level::Home;
    std::string sprite;  // a picture id; empty for none
    engine::WiredEvent<> finalEvent;
    std::vector<Translation> translations;
};

}  // namespace game
