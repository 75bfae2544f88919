#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A control map that cannot be used: bad JSON, an unknown layout, control, processor or
/// interaction, or a lookup of a map or action that the text does not define. what() names the
/// control map, the place and the fault; Pointer() and Reason() give the place (a JSON pointer
/// into the control-map text, empty for lookups and whole-text faults) and the fault alone.
class ControlMapError : public std::runtime_error {
public:
    explicit ControlMapError(const std::string& message) : std::runtime_error(message), _reason(message) {}
    ControlMapError(const std::string& message, std::string pointer, std::string reason)
        : std::runtime_error(message), _pointer(std::move(pointer)), _reason(std::move(reason)) {}

    [[nodiscard]] const std::string& Pointer() const { return _pointer; }
    [[nodiscard]] const std::string& Reason() const { return _reason; }

private:
    std::string _pointer;
    std::string _reason;
};

}  // namespace engine
