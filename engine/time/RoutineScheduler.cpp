#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/time/GameTime.h"
#include "engine/trace/DebugLog.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    auto record = std::make_shared<RoutineRecord>();
    record->owner = Ref<Component>(owner);
    record->stack.push_back(std::move(routine));
    _records.push_back(record);
    Step(*record);
    return RoutineHandle(record);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto record = handle.Record().lock()) {
        record->stopped = true;
        if (!record->running) {
            record->stack.clear();
        }
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (const auto& record : _records) {
        if (record->owner.Unchecked() == &owner && !record->stopped) {
            record->stopped = true;
            if (!record->running) {
                record->stack.clear();
            }
        }
    }
}

void RoutineScheduler::Step(RoutineRecord& record) {
    record.running = true;
    while (!record.stopped && !record.stack.empty()) {
        Routine& top = record.stack.back();
        try {
            top.Resume();
        } catch (const std::exception& error) {
            const std::string owner =
                record.owner ? record.owner->Describe() : std::string("a destroyed component");
            _log.Error("routine of " + owner + " stopped by an error: " + error.what());
            record.stopped = true;
            break;
        }
        if (record.stopped) {
            break;
        }
        if (top.Done()) {
            record.stack.pop_back();  // a finished step: its caller goes on at once
            continue;
        }
        Routine::promise_type& promise = top.Promise();
        if (promise.wait == WaitKind::Child) {
            Routine child = std::move(*promise.pendingChild);
            promise.pendingChild.reset();
            record.stack.push_back(std::move(child));
            continue;
        }
        Arm(record, promise);
        break;
    }
    record.running = false;
    if (record.stopped) {
        record.stack.clear();
    } else if (record.stack.empty()) {
        record.finished = true;
    }
}

void RoutineScheduler::Arm(RoutineRecord& record, Routine::promise_type& promise) {
    record.wait = promise.wait;
    record.issuedFrame = _time.FrameCount();
    record.issuedAtEndOfFrame = _inEndOfFrame;
    switch (promise.wait) {
        case WaitKind::ScaledSeconds:
            record.until = GameTime::WaitEnd(_time.TimePrecise(), promise.waitSeconds);
            break;
        case WaitKind::RealSeconds:
            record.until = GameTime::WaitEnd(_time.RealtimePrecise(), promise.waitSeconds);
            break;
        default:
            record.until = 0.0;
            break;
    }
}

bool RoutineScheduler::IsDue(const RoutineRecord& record) const {
    if (record.issuedFrame >= _time.FrameCount()) {
        return false;  // every wait lasts into a later frame
    }
    switch (record.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            return _time.TimePrecise() >= record.until;
        case WaitKind::RealSeconds:
            return _time.RealtimePrecise() >= record.until;
        default:
            return false;
    }
}

void RoutineScheduler::ResumeDue() {
    const std::size_t count = _records.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineRecord> record = _records[i];
        if (record->stopped || record->finished) {
            continue;
        }
        if (!record->owner) {
            record->stopped = true;
            record->stack.clear();
            continue;
        }
        if (IsDue(*record)) {
            Step(*record);
        }
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    _inEndOfFrame = true;
    const std::size_t count = _records.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineRecord> record = _records[i];
        if (record->stopped || record->finished || record->wait != WaitKind::EndOfFrame) {
            continue;
        }
        const bool armedNow = record->issuedFrame == _time.FrameCount() && record->issuedAtEndOfFrame;
        if (!armedNow && record->owner) {
            Step(*record);
        }
    }
    _inEndOfFrame = false;
    Sweep();
}

void RoutineScheduler::Sweep() {
    std::erase_if(_records, [](const auto& record) { return record->stopped || record->finished; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(_records.begin(), _records.end(), [](const auto& record) {
        return !record->stopped && !record->finished;
    }));
}

}  // namespace engine
