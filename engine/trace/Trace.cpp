/*
 * Builds each trace line as one string, echoes it when a stream is set, then stores it.
 */
#include "engine/trace/Trace.h"

#include <cstdio>
#include <ostream>

#include "engine/time/GameTime.h"

namespace engine {

void Trace::Emit(std::string_view channel, std::string_view message) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%8.3f ", _time.RealtimePrecise());
    std::string line;
    line.reserve(sizeof stamp + channel.size() + message.size() + 1);
    line += stamp;
    line += channel;
    line += ' ';
    for (char c : message) {
        line += (c == '\n' || c == '\r') ? ' ' : c;
    }
    if (_echo != nullptr) {
        *_echo << line << '\n';
    }
    // The move comes last because the echo above still reads the string.
    _lines.push_back(std::move(line));
}

}  // namespace engine
