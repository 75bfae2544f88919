#pragma once

#include <optional>
#include <string_view>

#include "engine/input/InputDevice.h"

namespace engine {

enum class MouseButton : unsigned char { Left, Right, Middle };

/// "leftButton", "rightButton" or "middleButton". Static text.
[[nodiscard]] std::string_view MouseButtonName(MouseButton button);
/// The button a name stands for ("left" or "leftButton", ignoring case); none when unknown.
[[nodiscard]] std::optional<MouseButton> FindMouseButton(std::string_view name);

/// The mouse, a Pointer: "position" (pixels, origin at the bottom left, y up), "delta" (movement
/// since the previous input update), "scroll" (scroll since the previous update), "leftButton"
/// (usage PrimaryAction), "rightButton" (SecondaryAction), "middleButton", and "press" (the left
/// button, as every pointer has). Vectors also have "x" and "y".
class Mouse final : public InputDevice {
public:
    explicit Mouse(int index);

    [[nodiscard]] glm::vec2 Position() const { return {Slot(_position), Slot(_position + 1)}; }
    [[nodiscard]] glm::vec2 Delta() const { return {Slot(_delta), Slot(_delta + 1)}; }
    [[nodiscard]] glm::vec2 Scroll() const { return {Slot(_scroll), Slot(_scroll + 1)}; }
    [[nodiscard]] bool IsHeld(MouseButton button) const { return ButtonIsDown(SlotOf(button)); }
    [[nodiscard]] bool WentDown(MouseButton button) const { return ButtonWentDown(SlotOf(button)); }
    [[nodiscard]] bool WentUp(MouseButton button) const { return ButtonWentUp(SlotOf(button)); }

private:
    [[nodiscard]] std::uint16_t SlotOf(MouseButton button) const {
        return static_cast<std::uint16_t>(_leftButton + static_cast<std::uint16_t>(button));
    }
    void WritePosition(glm::vec2 position, glm::vec2 movement, const InputPass& pass);

    void BeginUpdate(const InputPass& pass) override;
    bool WouldConflict(const HostInputEvent& event, const InputPass& pass) const override;
    bool Apply(const HostInputEvent& event, const InputPass& pass, DebugLog& log) override;

    std::uint16_t _position = 0;
    std::uint16_t _delta = 0;
    std::uint16_t _scroll = 0;
    std::uint16_t _leftButton = 0;  // then right, then middle
};

}  // namespace engine
