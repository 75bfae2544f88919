/*
 * Checks how faulty task data is reported at three stages: a content check over a directory, a
 * scene load, and components built by code with neither. The first test writes its own small data
 * tree to a temporary directory and reads the problems back from the returned check. The other two
 * share a game scene fixture: one compares the load's error list entry by entry, the other reads
 * the trace, because tasks made by code report there. In that last test the order is fixed: add
 * the components, run a frame so they wake and report, then construct each task and use it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ContentCheck.h"
#include "game/Bots/BotClient.h"
#include "game/Inventory/Inventory.h"
#include "game/Inventory/InventoryItem.h"
#include "game/Messages/MessageShower.h"
#include "game/Player/Player.h"
#include "game/TaskChain/MultyItemTask.h"
#include "game/TaskChain/PickableTask.h"
#include "game/TaskChain/SimpleInteractTask.h"
#include "game/TaskChain/TaskItem.h"
#include "support/GameFixture.h"

namespace {

// A task line that is empty in some language would read as "no task" when the boy continues, so
// the check refuses it where the task data names it.
TEST(TaskCheckTest, TheCheckRefusesTaskDataWithoutAFullTaskLine) {
    // The process id in the name keeps test processes that run at the same time from writing to,
    // or removing, each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tiptoe_task_check_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "data");
    // Six of the seven languages, each entry followed by a comma, so that a German entry can be
    // appended directly. Where German is left out, the last character has to be cut off, or the
    // array would end in a comma and would not parse as JSON.
    std::string languages;
    for (const char* language : {"English", "Russian", "Turkish", "Spanish", "Portuguese", "French"}) {
        languages += std::string(R"({"language": ")") + language + R"(", "translation": "x"},)";
    }
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the check reads the file. The asset "good" is the control: it adds no problem, so the four
    // counted below belong to a (no task line), b (German text empty), c (no German entry) and d
    // (a full line, but a delay of -1).
    std::ofstream(dir / "data" / "tasks.json") << R"({"kind": "assets", "assets": {
        "full": {"type": "InteractableLocalization", "fields": {"translations": [)" +
                                                      languages +
                                                      R"({"language": "German", "translation": "x"}]}},
        "emptyGerman": {"type": "InteractableLocalization", "fields": {"translations": [)" +
                                                      languages +
                                                      R"({"language": "German", "translation": ""}]}},
        "noGerman": {"type": "InteractableLocalization", "fields": {"translations": [)" +
                                                      languages.substr(0, languages.size() - 1) + R"(]}},
        "good": {"type": "TaskData", "fields": {"_descriptions": "data/tasks.json#full"}},
        "a": {"type": "TaskData", "fields": {"_speakersDelay": 1}},
        "b": {"type": "TaskData", "fields": {"_descriptions": "data/tasks.json#emptyGerman"}},
        "c": {"type": "TaskData", "fields": {"_descriptions": "data/tasks.json#noGerman"}},
        "d": {"type": "TaskData", "fields": {"_descriptions": "data/tasks.json#full", "_speakersDelay": -1}}}})";
    // The check has to finish before the directory is removed on the next line; from there on the
    // test works from the returned problems alone.
    const app::ContentCheck check = app::CheckContent(dir);
    std::filesystem::remove_all(dir);
    std::vector<std::string> problems;
    // Warnings and problems located outside data/ are left out, as a directory holding nothing but
    // task data may raise others that have no bearing on the task line.
    for (const engine::ContentError& problem : check.problems) {
        if (!problem.IsWarning() && problem.Format().starts_with("data/")) {
            problems.push_back(problem.Format());
        }
    }
    // An assertion rather than an expectation, since the lines below index the vector up to 3 and
    // must not run on a shorter one.
    ASSERT_EQ(problems.size(), 4u);
    // The paths of the three task line problems go straight from the asset to _descriptions, while
    // the range problem of d has "fields" in between. The prefixes pin both forms.
    EXPECT_TRUE(
        problems[0].starts_with("data/tasks.json:/assets/a/_descriptions: the task needs its task line"))
        << problems[0];
    EXPECT_TRUE(
        problems[1].starts_with("data/tasks.json:/assets/b/_descriptions: the task line "
                                "data/tasks.json#emptyGerman has an empty German text"))
        << problems[1];
    EXPECT_TRUE(
        problems[2].starts_with("data/tasks.json:/assets/c/_descriptions: the task line "
                                "data/tasks.json#noGerman has no German text"))
        << problems[2];
    EXPECT_TRUE(problems[3].starts_with("data/tasks.json:/assets/d/fields/_speakersDelay: out of range"))
        << problems[3];
}

class TaskDataProblemTest : public testing_support::GameSceneFixture {};

// Level data that misses what a kind needs fails the load, each problem at its field.
TEST_F(TaskDataProblemTest, UnwiredTasksFailTheLoadAtTheirFields) {
    // The load returns false and fills this list as well, so one call shows that all seven
    // problems are gathered instead of stopping at the first.
    std::vector<engine::ContentError> errors;
    EXPECT_FALSE(app.Content().LoadScene("scenes/tasks_unwired.json", &errors));
    // The order counts, because entry i is compared with error i: by object first, then by
    // component within the scene. Object 2 gives two errors at the same field, since its task data
    // lacks both the item and the message.
    const std::vector<std::string> expected = {
        "scenes/tasks_unwired.json:/objects/1/components/0/fields/_collider: not set",
        "scenes/tasks_unwired.json:/objects/1/components/0/fields/_parentCheckPoint: not set, but "
        "_parentTrigger calls a parent",
        "scenes/tasks_unwired.json:/objects/2/components/1/fields/_taskData: its task data "
        "data/tasks.json#take_cup has no _requiredItem",
        "scenes/tasks_unwired.json:/objects/2/components/1/fields/_taskData: its task data "
        "data/tasks.json#take_cup has no _notFoundMessage",
        "scenes/tasks_unwired.json:/objects/3/components/1/fields/_spawner: not set",
        "scenes/tasks_unwired.json:/objects/4/components/1/fields/_next: not set",
        "scenes/tasks_unwired.json:/objects/4/components/1/fields/_requiredItems/1: empty",
    };
    // Stops here on a different count, so that the loop does not read past the end of the errors.
    ASSERT_EQ(errors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Compares only the beginning of each message, so wording that follows the prefix can
        // change without breaking the test.
        EXPECT_TRUE(errors[i].Format().starts_with(expected[i])) << errors[i].Format();
    }
    EXPECT_EQ(TraceCount("load failed scenes/tasks_unwired.json: 7 errors"), 1u);
}

// The same tasks made by code, where no load checks them: named when they wake, and a use then
// logs and goes on.
TEST_F(TaskDataProblemTest, UnwiredTasksMadeByCodeAreReportedAndNeverStopTheRun) {
    // Supplies the player and the message shower that the uses further down need; the four tasks
    // are added to this scene by code.
    Load("scenes/task_player.json");
    auto& noCollider = AddWithFields<game::SimpleInteractTask>(
        World().CreateGameObject("NoCollider"),
        R"({"_taskData": "data/tasks.json#wave", "_parentTrigger": "Dad"})");
    auto& noItem = AddWithFields<game::TaskItem>(World().CreateGameObject("NoItem"),
                                                 R"({"_taskData": "data/tasks.json#take_cup"})");
    auto& noSpawner = AddWithFields<game::PickableTask>(World().CreateGameObject("NoSpawner"),
                                                        R"({"_taskData": "data/tasks.json#take_cup"})");
    // The key at index 0 is valid and the null at index 1 is not, so the report has to name
    // _requiredItems/1 and leave the first entry alone.
    auto& noNext = AddWithFields<game::MultyItemTask>(
        World().CreateGameObject("NoNext"),
        R"({"_parentTrigger": "Mom", "_requiredItems": ["data/tasks.json#key", null]})");
    // The components wake during this frame, and their reports must be in the trace before the
    // counts below.
    Frames(1);
    for (const char* problem : {
             "SimpleInteractTask 'NoCollider': _collider is not set",
             "SimpleInteractTask 'NoCollider': _parentTrigger calls a parent but _parentCheckPoint is not "
             "set",
             "TaskItem 'NoItem': its task data data/tasks.json#take_cup has no _requiredItem",
             "TaskItem 'NoItem': its task data data/tasks.json#take_cup has no _notFoundMessage",
             "PickableTask 'NoSpawner': _spawner is not set",
             "MultyItemTask 'NoNext': _next is not set",
             "MultyItemTask 'NoNext': _requiredItems/1 is empty",
         }) {
        EXPECT_EQ(TraceCount(problem), 1u) << problem;
    }
    // This task has a _parentTrigger and no check point, just like NoCollider, but only the simple
    // interact task is expected to complain about that pair.
    EXPECT_EQ(TraceCount("MultyItemTask 'NoNext': _parentTrigger"), 0u) << "it never calls a parent";

    auto* player = Find<game::Player>();
    game::Inventory inventory;
    game::BotClient client(player->MessageShower());
    noCollider.Construct(inventory, *player, client);
    noCollider.Interact();
    Seconds(2.f);  // its call of Dad finds no check point: logged, the chain goes on
    // NoCollider was given no _next, so going on from it means victory. Reaching that line shows
    // that the failed call did not stop the chain.
    EXPECT_EQ(TraceCount("\"NoCollider\" next victory"), 1u);

    noItem.Construct(inventory, *player, client);
    noItem.Interact();
    // Without a required item the use cannot complete, so the task stays active; the same holds
    // for the missing spawner and the empty required item below.
    EXPECT_TRUE(noItem.IsActive());
    noSpawner.Construct(inventory, *player, client);
    noSpawner.Interact();
    EXPECT_TRUE(noSpawner.IsActive());
    noNext.Construct(inventory, *player, client);
    // With the key in the inventory the first requirement is met, so the null at index 1 is what
    // holds the task back, and the message counted below names it.
    inventory.PutItem(Asset<game::InventoryItem>("data/tasks.json#key"));
    noNext.Interact();
    EXPECT_TRUE(noNext.IsActive());
    // Each of the three tasks was used once, so each message has to appear exactly once.
    EXPECT_EQ(TraceCount("used without a required item"), 1u);
    EXPECT_EQ(TraceCount("used without _spawner"), 1u);
    EXPECT_EQ(TraceCount("_requiredItems/1 is empty; the task cannot be done"), 1u);
}

}  // namespace
