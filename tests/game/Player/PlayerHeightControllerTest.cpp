/*
 * Crouches and stands the boy, through the height component or through his input, and reads the
 * result from the capsule, the camera pivot, the audio source and the walking speed. Speed, volume
 * and the raised factor change with the call, while the height closes a share of the remaining gap
 * in each frame, so the tests run frames before they read it. RecordFactors has to come before the
 * first change, because it hears just what is raised after it.
 */
#include "game/Player/PlayerHeightController.h"

#include "engine/audio/AudioSource.h"
#include "game/Player/PlayerBodyFixture.h"

namespace {

using player_test::Frame;

class PlayerHeightControllerTest : public player_test::PlayerBodyFixture {
protected:
    [[nodiscard]] float Height() const { return capsule->Height(); }
    /// The camera pivot and the capsule's centre follow the height.
    void ExpectPartsFollowTheHeight() {
        EXPECT_FLOAT_EQ(pivot->LocalPosition().y, Height());
        EXPECT_FLOAT_EQ(capsule->Center().y, Height() * 0.5f);
    }
    [[nodiscard]] float Volume() const {
        return capsule->GetGameObject().GetComponent<engine::AudioSource>()->Volume();
    }
};

TEST_F(PlayerHeightControllerTest, SitDownSetsSpeedVolumeAndFactorAtOnceAndTheHeightFromTheEndOfTheFrame) {
    // A reference to the fixture's vector, so factors raised later show up in it.
    const std::vector<float>& raised = RecordFactors();
    height->SitDown();
    EXPECT_EQ(raised, std::vector<float>{0.3f});
    EXPECT_EQ(controller->MoveSpeed, 2.f);
    EXPECT_FLOAT_EQ(Volume(), 0.3f);
    EXPECT_EQ(Height(), 1.8f) << "the height waits for the end of the frame";
    Frames(1, Frame);
    EXPECT_NEAR(Height(), 1.8f - 0.8f * 0.1f, 1e-5f) << "a tenth of the way at 0.02 s x 5 per second";
    ExpectPartsFollowTheHeight();
    Frames(100, Frame);
    // Any resting height up to 0.1 m above the target passes, but not the target of 1.0 m itself.
    EXPECT_GT(Height(), 1.f) << "no final snap";
    EXPECT_LE(Height(), 1.1f);
    ExpectPartsFollowTheHeight();
    EXPECT_EQ(TraceCount("player crouch"), 1u);
}

TEST_F(PlayerHeightControllerTest, StandingMidFallRisesFromWhereTheHeightIs) {
    const std::vector<float>& raised = RecordFactors();
    input->SitOrStandInput(true);
    Frames(3, Frame);
    // If all three frames move the height, it stands at 1.0 + 0.8 x 0.9^3 = 1.583 m here, and the
    // first rising frame brings it to 1.583 + 0.217 x 0.1 = 1.605 m.
    const float midway = Height();
    EXPECT_LT(midway, 1.7f);
    EXPECT_GT(midway, 1.1f);
    input->SitOrStandInput(true);
    Frames(1, Frame);
    EXPECT_NEAR(Height(), midway + (1.8f - midway) * 0.1f, 1e-5f);
    Frames(100, Frame);
    EXPECT_GE(Height(), 1.7f);
    EXPECT_LT(Height(), 1.8f);
    ExpectPartsFollowTheHeight();
    EXPECT_EQ(raised, (std::vector<float>{0.3f, 1.f}));
    EXPECT_EQ(controller->MoveSpeed, 4.f);
    EXPECT_FLOAT_EQ(Volume(), 1.f);
}

TEST_F(PlayerHeightControllerTest, UnderATableStandingUpIsRefusedUntilTheBoyIsOut) {
    const std::vector<float>& raised = RecordFactors();
    height->ChangeState();
    Frames(100, Frame);
    boy->SetPosition({10.f, 0.f, 0.f});  // under the table top at 1.25 m
    Frames(1, Frame);
    // Compared for exact equality after the refusal, so the crouch must have come to rest by now;
    // the 100 frames above see to that.
    const float crouched = Height();

    height->ChangeState();
    Frames(30, Frame);
    EXPECT_EQ(raised, std::vector<float>{0.3f}) << "the parents keep the factor 0.3";
    EXPECT_EQ(TraceCount("player stand refused: ceiling"), 1u);
    // The count goes by part of a line, so the refusal matches "player stand" too; a stand that
    // succeeded would make it 2.
    EXPECT_EQ(TraceCount("player stand"), 1u) << "only the refusal";
    EXPECT_EQ(Height(), crouched);
    EXPECT_EQ(controller->MoveSpeed, 2.f);
    EXPECT_FLOAT_EQ(Volume(), 0.3f);

    boy->SetPosition({0.f, 0.f, 0.f});
    Frames(1, Frame);
    height->ChangeState();
    EXPECT_EQ(raised, (std::vector<float>{0.3f, 1.f})) << "a later press tries again";
}

TEST_F(PlayerHeightControllerTest, CrouchedTheBoyWalksAtSitSpeedAndStepsSoftly) {
    height->SitDown();
    input->MoveInput({0.f, 1.f});
    Frames(150, Frame);
    EXPECT_NEAR(HorizontalSpeed(), 2.f, 1e-3f);
    EXPECT_GT(TraceCount("source \"Boy\" volume 0.30"), 0u);
    // Has to be checked before GetUp: the trace keeps its lines, and steps at full volume follow
    // once he stands.
    EXPECT_EQ(TraceCount("volume 1.00"), 0u);

    height->GetUp();
    Frames(100, Frame);
    EXPECT_NEAR(HorizontalSpeed(), 4.f, 1e-3f);
    EXPECT_GT(TraceCount("source \"Boy\" volume 1.00"), 0u);
}

TEST_F(PlayerHeightControllerTest, PausedTheHeightDoesNotMove) {
    World().Time().SetTimeScale(0.f);
    Frames(1, Frame);
    height->SitDown();
    Frames(50, Frame);
    EXPECT_EQ(Height(), 1.8f);
    // The crouch was accepted during the pause, so the height starts to sink with the first frame
    // of running time, without another call.
    World().Time().SetTimeScale(1.f);
    Frames(1, Frame);
    EXPECT_LT(Height(), 1.8f);
}

TEST_F(PlayerHeightControllerTest, MissingReferenceIsReportedByNameAndChangesNothing) {
    World().Destroy(Object("CameraPivot"));
    // Destroy takes effect at the end of a frame, so the pivot is gone only after this one.
    Frames(1, Frame);
    const std::vector<float>& raised = RecordFactors();
    height->ChangeState();
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(TraceCount("error PlayerHeightController on 'Boy': _cameraRoot is not set"), 1u);
    EXPECT_EQ(controller->MoveSpeed, 4.f);
}

}  // namespace
