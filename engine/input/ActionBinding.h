#pragma once

#include <string>
#include <string_view>

namespace engine {

/// One binding as the control map writes it. A composite's head ("2DVector(mode=1)") is followed
/// directly by its parts ("up", "down", "left", "right").
struct ActionBinding {
    std::string name;  // empty for a plain binding; the composite's or the part's name
    std::string id;
    std::string path;          // a control path, or a composite's kind with parameters
    std::string interactions;  // must be empty: interactions belong to actions here
    std::string processors;
    std::string groups;  // binding groups separated by ';' (empty entries ignored)
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    /// True when `group` is one of the binding's groups, ignoring case.
    [[nodiscard]] bool InGroup(std::string_view group) const;
};

}  // namespace engine
