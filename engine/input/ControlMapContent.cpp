#include "engine/input/ControlMapContent.h"

#include <nlohmann/json.hpp>

#include "engine/input/ControlMap.h"
#include "engine/input/ControlMapError.h"
#include "engine/input/InputSystem.h"
#include "engine/time/GameTime.h"
#include "engine/trace/DebugLog.h"
#include "engine/trace/Trace.h"

namespace engine {

std::string ControlMapTextOf(const nlohmann::json& document) {
    const auto map = document.is_object() ? document.find("map") : document.end();
    if (map == document.end() || !map->is_object()) {
        const std::string reason = "needs \"map\": the control map as a JSON object";
        throw ControlMapError("control-map file: /map: " + reason, "/map", reason);
    }
    return map->dump(4);
}

void CheckControlMapContent(const std::string& path, const nlohmann::json& document,
                            std::vector<ContentError>& errors) {
    if (document.is_object()) {
        for (const auto& [key, value] : document.items()) {
            if (key != "kind" && key != "map") {
                errors.push_back(ContentError{path, "/" + key,
                                              "unknown key; a control-map file holds \"kind\" and \"map\""});
            }
        }
    }
    // A standalone input system: the check needs the devices, not a world.
    const GameTime time;
    Trace trace(time);
    DebugLog log(trace);
    InputSystem system(time, log);
    try {
        const ControlMap check(system, ControlMapTextOf(document));
    } catch (const ControlMapError& error) {
        const std::string pointer = error.Pointer() == "/map" ? error.Pointer() : "/map" + error.Pointer();
        errors.push_back(ContentError{path, pointer, error.Reason()});
    }
}

}  // namespace engine
