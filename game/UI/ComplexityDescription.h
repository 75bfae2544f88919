#pragma once

#include <vector>

#include "engine/reflect/RecordBuilder.h"
#include "game/Infrastructure/Complexity.h"
#include "game/Localization/Translation.h"

namespace game {

/// One difficulty entry of the difficulty selector (level data): the difficulty, its option text
/// and its description, each text one entry per language.
struct ComplexityDescription {
    static void Reflect(engine::RecordBuilder<ComplexityDescription>& record) {
        record.Field("complexity", &ComplexityDescription::complexity)
            .Field("complexityName", &ComplexityDescription::complexityName)
            .Field("complexityDescription", &ComplexityDescription::complexityDescription);
    }

    Complexity complexity = Complexity::Practice;
    std::vector<Translation> complexityName;
    std::vector<Translation> complexityDescription;
};

}  // namespace game
