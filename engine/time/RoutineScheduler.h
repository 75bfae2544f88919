#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/time/RoutineRecord.h"

namespace engine {

class Component;
class GameTime;
class DebugLog;

/// Runs the timed routines of every component. Routines due in the same pass resume in the order
/// they were started. Each kind of wait has its own queue (scaled and real time ordered by when
/// they are over, the next frame and the end of the frame as lists), so a waiting routine costs
/// nothing in a frame in which it is not due.
class RoutineScheduler {
public:
    RoutineScheduler(const GameTime& time, DebugLog& log) : _time(time), _log(log) {}

    /// Starts `routine` on `owner` and runs its first step now.
    RoutineHandle Start(Component& owner, Routine routine);
    /// Stops one routine; harmless when it already ended or was stopped, and safe inside a step
    /// (its own or another's). O(routines of the owner).
    void Stop(const RoutineHandle& handle);
    /// Stops every routine of `owner`. O(routines of the owner).
    void StopAll(const Component& owner);
    /// Resumes every routine whose wait for a time or for the next frame is over (phase
    /// "routines"). O(d log n) for d due routines of n waiting.
    void ResumeDue();
    /// Resumes every routine that waited for the end of the frame before this pass began.
    void ResumeEndOfFrame();
    /// Routines neither ended nor stopped.
    [[nodiscard]] std::size_t RunningCount() const { return _runningCount; }

private:
    using RecordPtr = std::shared_ptr<RoutineRecord>;
    struct TimedWait {
        double until;
        std::uint64_t order;
        RecordPtr record;
    };
    // A min-heap by (until, order) of the routines waiting for one clock; stopped ones stay until
    // they are met or outnumber the rest.
    struct TimedQueue {
        std::vector<TimedWait> waits;
        std::size_t stale = 0;
    };

    void Step(const RecordPtr& record);
    /// Puts the record in the queue of the wait its innermost routine asked for.
    void Arm(const RecordPtr& record, Routine::promise_type& promise);
    /// Marks the record stopped and drops it from the owner's index (unless `unindex` is false)
    /// and the count; its frame goes now, or at the end of its step when inside one.
    void MarkStopped(RoutineRecord& record, bool unindex);
    /// Book-keeping of a record that has just stopped or finished.
    void Retire(RoutineRecord& record, bool unindex);
    /// Moves the due waits of `queue` to _due.
    void TakeDue(TimedQueue& queue, double now);
    static void CompactIfStale(TimedQueue& queue);
    /// Steps the records in _due in start order.
    void StepDue();

    const GameTime& _time;
    DebugLog& _log;
    TimedQueue _scaledWaits;
    TimedQueue _realWaits;
    std::vector<RecordPtr> _nextFrameWaits;
    std::vector<RecordPtr> _endOfFrameWaits;
    std::vector<RecordPtr> _due;     // the records of the pass in progress
    std::vector<TimedWait> _notYet;  // timed waits met in the frame they began
    // The living routines of each owner. Only looked up, never walked, so its order is of no
    // account; an entry goes when its component is destroyed or deactivated (StopAll).
    std::unordered_map<const Component*, std::vector<RoutineRecord*>> _byOwner;
    std::size_t _runningCount = 0;
    std::uint64_t _nextOrder = 0;
};

}  // namespace engine
