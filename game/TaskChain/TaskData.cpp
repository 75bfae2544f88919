/*
 * Binds a task's texts and delays to their content names, checks the task line in each language,
 * and sums the data's share of the wait that Task::CheckNext schedules.
 */
#include "game/TaskChain/TaskData.h"

#include <string>

#include "engine/reflect/FieldReadContext.h"
#include "game/Localization/Language.h"

namespace game {

void TaskData::Reflect(engine::TypeBuilder<TaskData>& type) {
    type.Field("_descriptions", &TaskData::_descriptions)
        .Field("_speakersDelay", &TaskData::_speakersDelay, engine::FieldRange::AtLeast(0.f))
        .Field("botPatrolDelay", &TaskData::botPatrolDelay, engine::FieldRange::AtLeast(0.f))
        .Field("_requiredItem", &TaskData::_requiredItem)
        .Field("_startMessages", &TaskData::_startMessages)
        .Field("_notFoundMessage", &TaskData::_notFoundMessage)
        .Field("_useMessage", &TaskData::_useMessage);
}

void TaskData::CheckFields(engine::FieldReadContext& context) const {
    auto step = context.Enter("_descriptions");
    if (!_descriptions) {
        context.Error("the task needs its task line (an InteractableLocalization)");
        // The loop below reads through `_descriptions`, so an unset one ends the check here.
        return;
    }
    // Goes on after a gap, so one pass reports each language whose text is missing or empty.
    for (int i = 0; i < LanguageCount; ++i) {
        const auto language = static_cast<Language>(i);
        const Translation* found = FindTranslation(_descriptions->translations, language);
        if (found == nullptr || found->translation.empty()) {
            context.Error("the task line " + _descriptions->ContentPath() + " has " +
                          (found == nullptr ? "no " : "an empty ") + std::string(LanguageName(language)) +
                          " text; an empty task line reads as no task when the boy continues");
        }
    }
}

// Use lines of 2 s and 3 s with a `_speakersDelay` of 0.5 give 5.5 s: the pause is added once, not
// per line. Unset entries are skipped, and without use lines the result is `_speakersDelay` alone.
float TaskData::NextTaskDelay() const {
    float total = 0.f;
    for (const engine::Ref<MessageData>& line : _useMessage) {
        if (line) {
            total += line->ClipLength();
        }
    }
    return total + _speakersDelay;
}

}  // namespace game
