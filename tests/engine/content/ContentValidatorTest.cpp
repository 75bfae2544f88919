/*
 * Runs the content validator over whole folders and compares the returned errors, as text, with an
 * exact ordered list. A ContentWorld is built over a folder, either the stored test data or a
 * TempContent filled with small files, and its library and type registry go to ValidateContent.
 * The same ContentWorld holds a ContentManager, which two tests also ask for the first scene of
 * that folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ContentTestTypes.h"
#include "engine/content/ContentValidator.h"
#include "engine/content/ProjectSettings.h"

using content_test::ContentWorld;
using content_test::TempContent;

namespace {

// Keeps the order of the errors, so comparing the lines also checks the order in which they were
// reported.
std::vector<std::string> Formatted(const std::vector<engine::ContentError>& errors) {
    std::vector<std::string> lines;
    for (const engine::ContentError& error : errors) {
        lines.push_back(error.Format());
    }
    return lines;
}

TEST(ContentValidatorTest, TheTestContentIsClean) {
    ContentWorld content(std::filesystem::path(TIPTOE_TEST_DATA_DIR) / "content");
    EXPECT_EQ(Formatted(engine::ValidateContent(content.library, content.types)), std::vector<std::string>{});
    EXPECT_EQ(content.content.FirstScenePath(), "scenes/first.json");
}

// The folder letters a to f fix the expected order: the missing root project comes first, then the
// files by path. e/ok.json and notes.txt add no line.
TEST(ContentValidatorTest, WholeFileProblemsAreReportedPerFileInOrder) {
    TempContent folder;
    folder.Write("a/nokind.json", R"({"objects": []})");
    folder.Write("b/odd.json", R"({"kind": "sceen"})");
    folder.Write("c/project.json", R"({"kind": "project", "firstScene": "scenes/x.json"})");
    // Gives two errors from one file. Door is registered, but as a component, so it is refused as
    // an asset type and only Item is offered.
    folder.Write("d/assets.json", R"({"kind": "assets", "assets": {"k": {"type": "Door"}}, "extra": 1})");
    folder.Write("e/ok.json",
                 R"({"kind": "scene", "objects": [{"id": "x", "components": [{"type": "HookRecorder"}]}]})");
    folder.Write("f/keys.json", R"({"kind": "keymap", "keys": 3})");
    folder.Write("notes.txt", "not content");
    ContentWorld content(folder.Dir());
    // Another module's kind, checked by that module.
    const std::map<std::string, engine::ContentKindCheck, std::less<>> otherKinds{
        {"keymap", [](const std::string& path, const nlohmann::json& document,
                      std::vector<engine::ContentError>& errors) {
             // The file holds 3 under "keys", so the line ends in "saw 3". Registering the kind
             // also adds keymap to the kinds listed for a/nokind.json.
             errors.push_back({path, "/keys", "keymap check saw " + document["keys"].dump()});
         }}};
    EXPECT_EQ(
        Formatted(engine::ValidateContent(content.library, content.types, otherKinds)),
        (std::vector<std::string>{
            "project.json: missing: the content folder needs a project file {\"kind\": \"project\", "
            "\"firstScene\": \"scenes/first.json\"}",
            "a/nokind.json:/kind: every content file is an object with a \"kind\" (scene, template, assets, "
            "project, keymap)",
            "b/odd.json:/kind: unknown kind 'sceen' (did you mean 'scene'?)",
            "c/project.json:/kind: the project file belongs at the content root, as project.json",
            "d/assets.json:/extra: unknown key 'extra' (known: kind, assets)",
            "d/assets.json:/assets/k/type: unknown asset type 'Door' (known: Item)",
            "f/keys.json:/keys: keymap check saw 3",
        }));
    // Validating e/ok.json, a scene with one object, must not build that object in the world.
    EXPECT_TRUE(content.world.Objects().empty());
    // c/project.json does not stand in for the missing root project file.
    EXPECT_EQ(content.content.FirstScenePath(), std::nullopt);
    // Seven errors were returned but the log holds one, so validation does not log each error it
    // returns.
    EXPECT_EQ(content.world.Log().ErrorCount(), 1u);
}

TEST(ContentValidatorTest, TheProjectMustNameAnExistingScene) {
    TempContent folder;
    folder.Write("project.json", R"({"kind": "project", "firstScene": "scenes/gone.json"})");
    ContentWorld content(folder.Dir());
    EXPECT_EQ(Formatted(engine::ValidateContent(content.library, content.types)),
              std::vector<std::string>{"project.json:/firstScene: no content file 'scenes/gone.json'"});
}

}  // namespace
