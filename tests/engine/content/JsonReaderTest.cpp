/*
 * Checks which texts ReadJson refuses, with the place and reason it gives, and that accepted texts
 * arrive whole. An empty optional means success. Refusals are a table of cases run through one
 * parameterized test, which reads each text into both the sorted and the ordered document type.
 */
#include "engine/content/JsonReader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// Nested(2) gives "[[]]"; the innermost array is empty.
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

struct RefusedCase {
    std::string name;
    std::string text;
    std::string pointer;
    std::string reasonStart;
};

class JsonReaderRefusalTest : public testing::TestWithParam<RefusedCase> {};

// The pointer is empty for malformed text, where the reason carries line and column instead; a
// duplicate key has a pointer to the key.
TEST_P(JsonReaderRefusalTest, RefusesWithThePlaceAndNeverThrows) {
    const RefusedCase& refused = GetParam();
    nlohmann::json document;
    std::optional<engine::JsonReadError> error;
    ASSERT_NO_THROW(error = engine::ReadJson(refused.text, document));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->pointer, refused.pointer);
    // rfind with position 0 can match only at the start, so this is a prefix test and the rest of
    // the reason stays free.
    EXPECT_EQ(error->reason.rfind(refused.reasonStart, 0), 0u) << error->reason;

    nlohmann::ordered_json ordered;
    const auto orderedError = engine::ReadJson(refused.text, ordered);
    ASSERT_TRUE(orderedError.has_value());
    EXPECT_EQ(orderedError->reason, error->reason);
}

// In the depth case the outer object is level one and the six characters before the brackets fill
// columns 1 to 6. Bracket n is therefore level n + 1 at column 6 + n, and the first one past the
// limit is n = MaxJsonDepth. In the escaped pointer "/" becomes "~1" and "~" becomes "~0".
INSTANTIATE_TEST_SUITE_P(
    Refused, JsonReaderRefusalTest,
    testing::Values(
        RefusedCase{"NumberOutsideTheDoubleRange", "{\n  \"height\": 1e400\n}", "",
                    "malformed JSON at line 2, column 17: number overflow parsing '1e400'"},
        RefusedCase{"Grammar", "{\"a\": tru}", "", "malformed JSON at line 1, column 10: syntax error"},
        RefusedCase{"DuplicateKey", R"({"objects": [{"id": "a"}, {"id": "b", "fields": {"x": 1, "x": 2}}]})",
                    "/objects/1/fields/x", "the key 'x' is written twice in this object"},
        RefusedCase{"DuplicateKeyEscapedInThePointer", R"({"a/b~": 1, "a/b~": 1})", "/a~1b~0",
                    "the key 'a/b~' is written twice"},
        RefusedCase{"TooDeepReportsTheFirstBracketPastTheLimit",
                    "{\"x\": " + Nested(engine::MaxJsonDepth) + "}", "",
                    "malformed JSON at line 1, column " + std::to_string(6 + engine::MaxJsonDepth) +
                        ": arrays and objects nest deeper than " + std::to_string(engine::MaxJsonDepth)},
        RefusedCase{"TenThousandLevels", "{\"x\": " + Nested(10000) + "}", "", "malformed JSON at line 1"}),
    [](const testing::TestParamInfo<RefusedCase>& param) { return param.param.name; });

TEST(JsonReaderTest, ReadsToTheDepthLimitAndKeepsTheTextsKeyOrderWhenAsked) {
    nlohmann::json deepest;
    // Exactly MaxJsonDepth levels are still accepted; the limit is inclusive.
    EXPECT_FALSE(engine::ReadJson(Nested(engine::MaxJsonDepth), deepest).has_value());

    const std::string text = R"({"zeta": [1, 2.5, "s", null, true], "alpha": {"b": 1, "a": 2}})";
    nlohmann::ordered_json ordered;
    ASSERT_FALSE(engine::ReadJson(text, ordered).has_value());
    EXPECT_EQ(ordered.dump(), R"({"zeta":[1,2.5,"s",null,true],"alpha":{"b":1,"a":2}})");

    nlohmann::json sorted;
    ASSERT_FALSE(engine::ReadJson(text, sorted).has_value());
    // The plain json type sorts its keys, so it is compared by value and not by its dumped text.
    EXPECT_EQ(sorted, nlohmann::json::parse(text));
}

}  // namespace
