#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

// Control maps as content files: {"kind": "controlMap", "map": {...}}, where "map" is the
// control-map object that ControlMap reads (see ControlMap.h).

/// The content kind of control-map files.
inline constexpr std::string_view ControlMapContentKind = "controlMap";

/// The control-map text held by a control-map file's document. Throws ControlMapError (pointer
/// "/map") when the document has no "map" object.
[[nodiscard]] std::string ControlMapTextOf(const nlohmann::json& document);

/// The content check of the kind, for ValidateContent's other kinds: the file holds only "kind"
/// and "map", and the map builds against the standard devices. Appends each problem with its
/// pointer into the file. Builds one throwaway instance.
void CheckControlMapContent(const std::string& path, const nlohmann::json& document,
                            std::vector<ContentError>& errors);

}  // namespace engine
