#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {

class Component;

/// The scheduler's book-keeping for one started routine: its stack of nested routines (the
/// innermost runs), what it waits for, and whether it was stopped.
class RoutineRecord {
public:
    Ref<Component> owner;
    std::vector<Routine> stack;
    WaitKind wait = WaitKind::None;
    double until = 0.0;             // scaled or real time at which the wait is over (WaitEnd)
    std::uint64_t issuedFrame = 0;  // the frame in which the wait began
    std::uint64_t order = 0;        // start order: routines due together resume in it
    bool stopped = false;
    bool finished = false;
    bool queued = false;   // in one of the scheduler's queues for its wait
    bool running = false;  // inside a step: its frame must not be destroyed now
};

}  // namespace engine
