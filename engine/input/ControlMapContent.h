#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

class InputSystem;

// Control maps as content files: {"kind": "controlMap", "map": {...}}, where "map" is the
// control-map object that ControlMap reads (see ControlMap.h). The application registers the
// files of ControlMapFolder with its input system, by content path; components name them so.

/// The content kind of control-map files.
inline constexpr std::string_view ControlMapContentKind = "controlMap";
/// The content folder whose control-map files are registered with the input system.
inline constexpr std::string_view ControlMapFolder = "input/";

/// The control-map text of a control-map file's text: its "map" object written compactly, keys
/// in the order the file writes them (the order is part of the format). Throws ControlMapError
/// with a place in the file: the line and column of malformed JSON, or "/map" when there is no
/// "map" object. Parses the whole file.
[[nodiscard]] std::string ControlMapTextOf(std::string_view fileText);

/// Registers the control map of the file at content path `path` (text `fileText`) with `input`
/// under that path. When the file is broken nothing is registered, the problem is appended to
/// `errors` with its place in the file, and false is returned. Builds one throwaway instance.
bool RegisterControlMapFile(InputSystem& input, const std::string& path, std::string_view fileText,
                            std::vector<ContentError>& errors);

/// The content check of the kind, for ValidateContent's other kinds: the file holds only "kind"
/// and "map", the map has no unknown key (each is reported) and builds against the standard
/// devices. Appends each problem with its pointer into the file. Builds one throwaway instance.
void CheckControlMapContent(const std::string& path, const nlohmann::json& document,
                            std::vector<ContentError>& errors);

}  // namespace engine
