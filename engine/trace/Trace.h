#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameTime;

/// The output trace: one line per observable output (what a player would see or hear), each
/// starting with the simulated real time in seconds: "   1.017 curtain fade-in end".
/// Lines are kept for expectations and, when a stream is set, written to it as they come.
class Trace {
public:
    explicit Trace(const GameTime& time) : _time(time) {}

    /// Writes one line: time, channel, message. Newlines in the message are replaced by spaces so
    /// that one output stays one line.
    void Emit(std::string_view channel, std::string_view message);

    /// Every line written so far, in order. References stay valid until the next Emit.
    [[nodiscard]] const std::vector<std::string>& Lines() const { return _lines; }
    /// Also write each new line to `out` (nullptr: keep lines only). Not owned.
    void SetEcho(std::ostream* out) { _echo = out; }
    void Clear() { _lines.clear(); }

private:
    const GameTime& _time;
    std::vector<std::string> _lines;
    std::ostream* _echo = nullptr;
};

}  // namespace engine
