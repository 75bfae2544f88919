#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/PersistentCall.h"

namespace engine {

/// An editor-wired event: the calls written in content (persistent calls, in their order), then
/// the listeners code added (in theirs). `Args` is empty or one value (bool, float, glm::vec2...)
/// that persistent calls marked `usesEventValue` receive.
template <class... Args>
class WiredEvent {
    static_assert(sizeof...(Args) <= 1, "a wired event carries at most one value");

public:
    /// Raises the event: persistent calls first, then code listeners. What a call throws
    /// propagates to the raiser (the world logs it at the hook that raised).
    void Invoke(Args... args) const {
        const Argument value = ToArgument(args...);
        // Only content writes the persistent calls, so the list holds still while it runs; the
        // size is read at every step all the same, so a change can never read past the end.
        for (std::size_t i = 0; i < _persistentCalls.size(); ++i) {
            const PersistentCall call = _persistentCalls[i];
            call.Run(value);
        }
        _listeners.Raise(args...);
    }

    std::uint64_t AddListener(std::function<void(Args...)> listener) {
        return _listeners.Add(std::move(listener));
    }
    template <class T>
    void AddListener(T* owner, void (T::*method)(Args...)) {
        _listeners.Add(owner, method);
    }
    void RemoveListener(std::uint64_t id) { _listeners.Remove(id); }
    template <class T>
    void RemoveListener(T* owner, void (T::*method)(Args...)) {
        _listeners.Remove(owner, method);
    }
    /// Removes code listeners only; the persistent calls stay.
    void RemoveAllListeners() { _listeners.Clear(); }

    [[nodiscard]] std::vector<PersistentCall>& PersistentCalls() { return _persistentCalls; }
    [[nodiscard]] const std::vector<PersistentCall>& PersistentCalls() const { return _persistentCalls; }
    [[nodiscard]] std::size_t ListenerCount() const { return _listeners.Count(); }

private:
    static Argument ToArgument() { return {}; }
    template <class A>
    static Argument ToArgument(const A& value) {
        if constexpr (std::is_constructible_v<Argument, A>) {
            return Argument(value);
        } else {
            return {};
        }
    }

    std::vector<PersistentCall> _persistentCalls;
    Event<Args...> _listeners;
};

}  // namespace engine
