/*
 * Follows a hint from the button to the marker in the world. A running task shows the button; the
 * reward of an ad hides it and places a marker, at the item's spawner if the item lies there
 * visibly, otherwise at the task. Taking the item or finishing the task removes the marker. All
 * tests but the last call the reward directly; that one goes through mouse, key and ad service to
 * check how long the button stays locked.
 */
#include <gtest/gtest.h>

#include "engine/ads/AdService.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "game/Ads/AdController.h"
#include "game/TaskChain/PromptView.h"
#include "game/TaskChain/Prompts.h"
#include "tests/game/TaskChain/TaskChainFixture.h"

namespace {

/// The task chain with its hints: Prompts knows the four tasks and both spawners, the hint button
/// "HintButton" (centred at 300, 100) joined the hints, and the ad service fills every request.
class PromptsTest : public task_test::TaskChainFixture {
protected:
    void SetUp() override {
        TaskChainFixture::SetUp();
        prompts = Find<game::Prompts>();
        view = Find<game::PromptView>();
        ads = World().FindModule<engine::AdService>();
        input = World().FindModule<engine::InputSystem>();
        ASSERT_TRUE(prompts && view && ads && input);
        game::Entry::Instance->GetAdController().Construct();
        Frames(2);
        view->Construct(*prompts);
        // Keeps the object, not the component, because two separate states are checked: hidden or
        // shown is the object's active flag, locked or not is the component's Interactable.
        button = &Get<engine::Button>("HintButton")->GetGameObject();
    }

    /// A bought hint: the ad's reward arrives.
    void BuyHint() { view->OnRewarded(); }
    // Press and release get a frame each, so the input system sees the key go down and come up.
    // Click does the same, and the timing in the lock test counts these frames.
    void PressKey(engine::Key key) {
        input->PressKey(key);
        Frames(1);
        input->ReleaseKey(key);
        Frames(1);
    }
    void Click() {
        input->MoveMouseTo({300.f, 100.f});
        input->PressMouseButton(engine::MouseButton::Left);
        Frames(1);
        input->ReleaseMouseButton(engine::MouseButton::Left);
        Frames(1);
    }
    [[nodiscard]] bool Interactable() { return button->GetComponent<engine::Button>()->Interactable(); }
    [[nodiscard]] std::size_t Markers() {
        std::size_t count = 0;
        for (const auto& object : World().Objects()) {
            count += object->Name() == "HintMarker" ? 1 : 0;
        }
        return count;
    }
    /// Position of the hint marker (the only one).
    glm::vec3 MarkerAt() {
        for (const auto& object : World().Objects()) {
            if (object->Name() == "HintMarker") {
                return object->GetTransform().Position();
            }
        }
        // Marks the test as failed without leaving the function, so a position still has to be
        // returned.
        ADD_FAILURE() << "no marker";
        return {};
    }

    game::Prompts* prompts = nullptr;
    game::PromptView* view = nullptr;
    engine::AdService* ads = nullptr;
    engine::InputSystem* input = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(PromptsTest, AHintLeadsToTheItemAtItsSpawnerThenASecondToTheTask) {
    EXPECT_FALSE(button->ActiveSelf()) << "hidden until a task runs";
    Start(*findKey);
    EXPECT_TRUE(button->ActiveSelf());

    BuyHint();
    Frames(1);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(TraceCount("hint marker placed at \"KeySpawner\""), 1u);
    EXPECT_EQ(MarkerAt(), glm::vec3(3.f, 0.f, 0.f));

    keySpawner->Pickable()->Take();
    Frames(1);
    EXPECT_EQ(Markers(), 0u) << "taking the item removes the marker";
    EXPECT_TRUE(button->ActiveSelf()) << "and brings the button back";

    BuyHint();
    Frames(1);
    EXPECT_EQ(TraceCount("hint marker placed at \"FindKey\""), 1u) << "the item is gone from its spawner";
    findKey->Interact();
    Frames(1);
    EXPECT_EQ(Markers(), 0u);
    EXPECT_FALSE(button->ActiveSelf());
    // A listener left behind by one of the two hints would raise this count.
    EXPECT_EQ(findKey->OnNext.Count(), 1u) << "only the relay of Prompts is left";
    // Covers the pause in the chain before the next task starts.
    Seconds(7.1f);
    EXPECT_TRUE(button->ActiveSelf()) << "the next task shows it again";
}

TEST_F(PromptsTest, AHiddenItemSendsTheMarkerToTheTaskUntilItIsShownAndTaken) {
    keySpawner->Pickable()->GetGameObject().SetActive(false);
    Start(*findKey);
    BuyHint();
    Frames(1);
    EXPECT_EQ(TraceCount("hint marker placed at \"FindKey\""), 1u);
    // The place of the task. The spawner, where a visible key gets its marker, is at (3, 0, 0).
    EXPECT_EQ(MarkerAt(), glm::vec3(1.f, 0.f, 2.f));
    keySpawner->ShowItem();
    // The marker stands at the task, yet taking the key removes it: the hint watches the item even
    // if it was hidden when the hint was bought.
    keySpawner->Pickable()->Take();
    Frames(1);
    EXPECT_EQ(Markers(), 0u);
    EXPECT_TRUE(button->ActiveSelf());
}

TEST_F(PromptsTest, AHintForAnotherKindStandsAtTheTaskUntilItIsDone) {
    Start(*wave);
    BuyHint();
    Frames(1);
    EXPECT_EQ(TraceCount("hint marker placed at \"Wave\""), 1u);
    wave->Interact();
    Frames(1);
    EXPECT_EQ(Markers(), 0u);
    EXPECT_EQ(TraceCount("hint marker removed"), 1u);
}

TEST_F(PromptsTest, ARewardWithoutARunningTaskPlacesNothing) {
    // Start was not called, so no task is running when the reward arrives.
    BuyHint();
    Frames(1);
    EXPECT_EQ(Markers(), 0u);
    EXPECT_EQ(TraceCount("hint marker"), 0u);
}

// An old hint's item taken later must not remove the marker of a later hint.
TEST_F(PromptsTest, EachMarkerGoesOnlyWithItsOwnTaskOrItem) {
    Start(*findKey);
    BuyHint();  // at the key, which stays lying there
    // Puts a key straight into the inventory, so the task can be finished while the one at the
    // spawner is still untaken and the first hint's item is left over.
    Inventory().PutItem(Item("key"));
    findKey->Interact();
    Frames(1);
    EXPECT_EQ(Markers(), 0u);
    Seconds(7.1f);
    ASSERT_TRUE(takeCup->IsActive());
    BuyHint();
    Frames(1);
    EXPECT_EQ(TraceCount("hint marker placed at \"TakeCup\""), 1u);
    // Taken before the old key is picked up. A leftover listener would bring the button back and
    // raise this count, although the hint at TakeCup is still out.
    const std::size_t shown = TraceCount("hint button shown");
    keySpawner->Pickable()->Take();
    Frames(1);
    EXPECT_EQ(Markers(), 1u) << "the marker at TakeCup stays";
    EXPECT_EQ(TraceCount("hint button shown"), shown);
    EXPECT_EQ(keySpawner->Pickable()->OnTake.Count(), 0u) << "no listener of the old hint is left";
}

TEST_F(PromptsTest, TheButtonLocksForASecondWhileTheIKeyAsksAnyway) {
    ads->SetShowFrames(0);  // each ad stays on screen until the user is done with it
    Start(*findKey);
    Click();
    EXPECT_EQ(TraceCount("ads rewarded asked"), 1u);
    EXPECT_FALSE(Interactable());
    Click();
    EXPECT_EQ(TraceCount("ads rewarded asked"), 1u) << "locked";
    PressKey(engine::Key::I);
    EXPECT_EQ(TraceCount("ads rewarded asked"), 2u) << "the key ignores the lock";
    // The second click and the key press took two frames each since the lock began, about 0.07 s
    // together, which makes 0.97 s with this wait. Six more frames pass the full second.
    Seconds(0.9f);
    EXPECT_FALSE(Interactable()) << "0.97 s after the click";
    Frames(6);
    EXPECT_TRUE(Interactable()) << "1 s after the click its own unlock runs";

    World().Time().SetTimeScale(0.f);
    PressKey(engine::Key::I);
    EXPECT_EQ(TraceCount("ads rewarded asked"), 3u) << "also while paused";
    // These frames pass with game time standing still, so the lock set by the key press does not
    // run down; it opens after the second of running time below.
    Seconds(2.f);
    EXPECT_FALSE(Interactable()) << "the lock waits for game time";
    World().Time().SetTimeScale(1.f);
    Seconds(1.f);
    EXPECT_TRUE(Interactable());

    ads->CompleteShownAd();
    Frames(1);
    EXPECT_FALSE(button->ActiveSelf()) << "the reward hides the button";
    // Ads were asked for three times, but one completed ad gives one reward and so one marker.
    EXPECT_EQ(Markers(), 1u);
    PressKey(engine::Key::I);
    // The key gets past the lock but not past a hidden button, so the count stays at 3.
    EXPECT_EQ(TraceCount("ads rewarded asked"), 3u) << "no key while the button hides";
}

}  // namespace
