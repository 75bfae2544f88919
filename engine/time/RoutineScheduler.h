#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/time/RoutineRecord.h"

namespace engine {

class Component;
class GameTime;
class DebugLog;

/// Runs the timed routines of every component. Routines resume in the order they were started.
class RoutineScheduler {
public:
    RoutineScheduler(const GameTime& time, DebugLog& log) : _time(time), _log(log) {}

    /// Starts `routine` on `owner` and runs its first step now.
    RoutineHandle Start(Component& owner, Routine routine);
    /// Stops one routine; harmless when it already ended or was stopped.
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    /// Resumes every routine whose time wait is over (phase "routines").
    void ResumeDue();
    /// Resumes every routine waiting for the end of the frame.
    void ResumeEndOfFrame();
    /// Frees the frames of stopped and finished routines.
    void Sweep();
    [[nodiscard]] std::size_t RunningCount() const;

private:
    void Step(RoutineRecord& record);
    void Arm(RoutineRecord& record, Routine::promise_type& promise);
    [[nodiscard]] bool IsDue(const RoutineRecord& record) const;

    const GameTime& _time;
    DebugLog& _log;
    std::vector<std::shared_ptr<RoutineRecord>> _records;
    bool _inEndOfFrame = false;
};

}  // namespace engine
