/*
 * Forwards each message to the trace under a channel named for its severity; only errors are also
 * counted, before their line is emitted.
 */
#include "engine/trace/DebugLog.h"

#include "engine/trace/Trace.h"

namespace engine {

void DebugLog::Log(std::string_view message) {
    _trace.Emit("log", message);
}

void DebugLog::Warning(std::string_view message) {
    _trace.Emit("warning", message);
}

void DebugLog::Error(std::string_view message) {
    ++_errorCount;
    _trace.Emit("error", message);
}

}  // namespace engine
