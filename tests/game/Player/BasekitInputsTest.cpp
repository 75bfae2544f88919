/*
 * Tests the input state that the player controller reads: look samples with their decay, move and
 * crouch messages, the cursor lock and the on-screen controls. A look sample is written at once,
 * and the next step either keeps it as a new peak or replaces it with the decaying older one.
 * Tests therefore alternate between sending input and running frames of fixed length, and the
 * order of the two decides the result.
 */
#include "game/Player/BasekitInputs.h"

#include "engine/device/Cursor.h"
#include "engine/math/MathUtil.h"
#include "game/Player/PlayerBodyFixture.h"
#include "game/Player/UICanvasControllerInput.h"

namespace {

using player_test::Frame;

class BasekitInputsTest : public player_test::PlayerBodyFixture {};

TEST_F(BasekitInputsTest, SmallerSampleAfterAHeldPeakLastsUntilTheNextStepThenTheHeldValueDecays) {
    input->LookInput({5.f, 0.f});
    Frames(1, Frame);
    EXPECT_EQ(input->look, glm::vec2(5.f, 0.f)) << "a new peak is used unchanged for one frame";
    EXPECT_NEAR(Yaw(), 5.f, 1e-3f);

    // Shorter than the held 5, so this sample can be read only until the next frame puts the
    // decayed 5 in its place.
    input->LookInput({3.f, 0.f});
    EXPECT_EQ(input->look, glm::vec2(3.f, 0.f));
    Frames(1, Frame);
    // Repeats the first decay step with the same call, starting from rest. The exact comparison
    // holds only with the same smoothing time of 0.1 s and the same frame length.
    glm::vec2 rate{0.f};
    const glm::vec2 decayed =
        engine::math::SmoothDamp({5.f, 0.f}, {0.f, 0.f}, rate, 0.1f, engine::math::NoSpeedLimit, Frame);
    EXPECT_EQ(input->look, decayed) << "the held 5 decaying, not the 3";
    EXPECT_GT(decayed.x, 3.f);
    EXPECT_LT(decayed.x, 5.f);
    EXPECT_NEAR(Yaw(), 5.f + decayed.x, 1e-3f);

    // At 0.02 s a frame this is 1.2 s, twelve times the smoothing time.
    Frames(60, Frame);
    EXPECT_LT(glm::length(input->look), 1e-6f) << "the held value dies away";
    // Each frame turns by the decaying value with no frame-time factor: in all about
    // 5 * 0.1 s / 0.02 s, less half a frame's worth of the peak.
    EXPECT_NEAR(Yaw(), 5.f + 25.f - 2.5f, 0.1f);
    const float settled = Yaw();
    Frames(5, Frame);
    EXPECT_NEAR(Yaw(), settled, 1e-4f);
}

TEST_F(BasekitInputsTest, LargerSampleReplacesTheHeldValueEvenWhilePointingTheOtherWay) {
    input->LookInput({2.f, 0.f});
    Frames(1, Frame);
    // Samples are compared by length: 4 beats 2, although -4 is the smaller number.
    input->LookInput({0.f, -4.f});
    Frames(1, Frame);
    EXPECT_EQ(input->look, glm::vec2(0.f, -4.f));
    Frames(1, Frame);
    // Exactly zero, because the new peak replaces the old one whole and nothing of the earlier 2
    // is blended in.
    EXPECT_EQ(input->look.x, 0.f);
    EXPECT_LT(input->look.y, 0.f) << "decays from the new peak, looking up";
    EXPECT_GT(input->look.y, -4.f);
}

TEST_F(BasekitInputsTest, InputMessagesWriteTheStateAndLookIsIgnoredWithoutCursorInputForLook) {
    input->OnMove({0.5f, -1.f});
    input->OnSitOrStand(true);
    EXPECT_EQ(input->move, glm::vec2(0.5f, -1.f));
    EXPECT_TRUE(input->sitOrStand);
    input->OnSitOrStand(false);
    EXPECT_FALSE(input->sitOrStand) << "a release clears a press the controller has not seen";

    // The switch is tested on both roads: OnLook must leave the state at zero, while the on-screen
    // bridge still writes to it.
    input->cursorInputForLook = false;
    input->OnLook({4.f, 4.f});
    EXPECT_EQ(input->look, glm::vec2(0.f));
    auto* bridge = Find<game::UICanvasControllerInput>();
    ASSERT_NE(bridge, nullptr);
    bridge->VirtualLookInput({4.f, 4.f});
    EXPECT_EQ(input->look, glm::vec2(4.f, 4.f)) << "the touch road ignores cursorInputForLook";
}

TEST_F(BasekitInputsTest, EveryFocusChangeAppliesCursorLocked) {
    auto* cursor = World().FindModule<engine::Cursor>();
    ASSERT_NE(cursor, nullptr);
    World().SendApplicationFocus(false);
    EXPECT_EQ(cursor->LockState(), engine::CursorLockState::Locked) << "losing focus locks it too";
    input->cursorLocked = false;
    World().SendApplicationFocus(true);
    EXPECT_EQ(cursor->LockState(), engine::CursorLockState::None);
    input->SetCursorState(true);
    // One lock from losing focus and one from the direct call; the single "free" comes from the
    // focus change after cursorLocked was cleared.
    EXPECT_EQ(TraceCount("cursor locked"), 2u);
    EXPECT_EQ(TraceCount("cursor free"), 1u);
}

TEST_F(BasekitInputsTest, OnScreenControlsWalkTurnAndCrouchTheBoy) {
    auto* bridge = Find<game::UICanvasControllerInput>();
    ASSERT_NE(bridge, nullptr);
    bridge->VirtualMoveInput({0.f, 1.f});
    bridge->VirtualLookInput({10.f, 0.f});
    bridge->VirtualSitInput(true);
    // The press has to last for a frame so that the controller sees it; released earlier, it would
    // be cleared unseen.
    Frames(1, Frame);
    bridge->VirtualSitInput(false);
    Frames(29, Frame);
    // The first frame turns by the full 10, and the decaying remainder must add to that.
    EXPECT_GT(Yaw(), 10.f);
    EXPECT_GT(glm::length(boy->Position()), 0.5f);
    EXPECT_EQ(TraceCount("player crouch"), 1u);
}

}  // namespace
