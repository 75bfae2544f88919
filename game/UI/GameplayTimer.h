#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class TextLabel;
}

namespace game {

/// Counts the scaled play time of its scene from its first frame; `ShowTimer` (level data) stops
/// the count for good and shows it on `_timerText` as hours:minutes:seconds, each without leading
/// zeros ("0:3:7"), whole days dropped. The label traces the text.
class GameplayTimer : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GameplayTimer>& type);

    void CheckFields(engine::FieldCheck& check) const override;

    void ShowTimer();

    /// `seconds` rounded to the nearest millisecond (halves away from zero), as ShowTimer shows it.
    [[nodiscard]] static std::string FormatTime(double seconds);

protected:
    void Update() override;

private:
    engine::Ref<engine::TextLabel> _timerText;
    float _time = 0.f;
    bool _isTick = true;
};

}  // namespace game
