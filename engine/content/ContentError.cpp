/*
 * Turns content problems into report text, and compares that text to find repeats in a list.
 */
#include "engine/content/ContentError.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

std::string ContentError::Format() const {
    std::string text = file;
    text += ':';
    if (!pointer.empty()) {
        text += pointer;
        text += ':';
    }
    text += IsWarning() ? " warning: " : " ";
    text += reason;
    return text;
}

void RemoveDuplicateErrors(std::vector<ContentError>& errors) {
    std::unordered_set<std::string> seen;
    // insert().second is false for text already seen, so the later copy goes. A warning and an
    // error with equal wording differ in the text, so both stay.
    std::erase_if(errors, [&](const ContentError& error) { return !seen.insert(error.Format()).second; });
}

std::size_t CountErrors(std::span<const ContentError> problems) {
    return static_cast<std::size_t>(std::count_if(
        problems.begin(), problems.end(), [](const ContentError& problem) { return !problem.IsWarning(); }));
}

}  // namespace engine
