#pragma once

#include <cstdint>

namespace engine {

struct InputTuning;

/// Where one fold of events stands: the input update (one per frame), the pass within it (a
/// new pass starts when an event would flip a button a second time), the real time and the
/// tuning. Passed to devices and actions during the input phase.
struct InputPass {
    std::uint64_t update = 0;
    std::uint64_t pass = 0;
    double realTime = 0.0;
    const InputTuning* tuning = nullptr;
};

}  // namespace engine
