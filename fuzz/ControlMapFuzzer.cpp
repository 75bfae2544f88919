// Fuzzes the control-map reader: the input is built as a control-map text against the standard
// devices (enabled for one input pass), and, when it is JSON, checked as a whole control-map
// content file the way `tiptoe check` checks one.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/JsonReader.h"
#include "engine/input/ControlMap.h"
#include "engine/input/ControlMapContent.h"
#include "engine/input/ControlMapError.h"
#include "engine/input/InputSystem.h"
#include "engine/time/GameTime.h"
#include "engine/trace/DebugLog.h"
#include "engine/trace/Trace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const engine::GameTime time;
    engine::Trace trace(time);
    engine::DebugLog log(trace);
    engine::InputSystem system(time, log);
    try {
        engine::ControlMap map(system, text);
        map.Enable();
        system.OnInputPhase();
        map.Dispose();
    } catch (const engine::ControlMapError&) {
        // The documented way a bad text is refused.
    }

    nlohmann::json document;
    if (!engine::ReadJson(text, document)) {
        std::vector<engine::ContentError> errors;
        engine::CheckControlMapContent("input/fuzz.json", document, errors);
    }
    return 0;
}
