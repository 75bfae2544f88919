/*
 * Plays catches, lives, continues and victory in the game's test room, with listeners that append
 * each event's name to one string, so order and count are checked together. Die takes a life and
 * raises OnCatched at once; while lives are left, a delayed continue puts the boy back at his
 * start pose, and on the last life OnDie comes first and no continue follows. The boy gets his
 * lives when the room starts, so the parameterised test sets the difficulty between the first
 * scene and the room, while PlayerTest sets the lives directly.
 */
#include "game/Player/Player.h"

#include "game/Infrastructure/Entry.h"
#include "game/Player/PlayerHeightController.h"
#include "support/GameFixture.h"

namespace {

// The boy in the test room of the game's own content, started from the first scene.
class PlayerTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.LoadFirstScene());
        Seconds(1.5f);
        app.Content().LoadSceneAsync("scenes/testroom.json");
        Seconds(0.5f);
        player = Find<game::Player>();
        ASSERT_NE(player, nullptr);
        // The trailing space keeps the names apart, so a last catch reads "die catched ".
        player->OnDie.AddListener([this] { events += "die "; });
        player->OnCatched.AddListener([this] { events += "catched "; });
        player->OnContinue.AddListener([this] { events += "continue "; });
        player->OnVictory.AddListener([this] { events += "victory "; });
        start = player->GetTransform().Position();
        player->SetHealth(3);  // Easy and Practice, unless a test says otherwise
    }
    // Shifts the boy by an offset from where he stands. The capsule is off while its transform is
    // written and takes up again from the new place.
    void MoveBoy(glm::vec3 offset) {
        auto& body = player->CharacterController();
        body.SetEnabled(false);
        body.GetTransform().SetPosition(body.GetTransform().Position() + offset);
        body.SetEnabled(true);
    }

    game::Player* player = nullptr;
    std::string events;
    glm::vec3 start{0.f};
};

TEST_F(PlayerTest, CatchWithLivesLeftContinuesBehindTheCurtainAfterTheDelayedCatch) {
    // Without this shift the boy would already stand at the start, and the position checks below
    // would pass even if the continue moved nobody.
    MoveBoy({2.f, 0.f, 1.f});
    player->Die();
    EXPECT_EQ(events, "catched ") << "raised at once, before the delay";
    EXPECT_EQ(player->Health(), 2);
    // Searches begin at this line of the trace, so curtain lines from the scene changes in SetUp
    // are not taken for those of the catch.
    const std::size_t mark = World().GetTrace().Lines().size();
    Seconds(1.45f);
    EXPECT_EQ(TimeOf("curtain fade-in begin", mark), -1.0) << "the curtain waits for the delayed Catch";
    // Now 3.45 s after the catch: the delay and the fade-in are over and the continue has run,
    // while the end of the fade-out is looked for 2 s later.
    Seconds(2.f);
    EXPECT_EQ(events, "catched continue ");
    const glm::vec3 position = player->GetTransform().Position();
    EXPECT_NEAR(position.x, start.x, 1e-3);
    EXPECT_NEAR(position.z, start.z, 1e-3);
    EXPECT_GT(TimeOf("ads interstitial dropped during warm-up", mark), 0.0) << "an interstitial is asked for";
    Seconds(2.f);
    EXPECT_GT(TimeOf("curtain fade-out end", mark), 0.0);
}

// The test room's stand-in level constructs the boy when it starts; the difficulty and the
// platform are the root's at that moment.
struct ConstructCase {
    game::Complexity complexity;
    bool mobile;
    int lives;
};

class PlayerConstructTest : public testing_support::GameFixture,
                            public ::testing::WithParamInterface<ConstructCase> {
protected:
    // The platform is handed over when the fixture is built, before the test body runs; GoogleTest
    // makes GetParam available in the constructor for this.
    PlayerConstructTest() : GameFixture(TIPTOE_DEFAULT_CONTENT_DIR, GetParam().mobile) {}
};

TEST_P(PlayerConstructTest, LivesFollowTheDifficultyAndThePhonePanelThePlatform) {
    ASSERT_TRUE(app.LoadFirstScene());
    Seconds(1.5f);
    // Entry::Instance is there after the first scene, and the room is not loading yet. Set any
    // later, the boy could already have been given his lives by the old difficulty.
    game::Entry::Instance->Complexity = GetParam().complexity;
    app.Content().LoadSceneAsync("scenes/testroom.json");
    Seconds(0.5f);
    auto* player = Find<game::Player>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Health(), GetParam().lives);
    // A panel that is switched off stays in the world's list, so it has to be found on both
    // platforms; just its active flag differs.
    const engine::GameObject* panel = nullptr;
    for (const auto& object : World().Objects()) {
        if (object->Name() == "MobileInputPanel") {
            panel = object.get();
        }
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ActiveSelf(), GetParam().mobile);
    EXPECT_EQ(TraceCount("subtitle show"), 1u) << "the test room's greeting: the boy's voice is registered";
    EXPECT_EQ(TraceCount("inventory bar -,-,-,-,-"), 1u) << "the item bar follows the level's inventory";
    EXPECT_EQ(TraceCount("hint button hidden"), 1u) << "the hint button hides until a task starts";

    // The start pose is the one at construction: a continue returns there, not to a later pose.
    const glm::vec3 start = player->GetTransform().Position();
    auto& body = player->CharacterController();
    body.SetEnabled(false);
    body.GetTransform().SetPosition(start + glm::vec3(2.f, 0.f, 1.f));
    body.SetEnabled(true);
    // The Normal case starts with one life, and its first catch would be the last. Three lives
    // make the continue run in each case.
    player->SetHealth(3);
    player->Die();
    Seconds(3.f);
    const glm::vec3 back = player->GetTransform().Position();
    EXPECT_NEAR(back.x, start.x, 1e-3);
    EXPECT_NEAR(back.z, start.z, 1e-3);

    // The level's victory callback joins OnVictory.
    player->Victory();
    EXPECT_EQ(TraceCount("level won"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, PlayerConstructTest,
                         ::testing::Values(ConstructCase{game::Complexity::Normal, false, 1},
                                           ConstructCase{game::Complexity::Easy, false, 3},
                                           ConstructCase{game::Complexity::Practice, true, 3}));

TEST_F(PlayerTest, LastLifeRaisesOnDieThenOnCatchedAndNothingMore) {
    player->SetHealth(1);  // Normal
    player->Die();
    EXPECT_EQ(events, "die catched ");
    // Longer than the 3 s in which a continue completes elsewhere, so one that was wrongly started
    // would show up by now.
    Seconds(4.f);
    EXPECT_EQ(events, "die catched ");
    EXPECT_EQ(TraceCount("player continue"), 0u);
}

TEST_F(PlayerTest, ThreeLivesGiveTwoContinuesThenDeath) {
    // From three lives: 3 to 2 and 2 to 1 each end in a continue, 1 to 0 in death. The 4 s let one
    // catch finish before the next begins.
    for (int catchCount = 0; catchCount < 3; ++catchCount) {
        player->Die();
        Seconds(4.f);
    }
    EXPECT_EQ(events, "catched continue catched continue die catched ");
}

TEST_F(PlayerTest, PauseHoldsTheCatch) {
    player->Die();
    // The delay is already running when time stops. Five seconds of frames would be more than
    // enough for the continue, so the catch must be counting game time.
    World().Time().SetTimeScale(0.f);
    Seconds(5.f);
    EXPECT_EQ(events, "catched ");
    World().Time().SetTimeScale(1.f);
    Seconds(3.f);
    EXPECT_EQ(events, "catched continue ");
}

TEST_F(PlayerTest, CatchWhileCrouchedContinuesCrouched) {
    player->HeightController().ChangeState();
    Seconds(1.f);
    // Read after a second, when the crouch has settled, since the height after the continue must
    // equal it.
    const float crouched = player->CharacterController().Height();
    player->Die();
    Seconds(4.f);
    EXPECT_EQ(events, "catched continue ");
    EXPECT_FLOAT_EQ(player->CharacterController().Height(), crouched);
}

TEST_F(PlayerTest, VictoryRaisesOnVictoryOncePerCall) {
    player->Victory();
    EXPECT_EQ(events, "victory ");
    EXPECT_EQ(TraceCount("player victory"), 1u);
}

}  // namespace
