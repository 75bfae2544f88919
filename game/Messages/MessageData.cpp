/*
 * Warns separately of each unset reference of a spoken line, so one line can give up to three
 * warnings.
 */
#include "game/Messages/MessageData.h"

#include "engine/reflect/FieldReadContext.h"

namespace game {

void MessageData::CheckFields(engine::FieldReadContext& context) const {
    if (!subtitlesLocalization) {
        auto step = context.Enter("subtitlesLocalization");
        context.Warning("not set; the line shows no subtitle in any language");
    }
    if (!clip) {
        auto step = context.Enter("clip");
        // Pauses use ClipLength, which is 0 here even when `englishClip` is the one that plays.
        context.Warning("not set; the line is silent in Russian and its pauses last no time");
    }
    if (!englishClip) {
        auto step = context.Enter("englishClip");
        context.Warning("not set; the line is silent in every language but Russian");
    }
}

}  // namespace game
