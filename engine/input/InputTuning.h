#pragma once

namespace engine {

/// Project-wide input tuning. The input system owns one; actions read it at every update, so a
/// change applies from the next input phase.
struct InputTuning {
    /// Actuation at or above which a button counts as pressed (0..1).
    float PressThreshold = 0.5f;
    /// Radial and axis dead-zone bounds used where a processor leaves min or max at 0.
    float DeadZoneLow = 0.125f;
    float DeadZoneHigh = 0.925f;
    /// A touch that ends within this many real seconds of its start, having moved at most
    /// `TapMaxPixels` pixels from where it began, is a tap.
    float TapMaxSeconds = 0.2f;
    float TapMaxPixels = 5.f;
};

}  // namespace engine
