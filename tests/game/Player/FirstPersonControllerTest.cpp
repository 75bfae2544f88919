/*
 * Drives the first-person controller frame by frame and measures walking speed, fall, yaw, pitch,
 * crouch toggles and steps. Most tests write straight into the input component, run frames of
 * fixed length and read the resulting pose; two send key presses or mouse movement through the
 * input devices instead. Frame length matters to walking and falling but not to turning, so
 * expected values are worked out per frame. Look damping is set to zero where a sample must act
 * for a single frame. The last test runs a body that lacks the root and its helper parts.
 */
#include "game/Player/FirstPersonController.h"

#include <array>
#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/math/Rotation.h"
#include "game/Infrastructure/Entry.h"
#include "game/Player/PlayerBodyFixture.h"

namespace {

using player_test::Frame;
using player_test::PlayerBodyFixture;

class FirstPersonControllerTest : public PlayerBodyFixture {};

TEST_F(FirstPersonControllerTest, SpeedRampsTwentyPercentPerFrameInThreeDecimalsThenSnapsToMoveSpeed) {
    // MoveSpeed 4, SpeedChangeRate 10, frames of 0.02 s: 20 % of the way each frame, kept to three
    // decimals; 3.910 is within 0.1 of 4, so the next frame walks at exactly 4.
    const std::array<float, 19> expected{0.8f,  1.44f,  1.952f, 2.362f, 2.69f,  2.952f, 3.162f,
                                         3.33f, 3.464f, 3.571f, 3.657f, 3.726f, 3.781f, 3.825f,
                                         3.86f, 3.888f, 3.91f,  4.f,    4.f};
    // Set once and kept for the frames that follow. From rest the first gives 0.2 * 4 = 0.8, the
    // second 0.8 + 0.2 * 3.2 = 1.44, and the fourth 1.952 + 0.2 * 2.048 = 2.3616, which is kept as
    // 2.362.
    input->MoveInput({0.f, 1.f});
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        Frames(1, Frame);
        EXPECT_NEAR(HorizontalSpeed(), expected[frame], 1e-4f) << "frame " << frame;
    }
    EXPECT_NEAR(boy->Position().x, 0.f, 1e-4f) << "straight ahead";
}

// A move and the speed it should settle at. With analog movement the speed is 4 times the length
// of the move, so (-0.3, 0.4) with length 0.5 gives 2.
struct SettleCase {
    glm::vec2 move;
    bool analogMovement;
    float speed;
};
// GoogleTest finds this function through the namespace of its argument, so it must stay beside the
// struct; without it a failed case would be printed as raw bytes.
void PrintTo(const SettleCase& c, std::ostream* out) {
    *out << "move (" << c.move.x << ", " << c.move.y << ")" << (c.analogMovement ? " analog" : "");
}

class SettledSpeedTest : public PlayerBodyFixture, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(SettledSpeedTest, SettlesAtMoveSpeedTimesTheInputFactorAlongTheInput) {
    const SettleCase& c = GetParam();
    input->analogMovement = c.analogMovement;
    input->MoveInput(c.move);
    const glm::vec3 start = boy->Position();
    // Two seconds, well past the 18 frames that the ramp to full speed takes.
    Frames(100, Frame);
    // The tolerance leaves room for the rounding to three decimals, which can stop the approach
    // just short of its goal: 1.998 + 0.2 * 0.002 = 1.9984 is kept as 1.998.
    EXPECT_NEAR(HorizontalSpeed(), c.speed, 0.005f);
    const glm::vec3 walked = boy->Position() - start;
    // The boy has not turned, so x of the move is world x and y is world z. A zero move cannot be
    // a case here, as it has no direction to normalise.
    const glm::vec2 heading = glm::normalize(c.move);
    EXPECT_NEAR(glm::dot(glm::normalize(glm::vec2(walked.x, walked.z)), heading), 1.f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SettledSpeedTest,
    ::testing::Values(SettleCase{{0.f, 1.f}, false, 4.f},
                      SettleCase{{1.f, 1.f}, false, 4.f},   // the diagonal is made unit length
                      SettleCase{{0.f, 0.5f}, false, 4.f},  // without analog movement the factor is 1
                      SettleCase{{0.f, 0.5f}, true, 2.f},   // stays > 0.1 below 4, eases towards 2
                      SettleCase{{-0.3f, 0.4f}, true, 2.f}));

struct TinyMoveCase {
    glm::vec2 move;
    bool counts;
};
void PrintTo(const TinyMoveCase& c, std::ostream* out) {
    *out << "move (" << c.move.x << ", " << c.move.y << ")";
}

class TinyMoveTest : public PlayerBodyFixture, public ::testing::WithParamInterface<TinyMoveCase> {};

// Falling, the capsule is fast, so a move that counted would advance the step cycle at once.
TEST_P(TinyMoveTest, MoveWithSquaredLengthBelowTenToTheMinusTenCountsAsZero) {
    const TinyMoveCase& c = GetParam();
    // High enough to stay in the air for the whole second: gravity of 15 alone takes him about 7.5
    // down, past the limit of 15 checked below but far from the ground.
    boy->SetPosition({0.f, 20.f, 0.f});
    input->MoveInput(c.move);
    Frames(50, Frame);
    const glm::vec3 position = boy->Position();
    EXPECT_LT(position.y, 15.f) << "falls either way";
    if (c.counts) {
        // The tiny move must still reach walking speed: its length decides only whether it counts,
        // not how fast he goes.
        EXPECT_GT(position.x, 1.f) << "a direction longer than 1e-5 is made unit length";
        EXPECT_GT(Steps(), 0u);
    } else {
        // Compared exactly, because an ignored move must not shift him sideways at all.
        EXPECT_EQ(position.x, 0.f);
        EXPECT_EQ(position.z, 0.f);
        EXPECT_EQ(Steps(), 0u);
    }
}

// The squares lie on either side of the limit of 1e-10: 1e-6 gives 1e-12, which is ignored, and
// 1e-4 gives 1e-8, which counts.
INSTANTIATE_TEST_SUITE_P(Inputs, TinyMoveTest,
                         ::testing::Values(TinyMoveCase{{1e-6f, 0.f}, false},
                                           TinyMoveCase{{1e-4f, 0.f}, true}));

TEST_F(FirstPersonControllerTest, ReleasingTheMoveStopsAtOnce) {
    input->MoveInput({0.f, 1.f});
    // The ramp needs 18 frames, so he walks at full speed when the move is released.
    Frames(30, Frame);
    ASSERT_NEAR(HorizontalSpeed(), 4.f, 1e-3f);
    input->MoveInput({0.f, 0.f});
    Frames(1, Frame);
    EXPECT_LT(HorizontalSpeed(), 1e-3f) << "no deceleration glide";
    const glm::vec3 stopped = boy->Position();
    // Further frames would reveal a leftover speed that a single frame might hide.
    Frames(10, Frame);
    EXPECT_NEAR(glm::distance(boy->Position(), stopped), 0.f, 1e-3f);
}

TEST_F(FirstPersonControllerTest, GravityUsesThePreviousFramesGroundResultThenPullsDownUntilHeLands) {
    Frames(5, Frame);
    // Lifted only after some frames on the ground, so the stored ground result still says grounded
    // when the next frame works out gravity.
    boy->SetPosition({0.f, 3.f, 0.f});
    Frames(1, Frame);
    // Still grounded from the last frame: the vertical speed is held at -2, plus one frame of -15.
    EXPECT_NEAR(boy->Position().y, 3.f - 2.3f * Frame, 1e-4f);
    // The ground check of this frame already sees the air, but its result is first used in the
    // next one. The heights are 3 - 0.046 = 2.954 and then 2.954 - 0.052 = 2.902.
    EXPECT_FALSE(controller->Grounded);
    Frames(1, Frame);
    EXPECT_NEAR(boy->Position().y, 3.f - 2.3f * Frame - 2.6f * Frame, 1e-4f) << "airborne: gravity adds up";
    Frames(60, Frame);
    EXPECT_TRUE(controller->Grounded);
    EXPECT_NEAR(boy->Position().y, 0.f, 0.1f);
}

// Positive pitch looks down, so topClamp limits the look downwards and bottomClamp the look
// upwards.
struct PitchCase {
    // Also used as the test's name, so it may hold only letters, digits and underscores and must
    // differ between cases.
    const char* name;
    float topClamp;
    float bottomClamp;
    std::vector<float> lookY;  // one sample per two frames, so each decays before the next
    float pitch;
};
void PrintTo(const PitchCase& c, std::ostream* out) {
    *out << c.name;
}

class PitchTest : public PlayerBodyFixture, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchTest, PitchAddsLookTimesRotationSpeedWrapsOnceAndClamps) {
    const PitchCase& c = GetParam();
    controller->TopClamp = c.topClamp;
    controller->BottomClamp = c.bottomClamp;
    input->lookDamping = 0.f;  // the held value vanishes within one step
    for (const float lookY : c.lookY) {
        input->LookInput({0.f, lookY});
        // The first frame applies the sample and the second lets it vanish. With one frame, the 10
        // after an 85 would lose to the held value and never be added.
        Frames(2, Frame);
    }
    EXPECT_NEAR(Pitch(), c.pitch, 1e-3f);
    EXPECT_NEAR(Yaw(), 0.f, 1e-4f);
}

// The clamped value is what gets stored: 85 + 10 stops at 90, so a look of -20 leads back to 70.
// Clamping only the view would leave 95 - 20 = 75.
INSTANTIATE_TEST_SUITE_P(
    Looks, PitchTest,
    ::testing::Values(PitchCase{"DownToTheTopClamp", 90.f, -90.f, {85.f, 10.f}, 90.f},
                      PitchCase{"NegativeLooksUp", 90.f, -90.f, {-30.f}, -30.f},
                      PitchCase{"UpToTheBottomClamp", 90.f, -90.f, {-85.f, -10.f}, -90.f},
                      PitchCase{"BackFromTheClamp", 90.f, -90.f, {85.f, 10.f, -20.f}, 70.f},
                      // 370 wraps to 10 first, so 10 - 20 = -10 clamps to 0; unwrapped it would
                      // rest at 350, which looks 10 degrees up.
                      PitchCase{"WrapsOnceBeforeClamping", 400.f, 0.f, {370.f, -20.f}, 0.f}),
    [](const ::testing::TestParamInfo<PitchCase>& param) { return std::string(param.param.name); });

TEST_F(FirstPersonControllerTest, LookXTurnsTheBodyRightByRotationSpeedWithoutFrameTime) {
    controller->ChangeSens(2.f);
    input->lookDamping = 0.f;
    input->LookInput({10.f, 0.f});
    // A frame 25 times the usual length: 10 * 2 = 20 degrees must come out regardless, whereas a
    // frame-time factor would halve it.
    Frames(1, 0.5f);
    EXPECT_NEAR(Yaw(), 20.f, 1e-3f);
    EXPECT_NEAR(Pitch(), 0.f, 1e-4f);
    input->LookInput({-5.f, 0.f});
    Frames(1, Frame);
    EXPECT_NEAR(Yaw(), 20.f, 1e-3f) << "a sample below the held one gives way to the held value, "
                                       "which vanishes at once without damping";
}

TEST_F(FirstPersonControllerTest, TimeScaleZeroFreezesTurnWalkStepsAndLookDecay) {
    World().Time().SetTimeScale(0.f);
    Frames(1, Frame);
    // Read after a frame at time scale zero, so nothing that frame does is taken for movement.
    const glm::vec3 start = boy->Position();
    input->MoveInput({0.f, 1.f});
    input->LookInput({5.f, 5.f});
    Frames(200, Frame);
    EXPECT_EQ(Yaw(), 0.f);
    EXPECT_EQ(Pitch(), 0.f);
    EXPECT_EQ(boy->Position(), start);
    EXPECT_EQ(Steps(), 0u);
    EXPECT_EQ(input->look, glm::vec2(5.f, 5.f)) << "the held look does not decay";

    // No input is sent again: the move and the held look have outlasted the freeze and take effect
    // now.
    World().Time().SetTimeScale(1.f);
    Frames(30, Frame);
    EXPECT_GT(Yaw(), 0.f);
    EXPECT_GT(boy->Position().z, start.z + 1.f);
}

TEST_F(FirstPersonControllerTest, OnePressTogglesCrouchingOnceHoweverLongItIsHeld) {
    input->OnSitOrStand(true);
    Frames(10, Frame);
    EXPECT_EQ(TraceCount("player crouch"), 1u);
    // The controller clears the flag once it has acted on it, which is why holding the press for
    // ten frames toggles only once.
    EXPECT_FALSE(input->sitOrStand);
    input->OnSitOrStand(false);
    Frames(1, Frame);
    input->OnSitOrStand(true);
    Frames(1, Frame);
    EXPECT_EQ(TraceCount("player stand"), 1u);

    input->OnSitOrStand(true);
    input->OnSitOrStand(false);  // press and release before the controller's frame
    Frames(5, Frame);
    // Still the one crouch from the start of the test, so the press withdrawn before a frame ran
    // had no effect.
    EXPECT_EQ(TraceCount("player crouch"), 1u);
}

TEST_F(FirstPersonControllerTest, RotationSpeedFollowsTheSensitivityUntilTheControllerIsDestroyed) {
    game::Settings& settings = game::Entry::Instance->GetSettings();
    EXPECT_EQ(controller->RotationSpeed, 1.f) << "the desktop sensitivity replaces the template's 3";
    settings.SetSens(150.f);
    EXPECT_EQ(controller->RotationSpeed, 150.f);
    input->LookInput({0.1f, 0.f});
    Frames(1, Frame);
    // 0.1 * 150 = 15 degrees, which shows that the new sensitivity reaches the turning and not
    // just the field.
    EXPECT_NEAR(Yaw(), 15.f, 1e-3f);

    // Read just before the destruction, so the drop by one can be put down to the controller
    // alone.
    const std::size_t listeners = settings.OnSens.Count();
    World().Destroy(*controller);
    Frames(1, Frame);
    EXPECT_EQ(settings.OnSens.Count(), listeners - 1);
    const std::size_t errors = World().Log().ErrorCount();
    settings.SetSens(7.f);
    EXPECT_EQ(World().Log().ErrorCount(), errors) << "no call reaches the destroyed controller";
}

// The real road: keyboard and mouse through the game's control map and the input component.
TEST_F(FirstPersonControllerTest, KeysAndMouseWalkCrouchAndTurnTheBoyThroughTheInputComponent) {
    engine::InputSystem& devices = app.Input();
    // Without damping a mouse movement turns the view in one frame only, which makes the exact
    // angles below possible.
    input->lookDamping = 0.f;
    devices.PressKey(engine::Key::W);
    devices.PressKey(engine::Key::D);
    Frames(50, Frame);
    EXPECT_NEAR(HorizontalSpeed(), 4.f, 1e-3f) << "the diagonal walks at MoveSpeed";
    // Equal distances along x and z mean that W and D together walk at 45 degrees.
    EXPECT_NEAR(boy->Position().x, boy->Position().z, 1e-3f);

    devices.PressKey(engine::Key::C);
    Frames(20, Frame);
    EXPECT_EQ(TraceCount("player crouch"), 1u) << "held for 20 frames: one toggle";
    devices.ReleaseKey(engine::Key::C);
    devices.ReleaseKey(engine::Key::W);
    devices.ReleaseKey(engine::Key::D);
    Frames(1, Frame);
    EXPECT_LT(HorizontalSpeed(), 1e-3f);

    const float yaw = Yaw();
    devices.MoveMouseBy({100.f, 100.f});  // right and up, pixels
    // The 100 pixels give 100 * 0.05 = 5 degrees once; the extra frames would show it if the
    // movement were applied again.
    Frames(3, Frame);
    EXPECT_NEAR(Yaw() - yaw, 5.f, 1e-3f) << "0.05 degrees per pixel at sensitivity 1";
    EXPECT_NEAR(Pitch(), -5.f, 1e-3f) << "moving the mouse up looks up";
}

// Movements too large for a float, summed in one update, once left the pose NaN for good.
TEST_F(FirstPersonControllerTest, HugeMouseMovesLeaveThePoseFiniteAndTheBoyStillTurns) {
    engine::InputSystem& devices = app.Input();
    game::Entry::Instance->GetSettings().SetSens(200.f);  // the look times the speed overflows too
    input->lookDamping = 0.f;
    const std::size_t errors = World().Log().ErrorCount();
    for (const glm::vec2& movement : {glm::vec2(3e38f, -3e38f), glm::vec2(-3e38f, 3e38f)}) {
        devices.MoveMouseBy(movement);
        // The second call falls in the same update: 3e38 still fits in a float, but the sum of
        // 6e38 exceeds the limit of about 3.4e38. The second round reverses the signs, so an
        // infinity kept from the first would meet its opposite and become NaN.
        devices.MoveMouseBy(movement);
        Frames(3, Frame);
        const glm::vec2 delta = devices.GetMouse().Delta();
        EXPECT_TRUE(std::isfinite(delta.x) && std::isfinite(delta.y));
        const glm::vec3 position = boy->Position();
        const glm::quat rotation = boy->Rotation();
        EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
        EXPECT_TRUE(std::isfinite(rotation.w) && std::isfinite(Pitch()));
    }
    EXPECT_EQ(World().Log().ErrorCount(), errors) << "no refused move, no refused pose";

    // Back to sensitivity 1, so that 100 pixels are worth 5 degrees again.
    game::Entry::Instance->GetSettings().SetSens(1.f);
    const float yaw = Yaw();
    devices.MoveMouseBy({100.f, 0.f});
    Frames(3, Frame);
    // The remainder folds the difference into -180 to 180, because the yaw may pass the full
    // circle: from 358 to 3 the plain difference is -355, which becomes 5.
    EXPECT_NEAR(std::remainder(Yaw() - yaw, 360.f), 5.f, 1e-3f) << "the view still follows the mouse";
}

// A boy without the root, footsteps, crouching or camera pivot walks and turns and says what is missing.
class LoneControllerTest : public testing_support::GameSceneFixture {};

TEST_F(LoneControllerTest, WithoutRootOrPartsItWarnsKeepsItsRotationSpeedAndStillWalks) {
    Load("scenes/body_alone.json");
    Frames(1, Frame);
    auto* controller = Find<game::FirstPersonController>();
    auto* input = Find<game::BasekitInputs>();
    ASSERT_TRUE(controller && input);
    // The template's own value stays, since without a root there are no settings to replace it.
    EXPECT_EQ(controller->RotationSpeed, 3.f);
    EXPECT_EQ(TraceCount("warning FirstPersonController on 'Boy': no application root"), 1u);
    EXPECT_EQ(TraceCount("_footstep is not set"), 1u);
    EXPECT_EQ(TraceCount("_heightController is not set"), 1u);
    EXPECT_EQ(TraceCount("ViewrigCameraTarget is not set"), 1u);

    input->MoveInput({0.f, 1.f});
    input->SitOrStandInput(true);
    input->LookInput({1.f, 1.f});
    Frames(30, Frame);
    EXPECT_GT(controller->GetTransform().Position().z, 1.f);
    // The press is used up even though there is nothing to crouch with, so it does not stay
    // pending.
    EXPECT_FALSE(input->sitOrStand);
    // A sideways part in the forward direction shows that the body turned with the look, even
    // without a camera pivot to tilt.
    EXPECT_NE(controller->GetTransform().Forward().x, 0.f);
    EXPECT_EQ(World().Log().ErrorCount(), 0u);
}

}  // namespace
