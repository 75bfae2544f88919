/*
 * Drives the four-task chain of the fixture through its uses, waits and continues, and judges it
 * by the game trace, the inventory and the active state of the tasks. A task has to be started
 * with Construct before Interact has an effect; a successful use clears the task line, marks the
 * task done and, for most kinds, begins a wait before the next task starts. Most tests take a mark
 * before the step under test and then count or order only the trace lines after it. Times are
 * measured from the moment of the use, with 0.02 s of slack.
 */
#include <gtest/gtest.h>

#include "tests/game/TaskChain/TaskChainFixture.h"

namespace {

using task_test::TaskChainFixture;

class TaskTest : public TaskChainFixture {};

// Follows one task through three uses: before its start, where nothing happens; without the key,
// where it speaks and keeps running; and with the key, where it completes.
TEST_F(TaskTest, TaskItemSaysNotFoundWithoutItsItemThenTakesOneCopy) {
    findKey->Interact();
    EXPECT_EQ(TraceCount("subtitle show \"dad"), 0u) << "not started: a use is ignored";
    Start(*findKey);
    EXPECT_TRUE(findKey->IsActive());
    EXPECT_EQ(TraceCount("task set \"find_key (English)\""), 1u);
    EXPECT_EQ(TraceCount("subtitle show \"three (English)\""), 1u) << "its start line";

    findKey->Interact();
    EXPECT_EQ(TraceCount("subtitle show \"dad (English)\""), 1u) << "the not-found line";
    EXPECT_TRUE(findKey->IsActive());
    EXPECT_FALSE(shower->IsEmpty());

    Inventory().PutItem(Item("key"));
    Inventory().PutItem(Item("key"));
    // Taken after both items are put in, so the searches below see just what the successful use
    // writes.
    const std::size_t mark = Mark();
    findKey->Interact();
    EXPECT_TRUE(Inventory().HasItem(1)) << "one copy of two is used";
    EXPECT_FALSE(findKey->IsActive());
    EXPECT_FALSE(findKey->GetGameObject().ActiveSelf());
    EXPECT_TRUE(shower->IsEmpty());
    // The four positions are compared as a chain, used < cleared < line < done < trace size. The
    // last bound matters: it puts all four inside the trace, so a missing line cannot pass as a
    // late one.
    const std::size_t used = IndexOf("inventory used \"key\"", mark);
    const std::size_t cleared = IndexOf("task clear", mark);
    const std::size_t line = IndexOf("subtitle show \"two (English)\"", mark);
    const std::size_t done = IndexOf("\"FindKey\" done", mark);
    EXPECT_LT(used, cleared);
    EXPECT_LT(cleared, line);
    EXPECT_LT(line, done);
    EXPECT_LT(done, World().GetTrace().Lines().size());
}

TEST_F(TaskTest, NextTaskStartsAfterTheUseClipsTheLineDelayOnceAndTheOwnDelay) {
    // FindKey: three 2 s use clips, line delay 1 s: 7 s, while the third line (6 s to 8 s) plays.
    // TakeCup: no use lines, line delay 0.5 s, own delay 2 s: 2.5 s.
    Start(*findKey);
    Inventory().PutItem(Item("key"));
    const std::size_t mark = Mark();
    findKey->Interact();
    // Read right after the use, before any frame runs, so the wait is measured from the use
    // itself: 3 x 2 s of clips + 1 s of line delay = 7 s.
    const double done = Now();
    Seconds(8.f);
    EXPECT_NEAR(TimeOf("\"FindKey\" next \"TakeCup\"", mark) - done, 7.0, 0.02);
    EXPECT_NEAR(TimeOf("\"TakeCup\" started", mark) - done, 7.0, 0.02);
    EXPECT_NEAR(TimeOf("task set \"take_cup (English)\"", mark) - done, 7.0, 0.02);
    EXPECT_EQ(CountFrom(mark, "subtitle show \"two (English)\""), 3u);
    // The inner search finds the first "two" line, the outer one starts just after it and finds
    // the second, and the final + 1 steps past that. With the lines at 4, 9 and 15 this gives 10,
    // from where TimeOf meets the one at 15.
    const std::size_t third =
        IndexOf("subtitle show \"two (English)\"", IndexOf("subtitle show \"two (English)\"", mark) + 1) + 1;
    EXPECT_NEAR(TimeOf("subtitle show \"two (English)\"", third) - done, 6.0, 0.02)
        << "the third 2 s line still plays when the next task starts";

    // TakeCup started at 7 s and 8 s have passed, so it is running and can be used without a Start
    // of its own.
    takeCup->Interact();
    const double cup = Now();
    const std::size_t cupMark = Mark();
    Seconds(3.f);
    EXPECT_NEAR(TimeOf("\"Gather\" started", cupMark) - cup, 2.5, 0.02);
}

TEST_F(TaskTest, TheWaitStandsStillWhileTheGameIsPaused) {
    Start(*takeCup);
    takeCup->Interact();
    const std::size_t mark = Mark();
    // The wait is 2.5 s. One second counts here, the 5 s at time scale 0 do not, and 1.4 s more
    // make 2.4 s, still too early; the final 0.2 s bring it to 2.6 s and the next task starts.
    Seconds(1.f);
    World().Time().SetTimeScale(0.f);
    Seconds(5.f);
    EXPECT_EQ(CountFrom(mark, "\"Gather\" started"), 0u);
    World().Time().SetTimeScale(1.f);
    Seconds(1.4f);
    EXPECT_EQ(CountFrom(mark, "\"Gather\" started"), 0u);
    Seconds(0.2f);
    EXPECT_EQ(CountFrom(mark, "\"Gather\" started"), 1u);
}

TEST_F(TaskTest, PickableTaskHandsOverTheItemOrIsDoneWhenItIsLocked) {
    struct Case {
        const char* name;
        bool locked;
        bool taken;
    };
    for (const Case& c : {Case{"free", false, true}, Case{"locked", true, false}}) {
        SCOPED_TRACE(c.name);
        // Reloads the scene for each case, since the case before has taken the cup or finished the
        // task. SetUp also replaces the fixture's pointers, so the cup is fetched after it.
        SetUp();
        game::Pickable& cup = *cupSpawner->Pickable();
        cup.SetCanUse(!c.locked);
        Start(*takeCup);
        const std::size_t mark = Mark();
        takeCup->Interact();
        // The key is found under id 1 and the cup under id 2 in these tests.
        EXPECT_EQ(Inventory().HasItem(2), c.taken);
        EXPECT_EQ(cup.GetGameObject().ActiveSelf(), !c.taken);
        EXPECT_FALSE(takeCup->IsActive()) << "done either way";
        EXPECT_FALSE(takeCup->GetGameObject().ActiveSelf());
        EXPECT_LT(IndexOf("task clear", mark), IndexOf("\"TakeCup\" done", mark));
        // Longer than the 2.5 s wait of TakeCup, so the next task must have started by now,
        // whether or not the cup was handed over.
        Seconds(3.f);
        EXPECT_EQ(CountFrom(mark, "\"Gather\" started"), 1u);
    }
}

TEST_F(TaskTest, PickableTaskRefusedByAFullInventoryKeepsRunningAndTheItemStays) {
    // Fills every slot with keys, which leaves no room for the cup.
    for (int i = 0; i < game::Inventory::InventorySize; ++i) {
        Inventory().PutItem(Item("key"));
    }
    Start(*takeCup);
    const std::size_t mark = Mark();
    takeCup->Interact();
    EXPECT_TRUE(takeCup->IsActive());
    EXPECT_TRUE(takeCup->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cupSpawner->Pickable()->GetGameObject().ActiveSelf()) << "the cup still lies there";
    EXPECT_FALSE(shower->IsEmpty());
    EXPECT_EQ(CountFrom(mark, "\"TakeCup\" done"), 0u);
    // Had the refused use begun the 2.5 s wait by mistake, Gather would have started within these
    // 3 s.
    Seconds(3.f);
    EXPECT_EQ(CountFrom(mark, "\"Gather\" started"), 0u);

    // Using one key frees a slot, and the same task, still running, then accepts a second use
    // without being started again.
    Inventory().UseItem(Item("key"));
    takeCup->Interact();
    EXPECT_TRUE(Inventory().HasItem(2));
    EXPECT_FALSE(takeCup->IsActive());
}

TEST_F(TaskTest, MultyItemTaskNeedsEveryItemKeepsThemAndEndsLikeTheOtherKinds) {
    int nexts = 0;
    // Counts how often the task announces its end; the check for exactly one comes after a failed
    // and a successful use.
    gather->OnNext.Add([&nexts] { ++nexts; });
    Start(*gather);
    EXPECT_EQ(TraceCount("task set \"gather (English)\""), 1u);
    Inventory().PutItem(Item("key"));
    std::size_t mark = Mark();
    gather->Interact();
    // An unchanged mark means that the use added no line at all to the trace, which is stricter
    // than looking for particular messages.
    EXPECT_EQ(Mark(), mark) << "a missing item: nothing seen or heard";
    EXPECT_TRUE(gather->IsActive());

    Inventory().PutItem(Item("cup"));
    mark = Mark();
    gather->Interact();
    EXPECT_TRUE(Inventory().HasItem(1) && Inventory().HasItem(2)) << "the items stay";
    EXPECT_FALSE(gather->IsActive());
    EXPECT_EQ(nexts, 1);
    EXPECT_FALSE(gather->GetGameObject().ActiveSelf());
    EXPECT_LT(IndexOf("task clear", mark), IndexOf("\"Wave\" started", mark));
    EXPECT_EQ(CountFrom(mark, "task set \"wave (English)\""), 1u) << "the next task at once";

    // Wave done and waiting: a continue must start Wave's next step once, never Wave again.
    wave->Interact();
    mark = Mark();
    // Raised twice, as two parents would pass it on. The first raise ends Wave's wait and leads to
    // victory, and the second must find nobody listening, or the victory would be counted twice.
    Continue(2);
    EXPECT_EQ(CountFrom(mark, "\"Wave\" started"), 0u);
    EXPECT_EQ(CountFrom(mark, "player victory"), 1u);
    EXPECT_EQ(client->OnContinue.Count(), 0u) << "every finished task left the continue";
}

TEST_F(TaskTest, SimpleInteractTaskSaysItsStartLinesBeforeShowingItsLine) {
    const std::size_t mark = Mark();
    Start(*wave);
    EXPECT_LT(IndexOf("subtitle show \"mom (English)\"", mark), IndexOf("task set \"wave (English)\"", mark));
    // The position equals the mark itself, so the started line is the very first one written by
    // Start, ahead of the start lines and the task line.
    EXPECT_EQ(IndexOf("\"Wave\" started", mark), mark) << "the base body first";
}

TEST_F(TaskTest, AContinueWhileATaskRunsChangesNothingEvenWithoutATaskLine) {
    Start(*findKey);
    const std::size_t mark = Mark();
    Continue(2);
    shower->ClearTask();  // a running task whose line reads empty is still running
    Continue(2);
    // Puts the task line back after the clear, so that the shower is not empty when it is checked
    // below.
    shower->ShowTask(engine::Ref<game::InteractableLocalization>(
        Asset<game::InteractableLocalization>("data/tasks.json#find_key_text")));
    EXPECT_TRUE(findKey->IsActive());
    EXPECT_FALSE(shower->IsEmpty());
    Seconds(1.f);
    EXPECT_EQ(CountFrom(mark, "\"FindKey\" next"), 0u);
    Inventory().PutItem(Item("key"));
    findKey->Interact();
    EXPECT_FALSE(findKey->IsActive()) << "still completes";
}

TEST_F(TaskTest, AContinueWhileATaskWaitsStartsTheNextTaskAtOnceAndOnce) {
    Start(*findKey);
    Inventory().PutItem(Item("key"));
    findKey->Interact();
    // One second into a wait of 7 s, so the next step is still pending when the continue arrives.
    Seconds(1.f);
    const std::size_t mark = Mark();
    Continue(2);
    EXPECT_EQ(CountFrom(mark, "\"TakeCup\" started"), 1u);
    // Together with the second before it this makes 9 s since the use, well past the 7 s at which
    // the replaced step would have started TakeCup again.
    Seconds(8.f);
    EXPECT_EQ(CountFrom(mark, "\"TakeCup\" started"), 1u) << "the cancelled step never runs";
    EXPECT_TRUE(takeCup->IsActive());
}

TEST_F(TaskTest, ACallToAnUnregisteredParentGoesOnToTheNextStep) {
    Start(*wave);
    wave->Interact();
    const double done = Now();
    const std::size_t mark = Mark();
    Seconds(1.5f);
    // Both lines are expected at 1 s, when Wave's use line ends: with no parent registered there
    // is no patrol to wait for.
    EXPECT_NEAR(TimeOf("\"Wave\" calls Mom to \"Corridor\"", mark) - done, 1.0, 0.02);
    EXPECT_NEAR(TimeOf("\"Wave\" next victory", mark) - done, 1.0, 0.02);
    EXPECT_EQ(CountFrom(mark, "player victory"), 1u);
}

TEST_F(TaskTest, ADestroyedNextCountsAsTheLastTask) {
    Start(*takeCup);
    // Gather is destroyed after TakeCup has started and before its wait ends, so the link to the
    // next task goes stale while in use. The chain must then end in victory.
    World().Destroy(gather->GetGameObject());
    takeCup->Interact();
    Seconds(3.f);
    EXPECT_EQ(TraceCount("\"TakeCup\" next victory"), 1u);
    EXPECT_EQ(TraceCount("player victory"), 1u);
}

TEST_F(TaskTest, AfterTheBoyHasLostNoTaskWinsOrStartsAnother) {
    struct Case {
        const char* name;
        bool lastTask;
        const char* blocked;
    };
    for (const Case& c :
         {Case{"next task", false, "\"Gather\" started"}, Case{"victory", true, "player victory"}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The cast gives both arms of the conditional a common type; the two task classes are
        // siblings, and neither converts to the other.
        game::Task& task = c.lastTask ? static_cast<game::Task&>(*wave) : *takeCup;
        Start(task);
        // The use comes before the death, so a wait is already running when the boy dies and has
        // to be stopped, not merely refused.
        task.Interact();
        player->SetHealth(1);
        player->Die();
        ASSERT_TRUE(player->HasDied());
        const std::size_t mark = Mark();
        // Covers both waits, 2.5 s for TakeCup and 1 s for Wave, so a step that survived the death
        // would show up in the trace.
        Seconds(3.f);
        EXPECT_EQ(CountFrom(mark, c.blocked), 0u);
        EXPECT_EQ(client->OnContinue.Count(), 0u);
    }
}

}  // namespace
