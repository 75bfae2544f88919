#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// How deeply arrays and objects may nest in one JSON text. Deeper texts are refused while
/// parsing, before anything recursive walks them; shipped content nests fewer than 20 levels.
inline constexpr std::size_t MaxJsonDepth = 64;

/// Why a JSON text was refused. Either the text is malformed at a line and column (`pointer`
/// empty, `reason` "malformed JSON at line 3, column 15: ..."), or a well-formed part breaks a
/// rule at a JSON pointer (a key written twice in one object).
struct JsonReadError {
    std::string pointer;
    std::string reason;
};

/// Parses `text` strictly, in one pass and without recursion: besides the JSON grammar it refuses
/// numbers outside the double range (1e400), nesting deeper than MaxJsonDepth and a key written
/// twice in one object. On success `out` holds the document and nothing is returned; on failure
/// `out` is unspecified. Never throws for any input.
[[nodiscard]] std::optional<JsonReadError> ReadJson(std::string_view text, nlohmann::json& out);

/// The same for a document that keeps its keys in the order the text writes them.
[[nodiscard]] std::optional<JsonReadError> ReadJson(std::string_view text, nlohmann::ordered_json& out);

/// Appends "/" and `token` to a JSON pointer, escaping '~' as "~0" and '/' as "~1".
void AppendJsonPointerToken(std::string& pointer, std::string_view token);

/// "line 3, column 14" of the character at 0-based byte offset `offset`; columns count UTF-8
/// characters, so a message points where an editor shows the cursor.
[[nodiscard]] std::string LineAndColumn(std::string_view text, std::size_t offset);

}  // namespace engine
