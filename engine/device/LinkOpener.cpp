/*
 * Checks a web address, then traces it and hands it to the host's handler. Open relies on Problem
 * for every check, so content checks and real opens refuse the same addresses.
 */
#include "engine/device/LinkOpener.h"

#include <cctype>

#include "engine/trace/DebugLog.h"
#include "engine/trace/Trace.h"

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string LinkOpener::Problem(std::string_view address) {
    std::size_t schemeLength = 0;
    if (StartsWithNoCase(address, "https://")) {
        schemeLength = 8;
    } else if (StartsWithNoCase(address, "http://")) {
        schemeLength = 7;
    } else {
        return "only http:// and https:// addresses open";
    }
    if (address.size() == schemeLength || address[schemeLength] == '/' || address[schemeLength] == '?' ||
        address[schemeLength] == '#') {
        return "the address names no host";
    }
    for (const char c : address) {
        // Unsigned, so bytes from 0x80 up cannot turn negative and count as control characters.
        const auto code = static_cast<unsigned char>(c);
        // Spaces, control characters and quotes never appear unescaped in an address; one that has
        // them was mistyped or built to be read as more than one argument.
        if (code <= 0x20 || code == 0x7F || c == '"') {
            return "the address holds a space, a quote or a control character (escape it, e.g. %20)";
        }
    }
    return {};
}

bool LinkOpener::Open(std::string_view address) {
    if (const std::string problem = Problem(address); !problem.empty()) {
        _log.Warning("link \"" + std::string(address) + "\" refused: " + problem);
        return false;
    }
    const std::string opened(address);
    _trace.Emit("device", "open \"" + opened + "\"");
    // Calling an empty std::function throws; without a handler the address still counts as opened.
    if (_handler) {
        _handler(opened);
    }
    return true;
}

}  // namespace engine
