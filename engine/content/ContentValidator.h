#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

class ContentLibrary;
class TypeRegistry;

/// Checks every .json file under the library's root without building anything into a world:
/// scenes and templates go through the same reading and reference resolution as a load (their
/// components are made and filled, but never attached and never given a hook), data assets are
/// loaded, and project.json must exist and name an existing scene. Components check their wiring
/// (Component::CheckFields) in every scene, and in the templates that fields name (which code
/// copies as they stand); other templates are checked as parts of the files that instance them. Returns every
/// problem, errors and warnings (see ContentSeverity), in file order, without repeats. Cost: one load of all
/// content.
///
/// Files of other kinds (owned by other modules: input action maps, clip metadata...) are
/// checked by `otherKinds[kind]`, which appends its problems; a kind nobody knows is an error.
using ContentKindCheck = std::function<void(const std::string& path, const nlohmann::json& document,
                                            std::vector<ContentError>& errors)>;
[[nodiscard]] std::vector<ContentError> ValidateContent(
    const ContentLibrary& library, const TypeRegistry& types,
    const std::map<std::string, ContentKindCheck, std::less<>>& otherKinds = {});

}  // namespace engine
