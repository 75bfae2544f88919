/*
 * Tests that pausing sets the time scale to 0 and pauses the audio listener, and that resuming
 * undoes both.
 */
#include "game/Infrastructure/PauseFocus.h"

#include "engine/audio/AudioSystem.h"
#include "support/GameFixture.h"

namespace {

class PauseFocusTest : public testing_support::GameSceneFixture {};

TEST_F(PauseFocusTest, ResumeRestoresTheTimeScaleInForceBeforeThePause) {
    auto& pause = World().CreateGameObject("Pause").AddComponent<game::PauseFocus>();
    auto* audio = World().FindModule<engine::AudioSystem>();
    // A scale other than 1 tells restoring the old value apart from resetting to normal speed.
    World().Time().SetTimeScale(0.5f);
    pause.Pause();
    EXPECT_EQ(World().Time().TimeScale(), 0.f);
    EXPECT_TRUE(audio->ListenerPaused());
    pause.Resume();
    EXPECT_EQ(World().Time().TimeScale(), 0.5f);
    EXPECT_FALSE(audio->ListenerPaused());
}

}  // namespace
