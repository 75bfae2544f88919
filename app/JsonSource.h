#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace app {

/// Where the values of a JSON text lie, found by JSON pointer without building a tree, so that an
/// edit can splice new text in and leave every other byte as it was. Made for text that already
/// reads as JSON: on anything else a lookup gives nullopt, never reads past the end, and never
/// recurses (nesting costs no stack). Each container is scanned once and remembered, so lookups
/// of many places in one text cost about one read of it; the text must not change meanwhile.
class JsonSource {
public:
    /// [begin, end) in the text.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    struct Member {
        std::string key;  // unescaped
        Span keySpan;     // the key with its quotes
        Span value;
    };

    explicit JsonSource(std::string_view text) : _text(text) {}
    JsonSource(const JsonSource&) = delete;  // its memory points into the text it was made for
    JsonSource& operator=(const JsonSource&) = delete;

    /// The value at `pointer` ("" the whole text, "/assets/key~1with~0marks/fields").
    [[nodiscard]] std::optional<Span> Find(std::string_view pointer) const;
    /// The members of the object at `object`, in text order; nullopt when it is no object.
    [[nodiscard]] std::optional<std::vector<Member>> Members(Span object) const;
    /// The elements of the array at `array`, in order; nullopt when it is no array.
    [[nodiscard]] std::optional<std::vector<Span>> Elements(Span array) const;

    [[nodiscard]] std::string_view Text(Span span) const {
        return _text.substr(span.begin, span.end - span.begin);
    }
    [[nodiscard]] char At(std::size_t at) const { return at < _text.size() ? _text[at] : '\0'; }
    /// The spaces and tabs that start the line holding `at`.
    [[nodiscard]] std::string_view LineIndent(std::size_t at) const;
    /// One step of indentation as the text uses it: the shortest indentation of any line that has
    /// one ("\t" when that starts with a tab), two spaces in a text without any.
    [[nodiscard]] std::string IndentStep() const;

private:
    [[nodiscard]] std::size_t SkipSpace(std::size_t at) const;
    // The end of the string whose opening quote is at `at`.
    [[nodiscard]] std::optional<std::size_t> StringEnd(std::size_t at) const;
    // The end of the value that starts at `at` (no space before it).
    [[nodiscard]] std::optional<std::size_t> ValueEnd(std::size_t at) const;
    // The value of the whole text.
    [[nodiscard]] std::optional<Span> Root() const;
    // The members or elements of a container; `members` chooses which. Read once per container.
    struct Entries {
        std::optional<std::vector<Member>> entries;
        std::unordered_map<std::string, std::size_t> firstByKey;  // members only
    };
    [[nodiscard]] const Entries& EntriesOf(Span container, bool members) const;
    [[nodiscard]] std::optional<std::vector<Member>> ReadEntries(Span container, bool members) const;

    std::string_view _text;
    mutable std::optional<std::optional<Span>> _root;
    mutable std::unordered_map<std::size_t, Entries> _entries;  // by the container's first byte
};

}  // namespace app
