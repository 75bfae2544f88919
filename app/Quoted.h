#pragma once

#include <string>
#include <string_view>

namespace app {

/// `text` in single quotes, as the runner's messages show a value the user gave: 'abc'.
[[nodiscard]] inline std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

}  // namespace app
