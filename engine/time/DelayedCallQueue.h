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
/// scaled time. Calls that fall due in the same pass run in due-time order, ties in the order
/// they were made. A call made during a pass runs at the earliest in the next pass.
class DelayedCallQueue {
public:
    void Add(Component& target, const MethodInfo& method, double dueTime);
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
        double dueTime;
        std::uint64_t sequence;
        bool cancelled;
    };
    std::vector<Call> _calls;
    std::vector<Call> _running;  // the calls of the pass in progress
    std::uint64_t _nextSequence = 0;
};

}  // namespace engine
