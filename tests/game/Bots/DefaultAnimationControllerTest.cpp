/*
 * Checks how an idle spot takes in a parent and lets her go again. SetUp builds the spot as a
 * trigger box, and the tests move parents and the boy in and out of it by teleport, with frames
 * stepped after the moves. Results are read from the agent's base offset, the parent's pose and
 * the trace lines written since a mark. A mark is therefore taken after the setup moves whose
 * lines must not count.
 */
#include "game/Bots/DefaultAnimationController.h"

#include <glm/geometric.hpp>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "game/Bots/BotAnimator.h"
#include "tests/game/Bots/ParentsFixture.h"

namespace {

/// An idle spot "Sofa" made in the test house's corridor at (0, 0, 0), facing +x, 1 m across:
/// it plays "Sit" and lowers the parent by 0.2 m.
class DefaultAnimationControllerTest : public bots_test::ParentsFixture {
protected:
    void SetUp() override {
        ParentsFixture::SetUp();
        engine::GameObject& spot = World().CreateGameObject("Sofa");
        spot.SetLayer(6);
        spot.GetTransform().SetPositionAndRotation({0.f, 0.f, 0.f},
                                                   engine::math::FromEuler({0.f, 90.f, 0.f}));
        auto& volume = spot.AddComponent<engine::BoxCollider>();
        volume.SetSize({1.f, 2.f, 1.f});
        // With a height of 2 m, a centre 1 m up puts the bottom of the box on the floor.
        volume.SetCenter({0.f, 1.f, 0.f});
        volume.SetIsTrigger(true);
        auto controller = engine::Component::Make<game::DefaultAnimationController>();
        // The value is parsed as JSON, so a string needs its own quotes inside the literal. Both
        // fields are set before the controller is attached to the spot.
        SetField(*controller, "_animationName", "\"Sit\"");
        SetField(*controller, "_offset", "-0.2");
        spot.AttachComponent(std::move(controller), true);
        Frames(1);
    }

    /// Puts `bot` well away from the spot, in the corridor, at rest.
    void Away(game::Bot& bot) { PlaceParent(bot, {-4.f, 0.f, 0.f}, 0.f); }
    /// Puts `bot` inside the spot's volume, off its centre and facing away from its forward axis.
    void Into(game::Bot& bot) { PlaceParent(bot, {0.3f, 0.f, -0.2f}, 200.f); }
    float Offset(game::Bot& bot) { return bot.BotMover().Agent().BaseOffset(); }
};

TEST_F(DefaultAnimationControllerTest, ACalmParentIdlesOnTheSpotAndIsRestoredWhenSheWalksOff) {
    Away(*mom);
    Frames(2);
    // Read before she enters, so the later checks compare with her own values and not with fixed
    // numbers.
    const float offset = Offset(*mom);
    const float height = mom->GetTransform().Position().y;
    const std::size_t mark = Mark();
    // (0.3, -0.2) lies within the box's half width of 0.5 but off its centre, so being pulled to
    // the middle can be told from staying put.
    Into(*mom);
    Frames(2);
    const glm::vec3 at = mom->GetTransform().Position();
    EXPECT_NEAR(at.x, 0.f, 1e-3f);
    EXPECT_NEAR(at.z, 0.f, 1e-3f);
    EXPECT_NEAR(at.y - height, -0.2f, 1e-3f) << "the base offset lowers her";
    // She came in at a yaw of 200 degrees; a dot product of 1 with +x means she was turned to the
    // spot's 90.
    EXPECT_NEAR(glm::dot(mom->GetTransform().Forward(), glm::vec3(1.f, 0.f, 0.f)), 1.f, 1e-4f);
    EXPECT_FLOAT_EQ(Offset(*mom), offset - 0.2f);
    EXPECT_EQ(CountFrom(mark, "animation \"Mom\" state \"Sit\""), 1u);
    EXPECT_EQ(CountFrom(mark, "bot \"Mom\" idles \"Sit\" at \"Sofa\""), 1u);

    parents->PatrolMom(2);  // the kitchen: she walks off the spot
    ASSERT_TRUE(RunUntil(10.f, [&] { return CountFrom(mark, "bot \"Mom\" leaves \"Sofa\"") > 0; }));
    EXPECT_FLOAT_EQ(Offset(*mom), offset);
    EXPECT_EQ(CountFrom(mark, "animation \"Mom\" state \"Moving\""), 1u);
    EXPECT_TRUE(RunUntil(15.f, [&] { return CountFrom(mark, "bot \"Mom\" arrived") > 0; }))
        << "the idle does not hold up her walk";
}

// Whoever else enters or leaves, only the parent that idles is restored, and only by her own exit.
TEST_F(DefaultAnimationControllerTest, OtherCollidersNeitherMoveNorFreeTheIdlingParent) {
    Away(*mom);
    Away(*dad);
    Frames(2);
    const float dadOffset = Offset(*dad);
    const float momOffset = Offset(*mom);
    Into(*mom);
    Frames(2);
    // Taken once Mom is already idling, so her own "idles" line is left out of the counts below.
    const std::size_t mark = Mark();
    PlaceBoy({0.f, 0.f, 0.3f});
    Frames(2);
    PlaceBoy({-7.f, 0.f, 4.f});
    Frames(2);
    Into(*dad);
    Frames(2);
    EXPECT_EQ(CountFrom(mark, "bot \"Dad\" idles"), 0u) << "the spot is taken";
    Away(*dad);
    Frames(2);
    // This covers both the boy's and Dad's visits: neither an "idles" nor a "leaves" line was
    // written.
    EXPECT_EQ(CountFrom(mark, "\"Sofa\""), 0u) << "nobody's exit but hers frees the spot";
    EXPECT_FLOAT_EQ(Offset(*mom), momOffset - 0.2f);
    EXPECT_FLOAT_EQ(Offset(*dad), dadOffset);

    Away(*mom);
    Frames(2);
    EXPECT_EQ(CountFrom(mark, "bot \"Mom\" leaves \"Sofa\""), 1u);
    EXPECT_FLOAT_EQ(Offset(*mom), momOffset);
    Into(*dad);
    Frames(2);
    EXPECT_EQ(CountFrom(mark, "bot \"Dad\" idles \"Sit\" at \"Sofa\""), 1u) << "free again, for any parent";
    EXPECT_FLOAT_EQ(Offset(*dad), dadOffset - 0.2f);
    // Still counted from the mark made while she idled, so it spans the boy's visit, her exit and
    // Dad's turn.
    EXPECT_EQ(CountFrom(mark, "bot \"Mom\" idles"), 0u) << "the boy's entry never pulls a parent to the spot";
}

TEST_F(DefaultAnimationControllerTest, AnAngryParentRunsThroughUntouched) {
    Away(*mom);
    Frames(2);
    const float offset = Offset(*mom);
    // Raising the sighting by hand makes her angry without setting up a line of sight.
    mom->BotVision().onSawPlayer.Raise(Boy(), false);
    ASSERT_TRUE(mom->IsAngry());
    const std::size_t mark = Mark();
    Into(*mom);
    Frames(2);
    Away(*mom);
    Frames(2);
    EXPECT_EQ(CountFrom(mark, "\"Sofa\""), 0u);
    EXPECT_EQ(CountFrom(mark, "state \"Sit\""), 0u);
    EXPECT_FLOAT_EQ(Offset(*mom), offset);
}

}  // namespace
