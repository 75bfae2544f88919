#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "engine/content/ContentValidator.h"

using content_test::ContentWorld;
using content_test::TempContent;

namespace {

struct ErrorCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // content path, text
    engine::ContentError expected;                           // reason: a part of it
};

// A scene with one Door whose fields are `fields`.
std::string DoorScene(const std::string& fields) {
    return R"({"kind": "scene", "objects": [
        {"id": "plain", "components": [{"type": "Lamp"}]},
        {"id": "d", "components": [{"type": "Door", "fields": )" +
           fields + "}]}]}";
}

const std::string DoorFields = "/objects/1/components/0/fields";

const std::vector<ErrorCase> Cases = {
    {"missing reference",
     {{"scenes/s.json", DoorScene(R"({"_target": {"ref": "nobody"}})")}},
     {"scenes/s.json", DoorFields + "/_target", "no object 'nobody' in this file"}},
    {"reference to an object without the component",
     {{"scenes/s.json", DoorScene(R"({"_other": {"ref": "plain"}})")}},
     {"scenes/s.json", DoorFields + "/_other", "'plain' has no Door component (it has: Lamp)"}},
    {"unknown type",
     {{"scenes/s.json", R"({"kind": "scene", "objects": [{"id": "x", "components": [{"type": "Doorr"}]}]})"}},
     {"scenes/s.json", "/objects/0/components/0/type", "unknown type 'Doorr' (did you mean 'Door'?)"}},
    {"unknown field",
     {{"scenes/s.json", DoorScene(R"({"_sped": 2})")}},
     {"scenes/s.json", DoorFields + "/_sped", "unknown field of Door '_sped' (did you mean '_speed'?)"}},
    {"unknown object key",
     {{"scenes/s.json", R"({"kind": "scene", "objects": [{"id": "x", "compnents": []}]})"}},
     {"scenes/s.json", "/objects/0/compnents", "unknown key 'compnents' (did you mean 'components'?)"}},
    {"wrong value type",
     {{"scenes/s.json", DoorScene(R"({"_speed": "fast"})")}},
     {"scenes/s.json", DoorFields + "/_speed", "expected a number, found \"fast\""}},
    {"integer field given a fraction",
     {{"scenes/s.json", DoorScene(R"({"_count": 2.5})")}},
     {"scenes/s.json", DoorFields + "/_count", "expected an integer, found 2.5"}},
    {"bad element of a list of records",
     {{"scenes/s.json", DoorScene(R"({"_captions": [{"text": "a"}, {"season": "Autumn"}]})")}},
     {"scenes/s.json", DoorFields + "/_captions/1/season",
      "unknown Season 'Autumn' (valid: Summer, Winter, Christmas)"}},
    {"malformed JSON",
     {{"scenes/s.json", "{\n  \"kind\": \"scene\",\n  \"objects\": [}\n"}},
     {"scenes/s.json", "", "malformed JSON at line 3, column 15"}},
    {"path escaping the content folder",
     {{"scenes/s.json", R"({"kind": "scene", "objects": [{"id": "x", "template": "../outside.json"}]})"}},
     {"scenes/s.json", "/objects/0/template",
      "bad content path '../outside.json': content paths have no '.' or '..'"}},
    {"backslash in an asset path",
     {{"scenes/s.json", DoorScene(R"({"_item": "data\\items.json#key"})")}},
     {"scenes/s.json", DoorFields + "/_item", "use '/' in content paths"}},
    {"template cycle",
     {{"scenes/s.json", R"({"kind": "scene", "objects": [{"id": "x", "template": "templates/a.json"}]})"},
      {"templates/a.json", R"({"kind": "template", "objects": [{"id": "a"},
                               {"id": "b", "parent": "a", "template": "templates/b.json"}]})"},
      {"templates/b.json", R"({"kind": "template", "objects": [{"id": "b"},
                               {"id": "a", "parent": "b", "template": "templates/a.json"}]})"}},
     {"templates/b.json", "/objects/1/template",
      "template cycle: templates/a.json -> templates/b.json -> templates/a.json"}},
    {"unknown enum name",
     {{"scenes/s.json", DoorScene(R"({"_season": "Xmas"})")}},
     {"scenes/s.json", DoorFields + "/_season", "unknown Season 'Xmas' (valid: Summer, Winter, Christmas)"}},
    {"wired-event method not registered",
     {{"scenes/s.json",
       DoorScene(R"({"_onOpen": [{"target": {"ref": "d", "component": "Door"}, "method": "Opne"}]})")}},
     {"scenes/s.json", DoorFields + "/_onOpen/0/method",
      "unknown method of Door 'Opne' (did you mean 'Open'?)"}},
    {"wired-event argument kind mismatch",
     {{"scenes/s.json",
       DoorScene(
           R"({"_onOpen": [{"target": {"ref": "d", "component": "Door"}, "method": "SetCount", "argument": "3"}]})")}},
     {"scenes/s.json", DoorFields + "/_onOpen/0/argument",
      "argument kind mismatch: Door.SetCount takes int, found string"}},
    {"wired-event call missing its argument",
     {{"scenes/s.json", DoorScene(R"({"_onOpen": [{"target": {"ref": "d"}, "method": "SetActive"}]})")}},
     {"scenes/s.json", DoorFields + "/_onOpen/0", "GameObject.SetActive takes bool: give an \"argument\""}},
    {"parent listed after its child",
     {{"scenes/s.json", R"({"kind": "scene", "objects": [{"id": "c", "parent": "p"}, {"id": "p"}]})"}},
     {"scenes/s.json", "/objects/0/parent", "parent 'p' is listed after this object"}},
    {"duplicate id",
     {{"scenes/s.json", R"({"kind": "scene", "objects": [{"id": "x"}, {"id": "x"}]})"}},
     {"scenes/s.json", "/objects/1/id", "duplicate id 'x'"}},
    {"template with two roots",
     {{"scenes/s.json", R"({"kind": "scene", "objects": [{"id": "x", "template": "templates/t.json"}]})"},
      {"templates/t.json", R"({"kind": "template", "objects": [{"id": "a"}, {"id": "b"}]})"}},
     {"templates/t.json", "/objects/1", "a template has one root"}},
    {"override of an object the template lacks",
     {{"scenes/s.json", R"({"kind": "scene", "objects": [{"id": "x", "template": "templates/t.json",
                            "overrides": [{"object": "nope", "active": false}]}]})"},
      {"templates/t.json", R"({"kind": "template", "objects": [{"id": "a"}]})"}},
     {"scenes/s.json", "/objects/0/overrides/0/object", "no object 'nope' in template templates/t.json"}},
    {"missing asset key",
     {{"scenes/s.json", DoorScene(R"({"_item": "data/items.json#kee"})")},
      {"data/items.json", R"({"kind": "assets", "assets": {"key": {"type": "Item"}}})"}},
     {"scenes/s.json", DoorFields + "/_item",
      "unknown asset in data/items.json 'kee' (did you mean 'key'?)"}},
    {"bad field inside a referenced asset",
     {{"scenes/s.json", DoorScene(R"({"_item": "data/items.json#key"})")},
      {"data/items.json",
       R"({"kind": "assets", "assets": {"key": {"type": "Item", "fields": {"_id": "7"}}}})"}},
     {"data/items.json", "/assets/key/fields/_id", "expected an integer, found \"7\""}},
    {"scene reference naming a template",
     {{"scenes/s.json", DoorScene(R"({"_next": "templates/t.json"})")},
      {"templates/t.json", R"({"kind": "template", "objects": [{"id": "a"}]})"}},
     {"scenes/s.json", DoorFields + "/_next", "'templates/t.json' is a template, expected a scene"}},
};

bool Contains(const std::vector<engine::ContentError>& errors, const engine::ContentError& expected) {
    for (const engine::ContentError& error : errors) {
        if (error.file == expected.file && error.pointer == expected.pointer &&
            error.reason.find(expected.reason) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string Listed(const std::vector<engine::ContentError>& errors) {
    std::string text;
    for (const engine::ContentError& error : errors) {
        text += "\n  " + error.Format();
    }
    return text;
}

TEST(ContentErrorTest, EachErrorNamesItsFilePointerAndReasonAndNothingIsBuilt) {
    for (const ErrorCase& test : Cases) {
        SCOPED_TRACE(test.name);
        TempContent folder;
        folder.Write("project.json", R"({"kind": "project", "firstScene": "scenes/s.json"})");
        for (const auto& [path, text] : test.files) {
            folder.Write(path, text);
        }
        ContentWorld content(folder.Dir());
        std::vector<engine::ContentError> errors;
        EXPECT_FALSE(content.content.LoadScene("scenes/s.json", &errors));
        EXPECT_TRUE(Contains(errors, test.expected))
            << "expected " << test.expected.Format() << Listed(errors);
        EXPECT_TRUE(content.world.Objects().empty()) << "a file with errors builds nothing";
        EXPECT_EQ(content.world.Log().ErrorCount(), errors.size()) << "each error is logged";

        // The check reads through the same code: it finds the same error, without a world.
        engine::ContentLibrary fresh(folder.Dir());
        const std::vector<engine::ContentError> checked = engine::ValidateContent(fresh, content.types);
        EXPECT_TRUE(Contains(checked, test.expected)) << "validation missed it:" << Listed(checked);
    }
}

TEST(ContentErrorTest, FormatNamesFileAndPointer) {
    EXPECT_EQ(
        (engine::ContentError{"scenes/menu.json", "/objects/2/components/0/type", "unknown type 'Doorr'"}
             .Format()),
        "scenes/menu.json:/objects/2/components/0/type: unknown type 'Doorr'");
    EXPECT_EQ(
        (engine::ContentError{"scenes/menu.json", "", "malformed JSON at line 1, column 2: x"}.Format()),
        "scenes/menu.json: malformed JSON at line 1, column 2: x");
}

}  // namespace
