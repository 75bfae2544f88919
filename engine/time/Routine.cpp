/*
 * Runs a coroutine up to its next suspension, rethrowing what it threw, and tells through a weak
 * pointer whether a started routine lives.
 */
#include "engine/time/Routine.h"

#include "engine/time/RoutineRecord.h"

namespace engine {

void Routine::Resume() {
    promise_type& promise = _handle.promise();
    promise.wait = WaitKind::None;
    _handle.resume();
    if (promise.exception) {
        std::rethrow_exception(std::exchange(promise.exception, nullptr));
    }
}

bool RoutineHandle::IsRunning() const {
    auto record = _record.lock();
    return record && !record->stopped && !record->finished;
}

}  // namespace engine
