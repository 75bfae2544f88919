/*
 * Writes small content folders to disk and compares what the component checks report, as formatted
 * lines, with the lines expected. A shared fixture holds the project, template and asset files
 * that the cases refer to, and each test adds or rewrites scenes and templates before it validates
 * or loads. Validation goes through a new ContentWorld on each call, so a rewritten file is read
 * afresh. The last test leaves validation aside and loads through one world, to show that the same
 * problems stop a build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestTypes.h"
#include "engine/content/ContentValidator.h"

using content_test::ContentWorld;
using content_test::Latch;
using content_test::TempContent;

namespace {

// Turns each error into its "file:pointer: reason" text, in the order reported. Comparing text
// lets one expected string cover place and wording together.
std::vector<std::string> Formatted(const std::vector<engine::ContentError>& errors) {
    std::vector<std::string> lines;
    for (const engine::ContentError& error : errors) {
        lines.push_back(error.Format());
    }
    return lines;
}

// A content folder with a project, a door template and the files of one case.
class ComponentCheckTest : public ::testing::Test {
protected:
    // The project's first scene is scenes/a.json, which each test writes itself before it checks
    // or loads anything.
    ComponentCheckTest() {
        folder.Write("project.json", R"({"kind": "project", "firstScene": "scenes/a.json"})");
        folder.Write("templates/door.json", R"({"kind": "template", "objects": [
            {"id": "door", "components": [{"type": "Door"}]}]})");
        // The Door sits on the child "inner" while the root has only a Lamp. The "template root"
        // case needs this: a search through the whole template would find a Door and report
        // nothing.
        folder.Write("templates/lamp.json", R"({"kind": "template", "objects": [
            {"id": "lamp", "components": [{"type": "Lamp"}]}, {"id": "inner", "parent": "lamp",
             "components": [{"type": "Door"}]}]})");
        folder.Write("data/items.json", R"({"kind": "assets", "assets": {"key": {"type": "Item"}}})");
    }
    // Validates the folder as it stands now. The world and its library live only for this call, so
    // a test can write a file, check, rewrite it and check again without seeing documents kept
    // from before.
    std::vector<std::string> Check() {
        ContentWorld content(folder.Dir());
        return Formatted(engine::ValidateContent(content.library, content.types));
    }

    TempContent folder;
};

// One scene and what validation must say about it. The scene member holds only the JSON array of
// objects; the test wraps it in the scene document.
struct CheckCase {
    const char* name;
    const char* scene;  // scenes/a.json
    // Beginnings of the expected lines, complete and in report order. An empty list means the
    // scene has no problems.
    std::vector<std::string> problems;
};

// What a check sees before anything is built: a reference to an object of the file reads as set
// once it resolves (of any kind), a cleared one as unset; a component with a bad field is not
// checked, so a value that could not be read never reads as missing.
TEST_F(ComponentCheckTest, ChecksSeeWhatTheBuildWillSetAndReportAtTheField) {
    // The two door-reading cases belong together. In "own door read" the latch on "a" has no
    // _door, so the open Door beside it is read and a second problem follows the first; the latch
    // on "b" names the closed door of "c", so its own open Door is not reported. "named door read"
    // is the reverse, where the named door is the open one.
    const std::vector<CheckCase> cases = {
        {"wired",
         R"([{"id": "a", "components": [{"type": "Door"}, {"type": "Latch", "fields": {
              "_door": {"ref": "a"}, "_anchored": true, "_anchor": {"ref": "b"},
              "_items": ["data/items.json#key"], "_spawn": "templates/door.json"}}]},
             {"id": "b"}])",
         {}},
        {"unset",
         R"([{"id": "a", "components": [{"type": "Lamp"}, {"type": "Latch", "fields": {"_anchored": true}}]}])",
         {"scenes/a.json:/objects/0/components/1/fields/_door: not set; the latch holds nothing",
          "scenes/a.json:/objects/0/components/1/fields/_anchor: not set, but the latch is anchored"}},
        {"cleared",
         R"([{"id": "a", "components": [{"type": "Latch", "fields": {"_door": null,
              "_items": ["data/items.json#key", null]}}]}])",
         {"scenes/a.json:/objects/0/components/0/fields/_door: not set; the latch holds nothing",
          "scenes/a.json:/objects/0/components/0/fields/_items/1: empty"}},
        {"template root",
         R"([{"id": "a", "components": [{"type": "Door"}, {"type": "Latch", "fields": {
              "_door": {"ref": "a"}, "_spawn": "templates/lamp.json"}}]}])",
         {"scenes/a.json:/objects/0/components/1/fields/_spawn: templates/lamp.json has no Door on its "
          "root"}},
        {"named door read",
         R"([{"id": "a", "components": [{"type": "Door", "fields": {"_open": true}}, {"type": "Latch", "fields": {
              "_door": {"ref": "b"}}}]},
             {"id": "b", "components": [{"type": "Door", "fields": {"_open": true}}]}])",
         {"scenes/a.json:/objects/0/components/1/fields/_door: its door stands open"}},
        {"own door read",
         R"([{"id": "a", "components": [{"type": "Lamp"}, {"type": "Door", "fields": {"_open": true}},
              {"type": "Latch"}]},
             {"id": "b", "components": [{"type": "Door", "fields": {"_open": true}}, {"type": "Latch", "fields": {
              "_door": {"ref": "c"}}}]},
             {"id": "c", "components": [{"type": "Door"}]}])",
         {"scenes/a.json:/objects/0/components/2/fields/_door: not set; the latch holds nothing",
          "scenes/a.json:/objects/0/components/2/fields/_door: its door stands open"}},
        {"warning",
         R"([{"id": "a", "components": [{"type": "Door"}, {"type": "Latch", "fields": {"_door": {"ref": "a"},
              "_items": ["data/items.json#key", "data/items.json#key", "data/items.json#key"]}}]}])",
         {"scenes/a.json:/objects/0/components/1/fields/_items: warning: holds more than two items"}},
        {"bad reference",
         R"([{"id": "a", "components": [{"type": "Latch", "fields": {"_door": {"ref": "gone"}}}]}])",
         {"scenes/a.json:/objects/0/components/0/fields/_door: no object 'gone' in this file"}},
        {"bad value",
         R"([{"id": "a", "components": [{"type": "Latch", "fields": {"_anchored": 3}}]}])",
         {"scenes/a.json:/objects/0/components/0/fields/_anchored: expected"}},
    };
    for (const CheckCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Overwrites the scene of the previous case. The other files in the folder stay as the
        // constructor wrote them.
        folder.Write("scenes/a.json", std::string(R"({"kind": "scene", "objects": )") + test.scene + "}");
        const std::vector<std::string> problems = Check();
        // The count must match exactly, which is how "bad value" proves its point: _door is absent
        // there too, yet only the unreadable _anchored may be reported. Stopping here on a
        // mismatch also keeps the indexing below in range.
        ASSERT_EQ(problems.size(), test.problems.size()) << ::testing::PrintToString(problems);
        for (std::size_t i = 0; i < problems.size(); ++i) {
            // A prefix is enough, so "bad value" can end at "expected" without fixing the rest of
            // the message.
            EXPECT_TRUE(problems[i].starts_with(test.problems[i])) << problems[i];
        }
    }
}

// A template is a part: the files that instance it check it with their overrides applied, and a
// problem is placed where the value is written (the override), or else at the template's own
// entry. A template a field names is copied by code as it stands, so it is checked on its own.
TEST_F(ComponentCheckTest, TemplatesAreCheckedWithTheInstancesValuesAndOnTheirOwnWhenNamed) {
    // The latch has no _door here, so the template is incomplete unless an instance supplies one.
    folder.Write("templates/latch.json", R"({"kind": "template", "objects": [
        {"id": "latch", "components": [{"type": "Latch"}]}]})");
    folder.Write("scenes/a.json", R"({"kind": "scene", "objects": [
        {"id": "door", "components": [{"type": "Door"}]},
        {"id": "l", "template": "templates/latch.json", "overrides": [
          {"object": "latch", "component": "Latch", "fields": {"_door": {"ref": "door"}}}]}]})");
    EXPECT_EQ(Check(), std::vector<std::string>{}) << "completed by its only instance";

    // Both instances leave _door unset, but the template's entry is expected once, not once for
    // each instance. The null item is written in the override of "m", index 1, so it is placed in
    // the scene file.
    folder.Write("scenes/b.json", R"({"kind": "scene", "objects": [
        {"id": "l", "template": "templates/latch.json"},
        {"id": "m", "template": "templates/latch.json", "overrides": [
          {"object": "latch", "component": "Latch", "fields": {"_items": [null]}}]}]})");
    EXPECT_EQ(Check(), (std::vector<std::string>{
                           "templates/latch.json:/objects/0/components/0/fields/_door: not set; the latch "
                           "holds nothing",
                           "scenes/b.json:/objects/1/overrides/0/fields/_items/0: empty",
                       }));

    // Scene b no longer instances the template; it only names it in a field. The complete instance
    // in scene a does not help, because the named template is judged without any overrides.
    folder.Write("scenes/b.json", R"({"kind": "scene", "objects": [
        {"id": "spawner", "components": [{"type": "Door", "fields": {"_spawn": "templates/latch.json"}}]}]})");
    EXPECT_EQ(Check(),
              std::vector<std::string>{"templates/latch.json:/objects/0/components/0/fields/_door: not "
                                       "set; the latch holds nothing"});
}

// Load is validation: a file whose wiring fails builds nothing, scene or template, at once or
// later; a copy of a loaded template is not checked again.
TEST_F(ComponentCheckTest, AFailedCheckStopsTheLoad) {
    folder.Write("templates/latch.json", R"({"kind": "template", "objects": [
        {"id": "latch", "components": [{"type": "Latch"}]}]})");
    // The reference names the object that holds it, so each copy should end up with its own Door.
    // The last line of the test relies on this.
    folder.Write("templates/good.json", R"({"kind": "template", "objects": [
        {"id": "good", "components": [{"type": "Door"}, {"type": "Latch", "fields": {"_door": {"ref": "good"}}}]}]})");
    folder.Write("scenes/a.json",
                 R"({"kind": "scene", "objects": [{"id": "l", "template": "templates/latch.json"}]})");
    ContentWorld content(folder.Dir());
    std::vector<engine::ContentError> errors;
    EXPECT_FALSE(content.content.LoadScene("scenes/a.json", &errors));
    // The scene gives no override, so the error points into the template although the scene was
    // the file asked for.
    EXPECT_EQ(Formatted(errors),
              std::vector<std::string>{"templates/latch.json:/objects/0/components/0/fields/"
                                       "_door: not set; the latch holds nothing"});
    EXPECT_TRUE(content.world.Objects().empty());
    EXPECT_EQ(content.content.LoadTemplate("templates/latch.json"), nullptr);
    // The flag tells a callback that ran with nullptr from one that never ran.
    bool completed = false;
    content.content.LoadTemplateAsync("templates/latch.json", [&](const engine::Template* loaded) {
        completed = true;
        EXPECT_EQ(loaded, nullptr);
    });
    content.Frames(2);
    EXPECT_TRUE(completed);

    const engine::Template* good = content.content.LoadTemplate("templates/good.json");
    ASSERT_NE(good, nullptr);
    engine::GameObject* first =
        content.content.Instantiate(*good, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    engine::GameObject* second =
        content.content.Instantiate(*good, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    // Both pointers are followed below, so the test has to stop here if either copy failed.
    ASSERT_TRUE(first != nullptr && second != nullptr);
    // The counter belongs to each Latch, and a sum of zero means that neither copy was checked
    // when it was instantiated.
    EXPECT_EQ(first->GetComponent<Latch>()->checks + second->GetComponent<Latch>()->checks, 0);
    EXPECT_EQ(first->GetComponent<Latch>()->_door.Get(), first->GetComponent<content_test::Door>());
}

}  // namespace
