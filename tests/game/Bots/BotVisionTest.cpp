/*
 * Checks what dad's BotVision makes of the boy. A test places the boy, turns the eye with AimOff,
 * then either asks HitPlayer at once through Sees or steps frames and counts the onSawPlayer
 * events gathered in SetUp. The boy has to be placed before the eye is aimed, because the aim is
 * worked out from where he stands at that moment.
 */
#include "game/Bots/BotVision.h"

#include <glm/gtc/quaternion.hpp>

#include "game/Infrastructure/Entry.h"
#include "game/Player/PlayerHeightController.h"
#include "tests/game/Bots/ParentsFixture.h"

namespace {

// Dad stands in the corridor at the origin, his eye 1.6 m up; the boy stands on the corridor's
// floor. Each test aims the eye as it needs.
class BotVisionTest : public bots_test::ParentsFixture {
protected:
    void SetUp() override {
        ParentsFixture::SetUp();
        vision = &dad->BotVision();
        eye = Object("Dad").GetTransform().Children().front();
        ASSERT_EQ(eye->GetGameObject().Name(), "Eye");
        PlaceParent(*dad, {0.f, 0.f, 0.f}, 90.f);
        vision->onSawPlayer.Add([this](engine::CharacterController&, bool isDoor) {
            ++sightings;
            sawDoor = isDoor;
        });
    }
    [[nodiscard]] glm::vec3 Aim() const {
        // The eye is 1.6 m up and this point 0.5 m, which gives the 1.1 m drop in the distances
        // below.
        return player->CharacterController().GetTransform().Position() + glm::vec3(0.f, 0.5f, 0.f);
    }
    /// Turns the eye so that the aim point lies `degrees` off its forward axis.
    void AimOff(float degrees) {
        const glm::vec3 toAim = glm::normalize(Aim() - eye->Position());
        // The axis is perpendicular to the line of sight, so the turn is exactly `degrees`, swung
        // sideways towards +z. The cross product needs a line that is not parallel to z; the 1.1 m
        // drop ensures that even for a boy straight along z.
        const glm::vec3 axis = glm::normalize(glm::cross(toAim, glm::vec3(0.f, 0.f, 1.f)));
        const glm::vec3 forward = glm::angleAxis(glm::radians(degrees), axis) * toAim;
        eye->SetRotation(engine::math::LookRotation(forward));
    }
    [[nodiscard]] bool Sees() const { return vision->HitPlayer() != nullptr; }

    game::BotVision* vision = nullptr;
    engine::Transform* eye = nullptr;
    int sightings = 0;
    // Starts true so that a false value later proves the handler ran and wrote it.
    bool sawDoor = true;
};

// At x 7.9 the distance is 7.98, just inside 8; at x 8 it is 8.07, just outside. Crouched, x 4
// gives 4.15, beyond 2.4, while x 2 gives 2.28, within it.
TEST_F(BotVisionTest, RangeAndViewAngleAreStrictBoundsScaledByTheCrouch) {
    struct Case {
        float x;  // the boy's distance along the corridor
        float off;
        bool crouched;
        bool seen;
    };
    // Eye to aim point: sqrt(x^2 + 1.1^2); range 8 (2.4 crouched), close range 1.5 (0.45).
    for (const Case& testCase :
         {Case{5.f, 0.f, false, true}, Case{7.9f, 0.f, false, true}, Case{8.f, 0.f, false, false},
          Case{4.f, 59.f, false, true}, Case{4.f, 61.f, false, false}, Case{4.f, 0.f, true, false},
          Case{2.f, 0.f, true, true}, Case{2.f, 59.f, true, true}, Case{2.f, 61.f, true, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "x " << testCase.x << " off " << testCase.off << " crouched " << testCase.crouched);
        // The event carries the height factor that scales both ranges: 8 * 0.3 = 2.4.
        player->HeightController().OnChangeState.Raise(testCase.crouched ? 0.3f : 1.f);
        PlaceBoy({testCase.x, 0.f, 0.f});
        AimOff(testCase.off);
        EXPECT_EQ(Sees(), testCase.seen);
    }
}

TEST_F(BotVisionTest, TheCloseRangeOpensEveryDirectionForThatTestOnly) {
    PlaceBoy({1.f, 0.f, 0.f});  // 1.49 m from the eye
    AimOff(170.f);
    EXPECT_TRUE(Sees()) << "behind the parent, within the close range";
    // The same vision object is asked again, so a view angle left wide open by the previous check
    // would show here.
    PlaceBoy({4.f, 0.f, 0.f});
    AimOff(170.f);
    EXPECT_FALSE(Sees()) << "the widening does not outlast the close range";
    AimOff(0.f);
    EXPECT_TRUE(Sees());
    player->HeightController().OnChangeState.Raise(0.3f);
    PlaceBoy({0.3f, 0.f, 0.f});  // 1.14 m: outside the crouched close range of 0.45
    AimOff(170.f);
    EXPECT_FALSE(Sees());
}

TEST_F(BotVisionTest, OnlyTheBoysOwnCapsuleFirstOnTheLineIsASighting) {
    PlaceBoy({0.f, 0.f, 3.f});  // in the kitchen, behind the corridor's wall
    AimOff(0.f);
    EXPECT_FALSE(Sees()) << "a wall between the eye and the boy";
    PlaceBoy({4.f, 0.f, 0.f});
    PlaceParent(*mom, {2.f, 0.f, 0.f}, 0.f);
    AimOff(0.f);
    EXPECT_FALSE(Sees()) << "Mom's capsule is in the way";
    PlaceParent(*mom, {2.f, 0.f, 1.f}, 0.f);
    // The boy has not moved, so the eye still points at him; Mom now stands 1 m beside the line.
    EXPECT_TRUE(Sees());
    // Another character's capsule in the way is not the boy's.
    engine::GameObject& stranger = World().CreateGameObject("Stranger");
    stranger.GetTransform().SetPosition({2.f, 0.f, 0.f});
    // Halfway to the boy the line is 1.05 m up, so the capsule's centre is raised to about that
    // height.
    stranger.AddComponent<engine::CharacterController>().SetCenter({0.f, 1.f, 0.f});
    World().FindModule<engine::PhysicsWorld>()->SyncTransforms();
    EXPECT_FALSE(Sees());
}

TEST_F(BotVisionTest, TheSearchReportsOnceUntilAContinueAndOnlyWhileSwitchedOn) {
    PlaceBoy({4.f, 0.f, 0.f});
    AimOff(0.f);
    Frames(3);
    EXPECT_EQ(sightings, 0) << "the search starts switched off";
    vision->NeedSearch = true;
    Frames(3);
    EXPECT_EQ(sightings, 1);
    EXPECT_FALSE(sawDoor);
    vision->Continue();
    Frames(1);
    EXPECT_EQ(sightings, 2) << "looks again after a continue";
}

TEST_F(BotVisionTest, TheRoomCheckReadsTheRoomAndPracticeLetsEveryCheckPass) {
    EXPECT_TRUE(vision->CheckRoom()) << "the boy starts in his room";
    PlaceBoy({0.f, 0.f, 0.f});
    Frames(1);
    EXPECT_FALSE(vision->CheckRoom());
    // The boy is still in the corridor, so the difficulty alone turns the answer.
    game::Entry::Instance->Complexity = game::Complexity::Practice;
    EXPECT_TRUE(vision->CheckRoom());
    game::Entry::Instance->Complexity = game::Complexity::Normal;
}

}  // namespace
