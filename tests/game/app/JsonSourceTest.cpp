/*
 * Checks lookups in JSON text by JSON Pointer. Find turns a pointer into an optional span of the
 * source text, and Text, Elements and Members of the same source read through such a span.
 */
#include "app/JsonSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

// Brackets, braces, commas and escaped quotes inside strings must not end a value early.
constexpr const char* Tricky =
    R"( {"a/b": {"x~y": 1}, "s": "[}\"],", "list": [ "]" , {"k": [1, [2]]}, -3.5e2 ],
  "list\"": true, "empty": [], "last": null} )";

TEST(JsonSourceTest, FindsTheTextOfEachValueByPointer) {
    struct Case {
        const char* pointer;
        const char* text;  // nullptr: not found
    };
    // In a pointer ~1 stands for a slash and ~0 for a tilde, so /a~1b/x~0y goes through key a/b to
    // x~y, while ~2 is no escape and finds nothing. The list has elements 0 to 2, so /list/3 is
    // past its end.
    const std::vector<Case> cases{
        {"/a~1b/x~0y", "1"},   {"/s", R"("[}\"],")"},  {"/list/0", R"("]")"}, {"/list/1/k/1", "[2]"},
        {"/list/2", "-3.5e2"}, {"/list\"", "true"},    {"/empty", "[]"},      {"/last", "null"},
        {"/list/3", nullptr},  {"/list/01x", nullptr}, {"/missing", nullptr}, {"/s/0", nullptr},
        {"/a~2b", nullptr},    {"no-slash", nullptr},
    };
    const JsonSource source(Tricky);
    for (const Case& testCase : cases) {
        const auto found = source.Find(testCase.pointer);
        if (testCase.text == nullptr) {
            EXPECT_FALSE(found.has_value()) << testCase.pointer;
        } else {
            ASSERT_TRUE(found.has_value()) << testCase.pointer;
            EXPECT_EQ(source.Text(*found), testCase.text) << testCase.pointer;
        }
    }
    // An empty array still has a list of elements, but no members, because it is not an object.
    EXPECT_EQ(source.Elements(*source.Find("/empty"))->size(), 0u);
    EXPECT_FALSE(source.Members(*source.Find("/empty")).has_value());
}

TEST(JsonSourceTest, CutTextFindsNothingAndReadsNoFurther) {
    const std::string whole = R"({"a": [1, {"b": "c\"d"}], "e": 2})";
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::string cut = whole.substr(0, size);
        const JsonSource source(cut);
        EXPECT_FALSE(source.Find("/e").has_value()) << cut;
        EXPECT_FALSE(source.Find("/a/1/b").has_value()) << cut;
        EXPECT_FALSE(source.Members({0, cut.size()}).has_value()) << cut;
    }
}

TEST(JsonSourceTest, IndentStepIsTheShallowestIndentation) {
    EXPECT_EQ(JsonSource("{\n   \"a\": [\n      1\n   ]\n}").IndentStep(), "   ");
    EXPECT_EQ(JsonSource("{\n\t\"a\": 1\n}").IndentStep(), "\t");
    // Text on a single line has no indentation to measure, so two spaces are the fallback.
    EXPECT_EQ(JsonSource("{\"a\": 1}").IndentStep(), "  ");
    // Offset 6 is the closing quote of the key, and the answer is the two spaces its line starts
    // with.
    EXPECT_EQ(JsonSource("{\n  \"a\": 1\n}").LineIndent(6), "  ");
}

}  // namespace
}  // namespace app
