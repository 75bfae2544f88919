#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class MethodInfo;
class GameTime;
class DebugLog;

/// Named delayed calls ("Invoke"): a registered method of a component run after a delay of
/// scaled time; when a delay is over follows the wait rule of GameTime::WaitEnd, as routine
/// waits do. Calls that fall due in the same pass run in due-time order, ties in the order they
/// were made. A call made during a pass runs at the earliest in the next pass.
/// Calls wait in a queue ordered by when they are over, so a pass costs nothing for the calls
/// that are not due; the calls of each component are indexed for cancelling and queries.
class DelayedCallQueue {
public:
    /// Queues `method` of `target` to run `delaySeconds` after the scaled clock time `now`.
    /// O(log n).
    void Add(Component& target, const MethodInfo& method, double now, double delaySeconds);
    /// Drops the target's pending calls of `method`, also those due later in a pass in progress.
    /// O(calls of the target).
    void Cancel(const Component& target, std::string_view method);
    /// Drops every pending call of the target; the world does so when it destroys a component.
    /// O(calls of the target).
    void CancelAll(const Component& target);
    /// True while a call of `method` on the target has not run yet. O(calls of the target).
    [[nodiscard]] bool IsPending(const Component& target, std::string_view method) const;
    /// Runs every call due at `now`; errors thrown by a call are logged and the pass goes on.
    /// O(1) when none is due, else O(d log n) for d due calls.
    void RunDue(double now, DebugLog& log);
    /// How many calls have not run yet.
    [[nodiscard]] std::size_t Size() const { return _liveCount; }

private:
    struct Call {
        Ref<Component> target;
        const MethodInfo* method = nullptr;
        double dueTime = 0.0;  // start + delay: the order of calls due in one pass
        std::uint64_t sequence = 0;
        bool live = false;    // not yet run nor cancelled
        bool queued = false;  // in _wakes, not yet taken by a pass
    };
    // Where a call waits in the queue, by the time its wait is over (GameTime::WaitEnd).
    struct Wake {
        double endTime;
        std::uint64_t sequence;
        std::uint32_t slot;
    };
    // A call taken by the pass in progress.
    struct Taken {
        double dueTime;
        std::uint64_t sequence;
        std::uint32_t slot;
    };

    /// Forgets the call in `slot`: out of the target's index, the slot free for reuse.
    void Release(std::uint32_t slot, bool unindex);
    /// Rebuilds the queue without the entries of cancelled calls once they are the majority.
    void CompactIfStale();

    std::vector<Call> _calls;  // by slot; free slots are reused
    std::vector<std::uint32_t> _freeSlots;
    std::vector<Wake> _wakes;  // a min-heap by (endTime, sequence); cancelled calls stay until met
    std::size_t _staleWakes = 0;
    // Slots of each target's live calls. Only looked up, never walked, so its order is of no
    // account; an entry goes when its component is destroyed (CancelAll).
    std::unordered_map<const Component*, std::vector<std::uint32_t>> _byTarget;
    std::vector<Taken> _running;  // the calls of the pass in progress
    std::size_t _liveCount = 0;
    std::uint64_t _nextSequence = 0;
};

}  // namespace engine
