/*
 * Runs CheckContent on folders of deliberately broken game content and compares the problems it
 * returns with a table of expected texts. The test walks the table, hands each row and its result
 * to a shared helper, and then walks the folder on disk to find entries that no row names. A last
 * input is written to a temporary folder, checked and deleted. Comparison goes by position and by
 * prefix, so the order in which the check reports problems is part of what is tested.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ContentCheck.h"
#include "engine/content/JsonReader.h"

namespace app {
namespace {

// One broken content folder of tests/data/broken and what the check must say about it: each
// problem's `file:pointer:` (or `file: malformed JSON at ...`) prefix, in order, nothing else.
struct BrokenCase {
    // Relative to the broken data folder. It also labels failures and is what the search for
    // uncovered folders compares, so in a table row it must be exactly the directory's name.
    std::string folder;
    // Compared by index with the problems the check returns, so a row must list them in report
    // order and leave none out.
    std::vector<std::string> problems;
    std::size_t warnings = 0;  // how many of them are warnings, which pass the check
};

// Adjacent string literals join into one, and only a comma ends an expected problem:
// trigger-on-ray-layer has nine literals but three strings, matching its warning count of 3. A
// lost comma merges two problems and shows up as a wrong count. Rows without a third value get 0
// warnings, so all their problems must be errors. One fault can need two entries: in
// player-height-overflow the number 1e400 makes the template malformed, and the scene that uses it
// then reports that it could not be read.
const std::vector<BrokenCase> Cases = {
    {"player-height-overflow",
     {"templates/player.json: malformed JSON at line 9, column 66: number overflow parsing '1e400'",
      "scenes/first.json:/objects/0/template: 'templates/player.json' could not be read"}},
    {"duplicate-key",
     {"scenes/hall.json:/objects/0/components/0/fields/size: the key 'size' is written twice"}},
    {"template-explosion",
     {"templates/level4.json:/objects/10/template: instancing templates/level5.json here brings "
      "templates/level4.json to more than the 100,000 objects"}},
    {"layer-range",
     {"scenes/first.json:/objects/0/layer: out of range: expected a value from 0 to 31, found 32",
      "scenes/first.json:/objects/1/layer: out of range: expected a value from 0 to 31, found -1"}},
    {"negative-box-size", {"scenes/first.json:/objects/0/components/0/fields/size/1: out of range"}},
    {"parent-ranges",
     {"scenes/first.json:/objects/0/components/0/fields/_angle: out of range",
      "scenes/first.json:/objects/0/components/0/fields/_criticalDistance: out of range",
      "scenes/first.json:/objects/0/components/1/fields/_runSpeed: out of range",
      "scenes/first.json:/objects/0/components/2/fields/height: out of range",
      "scenes/first.json:/objects/0/components/2/fields/speed: out of range"}},
    {"negative-collider-sizes",
     {"scenes/first.json:/objects/0/components/0/fields/radius: out of range",
      "scenes/first.json:/objects/1/components/0/fields/height: out of range",
      "scenes/first.json:/objects/2/components/0/fields/radius: out of range",
      "scenes/first.json:/objects/2/components/0/fields/skinWidth: out of range",
      "scenes/first.json:/objects/2/components/0/fields/stepOffset: out of range",
      "scenes/first.json:/objects/2/components/1/fields/_sitHeight: out of range",
      "scenes/first.json:/objects/2/components/2/fields/GroundedRadius: out of range"}},
    {"negative-clip-length",
     {"data/sounds.json:/assets/door_close/fields/length: out of range: expected a value above 0, found -1.5",
      "data/sounds.json:/assets/silence/fields/length: out of range: expected a value above 0, found 0"}},
    {"fade-alpha",
     {"scenes/first.json:/objects/0/components/0/fields/alpha: out of range: expected a value from 0 to 1, "
      "found 1e+30"}},
    {"trigger-on-ray-layer",
     {"scenes/first.json:/objects/1/components/0/fields/isTrigger: warning: this trigger volume is on layer "
      "4, "
      "which the InteractionRay at templates/boy.json:/objects/0/components/0/fields/_layerMask hits",
      "scenes/sight.json:/objects/1/components/0/fields/isTrigger: warning: this trigger volume is on layer "
      "4, "
      "which the BotVision at scenes/sight.json:/objects/0/components/0/fields/_layerMask hits, so the "
      "parent's sight stops at it",
      "scenes/spawned.json:/objects/1/components/0/fields/isTrigger: warning: this trigger volume is on "
      "layer 0"},
     3},
    {"negative-warm-up",
     {"scenes/first.json:/objects/0/components/0/fields/startInterstitialTime: warning: out of range"},
     1},
    // Wiring the components check themselves; the last object of each scene is wired and clean.
    {"unwired-tasks",
     {"scenes/first.json:/objects/0/components/1/fields/_collider: not set; the interaction ray cannot find",
      "scenes/first.json:/objects/0/components/1/fields/_parentCheckPoint: not set, but _parentTrigger calls "
      "a "
      "parent",
      "scenes/first.json:/objects/0/components/1/fields/_taskData: not set; the task has no task line",
      "scenes/first.json:/objects/1/components/1/fields/_taskData: its task data data/tasks.json#wave has no "
      "_requiredItem",
      "scenes/first.json:/objects/1/components/1/fields/_taskData: its task data data/tasks.json#wave has no "
      "_notFoundMessage",
      "scenes/first.json:/objects/2/components/0/fields/_collider: not set",
      "scenes/first.json:/objects/2/components/0/fields/_spawner: not set; the task has no item to hand over",
      "scenes/first.json:/objects/3/components/1/fields/_next: not set; the task hands over at once",
      "scenes/first.json:/objects/3/components/1/fields/_requiredItems/1: empty; the task could never be "
      "done"}},
    {"unwired-items",
     {"scenes/first.json:/objects/0/components/0/fields/_item: not set, so the spot takes nothing",
      "scenes/first.json:/objects/1/components/0/fields/_items/1: empty; it removes nothing",
      "scenes/first.json:/objects/2/components/0/fields/_assetToSpawn: not set; nothing is built",
      "scenes/first.json:/objects/3/components/0/fields/_item: not set; the item built takes nothing",
      "scenes/first.json:/objects/4/components/0/fields/_assetToSpawn: templates/bare.json has no Pickable "
      "on "
      "its root object"}},
    {"unwired-ui",
     {"scenes/first.json:/objects/0/components/0/fields/_prompt: not set; a hint places no marker",
      "scenes/first.json:/objects/0/components/0/fields/_tasks/0: empty; that task never shows the hint "
      "button",
      "scenes/first.json:/objects/0/components/0/fields/_spawnes/0: empty; a hint finds no item there",
      "scenes/first.json:/objects/1/components/0/fields/playerInputSystem: not set, so the boy can use "
      "nothing",
      "scenes/first.json:/objects/1/components/1/fields/_cellTemplate: not set, so the item bar has no cells",
      "scenes/first.json:/objects/1/components/1/fields/_itemsGroup: not set, so the item bar has no cells",
      "scenes/first.json:/objects/1/components/2/fields/_promptButton: not set; a hint can never be asked "
      "for",
      "scenes/first.json:/objects/2/components/0/fields/_player: not set; the level does not start",
      "scenes/first.json:/objects/2/components/0/fields/_prompts: not set; the level does not start"}},
    {"unwired-doors",
     {"scenes/first.json:/objects/0/components/1/fields/_collider: the collider of the door's object is "
      "marked for the navigation "
      "mesh",
      "scenes/first.json:/objects/0/components/1/fields/_audioSource: not set, but _openClip or _closeClip "
      "is",
      "scenes/first.json:/objects/2/components/0/fields/_collider: its collider is marked for the navigation "
      "mesh",
      "scenes/first.json:/objects/3/components/0/fields/_collider: not set, and the door's object has no "
      "collider to take",
      "scenes/first.json:/objects/4/components/1/fields/_door: not set, so the trigger opens nothing",
      "scenes/first.json:/objects/5/components/1/fields/_animationName: empty; name the state"}},
    {"unwired-level",
     {"scenes/first.json:/objects/0/components/0/fields/_playerSpawner: not set; the level does not start",
      "scenes/first.json:/objects/0/components/0/fields/_firstTask: not set; no task will start",
      "scenes/first.json:/objects/0/components/0/fields/_itemsRemover: not set; nothing empties the pocket",
      "scenes/first.json:/objects/0/components/0/fields/_itemSpawners/0: empty; no item is built there",
      "scenes/first.json:/objects/0/components/0/fields/_itemSearchers/0: empty; that spot never gets the "
      "inventory",
      "scenes/first.json:/objects/0/components/0/fields/_roomChecker: not set, but a parent spawner is",
      "scenes/first.json:/objects/1/components/0/fields/_assetToSpawn: templates/bare.json has no Bot on its "
      "root object",
      "scenes/first.json:/objects/2/components/0/fields/_prompts: not set; the boy cannot be built",
      "scenes/first.json:/objects/2/components/0/fields/_assetToSpawn: templates/bare.json has no Player on "
      "its root object",
      "scenes/first.json:/objects/3/components/0/fields/simple: not set",
      "scenes/first.json:/objects/3/components/0/fields/christmas: not set",
      "scenes/first.json:/objects/4/components/1/fields/_gameplay: not set; the window finds no boy",
      "scenes/first.json:/objects/4/components/1/fields/_in: not set",
      "scenes/first.json:/objects/4/components/1/fields/_out: not set",
      "scenes/first.json:/objects/5/components/0/fields/_gameplay: not set; no practice interstitials",
      "scenes/first.json:/objects/6/components/0/fields/skin: not set",
      "scenes/first.json:/objects/7/components/0/fields/animator: not set",
      "scenes/first.json:/objects/7/components/0/fields/agent: not set",
      "scenes/first.json:/objects/8/components/0/fields/_pigsTarget: not set",
      "scenes/first.json:/objects/8/components/0/fields/_pigs/0: empty",
      "scenes/first.json:/objects/9/components/0/fields/_videoPlayer: not set",
      "scenes/first.json:/objects/9/components/0/fields/fileName: refused: \"videos/../../intro.video\" "
      "leads out of the read-only "
      "data folder",
      "scenes/first.json:/objects/10/components/0/fields/_boy: not set",
      "scenes/first.json:/objects/10/components/0/fields/_mom: not set",
      "scenes/first.json:/objects/10/components/0/fields/_messageShower: not set",
      "scenes/first.json:/objects/10/components/0/fields/_startMessage: not set",
      "scenes/first.json:/objects/10/components/0/fields/_diaryMessage: not set",
      "scenes/first.json:/objects/10/components/0/fields/_closeMessage: not set",
      "scenes/first.json:/objects/10/components/0/fields/_diary: not set",
      "scenes/first.json:/objects/10/components/0/fields/_close: not set",
      "scenes/first.json:/objects/10/components/0/fields/_skip: not set"}},
};

// Puts each formatted problem on its own indented line, starting with the line break, so the
// result can be appended straight to a failure message. An empty list gives an empty string.
std::string Listed(const std::vector<engine::ContentError>& problems) {
    std::string text;
    for (const engine::ContentError& problem : problems) {
        text += "\n  " + problem.Format();
    }
    return text;
}

void ExpectProblems(const ContentCheck& check, const BrokenCase& expected) {
    // Fatal, because the loop below indexes check.problems up to the expected size and would read
    // past the end of a shorter list. ASSERT leaves only this function, so the caller still goes
    // on to its next case.
    ASSERT_EQ(check.problems.size(), expected.problems.size()) << Listed(check.problems);
    for (std::size_t i = 0; i < expected.problems.size(); ++i) {
        // A prefix is enough: an expected text ending in "not set" also matches a problem that
        // goes on to explain the consequence. The file and pointer at the front still have to
        // agree exactly.
        EXPECT_TRUE(check.problems[i].Format().starts_with(expected.problems[i]))
            << "expected " << expected.problems[i] << Listed(check.problems);
    }
    // What is not an error is counted as a warning. For negative-warm-up that is 1 problem minus 0
    // errors, which gives the expected 1; with the same problem counted as an error the result
    // would be 0 and fail here.
    EXPECT_EQ(check.problems.size() - check.ErrorCount(), expected.warnings);
}

// Every broken input is refused by the check with its place, before any run could trip on it.
TEST(BrokenContentTest, TheCheckRefusesEachCaseWithItsPlace) {
    const std::filesystem::path root = std::filesystem::path(TIPTOE_TEST_DATA_DIR) / "broken";
    std::vector<std::string> covered;
    for (const BrokenCase& test : Cases) {
        SCOPED_TRACE(test.folder);
        ExpectProblems(CheckContent(root / test.folder), test);
        covered.push_back(test.folder);
    }
    // The table alone would not notice a folder added without a row, so each direct entry must be
    // found among the names covered. The listing does not descend, but it includes plain files, so
    // a stray file placed here fails the test too.
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        EXPECT_NE(std::find(covered.begin(), covered.end(), entry.path().filename().string()), covered.end())
            << entry.path() << " has no case in this test";
    }

    // Made here rather than kept as 20 kB of brackets: a project file nested 10,000 deep,
    // refused while parsing, at the first bracket too deep.
    SCOPED_TRACE("deep-project");
    // The process id keeps test processes that run at the same time from sharing, and deleting,
    // one another's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tiptoe_broken_deep_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Ends right before the value of x, so the first bracket stands at column head.size() + 1. The
    // expected column below depends on this text staying on one line.
    const std::string head = R"({"kind": "project", "firstScene": "scenes/first.json", "x": )";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // CheckContent opens the file. The brackets are balanced and the object is closed, which
    // leaves the depth as the reason to refuse the text.
    std::ofstream(dir / "project.json")
        << head << std::string(10'000, '[') << std::string(10'000, ']') << "}";
    // The opening brace is level 1, so the n-th '[' opens level n + 1 and the 64th is the first
    // beyond 64 levels. After the 60 characters of head it stands at column 60 + 64 = 124. The
    // expected column follows engine::MaxJsonDepth, while "64 levels" in the expected message is
    // literal text, so a changed limit needs that text changed as well.
    const ContentCheck check = CheckContent(dir);
    // The result is already held in check, so the folder can go before the expectations run and is
    // removed whether they pass or not.
    std::filesystem::remove_all(dir);
    // The object is the first level, so the bracket too deep is the limit's-th '['.
    ExpectProblems(check, {"deep",
                           {"project.json: malformed JSON at line 1, column " +
                            std::to_string(head.size() + engine::MaxJsonDepth) +
                            ": arrays and objects nest deeper than 64 levels"}});
}

}  // namespace
}  // namespace app
