/*
 * Compares a scheme's device requirements with the devices at hand, by layout or base layout.
 * Supports judges one device and ignores the optional and or marks, DeviceBits applies it to a
 * list to make a device mask, and IsSatisfiedBy judges the whole list.
 */
#include "engine/input/ControlScheme.h"

#include "engine/input/InputDevice.h"

namespace engine {
namespace {

bool AnyIs(std::span<InputDevice* const> devices, const std::string& layout) {
    for (const InputDevice* device : devices) {
        if (device->IsLayout(layout)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ControlScheme::Supports(const InputDevice& device) const {
    for (const DeviceRequirement& requirement : devices) {
        if (device.IsLayout(requirement.layout)) {
            return true;
        }
    }
    return false;
}

bool ControlScheme::IsSatisfiedBy(std::span<InputDevice* const> available) const {
    // Walk groups of requirements joined by "or": a group is met when any member is present or
    // any member is optional.
    for (std::size_t i = 0; i < devices.size();) {
        bool met = false;
        std::size_t j = i;
        // The first member is taken whatever its isOr says, so j moves on each time; with A, B, C
        // and only C marked, the groups are A and B-C. A scheme without requirements is satisfied.
        do {
            met = met || devices[j].isOptional || AnyIs(available, devices[j].layout);
            ++j;
        } while (j < devices.size() && devices[j].isOr);
        if (!met) {
            return false;
        }
        i = j;
    }
    return true;
}

std::uint32_t ControlScheme::DeviceBits(std::span<InputDevice* const> available) const {
    std::uint32_t bits = 0;
    for (const InputDevice* device : available) {
        if (Supports(*device)) {
            // Index() must be below 32; supported devices 0 and 3 give 9.
            bits |= 1u << device->Index();
        }
    }
    return bits;
}

}  // namespace engine
