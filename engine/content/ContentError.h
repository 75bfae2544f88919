#pragma once

#include <span>
#include <string>
#include <vector>

namespace engine {

/// How bad a content problem is. An error stops the file from building (and fails `tiptoe
/// check`); a warning is reported with its place, and the file builds with the value as written.
enum class ContentSeverity { Error, Warning };

/// One problem found in content: the file, the place in it and what is wrong.
struct ContentError {
    std::string file;     // content path: "scenes/menu.json"
    std::string pointer;  // JSON pointer: "/objects/2/components/0/type"; empty for the whole file
    std::string reason;   // what was expected and what was found
    ContentSeverity severity = ContentSeverity::Error;

    [[nodiscard]] bool IsWarning() const { return severity == ContentSeverity::Warning; }

    /// "scenes/menu.json:/objects/2/components/0/type: unknown type 'Doorr' (did you mean 'Door'?)",
    /// or "file: reason" when the error concerns the whole file; a warning says so before its
    /// reason: "scenes/menu.json:/objects/0/components/0/fields/delay: warning: ...".
    [[nodiscard]] std::string Format() const;

    bool operator==(const ContentError&) const = default;
};

/// Drops repeated errors (a template used twice reports its own errors once), keeping the
/// first of each in order.
void RemoveDuplicateErrors(std::vector<ContentError>& errors);

/// The problems of `problems` that are errors, not warnings. Cost: one pass.
[[nodiscard]] std::size_t CountErrors(std::span<const ContentError> problems);

}  // namespace engine
