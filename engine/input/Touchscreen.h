#pragma once

#include <array>
#include <span>

#include "engine/input/InputDevice.h"

namespace engine {

enum class TouchPhase : unsigned char { None, Began, Moved, Stationary, Ended };

/// The touch screen, a Pointer. Each finger takes the lowest free slot "touch0" .. "touch9" when
/// it goes down and keeps it until the update after it lifts. Each slot and "primaryTouch" have
/// "position", "delta" (movement since the previous input update), "startPosition", "press" and
/// "tap" (one update long, when a touch ends quickly without moving far). The primary touch is
/// the finger that went down while no other was down; it stays primary until it lifts, and the
/// next primary is the next finger to go down on an empty screen. The device's own "position",
/// "delta" and "press" are the primary touch's. Positions are pixels, origin at the bottom left;
/// a position is in contact (InputDevice::InContact) from the touch's start to the update after
/// it lifts, and an action reading positions of several pointers follows the one in contact.
class Touchscreen final : public InputDevice {
public:
    static constexpr int MaxTouches = 10;

    /// One finger, as of the last input update.
    struct Touch {
        int id = 0;
        TouchPhase phase = TouchPhase::None;
        glm::vec2 position{0.f, 0.f};
        glm::vec2 delta{0.f, 0.f};
        glm::vec2 startPosition{0.f, 0.f};
        double startTime = 0.0;  // real seconds

        [[nodiscard]] bool IsInProgress() const {
            return phase == TouchPhase::Began || phase == TouchPhase::Moved ||
                   phase == TouchPhase::Stationary;
        }
    };

    explicit Touchscreen(int index);

    /// Slot i is "touch<i>"; a free slot has phase None. Valid as long as the device.
    [[nodiscard]] std::span<const Touch> Touches() const { return _touches; }
    /// The primary touch (possibly ended this update), or nullptr when there is none.
    [[nodiscard]] const Touch* PrimaryTouch() const { return _primary < 0 ? nullptr : &_touches[_primary]; }

private:
    // State slots of one touch block.
    static constexpr std::uint16_t Position = 0;
    static constexpr std::uint16_t Delta = 2;
    static constexpr std::uint16_t Start = 4;
    static constexpr std::uint16_t Press = 6;
    static constexpr std::uint16_t Tap = 7;
    static constexpr std::uint16_t Contact = 8;  // 1 from the touch's start to the update after it lifts
    static constexpr std::uint16_t BlockSize = 9;

    // What a touch event changes: pass-through actions report every control written, so an
    // event writes only the slots it changes (a move leaves the start position alone).
    enum class TouchChange : unsigned char { Began, Moved, Ended };

    std::uint16_t AddTouchBlock(const std::string& prefix);
    [[nodiscard]] int FindInProgress(int id) const;
    [[nodiscard]] int FindFreeSlot() const;
    [[nodiscard]] bool AnyInProgress() const;
    [[nodiscard]] bool IsTap(const Touch& touch, const InputPass& pass) const;
    void WriteTouch(int slot, TouchChange change, bool tap, const InputPass& pass);
    void WriteBlock(std::uint16_t block, const Touch& touch, TouchChange change, bool tap,
                    const InputPass& pass);

    void BeginUpdate(const InputPass& pass) override;
    bool WouldConflict(const HostInputEvent& event, const InputPass& pass) const override;
    bool Apply(const HostInputEvent& event, const InputPass& pass, DebugLog& log) override;

    std::array<Touch, MaxTouches> _touches{};
    std::array<std::uint16_t, MaxTouches> _blocks{};
    std::uint16_t _primaryBlock = 0;
    int _primary = -1;  // slot of the primary touch
};

}  // namespace engine
