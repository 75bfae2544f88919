/*
 * Feeds short JSON texts to the field codecs and checks both the value that comes out and the
 * errors collected on the way. The fixture ties a type registry, a content library on a temporary
 * folder and one error list together in a read context, so a test reads first and then inspects
 * that list. The table-driven tests clear the list before each case, so that the count belongs to
 * that case alone. The range tests read through registered fields instead of calling a codec
 * directly, since the limits are declared per field.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "../content/ContentTestTypes.h"
#include "engine/math/Rotation.h"

using content_test::Caption;
using content_test::Season;
using content_test::TempContent;
using Json = nlohmann::json;

namespace {

// Reads values straight through the codecs, as the loader does for each field.
class FieldCodecTest : public ::testing::Test {
protected:
    // Members are built in declaration order, not in the order written here: the folder must exist
    // before the library takes its path, and types, library and errors before the context takes
    // them. The test types are registered last, in the body, when the context already exists.
    FieldCodecTest() : library(folder.Dir()), context(types, library, errors) {
        content_test::RegisterTestTypes(types);
    }

    // F can't be deduced when only text is passed, so callers name it. A refused read returns
    // whatever the codec left in value, by default a value-initialized F.
    template <class F>
    F Read(const char* text, F value = {}) {
        engine::FieldCodec<F>::Read(Json::parse(text), value, context);
        return value;
    }

    TempContent folder;
    engine::TypeRegistry types;
    engine::ContentLibrary library;
    std::vector<engine::ContentError> errors;
    engine::FieldReadContext context;
    // Declared after context because its initializer calls into it. Keeping the Step as a member
    // holds it for the whole test, and the pointers expected below start with /fields accordingly.
    engine::FieldReadContext::Step inFields = StartAtFields();

private:
    engine::FieldReadContext::Step StartAtFields() {
        context.SetFile("test.json");
        context.SetScope(0);
        return context.Enter("fields");
    }
};

TEST_F(FieldCodecTest, ReadsEveryPlainKind) {
    EXPECT_EQ(Read<bool>("true"), true);
    EXPECT_EQ(Read<int>("-3"), -3);
    EXPECT_EQ(Read<float>("2"), 2.f) << "floats accept integers";
    EXPECT_EQ(Read<float>("0.25"), 0.25f);
    EXPECT_EQ(Read<std::string>(R"("hi")"), "hi");
    EXPECT_EQ(Read<glm::vec2>("[1, 2]"), glm::vec2(1.f, 2.f));
    EXPECT_EQ(Read<glm::vec4>("[1, 2, 3, 4]"), glm::vec4(1.f, 2.f, 3.f, 4.f));
    // Rotations are compared by the angle between them, with a small tolerance, because the
    // conversion from Euler degrees rounds.
    EXPECT_LT(engine::math::Angle(Read<glm::quat>("[30, 90, 0]"), engine::math::FromEuler({30.f, 90.f, 0.f})),
              1e-3f);
    EXPECT_EQ(Read<Season>(R"("Winter")"), Season::Winter);
    EXPECT_EQ(Read<std::vector<int>>("[3, 1]"), (std::vector<int>{3, 1}));
    EXPECT_EQ(Read<std::vector<bool>>("[true, false]"), (std::vector<bool>{true, false}));
    const Caption caption = Read<Caption>(R"({"season": "Christmas", "text": "Ho"})");
    EXPECT_EQ(caption.season, Season::Christmas);
    EXPECT_EQ(caption.text, "Ho");
    EXPECT_FALSE(Read<engine::Ref<content_test::Door>>("null")) << "null clears a reference";
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front().Format();
}

TEST_F(FieldCodecTest, BadValuesAreReportedWhereTheyAreAndLeaveTheFieldAlone) {
    struct Case {
        const char* json;
        std::function<bool(const Json&)> read;  // true when the field kept its value
        const char* pointer;
        const char* reason;
    };
    // The type of the argument picks the codec: keeps(0) tests int and keeps(0.f) tests float. The
    // start value is captured by copy, so the returned function stays usable after keeps returns,
    // and each call reads into a new field.
    auto keeps = [this]<class F>(F start) {
        return [this, start](const Json& value) {
            F field = start;
            engine::FieldCodec<F>::Read(value, field, context);
            return field == start;
        };
    };
    // Lists must be refused as a whole: for [1, "y", 3] the error points at /fields/1, yet the
    // vector must still be 7, 7, 7, with the valid leading 1 not written.
    const std::vector<Case> cases = {
        {"1", keeps(false), "/fields", "expected true or false, found 1"},
        {"3000000000", keeps(0), "/fields", "integer 3000000000 is out of range"},
        {R"("2")", keeps(0.f), "/fields", "expected a number, found \"2\""},
        {"[1, 2]", keeps(glm::vec3(7.f)), "/fields", "expected [x, y, z], found a list of 2 values"},
        {R"([1, "y", 3])", keeps(glm::vec3(7.f)), "/fields/1", "expected a number, found \"y\""},
        {"[0, 90]", keeps(glm::quat(1.f, 0.f, 0.f, 0.f)), "/fields",
         "expected Euler angles in degrees [x, y, z]"},
        {"2", keeps(Season::Summer), "/fields",
         "expected a Season name (Summer, Winter, Christmas), found 2"},
        {R"({"txet": "b"})", keeps(Caption{}), "/fields/txet",
         "unknown field of Caption 'txet' (did you mean 'text'?)"},
        {R"("door")", keeps(engine::Ref<content_test::Door>()), "/fields",
         "expected a reference {\"ref\": \"id\"} to a Door, found \"door\""},
        {R"({"ref": "x", "component": "Door"})", keeps(engine::Ref<engine::GameObject>()),
         "/fields/component", "a reference to a GameObject picks no component"},
        {R"({"ref": "x", "component": "Lanp"})", keeps(engine::Ref<content_test::Door>()),
         "/fields/component", "unknown component type 'Lanp' (did you mean 'Lamp'?)"},
        {R"("scenes/none.json")", keeps(engine::SceneRef()), "/fields", "no content file 'scenes/none.json'"},
        {R"({"a": 1})", keeps(std::vector<int>{5}), "/fields", "expected a list of int, found an object"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        errors.clear();
        const Json value = Json::parse(test.json);
        EXPECT_TRUE(test.read(value)) << "the field keeps its value";
        // An assertion rather than an expectation, because errors[0] is read right after it.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].file, "test.json");
        EXPECT_EQ(errors[0].pointer, test.pointer);
        // The table may give just a part of the reason; the range test below compares the full
        // text.
        EXPECT_NE(errors[0].reason.find(test.reason), std::string::npos) << errors[0].reason;
    }
}

TEST_F(FieldCodecTest, DeclaredRangesReportEachNumberOutsideThemAtItsOwnPlace) {
    struct Case {
        const char* field;
        const char* json;
        const char* pointer;  // nullptr: in range, nothing reported
        const char* reason;
    };
    // The limits differ in whether they include their ends: _level accepts both 0 and 1, while
    // _length refuses 0 and _angle refuses 180. In vectors and lists each number is checked by
    // itself, so [1, -2, 3] is reported at index 1. For [-1, "y", 3] only the "y" is reported,
    // although -1 is below the minimum of _size.
    const std::vector<Case> cases = {
        {"_level", "0", nullptr, ""},
        {"_level", "1", nullptr, ""},
        {"_level", "1.0001", "/fields", "out of range: expected a value from 0 to 1, found 1.0001"},
        {"_level", "1e30", "/fields", "out of range: expected a value from 0 to 1, found 1e+30"},
        {"_size", "[0, 2, 3]", nullptr, ""},
        {"_size", "[1, -2, 3]", "/fields/1", "out of range: expected a value of at least 0, found -2"},
        {"_length", "0", "/fields", "out of range: expected a value above 0, found 0"},
        {"_angle", "180", "/fields", "out of range: expected a value above 0 and below 180, found 180"},
        {"_slot", "31", nullptr, ""},
        {"_slot", "32", "/fields", "out of range: expected a value from 0 to 31, found 32"},
        {"_slot", "-1", "/fields", "out of range: expected a value from 0 to 31, found -1"},
        {"_steps", "[0.5, 0, 2]", "/fields/1", "out of range: expected a value above 0, found 0"},
        // A value the codec refuses is reported once, by the codec.
        {"_size", R"([-1, "y", 3])", "/fields/1", "expected a number, found \"y\""},
        {"_slot", "2.5", "/fields", "expected an integer, found 2.5"},
    };
    const engine::TypeInfo& type = *types.Find("Gauge");
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.field) + " = " + test.json);
        errors.clear();
        content_test::Gauge gauge;
        // Goes through the registered field, because the range belongs to the field's declaration
        // and the codec for the bare type knows nothing of it.
        type.FindField(test.field)->Read(gauge, Json::parse(test.json), context);
        if (test.pointer == nullptr) {
            EXPECT_TRUE(errors.empty()) << errors.front().Format();
            // In-range cases end here, since there is no errors[0] to look at.
            continue;
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].pointer, test.pointer);
        EXPECT_EQ(errors[0].reason, test.reason);
        EXPECT_FALSE(errors[0].IsWarning());
    }
}

TEST_F(FieldCodecTest, ARangeDeclaredAsAWarningKeepsTheValue) {
    content_test::Gauge gauge;
    types.Find("Gauge")->FindField("_delay")->Read(gauge, Json::parse("-5"), context);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].IsWarning());
    EXPECT_EQ(errors[0].Format(),
              "test.json:/fields: warning: out of range: expected a value of at least 0, found -5");
    // The warning is in the list, which has size 1, but CountErrors leaves it out.
    EXPECT_EQ(engine::CountErrors(errors), 0u);
    // Unlike a value the codec refuses, the out-of-range -5 is stored.
    EXPECT_EQ(gauge._delay, -5.f);
}

TEST_F(FieldCodecTest, DataAssetsReferenceAssetsButNoObjects) {
    // Replaces the fixture's scope 0; with -1 the read is treated as that of a data asset, where
    // an object id is an error.
    context.SetScope(-1);
    Read<engine::Ref<content_test::Door>>(R"({"ref": "door"})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].reason.find("a data asset cannot reference objects by id ('door')"),
              std::string::npos);
}

// Names of wrapping types are built from the name of the inner type, and they turn up in messages
// such as "expected a list of int".
TEST_F(FieldCodecTest, TypeNamesReadAsContentAuthorsSeeThem) {
    EXPECT_EQ(engine::FieldCodec<engine::Ref<engine::Transform>>::TypeName(), "Ref<Transform>");
    EXPECT_EQ(engine::FieldCodec<std::vector<Caption>>::TypeName(), "list of Caption");
    EXPECT_EQ(engine::FieldCodec<Season>::TypeName(), "Season");
    EXPECT_EQ(engine::FieldCodec<engine::WiredEvent<glm::vec2>>::TypeName(), "event(vector2)");
    EXPECT_EQ(engine::EnumName(Season::Christmas), "Christmas");
}

}  // namespace
