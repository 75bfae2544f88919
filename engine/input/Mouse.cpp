/*
 * Lays out the mouse's controls and folds pointer, scroll and button events into their slots.
 * BeginUpdate clears the per-update movement and scroll, then each Apply adds to them, so several
 * events in one update accumulate. Apply's result tells the caller whether the event counts as
 * actuation.
 */
#include "engine/input/Mouse.h"

#include <array>

#include "engine/input/InputText.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> ButtonNames = {"leftButton", "rightButton", "middleButton"};
constexpr std::array<std::string_view, 3> ShortNames = {"left", "right", "middle"};

}  // namespace

std::string_view MouseButtonName(MouseButton button) {
    const auto index = static_cast<std::size_t>(button);
    return index < ButtonNames.size() ? ButtonNames[index] : std::string_view("unknown button");
}

// Both name tables follow the MouseButton order, so a match in either gives the same index.
std::optional<MouseButton> FindMouseButton(std::string_view name) {
    for (std::size_t i = 0; i < ButtonNames.size(); ++i) {
        if (EqualsIgnoringCase(ButtonNames[i], name) || EqualsIgnoringCase(ShortNames[i], name)) {
            return static_cast<MouseButton>(i);
        }
    }
    return std::nullopt;
}

Mouse::Mouse(int index) : InputDevice("Mouse", index) {
    _position = AddVector2("position", false, false);
    _delta = AddVector2("delta", true, false);
    _scroll = AddVector2("scroll", true, false);
    // The three buttons must be added one after another, left, right, middle, because SlotOf adds
    // the enum value to _leftButton.
    _leftButton = AddButton("leftButton", {"PrimaryAction"});
    AddButton("rightButton", {"SecondaryAction"});
    AddButton("middleButton");
    // Reads the left button's slot rather than one of its own, so the two cannot disagree.
    AddControl("press", ControlKind::Button, ControlSource::Scalar, _leftButton);
}

// Position and buttons carry over from the previous update; only the accumulating vectors restart,
// x and y in neighboring slots.
void Mouse::BeginUpdate(const InputPass& /*pass*/) {
    for (std::uint16_t i = 0; i < 2; ++i) {
        ResetSlot(_delta + i, 0.f);
        ResetSlot(_scroll + i, 0.f);
    }
}

bool Mouse::WouldConflict(const HostInputEvent& event, const InputPass& pass) const {
    // Only buttons can flip twice in a pass; moves and scrolls simply add up.
    if (event.kind != HostInputEventKind::MouseButtonDown &&
        event.kind != HostInputEventKind::MouseButtonUp) {
        return false;
    }
    const float value = event.kind == HostInputEventKind::MouseButtonDown ? 1.f : 0.f;
    return ButtonWouldFlipAgain(SlotOf(static_cast<MouseButton>(event.code)), value, pass);
}

// Takes the movement apart from the position, so a warp can place the pointer while adding nothing
// to the delta.
void Mouse::WritePosition(glm::vec2 position, glm::vec2 movement, const InputPass& pass) {
    const glm::vec2 delta = FiniteSum(Delta(), movement);
    WriteSlot(_position, position.x, pass);
    WriteSlot(_position + 1, position.y, pass);
    WriteSlot(_delta, delta.x, pass);
    WriteSlot(_delta + 1, delta.y, pass);
}

bool Mouse::Apply(const HostInputEvent& event, const InputPass& pass, DebugLog& /*log*/) {
    switch (event.kind) {
        case HostInputEventKind::MouseMoveTo: {
            // Must be computed before the position is overwritten. From (100, 50) to (110, 45) the
            // movement is (10, -5); a move to the current position gives zero and is not an
            // actuation.
            const glm::vec2 movement = FiniteSum(event.vector, -Position());
            WritePosition(event.vector, movement, pass);
            return movement != glm::vec2(0.f);
        }
        case HostInputEventKind::MouseWarpTo:
            WritePosition(event.vector, glm::vec2(0.f), pass);
            return false;
        case HostInputEventKind::MouseMoveBy:
            WritePosition(FiniteSum(Position(), event.vector), event.vector, pass);
            return event.vector != glm::vec2(0.f);
        case HostInputEventKind::MouseScroll: {
            const glm::vec2 scroll = FiniteSum(Scroll(), event.vector);
            WriteSlot(_scroll, scroll.x, pass);
            WriteSlot(_scroll + 1, scroll.y, pass);
            return event.vector != glm::vec2(0.f);
        }
        case HostInputEventKind::MouseButtonDown:
        case HostInputEventKind::MouseButtonUp: {
            const std::uint16_t slot = SlotOf(static_cast<MouseButton>(event.code));
            const bool press = event.kind == HostInputEventKind::MouseButtonDown;
            const bool actuated = press && !ButtonIsDown(slot);
            WriteButton(slot, press ? 1.f : 0.f, pass);
            return actuated;
        }
        default:
            return false;
    }
}

}  // namespace engine
