/*
 * Tests group membership by walking the semicolon list without copying it; in "Pad; ;Touch" the
 * blank entry is skipped and "touch" matches the last.
 */
#include "engine/input/ActionBinding.h"

#include "engine/input/InputText.h"

namespace engine {

bool ActionBinding::InGroup(std::string_view group) const {
    std::string_view rest = groups;
    while (true) {
        const std::size_t semicolon = rest.find(';');
        // With no semicolon left, the count is npos and substr takes the remainder.
        const std::string_view entry = TrimSpaces(rest.substr(0, semicolon));
        if (!entry.empty() && EqualsIgnoringCase(entry, group)) {
            return true;
        }
        if (semicolon == std::string_view::npos) {
            return false;
        }
        rest = rest.substr(semicolon + 1);
    }
}

}  // namespace engine
