#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

/// A screen for small test scenes (a menu, an act): when it starts it says so in the trace and
/// lifts the curtain, as a real screen does.
class StandInScreen : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<StandInScreen>& type) {
        type.Field("_title", &StandInScreen::_title).Field("onStart", &StandInScreen::onStart);
    }

    /// Raised when the screen starts, after the curtain is asked to lift: the scene's own set-up.
    engine::WiredEvent<> onStart;

protected:
    void Start() override;

private:
    std::string _title;
};

}  // namespace game
