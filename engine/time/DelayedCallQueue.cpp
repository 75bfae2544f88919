/*
 * Holds delayed calls in numbered slots and orders them through a separate heap of wakes. Add
 * fills a slot, pushes a wake and indexes the slot under its target; RunDue pops the wakes whose
 * time has come, sorts their calls and then invokes them. A cancelled call gives its slot back at
 * once while its wake stays in the heap, so a wake counts only if its slot is live and holds the
 * same sequence. _staleWakes tracks the dead wakes and decides when the heap is rebuilt.
 */
#include "engine/time/DelayedCallQueue.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/reflect/MethodInfo.h"
#include "engine/time/GameTime.h"
#include "engine/trace/DebugLog.h"

namespace engine {
namespace {

// std::push_heap keeps the greatest on top; this order puts the earliest end there.
template <class Entry>
bool EndsLater(const Entry& a, const Entry& b) {
    return a.endTime != b.endTime ? a.endTime > b.endTime : a.sequence > b.sequence;
}

// Below this many cancelled entries the queue is not worth rebuilding.
constexpr std::size_t MinStaleWakesToCompact = 64;

}  // namespace

void DelayedCallQueue::Add(Component& target, const MethodInfo& method, double now, double delaySeconds) {
    // Zero, negative and NaN delays all become 0. Such a call made at 5.0 has its wait over at
    // 4.999999, so the next pass takes it even if the clock stands still.
    const double delay = delaySeconds > 0.0 ? delaySeconds : 0.0;
    std::uint32_t slot = 0;
    if (_freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(_calls.size());
        _calls.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    const std::uint64_t sequence = _nextSequence++;
    _calls[slot] = Call{Ref<Component>(target), &method, now + delay, sequence, true, true};
    _wakes.push_back(Wake{GameTime::WaitEnd(now, delay), sequence, slot});
    std::push_heap(_wakes.begin(), _wakes.end(), EndsLater<Wake>);
    _byTarget[&target].push_back(slot);
    ++_liveCount;
}

void DelayedCallQueue::Release(std::uint32_t slot, bool unindex) {
    Call& call = _calls[slot];
    if (unindex) {
        if (auto found = _byTarget.find(call.target.Unchecked()); found != _byTarget.end()) {
            std::vector<std::uint32_t>& slots = found->second;
            auto at = std::find(slots.begin(), slots.end(), slot);
            if (at != slots.end()) {
                *at = slots.back();
                slots.pop_back();
            }
        }
    }
    // RunDue clears `queued` when it pops a wake, so a call released in order to run is not
    // counted here.
    if (call.queued) {
        ++_staleWakes;  // its queue entry is skipped when met
    }
    call = Call{};
    _freeSlots.push_back(slot);
    --_liveCount;
}

void DelayedCallQueue::Cancel(const Component& target, std::string_view method) {
    auto found = _byTarget.find(&target);
    if (found == _byTarget.end()) {
        return;
    }
    std::vector<std::uint32_t>& slots = found->second;
    std::erase_if(slots, [&](std::uint32_t slot) {
        if (_calls[slot].method->Name() != method) {
            return false;
        }
        // Not unindexed here, because erase_if is walking this very list and removes the slot
        // itself.
        Release(slot, false);
        return true;
    });
    CompactIfStale();
}

void DelayedCallQueue::CancelAll(const Component& target) {
    auto found = _byTarget.find(&target);
    if (found == _byTarget.end()) {
        return;
    }
    for (std::uint32_t slot : found->second) {
        Release(slot, false);
    }
    _byTarget.erase(found);
    CompactIfStale();
}

bool DelayedCallQueue::IsPending(const Component& target, std::string_view method) const {
    auto found = _byTarget.find(&target);
    return found != _byTarget.end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [&](std::uint32_t slot) { return _calls[slot].method->Name() == method; });
}

void DelayedCallQueue::CompactIfStale() {
    // With 64 stale wakes, a heap of 128 is rebuilt and one of 129 is not yet.
    if (_staleWakes < MinStaleWakesToCompact || _staleWakes * 2 < _wakes.size()) {
        return;
    }
    std::erase_if(_wakes, [&](const Wake& wake) {
        const Call& call = _calls[wake.slot];
        return !call.live || call.sequence != wake.sequence;
    });
    std::make_heap(_wakes.begin(), _wakes.end(), EndsLater<Wake>);
    _staleWakes = 0;
}

void DelayedCallQueue::RunDue(double now, DebugLog& log) {
    // Every due call is taken before the first runs, so calls made by this pass wait for the next.
    _running.clear();
    while (!_wakes.empty() && _wakes.front().endTime <= now) {
        const Wake wake = _wakes.front();
        std::pop_heap(_wakes.begin(), _wakes.end(), EndsLater<Wake>);
        _wakes.pop_back();
        Call& call = _calls[wake.slot];
        if (!call.live || call.sequence != wake.sequence) {
            --_staleWakes;
            continue;
        }
        call.queued = false;
        _running.push_back(Taken{call.dueTime, call.sequence, wake.slot});
    }
    // Heap order can differ from due order, since the slack in WaitEnd grows with the delay. A 10
    // s call made at 0 is due at 10 but over at 9.999989; a 0.999995 s call made at 9 is due at
    // 9.999995 but over at about 9.999993, and must still run first.
    std::sort(_running.begin(), _running.end(), [](const Taken& a, const Taken& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.sequence < b.sequence;
    });
    for (std::size_t i = 0; i < _running.size(); ++i) {
        const Taken taken = _running[i];
        const Call& call = _calls[taken.slot];
        if (!call.live || call.sequence != taken.sequence) {
            continue;  // cancelled by an earlier call of this pass
        }
        Component* target = call.target.Get();
        const MethodInfo& method = *call.method;
        // Released before Invoke, so the method can queue itself again and IsPending no longer
        // sees this call. Target and method are read beforehand because Release blanks the slot.
        Release(taken.slot, true);
        if (target == nullptr) {
            continue;
        }
        try {
            method.Invoke(*target);
        } catch (const std::exception& error) {
            log.Error("delayed call " + method.Name() + " of " + target->Describe() +
                      " failed: " + error.what());
        }
    }
    _running.clear();
}

}  // namespace engine
