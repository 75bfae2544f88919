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
    text += ' ';
    text += reason;
    return text;
}

void RemoveDuplicateErrors(std::vector<ContentError>& errors) {
    std::unordered_set<std::string> seen;
    std::erase_if(errors, [&](const ContentError& error) { return !seen.insert(error.Format()).second; });
}

}  // namespace engine
