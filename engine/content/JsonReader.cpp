/*
 * Turns JSON text into a nlohmann document in one pass and refuses what the strict rules forbid.
 * Both ReadJson overloads go through ReadStrict, which has the library's SAX parser call
 * StrictDomBuilder token by token. The builder hangs each value in the output tree; a handler that
 * returns false stops the parse, with the cause kept in a member. Error then turns that cause into
 * a message, going over the text again when it needs a line and column.
 */
#include "engine/content/JsonReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {
namespace {

// The exception's text without its "[json.exception.parse_error.101] parse error at ...: " prefix.
std::string ParserMessage(const std::string& what) {
    // An overflow such as 1e400 arrives as "[json.exception.out_of_range.406] number overflow
    // ..."; it has no position part, so everything after "] " is kept.
    std::size_t start = what.find("] ");
    start = start == std::string::npos ? 0 : start + 2;
    if (what.compare(start, 11, "parse error") == 0) {
        const std::size_t colon = what.find(": ", start);
        start = colon == std::string::npos ? start : colon + 2;
    }
    return what.substr(start);
}

// 0-based offset of the first bracket that opens a level deeper than MaxJsonDepth; only called
// once the parser has stopped there, so the text up to it is well formed.
std::size_t TooDeepOffset(std::string_view text) {
    // Brackets inside strings are skipped, and a backslash skips the byte after it, so an escaped
    // quote does not end the string. With a limit of 64, the result is the offset of the 65th
    // bracket open at once. The text up to there is balanced, so depth never drops below zero.
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > MaxJsonDepth) {
                return i;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return text.size();
}

// Builds the document like the library's own DOM parser, but stops at the first duplicate key
// or too deep a level, and keeps the error rather than throwing it.
template <class BasicJson>
class StrictDomBuilder {
public:
    using number_integer_t = typename BasicJson::number_integer_t;
    using number_unsigned_t = typename BasicJson::number_unsigned_t;
    using number_float_t = typename BasicJson::number_float_t;
    using string_t = typename BasicJson::string_t;
    using binary_t = typename BasicJson::binary_t;

    explicit StrictDomBuilder(BasicJson& root) : _root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(number_integer_t value) { return Put(value); }
    bool number_unsigned(number_unsigned_t value) { return Put(value); }
    bool number_float(number_float_t value, const string_t&) { return Put(value); }
    bool string(string_t& value) { return Put(std::move(value)); }
    bool binary(binary_t& value) { return Put(std::move(value)); }

    bool start_object(std::size_t) { return Open(BasicJson::value_t::object); }
    bool start_array(std::size_t) { return Open(BasicJson::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Adds the member with a null value first; the value that follows replaces that null through
    // _slot.
    bool key(string_t& name) {
        auto& members = _levels.back().value->template get_ref<typename BasicJson::object_t&>();
        auto [member, inserted] = members.emplace(std::move(name), BasicJson());
        if (!inserted) {
            // The name may already be moved from, so the message uses the stored key. For
            // {"objects": [{"a": 1, "a": 2}]} the pointer starts as "/objects/0" and becomes
            // "/objects/0/a".
            std::string pointer = PointerToCurrent();
            AppendJsonPointerToken(pointer, member->first);
            _error =
                JsonReadError{std::move(pointer), "the key '" + member->first +
                                                      "' is written twice in this object; write it once"};
            return false;
        }
        // Both addresses hold until this object gains another member, which may move the earlier
        // ones in an ordered document; the call that adds it sets both anew.
        _levels.back().key = &member->first;
        _slot = &member->second;
        return true;
    }

    // The parser calls this for bad syntax and for numbers too large for a double. It is not
    // called when key or Open stops the parse, so those causes have members of their own.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        _parseError = ParserMessage(error.what());
        _parseErrorByte = position;
        return false;
    }

    // The error of a failed parse of `text`.
    [[nodiscard]] JsonReadError Error(std::string_view text) const {
        if (_error) {
            return *_error;
        }
        if (_tooDeep) {
            return {{},
                    "malformed JSON at " + LineAndColumn(text, TooDeepOffset(text)) +
                        ": arrays and objects nest deeper than " + std::to_string(MaxJsonDepth) +
                        " levels; content never needs so many"};
        }
        // The parser's position counts the bytes read so far, so the last one read lies at
        // position - 1. A position of 0 stays 0 instead of wrapping around.
        const std::size_t offset = _parseErrorByte == 0 ? 0 : _parseErrorByte - 1;
        return {{}, "malformed JSON at " + LineAndColumn(text, offset) + ": " + _parseError};
    }

private:
    // An array or object that is still open. Its value pointer stays valid because the parent
    // takes no new element or member until this level closes.
    struct Level {
        BasicJson* value;
        const string_t* key = nullptr;  // the member being read, for objects
    };

    // Stores a value where the parse stands and returns its address: as the root when no level is
    // open, at the end of an open array, or in the member key has just made.
    template <class Value>
    BasicJson* Place(Value&& value) {
        if (_levels.empty()) {
            _root = BasicJson(std::forward<Value>(value));
            return &_root;
        }
        BasicJson& parent = *_levels.back().value;
        if (parent.is_array()) {
            auto& elements = parent.template get_ref<typename BasicJson::array_t&>();
            elements.emplace_back(std::forward<Value>(value));
            return &elements.back();
        }
        *_slot = BasicJson(std::forward<Value>(value));
        return _slot;
    }

    template <class Value>
    bool Put(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    bool Open(typename BasicJson::value_t type) {
        // Checked before Place, so the level past the limit is never built: with 64 levels open,
        // the next bracket is refused.
        if (_levels.size() >= MaxJsonDepth) {
            _tooDeep = true;
            return false;
        }
        _levels.push_back(Level{Place(type)});
        return true;
    }

    bool Close() {
        _levels.pop_back();
        return true;
    }

    // The pointer to the value being read at the deepest open level.
    [[nodiscard]] std::string PointerToCurrent() const {
        std::string pointer;
        // Stops before the deepest level, whose own key the caller appends. An array already holds
        // the element being read, so its index is size() - 1.
        for (std::size_t i = 0; i + 1 < _levels.size(); ++i) {
            const Level& level = _levels[i];
            if (level.value->is_array()) {
                AppendJsonPointerToken(pointer, std::to_string(level.value->size() - 1));
            } else {
                AppendJsonPointerToken(pointer, *level.key);
            }
        }
        return pointer;
    }

    BasicJson& _root;
    std::vector<Level> _levels;
    BasicJson* _slot = nullptr;  // the member value that the next value fills
    std::optional<JsonReadError> _error;
    bool _tooDeep = false;
    std::string _parseError;
    std::size_t _parseErrorByte = 0;
};

template <class BasicJson>
std::optional<JsonReadError> ReadStrict(std::string_view text, BasicJson& out) {
    StrictDomBuilder<BasicJson> builder(out);
    if (BasicJson::sax_parse(text.begin(), text.end(), &builder)) {
        return std::nullopt;
    }
    // Drops the half-built tree. The builder's pointers into it are dead from here on, but Error
    // works only from copied strings and the text.
    out = BasicJson();
    return builder.Error(text);
}

}  // namespace

std::optional<JsonReadError> ReadJson(std::string_view text, nlohmann::json& out) {
    return ReadStrict(text, out);
}

std::optional<JsonReadError> ReadJson(std::string_view text, nlohmann::ordered_json& out) {
    return ReadStrict(text, out);
}

void AppendJsonPointerToken(std::string& pointer, std::string_view token) {
    pointer += '/';
    // Goes byte by byte, so the '~' of an escape is not escaped again: "a/b~c" appends "/a~1b~0c".
    for (const char c : token) {
        if (c == '~') {
            pointer += "~0";
        } else if (c == '/') {
            pointer += "~1";
        } else {
            pointer += c;
        }
    }
}

std::string LineAndColumn(std::string_view text, std::size_t offset) {
    const std::size_t at = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // UTF-8 continuation bytes have the form 10xxxxxx and do not get here, so the two
            // bytes of 'é' count as one column.
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace engine
