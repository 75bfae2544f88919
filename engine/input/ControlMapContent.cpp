/*
 * Turns a control-map file into a registered control map or a list of problems. Registration cuts
 * the map object out of the file text and hands it to the input system; the content check starts
 * from a parsed document and tries the map out on a temporary input system. Both append faults to
 * the caller's list, placed relative to the whole file.
 */
#include "engine/input/ControlMapContent.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/JsonReader.h"
#include "engine/input/ControlMap.h"
#include "engine/input/ControlMapError.h"
#include "engine/input/InputSystem.h"
#include "engine/time/GameTime.h"
#include "engine/trace/DebugLog.h"
#include "engine/trace/Trace.h"

namespace engine {
namespace {

constexpr std::string_view MapKey = "map";
constexpr std::string_view NoMapReason = "needs \"map\": the control map as a JSON object";

// A fault of the control-map text, placed in the file that holds the text under "/map".
ContentError InFile(const std::string& path, const ControlMapError& error) {
    // Pointers in the error start at the map object, so a fault at /maps/0/name is reported at
    // /map/maps/0/name, and one with an empty pointer at /map itself.
    return ContentError{path, "/map" + error.Pointer(), error.Reason()};
}

}  // namespace

std::string ControlMapTextOf(std::string_view fileText) {
    // An ordered document keeps the keys as they were written; the plain json type would sort them
    // before dump writes the text out.
    nlohmann::ordered_json document;
    if (std::optional<JsonReadError> refused = ReadJson(fileText, document)) {
        throw ControlMapError(
            "control-map file: " +
                (refused->pointer.empty() ? refused->reason : refused->pointer + ": " + refused->reason),
            refused->pointer, refused->reason);
    }
    const auto map = document.is_object() ? document.find(MapKey) : document.end();
    if (map == document.end() || !map->is_object()) {
        throw ControlMapError("control-map file: /map: " + std::string(NoMapReason), "/map",
                              std::string(NoMapReason));
    }
    return map->dump();
}

bool RegisterControlMapFile(InputSystem& input, const std::string& path, std::string_view fileText,
                            std::vector<ContentError>& errors) {
    std::string text;
    // The two steps are caught apart because their pointers have different roots: errors from here
    // are already relative to the file, those from AddControlMap are relative to the map and go
    // through InFile.
    try {
        text = ControlMapTextOf(fileText);
    } catch (const ControlMapError& error) {
        errors.push_back(ContentError{path, error.Pointer(), error.Reason()});  // already a place in the file
        return false;
    }
    try {
        input.AddControlMap(path, std::move(text));
    } catch (const ControlMapError& error) {
        errors.push_back(InFile(path, error));
        return false;
    }
    return true;
}

void CheckControlMapContent(const std::string& path, const nlohmann::json& document,
                            std::vector<ContentError>& errors) {
    if (document.is_object()) {
        for (auto it = document.begin(); it != document.end(); ++it) {
            if (it.key() != "kind" && it.key() != MapKey) {
                errors.push_back(ContentError{path, "/" + it.key(),
                                              "unknown key; a control-map file holds \"kind\" and \"map\""});
            }
        }
    }
    const auto map = document.is_object() ? document.find(MapKey) : document.end();
    if (map == document.end() || !map->is_object()) {
        errors.push_back(ContentError{path, "/map", std::string(NoMapReason)});
        return;
    }
    // Marks where the findings inside the map begin, so the duplicate search below skips entries
    // that were already in the list.
    const std::size_t first = errors.size();
    for (const ControlMapError& unknown : ControlMap::UnknownKeys(*map)) {
        errors.push_back(InFile(path, unknown));
    }
    // A standalone input system: the check needs the devices, not a world.
    const GameTime time;
    Trace trace(time);
    DebugLog log(trace);
    InputSystem system(time, log);
    try {
        const ControlMap check(system, map->dump());
    } catch (const ControlMapError& error) {
        const ContentError problem = InFile(path, error);
        if (std::find(errors.begin() + static_cast<std::ptrdiff_t>(first), errors.end(), problem) ==
            errors.end()) {
            errors.push_back(problem);  // the build stops at the first unknown key, listed above
        }
    }
}

}  // namespace engine
