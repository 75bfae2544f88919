/*
 * Runs the props of one test scene inside a live game and judges them by the lines they write to
 * the world's trace, by positions and by component state. SetUp has to bring the game up from its
 * first scene, because LoadProps writes the level and complexity into the Entry instance and only
 * then loads the props scene. LoadProps also stores the player and the length of the trace, and
 * CountFromMark counts matching lines from that point on. Tests about what props do at start
 * search the whole trace with TraceCount instead, since those lines come before the mark.
 */
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "game/Infrastructure/Entry.h"
#include "game/Interactable/TeleportWindow.h"
#include "game/Level/AdTimer.h"
#include "game/Level/Pig.h"
#include "game/Level/PigsController.h"
#include "game/Player/Player.h"
#include "game/TaskChain/SimpleEvent.h"
#include "game/TaskChain/TimerEvent.h"
#include "support/GameFixture.h"

namespace {

// The props test scene of the game's own content: a teleport window between WindowIn (-4,0,-4)
// and WindowOut (4,0,4, facing +x), FeedRelay -> FeedTimer (2 s) -> two pigs sent to the trough,
// a Christmas skin whose OnChristmas calls FeedRelay, a 5 s practice timer and a television.
class PropsTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.LoadFirstScene());
        Seconds(2.5f);
        ASSERT_TRUE(game::Entry::Instance);
    }
    // The level and complexity must be set before the load, since the skin and the practice timer
    // act on them at start. The one frame runs before the mark is taken, so start-up lines fall
    // outside CountFromMark. Calling this again in a test replaces both the player and the mark.
    void LoadProps(game::Level level = game::Level::Home,
                   game::Complexity complexity = game::Complexity::Normal) {
        game::Entry::Instance->Level = level;
        game::Entry::Instance->Complexity = complexity;
        ASSERT_TRUE(app.Content().LoadScene("scenes/testprops.json"));
        Frames(1);
        player = Find<game::Player>();
        ASSERT_NE(player, nullptr);
        mark = World().GetTrace().Lines().size();
    }
    // Compares the whole name and returns the first match. A missing object fails the test and
    // gives null; the world keeps ownership.
    engine::GameObject* Object(const std::string& name) {
        for (const auto& object : World().Objects()) {
            if (object->Name() == name) {
                return object.get();
            }
        }
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    // Both the object and the component must exist, as the result is dereferenced. A test that
    // expects a component to be gone asks Object and GetComponent itself.
    template <class T>
    T& On(const std::string& name) {
        return *Object(name)->GetComponent<T>();
    }
    void PlaceBoy(glm::vec3 position) {
        auto& body = player->CharacterController();
        // The controller is off while the transform jumps and comes back on at the new place, so
        // the move is not made as a walk.
        body.SetEnabled(false);
        body.GetTransform().SetPosition(position);
        body.SetEnabled(true);
    }
    [[nodiscard]] glm::vec3 BoyPosition() { return player->CharacterController().GetTransform().Position(); }
    // Counts lines that contain the text, not occurrences, so a line that holds it twice adds one.
    [[nodiscard]] std::size_t CountFromMark(std::string_view text) {
        const auto& lines = World().GetTrace().Lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(mark), lines.end(),
                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    game::Player* player = nullptr;
    std::size_t mark = 0;
};

// --- The teleport window -------------------------------------------------------------------------

TEST_F(PropsTest, WindowPutsTheBoyAtTheFartherPointFacingItsForward) {
    struct Case {
        const char* name;
        glm::vec3 standsAt;
        glm::vec3 landsAt;
        const char* point;
    };
    // The window sends the boy to whichever point is farther. From (-3,0,-3) WindowIn is about 1.4
    // m away and WindowOut about 9.9 m, so he lands at WindowOut. From (4,0,-4) both are 8 m away,
    // and the tie goes to WindowIn.
    const Case cases[] = {
        {"near In", {-3.f, 0.f, -3.f}, {4.f, 0.f, 4.f}, "WindowOut"},
        {"near Out", {3.f, 0.f, 3.f}, {-4.f, 0.f, -4.f}, "WindowIn"},
        {"as far from both", {4.f, 0.f, -4.f}, {-4.f, 0.f, -4.f}, "WindowIn"},
    };
    LoadProps();
    Seconds(1.5f);  // the level's own fade-out, during which a window is refused
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PlaceBoy(test.standsAt);
        Frames(1);
        const std::string landing = std::string("player teleport \"Window\" to \"") + test.point + "\"";
        // The cases share one mark and two of them land at WindowIn, so each compares with the
        // count just before its own use of the window.
        const std::size_t before = CountFromMark(landing);
        On<game::TeleportWindow>("Window").Interact();
        Seconds(3.5f);  // the curtain down and up again
        EXPECT_EQ(CountFromMark(landing), before + 1);
        EXPECT_LT(glm::distance(BoyPosition(), test.landsAt), 0.05f);
        const glm::vec3 expectedForward = Object(test.point)->GetTransform().Forward();
        // A dot product above 0.999 allows the two directions to differ by about 2.5 degrees.
        EXPECT_GT(glm::dot(player->CharacterController().GetTransform().Forward(), expectedForward), 0.999f);
    }
}

// Had the choice been made at the Interact call, (-3,0,-3) would have given WindowOut. The boy is
// moved half a second later to (3,0,3), from where WindowIn is the farther point, and that is
// where he must land.
TEST_F(PropsTest, WindowChoosesFromWhereTheBoyStandsOnceTheScreenIsCovered) {
    LoadProps();
    PlaceBoy({-3.f, 0.f, -3.f});
    Frames(1);
    On<game::TeleportWindow>("Window").Interact();
    Seconds(0.5f);
    PlaceBoy({3.f, 0.f, 3.f});  // walked over while the curtain came down
    Seconds(2.f);
    EXPECT_EQ(CountFromMark("player teleport \"Window\" to \"WindowIn\""), 1u);
    EXPECT_LT(glm::distance(BoyPosition(), glm::vec3(-4.f, 0.f, -4.f)), 0.05f);
}

// A catch's curtain carries the continue; a window taking the curtain over would drop it.
TEST_F(PropsTest, WindowRefusesWhileTheCurtainRunsAndTheRunningCallbackStillRuns) {
    LoadProps();
    int shown = 0;
    game::Entry::Instance->GetSceneLoader().ShowCurtain([&] { ++shown; });
    Seconds(0.3f);
    On<game::TeleportWindow>("Window").Interact();
    EXPECT_EQ(CountFromMark("player teleport \"Window\" refused: curtain running"), 1u);
    Seconds(3.f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(CountFromMark("player teleport \"Window\" to"), 0u);

    // With no curtain running the window is accepted, and the second call 0.2 s later meets the
    // window's own curtain. The refusal counted above is still after the mark, hence two refusals
    // in total but one teleport.
    On<game::TeleportWindow>("Window").Interact();
    Seconds(0.2f);
    On<game::TeleportWindow>("Window").Interact();  // its own fade is running
    Seconds(3.f);
    EXPECT_EQ(CountFromMark("refused: curtain running"), 2u);
    EXPECT_EQ(CountFromMark("player teleport \"Window\" to"), 1u);
}

// --- The relays --------------------------------------------------------------------------------

TEST_F(PropsTest, SimpleEventRaisesNowAndTimerEventAfterItsDelayOncePerCall) {
    LoadProps();
    const double start = TimeOf("scene loaded scenes/testprops.json");
    On<game::SimpleEvent>("FeedRelay").InvokeEvent();
    EXPECT_EQ(CountFromMark("relay \"FeedRelay\" raised"), 1u) << "before InvokeEvent returns";
    EXPECT_EQ(CountFromMark("relay \"FeedTimer\" in 2.00 s"), 1u);
    Seconds(0.5f);
    // A second call while the first is still waiting must neither restart nor replace it: the
    // raises come 2.0 s and 2.5 s after the first call.
    On<game::TimerEvent>("FeedTimer").InvokeEvent(2.f);
    Seconds(3.f);
    EXPECT_EQ(CountFromMark("relay \"FeedTimer\" raised"), 2u);
    const double first = TimeOf("relay \"FeedTimer\" raised", mark);
    const double second =
        TimeOf("relay \"FeedTimer\" raised", IndexOf("relay \"FeedTimer\" raised", mark) + 1);
    // The extra 1/60 s is the frame LoadProps steps between the scene's loaded line and the call.
    EXPECT_NEAR(first - start, 2.0 + 1.0 / 60.0, 0.02);
    EXPECT_NEAR(second - first, 0.5, 0.02);
}

TEST_F(PropsTest, TimerEventWaitsScaledTimeAndRunsWhileInactive) {
    LoadProps();
    const std::size_t mark0 = World().GetTrace().Lines().size();
    On<game::TimerEvent>("FeedTimer").InvokeEvent(3.f);
    const double called = TimeOf("relay \"FeedTimer\" in 3.00 s", mark0);
    Object("FeedTimer")->SetActive(false);
    Seconds(1.f);
    World().Time().SetTimeScale(0.f);
    Seconds(1.f);
    World().Time().SetTimeScale(1.f);
    Seconds(3.f);
    // One second passes while the object is inactive, one while time is frozen, and two more
    // complete the 3 s delay, which makes 4 s between the trace times.
    EXPECT_NEAR(TimeOf("relay \"FeedTimer\" raised", mark0) - called, 4.0, 0.03);
}

// --- The practice timer ------------------------------------------------------------------------

TEST_F(PropsTest, PracticeTimerIsRemovedAtStartOnEasyAndNormal) {
    for (game::Complexity complexity : {game::Complexity::Easy, game::Complexity::Normal}) {
        LoadProps(game::Level::Home, complexity);
        int raised = 0;
        player->OnInterstitial.AddListener([&] { ++raised; });
        // Longer than two 5 s periods, so a timer that was still counting would have raised by
        // now.
        Seconds(12.f);
        EXPECT_EQ(Object("AdTimer")->GetComponent<game::AdTimer>(), nullptr);
        EXPECT_NE(Object("AdTimer"), nullptr) << "only the component goes";
        EXPECT_EQ(raised, 0);
    }
}

TEST_F(PropsTest, PracticeTimerCountsOnlyUnpausedTimeAndDropsTheOverflow) {
    LoadProps(game::Level::Home, game::Complexity::Practice);
    std::vector<double> raised;
    // Real time runs on through the pause, so the pause shows up in the measured gap.
    player->OnInterstitial.AddListener([&] { raised.push_back(World().Time().RealtimePrecise()); });
    const double start = World().Time().RealtimePrecise();
    Seconds(2.f);
    World().Time().SetTimeScale(0.f);
    Seconds(3.f);
    World().Time().SetTimeScale(1.f);
    Seconds(3.5f);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_NEAR(raised[0] - start, 8.0, 0.03) << "5 s of play plus the 3 s pause";
    // Frames of 0.3 s: the limit is crossed at 5.1 s, and the next period starts from 0 there.
    Frames(40, 0.3f);
    // About 0.5 s was already counted, so the second raise comes near the 15th of the forty frames
    // and the third 17 frames after it.
    ASSERT_GE(raised.size(), 3u);
    EXPECT_NEAR(raised[2] - raised[1], 5.1, 0.01);
    EXPECT_EQ(CountFromMark("level \"AdTimer\" interstitial due"), raised.size());
}

// --- The Christmas skin, the pigs, the television ------------------------------------------------

TEST_F(PropsTest, ChristmasSkinIsOnAndRaisesOnceOnlyOnChristmas) {
    LoadProps(game::Level::Home);
    EXPECT_FALSE(Object("Garland")->ActiveSelf());
    EXPECT_EQ(TraceCount("props skin \"Garland\" off"), 1u);
    EXPECT_EQ(TraceCount("relay \"FeedRelay\" raised"), 0u);

    // The first load wrote neither an "on" line nor a relay line, so counts over the whole trace
    // belong to this second load alone.
    LoadProps(game::Level::Christmas);
    Seconds(1.f);
    EXPECT_TRUE(Object("Garland")->ActiveSelf());
    EXPECT_EQ(TraceCount("props skin \"Garland\" on"), 1u);
    EXPECT_EQ(TraceCount("relay \"FeedRelay\" raised"), 1u) << "OnChristmas, once, at start";
}

TEST_F(PropsTest, PigsWalkToTheTroughAndEachEatsOnceThere) {
    LoadProps();
    On<game::PigsController>("Pigs").ActivatePigs();
    EXPECT_EQ(CountFromMark("props pig \"Pig1\" walks to 6.00 0.00 -6.00"), 1u);
    EXPECT_EQ(CountFromMark("props pig \"Pig2\" walks to 6.00 0.00 -6.00"), 1u);
    EXPECT_EQ(CountFromMark("eats"), 0u);
    Frames(1);
    EXPECT_EQ(CountFromMark("animation \"Pig1\" state \"Walk\""), 1u);
    Seconds(12.f);
    for (const char* pig : {"Pig1", "Pig2"}) {
        SCOPED_TRACE(pig);
        EXPECT_EQ(CountFromMark(std::string("props pig \"") + pig + "\" eats"), 1u);
        EXPECT_EQ(CountFromMark(std::string("animation \"") + pig + "\" state \"Eat\""), 1u);
        // Eating starts within 1 m of the trough, so a pig need not reach the exact point.
        EXPECT_LE(glm::distance(Object(pig)->GetTransform().Position(), glm::vec3(6.f, 0.f, -6.f)), 1.f);
    }
}

TEST_F(PropsTest, PigExactlyOneMetreAwayEatsInTheSameCall) {
    LoadProps();
    const glm::vec3 at = Object("Pig1")->GetTransform().Position();
    // The target lies 1 m along x, so the pig is already in reach: the limit itself counts, and
    // the line must be there before any frame is stepped.
    On<game::Pig>("Pig1").GoTo(at + glm::vec3(1.f, 0.f, 0.f));
    EXPECT_EQ(CountFromMark("props pig \"Pig1\" eats"), 1u);
    Seconds(1.f);
    EXPECT_EQ(CountFromMark("props pig \"Pig1\" eats"), 1u) << "the check ended";
}

TEST_F(PropsTest, PigCheckStandsStillWhilePaused) {
    LoadProps();
    On<game::PigsController>("Pigs").ActivatePigs();
    World().Time().SetTimeScale(0.f);
    // The same 12 s is enough for both pigs to arrive and eat when time runs, so a count of zero
    // shows that the pause held them.
    Seconds(12.f);
    EXPECT_EQ(CountFromMark("eats"), 0u);
    World().Time().SetTimeScale(1.f);
    Seconds(12.f);
    EXPECT_EQ(CountFromMark("eats"), 2u);
}

TEST_F(PropsTest, TelevisionPlaysItsFileFromTheReadOnlyDataFolder) {
    LoadProps();
    EXPECT_EQ(TraceCount("video \"TV\" plays \"cartoon.video\" looping"), 1u);
    EXPECT_EQ(TraceCount("warning"), 0u);
}

}  // namespace
