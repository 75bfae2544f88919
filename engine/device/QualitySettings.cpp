/*
 * Keeps the quality level within 0 to LevelCount - 1, tracing changes and warning about refusals.
 */
#include "engine/device/QualitySettings.h"

#include <string>

#include "engine/trace/DebugLog.h"
#include "engine/trace/Trace.h"

namespace engine {

bool QualitySettings::SetLevel(int level) {
    if (level < 0 || level >= LevelCount) {
        _log.Warning("graphics quality level " + std::to_string(level) +
                     " does not exist (0 low, 1 normal); level " + std::to_string(_level) + " is kept");
        return false;
    }
    // Setting the current level again skips the trace yet still returns true, as the request
    // holds.
    if (level != _level) {
        _level = level;
        _trace.Emit("device", "quality " + std::to_string(level));
    }
    return true;
}

}  // namespace engine
