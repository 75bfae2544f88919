/*
 * Feeds broken content to the loader and to the validator and expects both to report the same
 * file, JSON pointer and reason. Most cases are literal rows in a table; those that exceed an
 * expansion limit are generated from the engine's constants. One test runs them all, each in its
 * own folder and world, and also requires that a failed load leaves the world empty. Further tests
 * cover warnings, which are logged but do not stop a build, and the text form of an error.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ContentTestTypes.h"
#include "engine/content/ContentValidator.h"
#include "engine/content/TemplateExpansion.h"

using content_test::ContentWorld;
using content_test::TempContent;

namespace {

// One set of files and one error that must be among those reported. Each set contains
// scenes/s.json, since that is the scene the test loads.
struct ErrorCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // content path, text
    engine::ContentError expected;                           // reason: a part of it
};

// A scene with one Door whose fields are `fields`.
std::string DoorScene(const std::string& fields) {
    // The argument must be a complete JSON object with its own braces, as it is pasted in after
    // "fields". The Lamp object comes first, so the Door object has index 1, and "plain" serves as
    // a reference target that exists but has no Door.
    return R"({"kind": "scene", "objects": [
        {"id": "plain", "components": [{"type": "Lamp"}]},
        {"id": "d", "components": [{"type": "Door", "fields": )" +
           fields + "}]}]}";
}

// Pointer to the fields of the Door in DoorScene. It must stay above Cases: objects of one source
// file are initialised in the order they are defined, and the rows of Cases read this string. If
// DoorScene gains an object before "d", the index here changes too.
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
    {"wired-event enum argument not a name of the enumeration",
     {{"scenes/s.json",
       DoorScene(
           R"({"_onOpen": [{"target": {"ref": "d", "component": "Door"}, "method": "SetSeason", "argument": "Xmas"}]})")}},
     {"scenes/s.json", DoorFields + "/_onOpen/0/argument",
      "Door.SetSeason: 'Xmas' is not a Season: one of Summer, Winter or Christmas"}},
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
    {"object layer outside the 32 layers",
     {{"scenes/s.json",
       R"({"kind": "scene", "objects": [{"id": "x", "layer": 31}, {"id": "y", "layer": 32}]})"}},
     {"scenes/s.json", "/objects/1/layer", "out of range: expected a value from 0 to 31, found 32"}},
    {"field outside its declared range",
     {{"scenes/s.json",
       R"({"kind": "scene", "objects": [{"id": "g", "components": [{"type": "Gauge", "fields": {"_size": [1, -1, 1]}}]}]})"}},
     {"scenes/s.json", "/objects/0/components/0/fields/_size/1",
      "out of range: expected a value of at least 0, found -1"}},
    {"override outside the field's declared range",
     {{"scenes/s.json", R"({"kind": "scene", "objects": [{"id": "x", "template": "templates/t.json",
                            "overrides": [{"object": "g", "component": "Gauge", "fields": {"_level": 2}}]}]})"},
      {"templates/t.json",
       R"({"kind": "template", "objects": [{"id": "g", "components": [{"type": "Gauge"}]}]})"}},
     {"scenes/s.json", "/objects/0/overrides/0/fields/_level",
      "out of range: expected a value from 0 to 1, found 2"}},
    {"key written twice",
     {{"scenes/s.json", DoorScene(R"({"_speed": 1, "_count": 2, "_speed": 3})")}},
     {"scenes/s.json", DoorFields + "/_speed", "the key '_speed' is written twice in this object"}},
    {"template instancing itself",
     {{"scenes/s.json", R"({"kind": "scene", "objects": [{"id": "x", "template": "templates/a.json"}]})"},
      {"templates/a.json", R"({"kind": "template", "objects": [{"id": "a"},
                               {"id": "again", "parent": "a", "template": "templates/a.json"}]})"}},
     {"templates/a.json", "/objects/1/template", "template cycle: templates/a.json -> templates/a.json"}},
    {"template instancing itself behind an escaped key",
     {{"scenes/s.json",
       R"({"kind": "scene", "objects": [{"id": "x", "t\u0065mplate": "templates/a.json"}]})"},
      {"templates/a.json", R"({"kind": "template", "objects": [{"id": "a"},
                               {"id": "again", "parent": "a", "templat\u0065": "templates/a.json"}]})"}},
     {"templates/a.json", "/objects/1/template", "template cycle: templates/a.json -> templates/a.json"}},
    {"scene reference naming a template",
     {{"scenes/s.json", DoorScene(R"({"_next": "templates/t.json"})")},
      {"templates/t.json", R"({"kind": "template", "objects": [{"id": "a"}]})"}},
     {"scenes/s.json", DoorFields + "/_next", "'templates/t.json' is a template, expected a scene"}},
};

// {"kind": "template", "objects": [{"id": "root"}, then `count` children made by `child(i)`]}.
std::string TemplateOf(std::size_t count, const std::function<std::string(std::size_t)>& child) {
    // The root is written first, which has two effects: every child can begin with a comma without
    // a special case, and child i lands at index i + 1 of "objects". The pointers expected by the
    // limit cases depend on that shift.
    std::string text = R"({"kind": "template", "objects": [{"id": "root"})";
    for (std::size_t i = 0; i < count; ++i) {
        text += ",\n" + child(i);
    }
    return text + "]}";
}

// InstanceOf(0, "templates/t1.json") gives {"id": "i0", "parent": "root", "template":
// "templates/t1.json"}. The parent is fixed, so the entry only fits in a file that lists an object
// "root" before it, as TemplateOf does.
std::string InstanceOf(std::size_t i, const std::string& path) {
    return R"({"id": "i)" + std::to_string(i) + R"(", "parent": "root", "template": ")" + path + "\"}";
}

// Expansions that break a limit; their files are made rather than written out.
std::vector<ErrorCase> LimitCases() {
    std::vector<ErrorCase> cases;
    // Entry point for both the object limit case and the nesting case, each of which writes its
    // own templates/t0.json.
    const std::string scene =
        R"({"kind": "scene", "objects": [{"id": "x", "template": "templates/t0.json"}]})";

    // 400 instances of a template of 401 objects: the 250th takes the count past 100,000.
    static_assert(engine::MaxExpandedObjects == 100'000);
    // 249 instances bring 249 * 401 = 99,849 objects, and one more makes 250 * 401 = 100,250. The
    // root of t0.json is at index 0, so the 250th instance is at /objects/250.
    cases.push_back({"instances beyond the object limit",
                     {{"scenes/s.json", scene},
                      {"templates/t0.json",
                       TemplateOf(400, [](std::size_t i) { return InstanceOf(i, "templates/room.json"); })},
                      {"templates/room.json", TemplateOf(400,
                                                         [](std::size_t i) {
                                                             return R"({"id": "c)" + std::to_string(i) +
                                                                    R"(", "parent": "root"})";
                                                         })}},
                     {"templates/t0.json", "/objects/250/template",
                      "instancing templates/room.json here brings templates/t0.json to more than the 100,000 "
                      "objects a scene or "
                      "template may expand to: templates/room.json (401 objects)"}});

    // A template of 1 MB instanced until the scene holds more than 32 MB of content.
    const std::string big =
        R"({"kind": "template", "objects": [{"id": "b", "components": [{"type": "Door", "fields": {"_label": ")" +
        std::string(1u << 20, 'x') + "\"}}]}]}";
    // Every instance here is a root of the scene and names the same file, so the text of one
    // template is counted again for each instance.
    std::string many = R"({"kind": "scene", "objects": [)";
    // There must be more instances than the limit has room for. Otherwise the index worked out
    // below would lie past the end of the list and no error would occur.
    for (int i = 0; i < 40; ++i) {
        many += std::string(i == 0 ? "" : ",") + R"({"id": "b)" + std::to_string(i) +
                R"(", "template": "templates/big.json"})";
    }
    many += "]}";
    std::size_t over = 0;  // the first instance that takes the scene past the limit
    // The scene's own text counts along with one copy of the template per instance. The loop asks
    // whether one more copy still fits, so it ends with the number of copies that do fit, which is
    // also the zero-based index of the first that does not. With room for three copies, over
    // becomes 3 and the pointer is /objects/3/template.
    while (many.size() + (over + 1) * big.size() <= engine::MaxExpandedBytes) {
        ++over;
    }
    cases.push_back(
        {"instances beyond the content limit",
         {{"scenes/s.json", many}, {"templates/big.json", big}},
         {"scenes/s.json", "/objects/" + std::to_string(over) + "/template",
          "instancing templates/big.json here brings scenes/s.json to more than the 32.0 MB of content"}});

    // A chain of templates one longer than the nesting limit.
    ErrorCase deep{"templates nested beyond the limit", {{"scenes/s.json", scene}}, {}};
    std::string chain;
    // The bound is inclusive, so the files run from t0 up to t followed by the limit, one template
    // more than may nest.
    for (std::size_t level = 0; level <= engine::MaxTemplateNesting; ++level) {
        const std::string path = "templates/t" + std::to_string(level) + ".json";
        const std::string next = "templates/t" + std::to_string(level + 1) + ".json";
        // The last template has only its root. Its empty function is never called, since the count
        // is 0. The others instance the next level; the lambda can hold next by reference because
        // TemplateOf calls it before returning.
        deep.files.emplace_back(
            path, level == engine::MaxTemplateNesting ? TemplateOf(0, {}) : TemplateOf(1, [&](std::size_t i) {
                return InstanceOf(i, next);
            }));
        // Builds the path list in the form the message uses, such as "templates/t0.json ->
        // templates/t1.json".
        chain += (level == 0 ? "" : " -> ") + path;
    }
    // The blame falls on the entry that takes the step too far, not on the template it reaches.
    // That entry is in the last template but one, at index 1 behind the root.
    deep.expected = {
        "templates/t" + std::to_string(engine::MaxTemplateNesting - 1) + ".json", "/objects/1/template",
        "templates nest more than " + std::to_string(engine::MaxTemplateNesting) + " deep: " + chain};
    cases.push_back(std::move(deep));
    return cases;
}

// File and pointer must match exactly, while the expected reason need only occur somewhere in the
// reported one. Other errors in the list are ignored, so a case does not fail because its content
// causes a second complaint.
bool Contains(const std::vector<engine::ContentError>& errors, const engine::ContentError& expected) {
    for (const engine::ContentError& error : errors) {
        if (error.file == expected.file && error.pointer == expected.pointer &&
            error.reason.find(expected.reason) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Each error starts on a new line, so the list can be appended directly to a failure message. With
// no errors the result is empty.
std::string Listed(const std::vector<engine::ContentError>& errors) {
    std::string text;
    for (const engine::ContentError& error : errors) {
        text += "\n  " + error.Format();
    }
    return text;
}

TEST(ContentErrorTest, EachErrorNamesItsFilePointerAndReasonAndNothingIsBuilt) {
    std::vector<ErrorCase> cases = Cases;
    // The generated cases are moved because one of them carries a template of about 1 MB. The
    // temporary vector lives until the loop ends, so its elements may be moved from.
    for (ErrorCase& limit : LimitCases()) {
        cases.push_back(std::move(limit));
    }
    for (const ErrorCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new folder for each case keeps the files of one case out of the next, which matters
        // because validation is not limited to the scene.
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
        // The numbers agree only if all the reported problems are errors. A warning would be in
        // the list without raising the log's error count, so a case added to the table must not
        // cause one.
        EXPECT_EQ(content.world.Log().ErrorCount(), errors.size()) << "each error is logged";

        // The check reads through the same code: it finds the same error, without a world.
        engine::ContentLibrary fresh(folder.Dir());
        const std::vector<engine::ContentError> checked = engine::ValidateContent(fresh, content.types);
        EXPECT_TRUE(Contains(checked, test.expected)) << "validation missed it:" << Listed(checked);
    }
}

// The scene and the template use different values, -2 and -3, so the first warning's full text can
// belong only to the scene.
TEST(ContentErrorTest, AWarningIsLoggedOnceAndTheFileStillBuilds) {
    TempContent folder;
    folder.Write("scenes/s.json",
                 R"({"kind": "scene", "objects": [{"id": "g", "components": [{"type": "Gauge",
                                      "fields": {"_delay": -2}}]}]})");
    folder.Write("templates/t.json",
                 R"({"kind": "template", "objects": [{"id": "g", "components": [{"type": "Gauge",
                                         "fields": {"_delay": -3}}]}]})");
    ContentWorld content(folder.Dir());
    const std::string warning =
        "warning: out of range: expected a value of at least 0, found -2";  // as the trace shows it
    // Collects the warnings from the trace, without whatever precedes the message on each line. It
    // reads the trace anew on each call, so the test can compare before and after a step.
    auto warnings = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : content.world.GetTrace().Lines()) {
            // The spaces on both sides matter: the message itself contains "warning:", where a
            // colon follows the word, and that must not be taken for the marker.
            if (line.find(" warning ") != std::string::npos) {
                // The marker " warning " is 9 characters long, so the text kept starts at the file
                // path.
                lines.push_back(line.substr(line.find(" warning ") + 9));
            }
        }
        return lines;
    };

    std::vector<engine::ContentError> problems;
    ASSERT_TRUE(content.content.LoadScene("scenes/s.json", &problems));
    // A load that succeeds can still fill the list, so callers have to look at the return value
    // and not at whether the list is empty.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].IsWarning());
    EXPECT_EQ(content.Find("g")->GetComponent<content_test::Gauge>()->_delay, -2.f) << "the value is kept";
    EXPECT_EQ(warnings(),
              std::vector<std::string>{"scenes/s.json:/objects/0/components/0/fields/_delay: " + warning});
    EXPECT_EQ(content.world.Log().ErrorCount(), 0u);

    // A template's warnings come with its load, not again with every copy.
    const engine::Template* copied = content.content.LoadTemplate("templates/t.json");
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(content.content.Instantiate(*copied, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f)), nullptr);
    ASSERT_NE(content.content.Instantiate(*copied, glm::vec3(1.f), glm::quat(1.f, 0.f, 0.f, 0.f)), nullptr);
    // One warning comes from the scene and one from loading the template. If copies warned as
    // well, the two calls to Instantiate would bring the count to 4.
    EXPECT_EQ(warnings().size(), 2u);
}

TEST(ContentErrorTest, FormatNamesFileAndPointer) {
    EXPECT_EQ(
        (engine::ContentError{"scenes/menu.json", "/objects/2/components/0/type", "unknown type 'Doorr'"}
             .Format()),
        "scenes/menu.json:/objects/2/components/0/type: unknown type 'Doorr'");
    // An empty pointer means the whole file. The colon before the pointer is then left out too, so
    // the text does not read "menu.json:: malformed".
    EXPECT_EQ(
        (engine::ContentError{"scenes/menu.json", "", "malformed JSON at line 1, column 2: x"}.Format()),
        "scenes/menu.json: malformed JSON at line 1, column 2: x");
}

}  // namespace
