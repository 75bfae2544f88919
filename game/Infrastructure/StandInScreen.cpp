/*
 * Lifts the curtain if an application root is live, and raises onStart either way, so a scene
 * opened alone still gets its set-up.
 */
#include "game/Infrastructure/StandInScreen.h"

#include "engine/core/World.h"
#include "game/Infrastructure/Entry.h"

namespace game {

void StandInScreen::Start() {
    GetWorld().GetTrace().Emit("screen", "stand-in \"" + _title + "\" lifts the curtain");
    if (Entry::Instance) {
        Entry::Instance->GetSceneLoader().HideCurtain();
    }
    onStart.Invoke();
}

}  // namespace game
