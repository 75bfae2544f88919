#pragma once

#include <string>

namespace engine {

/// Why an ad failed to load. Passed to the failed-to-load events; valid only during the raise, so
/// copy the message to keep it.
struct AdError {
    std::string message;
};

}  // namespace engine
