#pragma once

#include <string>
#include <vector>

namespace engine {

/// One problem found in content: the file, the place in it and what is wrong.
struct ContentError {
    std::string file;     // content path: "scenes/menu.json"
    std::string pointer;  // JSON pointer: "/objects/2/components/0/type"; empty for the whole file
    std::string reason;   // what was expected and what was found

    /// "scenes/menu.json:/objects/2/components/0/type: unknown type 'Doorr' (did you mean 'Door'?)",
    /// or "file: reason" when the error concerns the whole file.
    [[nodiscard]] std::string Format() const;

    bool operator==(const ContentError&) const = default;
};

/// Drops repeated errors (a template used twice reports its own errors once), keeping the
/// first of each in order.
void RemoveDuplicateErrors(std::vector<ContentError>& errors);

}  // namespace engine
