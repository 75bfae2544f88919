/*
 * Compares, matches, trims, joins and hashes short pieces of text. Equality, glob matching and the
 * hash all fold characters through Lower, so two names that compare equal also hash equal. Nothing
 * here keeps state between calls.
 */
#include "engine/input/InputText.h"

namespace engine {
namespace {

// Only 'A' to 'Z' change, whatever the locale; other bytes must match exactly.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class Name>
std::string Join(std::span<const Name> names) {
    if (names.empty()) {
        return "none";
    }
    std::string result;
    for (const auto& name : names) {
        if (!result.empty()) {
            result += ", ";
        }
        result += name;
    }
    return result;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool MatchesGlobIgnoringCase(std::string_view pattern, std::string_view text) {
    // Greedy matching with one backtrack point: enough for '*' without character classes.
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t resumeText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeText = t;
        } else if (p < pattern.size() && Lower(pattern[p]) == Lower(text[t])) {
            ++p;
            ++t;
        } else if (starAt != std::string_view::npos) {
            // The last star takes one more character and matching resumes behind it. For "a*c" on
            // "abcc", 'c' first matches index 2, the pattern then runs out at index 3, and this
            // retry matches 'c' there instead.
            p = starAt + 1;
            t = ++resumeText;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains of the pattern may only be stars.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::size_t IgnoringCaseHash::operator()(std::string_view text) const {
    std::size_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char c : text) {
        // The cast keeps a negative char from sign-extending into the upper bits.
        hash = (hash ^ static_cast<unsigned char>(Lower(c))) * 1099511628211ull;
    }
    return hash;
}

std::string JoinNames(std::span<const std::string> names) {
    return Join(names);
}
std::string JoinNames(std::span<const std::string_view> names) {
    return Join(names);
}

}  // namespace engine
