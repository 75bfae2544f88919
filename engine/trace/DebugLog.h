#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

class Trace;

/// The engine's debug log. Lines go to the trace under the channels "log", "warning" and
/// "error", so scenario scripts can expect them like any other output.
class DebugLog {
public:
    explicit DebugLog(Trace& trace) : _trace(trace) {}

    void Log(std::string_view message);
    void Warning(std::string_view message);
    void Error(std::string_view message);
    /// Errors logged so far (content errors, exceptions caught around hooks).
    [[nodiscard]] std::size_t ErrorCount() const { return _errorCount; }

private:
    Trace& _trace;
    std::size_t _errorCount = 0;
};

}  // namespace engine
