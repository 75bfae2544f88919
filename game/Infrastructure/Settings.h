#pragma once

#include "engine/events/Event.h"

namespace game {

/// The settings of one run; nothing is saved.
class Settings {
public:
    /// Sensitivity starts at 200 on phones and 1 elsewhere; music and sounds start on.
    explicit Settings(bool isMobile) : _sens(isMobile ? 200.f : 1.f) {}

    [[nodiscard]] float Sens() const { return _sens; }
    /// Stores the sensitivity and raises OnSens, on every write, also with an unchanged value.
    void SetSens(float value) {
        _sens = value;
        OnSens.Raise(value);
    }

    bool MusicIsOn = true;
    bool SoundsIsOn = true;
    engine::Event<float> OnSens;

private:
    float _sens;
};

}  // namespace game
