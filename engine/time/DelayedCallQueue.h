#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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
class DelayedCallQueue {
public:
    /// Queues `method` of `target` to run `delaySeconds` after the scaled clock time `now`.
    void Add(Component& target, const MethodInfo& method, double now, double delaySeconds);
    void Cancel(const Component& target, std::string_view method);
    void CancelAll(const Component& target);
    [[nodiscard]] bool IsPending(const Component& target, std::string_view method) const;
    /// Runs every call due at `now`; errors thrown by a call are logged and the pass goes on.
    void RunDue(double now, DebugLog& log);
    /// Forgets calls whose component is gone.
    void DropDead();
    [[nodiscard]] std::size_t Size() const { return _calls.size(); }

private:
    struct Call {
        Ref<Component> target;
        const MethodInfo* method;
        double dueTime;  // start + delay: the order of calls due in one pass
        double endTime;  // when the wait is over (GameTime::WaitEnd)
        std::uint64_t sequence;
        bool cancelled;
    };
    std::vector<Call> _calls;
    std::vector<Call> _running;  // the calls of the pass in progress
    std::uint64_t _nextSequence = 0;
};

}  // namespace engine
