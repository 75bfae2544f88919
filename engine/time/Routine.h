#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

// What a timed routine may wait for: `co_await WaitForSeconds{0.5f};`. Every wait lasts at least
// until the next frame; one of seconds is over as GameTime::WaitEnd says, as a delayed call is.
struct WaitForSeconds {  // scaled time: frozen while the time scale is 0
    float seconds;
};
struct WaitForSecondsRealtime {  // real time: goes on while the time scale is 0
    float seconds;
};
struct WaitForEndOfFrame {};  // the end-of-frame phase of this frame (the next one if already there)
struct WaitForNextFrame {};   // the routine phase of the next frame

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Child };

/// A timed routine: a C++20 coroutine returning Routine, started with Component::StartCoroutine.
/// `co_await` another Routine to run it as a step of this one. Move-only; owns its frame.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        promise_type& promise;
        WaitKind kind;
        float seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) const noexcept {
            promise.wait = kind;
            promise.waitSeconds = seconds;
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        WaitAwaiter await_transform(WaitForSeconds w) { return {*this, WaitKind::ScaledSeconds, w.seconds}; }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            return {*this, WaitKind::RealSeconds, w.seconds};
        }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return {*this, WaitKind::EndOfFrame, 0.f}; }
        WaitAwaiter await_transform(WaitForNextFrame) { return {*this, WaitKind::NextFrame, 0.f}; }
        WaitAwaiter await_transform(Routine child) {
            pendingChild = std::make_unique<Routine>(std::move(child));
            return {*this, WaitKind::Child, 0.f};
        }

        WaitKind wait = WaitKind::None;
        float waitSeconds = 0.f;
        std::unique_ptr<Routine> pendingChild;
        std::exception_ptr exception;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(_handle); }
    [[nodiscard]] bool Done() const { return !_handle || _handle.done(); }
    [[nodiscard]] promise_type& Promise() const { return _handle.promise(); }
    /// Runs the routine to its next wait (or its end). Rethrows what the step threw.
    void Resume();

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

class RoutineRecord;

/// A routine started on a component; stopping it again, or after it ended, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRecord> record) : _record(std::move(record)) {}
    /// True while the routine has neither ended nor been stopped.
    [[nodiscard]] bool IsRunning() const;
    [[nodiscard]] const std::weak_ptr<RoutineRecord>& Record() const { return _record; }

private:
    std::weak_ptr<RoutineRecord> _record;
};

}  // namespace engine
