#include "engine/time/DelayedCallQueue.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/reflect/MethodInfo.h"
#include "engine/time/GameTime.h"
#include "engine/trace/DebugLog.h"

namespace engine {

void DelayedCallQueue::Add(Component& target, const MethodInfo& method, double now, double delaySeconds) {
    const double delay = delaySeconds > 0.0 ? delaySeconds : 0.0;
    _calls.push_back(Call{Ref<Component>(target), &method, now + delay, GameTime::WaitEnd(now, delay),
                          _nextSequence++, false});
}

void DelayedCallQueue::Cancel(const Component& target, std::string_view method) {
    auto matches = [&](const Call& call) {
        return call.target.Unchecked() == &target && call.method->Name() == method;
    };
    std::erase_if(_calls, matches);
    for (Call& call : _running) {
        if (matches(call)) {
            call.cancelled = true;
        }
    }
}

void DelayedCallQueue::CancelAll(const Component& target) {
    auto matches = [&](const Call& call) { return call.target.Unchecked() == &target; };
    std::erase_if(_calls, matches);
    for (Call& call : _running) {
        if (matches(call)) {
            call.cancelled = true;
        }
    }
}

bool DelayedCallQueue::IsPending(const Component& target, std::string_view method) const {
    return std::any_of(_calls.begin(), _calls.end(), [&](const Call& call) {
        return call.target.Unchecked() == &target && call.method->Name() == method;
    });
}

void DelayedCallQueue::RunDue(double now, DebugLog& log) {
    // Calls made while this pass runs get later sequence numbers and wait in _calls.
    _running.clear();
    std::erase_if(_calls, [&](Call& call) {
        if (call.endTime <= now) {
            _running.push_back(std::move(call));
            return true;
        }
        return false;
    });
    std::sort(_running.begin(), _running.end(), [](const Call& a, const Call& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.sequence < b.sequence;
    });
    for (std::size_t i = 0; i < _running.size(); ++i) {
        if (_running[i].cancelled || !_running[i].target) {
            continue;
        }
        Component& target = *_running[i].target;
        const MethodInfo& method = *_running[i].method;
        try {
            method.Invoke(target);
        } catch (const std::exception& error) {
            log.Error("delayed call " + method.Name() + " of " + target.Describe() +
                      " failed: " + error.what());
        }
    }
    _running.clear();
}

void DelayedCallQueue::DropDead() {
    std::erase_if(_calls, [](const Call& call) { return !call.target; });
}

}  // namespace engine
