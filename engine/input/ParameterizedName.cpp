/*
 * Parses text such as "a(x=1,y=2),b" into names with text parameters and reads those parameters as
 * typed values. ParseList splits the list and hands each piece to ParseEntry; ParseOne is the same
 * path with exactly one entry required. Values stay text until Number, Flag or Integer converts
 * them, so a badly typed value is reported only when it is read. Malformed input throws
 * std::invalid_argument.
 */
#include "engine/input/ParameterizedName.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/input/InputText.h"

namespace engine {
namespace {

ParameterizedName ParseEntry(std::string_view text) {
    const std::string_view trimmed = TrimSpaces(text);
    ParameterizedName entry;
    const std::size_t open = trimmed.find('(');
    // Without a '(' the position is npos, and substr then takes the whole text as the name.
    entry.name = std::string(TrimSpaces(trimmed.substr(0, open)));
    if (entry.name.empty()) {
        throw std::invalid_argument("an entry of '" + std::string(text) + "' has no name");
    }
    if (open == std::string_view::npos) {
        return entry;
    }
    if (trimmed.back() != ')') {
        throw std::invalid_argument("'" + std::string(trimmed) + "' opens '(' without closing it at the end");
    }
    // Drops both parentheses: "name(a=1)" has 9 characters with '(' at 4, which leaves 9 - 4 - 2 =
    // 3, "a=1".
    const std::string_view inside = trimmed.substr(open + 1, trimmed.size() - open - 2);
    // Empty parentheses mean the same as none.
    if (TrimSpaces(inside).empty()) {
        return entry;
    }
    for (std::size_t start = 0;;) {
        const std::size_t comma = inside.find(',', start);
        const std::string_view pair =
            inside.substr(start, comma == std::string_view::npos ? comma : comma - start);
        // Only the first '=' separates, so "a=b=c" gives the value "b=c". A trailing comma leaves
        // an empty pair, which the check below rejects.
        const std::size_t equals = pair.find('=');
        const std::string_view key = TrimSpaces(pair.substr(0, equals));
        if (equals == std::string_view::npos || key.empty() || TrimSpaces(pair.substr(equals + 1)).empty()) {
            throw std::invalid_argument("parameter '" + std::string(TrimSpaces(pair)) + "' of '" +
                                        entry.name + "' is not of the form name=value");
        }
        // A repeated parameter is kept here, but Find returns the first one.
        entry.parameters.emplace_back(std::string(key), std::string(TrimSpaces(pair.substr(equals + 1))));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return entry;
}

}  // namespace

std::vector<ParameterizedName> ParameterizedName::ParseList(std::string_view text) {
    std::vector<ParameterizedName> entries;
    // Blank text is an empty list, not an entry without a name; ParseOne rejects it through its
    // count check.
    if (TrimSpaces(text).empty()) {
        return entries;
    }
    // Split on commas outside parentheses.
    int depth = 0;
    std::size_t start = 0;
    // Runs one step past the end, where a pretended comma closes the last entry. In "a(x=1,y=2),b"
    // the comma at 5 lies at depth 1 and is skipped, the one at 10 ends the first entry, and the
    // pretended one at 12 ends "b".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ',';
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth < 0) {
                throw std::invalid_argument("'" + std::string(text) + "' closes ')' without opening it");
            }
        } else if (c == ',' && depth == 0) {
            entries.push_back(ParseEntry(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    // With a parenthesis still open, the pretended comma did not close the last entry, so this
    // check must report it.
    if (depth != 0) {
        throw std::invalid_argument("'" + std::string(text) + "' opens '(' without closing it");
    }
    return entries;
}

ParameterizedName ParameterizedName::ParseOne(std::string_view text) {
    std::vector<ParameterizedName> entries = ParseList(text);
    if (entries.size() != 1) {
        throw std::invalid_argument("'" + std::string(text) +
                                    "' must be exactly one name with optional parameters");
    }
    return std::move(entries.front());
}

const std::string* ParameterizedName::Find(std::string_view parameter) const {
    for (const auto& [key, value] : parameters) {
        if (EqualsIgnoringCase(key, parameter)) {
            return &value;
        }
    }
    return nullptr;
}

// Find alone would treat a misspelled parameter as absent and the fallback would silently apply;
// this check turns it into an error listing the accepted names.
void ParameterizedName::CheckParameters(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, value] : parameters) {
        bool found = false;
        for (std::string_view candidate : known) {
            found = found || EqualsIgnoringCase(candidate, key);
        }
        if (!found) {
            std::vector<std::string_view> names(known);
            throw std::invalid_argument("'" + name + "' has no parameter '" + key +
                                        "'; its parameters: " + JoinNames(names));
        }
    }
}

float ParameterizedName::Number(std::string_view parameter, float fallback) const {
    const std::string* text = Find(parameter);
    if (text == nullptr) {
        return fallback;
    }
    float value = 0.f;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars stops at the first character it cannot use, so comparing the end rejects "0.5s".
    // It also accepts "inf" and "nan", hence the finite check.
    if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(value)) {
        throw std::invalid_argument("parameter '" + std::string(parameter) + "' of '" + name +
                                    "' must be a number, not '" + *text + "'");
    }
    return value;
}

bool ParameterizedName::Flag(std::string_view parameter, bool fallback) const {
    const std::string* text = Find(parameter);
    if (text == nullptr) {
        return fallback;
    }
    // Words match in any case; other numbers, such as "2", are errors rather than true.
    if (EqualsIgnoringCase(*text, "true") || *text == "1") {
        return true;
    }
    if (EqualsIgnoringCase(*text, "false") || *text == "0") {
        return false;
    }
    throw std::invalid_argument("parameter '" + std::string(parameter) + "' of '" + name +
                                "' must be true or false, not '" + *text + "'");
}

int ParameterizedName::Integer(std::string_view parameter, int fallback) const {
    const std::string* text = Find(parameter);
    if (text == nullptr) {
        return fallback;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // "1.5" stops at the point and is rejected, not truncated; a value too large for int sets the
    // error and throws as well.
    if (error != std::errc() || end != text->data() + text->size()) {
        throw std::invalid_argument("parameter '" + std::string(parameter) + "' of '" + name +
                                    "' must be a whole number, not '" + *text + "'");
    }
    return value;
}

}  // namespace engine
