/*
 * Scans JSON text by character position and answers lookups with spans into it. Find starts at the
 * span from Root and follows one pointer token at a time, asking EntriesOf for the current
 * container; Members and Elements read through the same cache. ReadEntries splits a container,
 * with StringEnd and ValueEnd telling where each key and value stops. LineIndent and IndentStep
 * stand apart and look only at the blanks that start lines. The const methods fill mutable caches
 * without a lock, so threads must not share one object unsynchronized.
 */
#include "app/JsonSource.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace app {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A pointer's reference token as a key: "~1" is '/', "~0" is '~'.
std::optional<std::string> UnescapeToken(std::string_view token) {
    std::string key;
    // One pass from left to right, so a decoded '~' is not read again: "~01" gives "~1", not "/".
    // A '~' at the end or before another character makes the token invalid.
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (token[i] != '~') {
            key += token[i];
        } else if (i + 1 < token.size() && (token[i + 1] == '0' || token[i + 1] == '1')) {
            key += token[++i] == '0' ? '~' : '/';
        } else {
            return std::nullopt;
        }
    }
    return key;
}

}  // namespace

std::size_t JsonSource::SkipSpace(std::size_t at) const {
    while (at < _text.size() && IsSpace(_text[at])) {
        ++at;
    }
    return at;
}

std::optional<std::size_t> JsonSource::StringEnd(std::size_t at) const {
    if (At(at) != '"') {
        return std::nullopt;
    }
    for (std::size_t i = at + 1; i < _text.size(); ++i) {
        // In the six characters "a\"b" the backslash at 2 skips the quote at 3, and the quote at 5
        // gives the end 6.
        if (_text[i] == '\\') {
            ++i;  // the escaped character cannot close the string
        } else if (_text[i] == '"') {
            return i + 1;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> JsonSource::ValueEnd(std::size_t at) const {
    const char first = At(at);
    if (first == '"') {
        return StringEnd(at);
    }
    if (first == '{' || first == '[') {
        // Counted, not recursed: brackets inside strings are skipped with the strings.
        std::size_t depth = 0;
        // The first character is the opening bracket, so depth is 1 before anything can lower it.
        // Both kinds of bracket share the counter: {"a":[1]} goes 1, 2, 1, 0. Whether the kinds
        // match is not checked.
        for (std::size_t i = at; i < _text.size(); ++i) {
            const char c = _text[i];
            if (c == '"') {
                const std::optional<std::size_t> end = StringEnd(i);
                if (!end) {
                    return std::nullopt;
                }
                // The end is one past the closing quote; step back one because the loop adds one.
                i = *end - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0) {
                    return i + 1;
                }
            }
        }
        return std::nullopt;
    }
    std::size_t end = at;
    // A number or word runs to the next space, comma or closing bracket and is not checked
    // further. If nothing comes before that stop there is no value, as at the ] after a trailing
    // comma.
    while (end < _text.size() && !IsSpace(_text[end]) && _text[end] != ',' && _text[end] != '}' &&
           _text[end] != ']') {
        ++end;
    }
    return end == at ? std::nullopt : std::optional<std::size_t>(end);
}

std::optional<JsonSource::Span> JsonSource::Root() const {
    // The outer optional says whether the text was looked at, the inner whether a value was found,
    // so a failed scan is not repeated either.
    if (!_root) {
        const std::size_t begin = SkipSpace(0);
        const std::optional<std::size_t> end = ValueEnd(begin);
        _root = end ? std::optional<Span>(Span{begin, *end}) : std::nullopt;
    }
    return *_root;
}

const JsonSource::Entries& JsonSource::EntriesOf(Span container, bool members) const {
    // A byte opens one container, so its position names it ('{' members, '[' elements).
    const auto [found, added] = _entries.try_emplace(container.begin);
    Entries& cached = found->second;
    // A failed read stays cached as an empty optional. References handed out stay valid while
    // other containers are added, since unordered_map does not move its elements on a rehash.
    if (added) {
        cached.entries = ReadEntries(container, members);
        if (members && cached.entries) {
            for (std::size_t i = 0; i < cached.entries->size(); ++i) {
                cached.firstByKey.try_emplace((*cached.entries)[i].key, i);
            }
        }
    }
    return cached;
}

std::optional<std::vector<JsonSource::Member>> JsonSource::ReadEntries(Span container, bool members) const {
    const char open = members ? '{' : '[';
    const char close = members ? '}' : ']';
    if (At(container.begin) != open || container.end > _text.size()) {
        return std::nullopt;
    }
    std::vector<Member> entries;
    std::size_t at = SkipSpace(container.begin + 1);
    // Only here may the closing bracket come without a value before it; after a comma the loop
    // demands another entry, so [1,] gives nullopt.
    if (At(at) == close) {
        return entries;
    }
    while (at < container.end) {
        Member entry;
        if (members) {
            const std::optional<std::size_t> keyEnd = StringEnd(at);
            if (!keyEnd) {
                return std::nullopt;
            }
            entry.keySpan = {at, *keyEnd};
            // Parsing the quoted key decodes its escapes. The false turns exceptions off: a bad
            // key comes back as a discarded value, which is no string.
            const auto key = nlohmann::json::parse(Text(entry.keySpan), nullptr, false);
            if (!key.is_string()) {
                return std::nullopt;
            }
            entry.key = key.get<std::string>();
            at = SkipSpace(*keyEnd);
            if (At(at) != ':') {
                return std::nullopt;
            }
            at = SkipSpace(at + 1);
        }
        const std::optional<std::size_t> valueEnd = ValueEnd(at);
        if (!valueEnd) {
            return std::nullopt;
        }
        entry.value = {at, *valueEnd};
        entries.push_back(std::move(entry));
        at = SkipSpace(*valueEnd);
        if (At(at) == close) {
            return entries;
        }
        if (At(at) != ',') {
            return std::nullopt;
        }
        at = SkipSpace(at + 1);
    }
    return std::nullopt;
}

std::optional<std::vector<JsonSource::Member>> JsonSource::Members(Span object) const {
    if (At(object.begin) != '{') {
        return std::nullopt;
    }
    return EntriesOf(object, true).entries;
}

std::optional<std::vector<JsonSource::Span>> JsonSource::Elements(Span array) const {
    if (At(array.begin) != '[') {
        return std::nullopt;
    }
    const std::optional<std::vector<Member>>& entries = EntriesOf(array, false).entries;
    if (!entries) {
        return std::nullopt;
    }
    std::vector<Span> elements;
    elements.reserve(entries->size());
    for (const Member& entry : *entries) {
        elements.push_back(entry.value);
    }
    return elements;
}

std::optional<JsonSource::Span> JsonSource::Find(std::string_view pointer) const {
    std::optional<Span> current = Root();
    if (!pointer.empty() && pointer.front() != '/') {
        return std::nullopt;
    }
    // Each round starts with the pointer at a '/': "/assets/hello" yields the token assets and
    // leaves "/hello". An empty pointer skips the loop and gives the root, while "/" looks up the
    // empty key.
    while (current && !pointer.empty()) {
        pointer.remove_prefix(1);
        const std::size_t slash = pointer.find('/');
        const std::string_view token = pointer.substr(0, slash);
        pointer.remove_prefix(slash == std::string_view::npos ? pointer.size() : slash);
        if (At(current->begin) == '{') {
            const std::optional<std::string> key = UnescapeToken(token);
            const Entries& members = EntriesOf(*current, true);
            if (!key || !members.entries) {
                return std::nullopt;
            }
            // The first of a key: the reader refuses a key written twice.
            const auto found = members.firstByKey.find(*key);
            if (found == members.firstByKey.end()) {
                return std::nullopt;
            }
            current = (*members.entries)[found->second].value;
        } else if (At(current->begin) == '[') {
            std::size_t index = 0;
            const auto [stop, error] = std::from_chars(token.data(), token.data() + token.size(), index);
            const std::optional<std::vector<Member>>& elements = EntriesOf(*current, false).entries;
            // from_chars may stop early, so the stop check refuses "12x"; "-" is refused by the
            // error.
            if (error != std::errc() || stop != token.data() + token.size() || token.empty() || !elements ||
                index >= elements->size()) {
                return std::nullopt;
            }
            current = (*elements)[index].value;
        } else {
            return std::nullopt;
        }
    }
    return current;
}

std::string_view JsonSource::LineIndent(std::size_t at) const {
    // Clamped, so a position past the end means the last line.
    std::size_t start = std::min(at, _text.size());
    while (start > 0 && _text[start - 1] != '\n') {
        --start;
    }
    std::size_t end = start;
    while (end < _text.size() && (_text[end] == ' ' || _text[end] == '\t')) {
        ++end;
    }
    return _text.substr(start, end - start);
}

std::string JsonSource::IndentStep() const {
    std::size_t shortest = 0;
    bool tabs = false;
    for (std::size_t start = 0; start < _text.size();) {
        std::size_t end = start;
        while (end < _text.size() && (_text[end] == ' ' || _text[end] == '\t')) {
            ++end;
        }
        // Lines with nothing after their blanks do not count, also when they end in \r\n. With
        // lines indented by 4, 8 and 12 spaces the step is 4.
        if (end > start && end < _text.size() && _text[end] != '\n' && _text[end] != '\r' &&
            (shortest == 0 || end - start < shortest)) {
            shortest = end - start;
            tabs = _text[start] == '\t';
        }
        const std::size_t newline = _text.find('\n', end);
        start = newline == std::string_view::npos ? _text.size() : newline + 1;
    }
    if (shortest == 0) {
        return "  ";
    }
    return tabs ? "\t" : std::string(shortest, ' ');
}

}  // namespace app
