/*
 * Steps coroutines and parks each in the queue of the wait it asked for. Start runs the first step
 * at once; later ResumeDue or ResumeEndOfFrame gathers the finished waits in _due and StepDue
 * steps them. Step runs the innermost routine until it waits, ends or is stopped, and Arm files
 * the wait. A stopped record leaves its queue entry behind, counted as stale in the timed heaps
 * until met or swept. The owner index holds raw pointers, so a record must leave it before its
 * last shared pointer goes.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/time/GameTime.h"
#include "engine/trace/DebugLog.h"

namespace engine {
namespace {

// std::push_heap keeps the greatest on top; this order puts the earliest end there.
template <class Wait>
bool EndsLater(const Wait& a, const Wait& b) {
    return a.until != b.until ? a.until > b.until : a.order > b.order;
}

// Below this many stopped entries a queue is not worth rebuilding.
constexpr std::size_t MinStaleWaitsToCompact = 64;

}  // namespace

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    auto record = std::make_shared<RoutineRecord>();
    record->owner = Ref<Component>(owner);
    record->stack.push_back(std::move(routine));
    record->order = _nextOrder++;
    _byOwner[&owner].push_back(record.get());
    ++_runningCount;
    // The index and the count are set up first, because this step may already end the routine, and
    // Retire then undoes both.
    Step(record);
    return RoutineHandle(record);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto record = handle.Record().lock()) {
        MarkStopped(*record, true);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    auto found = _byOwner.find(&owner);
    if (found == _byOwner.end()) {
        return;
    }
    // Taken out first: ending a frame runs destructors, which may start routines on this owner.
    std::vector<RoutineRecord*> records = std::move(found->second);
    _byOwner.erase(found);
    for (RoutineRecord* record : records) {
        // The index entry is already gone, so there is nothing to take the record out of.
        MarkStopped(*record, false);
    }
}

void RoutineScheduler::MarkStopped(RoutineRecord& record, bool unindex) {
    if (record.stopped || record.finished) {
        return;
    }
    record.stopped = true;
    if (!record.running) {
        record.stack.clear();
    }
    Retire(record, unindex);
}

void RoutineScheduler::Retire(RoutineRecord& record, bool unindex) {
    if (unindex) {
        if (auto found = _byOwner.find(record.owner.Unchecked()); found != _byOwner.end()) {
            std::vector<RoutineRecord*>& records = found->second;
            auto at = std::find(records.begin(), records.end(), &record);
            if (at != records.end()) {
                *at = records.back();
                records.pop_back();
            }
        }
    }
    --_runningCount;
    if (record.queued && record.wait == WaitKind::ScaledSeconds) {
        ++_scaledWaits.stale;
    } else if (record.queued && record.wait == WaitKind::RealSeconds) {
        ++_realWaits.stale;
    }
    // The frame lists drop stopped records when they are next walked.
}

void RoutineScheduler::Step(const RecordPtr& recordPtr) {
    RoutineRecord& record = *recordPtr;
    record.running = true;
    while (!record.stopped && !record.stack.empty()) {
        Routine& top = record.stack.back();
        try {
            top.Resume();
        } catch (const std::exception& error) {
            const std::string owner =
                record.owner ? record.owner->Describe() : std::string("a destroyed component");
            _log.Error("routine of " + owner + " stopped by an error: " + error.what());
            // An error in a nested routine ends the whole stack; the routines awaiting it are not
            // resumed to catch it. `running` is still set here, so the frames are destroyed after
            // the loop.
            MarkStopped(record, true);
            break;
        }
        // The step may have stopped its own routine; going on would queue a wait for it.
        if (record.stopped) {
            break;
        }
        if (top.Done()) {
            record.stack.pop_back();  // a finished step: its caller goes on at once
            continue;
        }
        Routine::promise_type& promise = top.Promise();
        if (promise.wait == WaitKind::Child) {
            // The child leaves the promise and becomes the innermost routine, whose first step
            // follows in this same pass. push_back may relocate the elements of the stack, so
            // `top` must not be used after it; the loop reads back() afresh.
            Routine child = std::move(*promise.pendingChild);
            promise.pendingChild.reset();
            record.stack.push_back(std::move(child));
            continue;
        }
        Arm(recordPtr, promise);
        break;
    }
    record.running = false;
    if (record.stopped) {
        record.stack.clear();
    } else if (record.stack.empty()) {
        record.finished = true;
        Retire(record, true);
    }
}

void RoutineScheduler::Arm(const RecordPtr& record, Routine::promise_type& promise) {
    record->wait = promise.wait;
    record->issuedFrame = _time.FrameCount();
    record->until = 0.0;
    record->queued = true;
    switch (promise.wait) {
        case WaitKind::ScaledSeconds:
            record->until = GameTime::WaitEnd(_time.TimePrecise(), promise.waitSeconds);
            _scaledWaits.waits.push_back(TimedWait{record->until, record->order, record});
            std::push_heap(_scaledWaits.waits.begin(), _scaledWaits.waits.end(), EndsLater<TimedWait>);
            break;
        case WaitKind::RealSeconds:
            record->until = GameTime::WaitEnd(_time.RealtimePrecise(), promise.waitSeconds);
            _realWaits.waits.push_back(TimedWait{record->until, record->order, record});
            std::push_heap(_realWaits.waits.begin(), _realWaits.waits.end(), EndsLater<TimedWait>);
            break;
        case WaitKind::EndOfFrame:
            _endOfFrameWaits.push_back(record);
            break;
        default:  // the next frame
            _nextFrameWaits.push_back(record);
            break;
    }
}

void RoutineScheduler::CompactIfStale(TimedQueue& queue) {
    if (queue.stale < MinStaleWaitsToCompact || queue.stale * 2 < queue.waits.size()) {
        return;
    }
    std::erase_if(queue.waits, [](const TimedWait& wait) { return wait.record->stopped; });
    std::make_heap(queue.waits.begin(), queue.waits.end(), EndsLater<TimedWait>);
    queue.stale = 0;
}

void RoutineScheduler::TakeDue(TimedQueue& queue, double now) {
    const std::uint64_t frame = _time.FrameCount();
    std::vector<TimedWait>& waits = queue.waits;
    while (!waits.empty() && waits.front().until <= now) {
        std::pop_heap(waits.begin(), waits.end(), EndsLater<TimedWait>);
        TimedWait wait = std::move(waits.back());
        waits.pop_back();
        if (wait.record->stopped) {
            --queue.stale;
        } else if (wait.record->issuedFrame >= frame) {
            _notYet.push_back(std::move(wait));  // every wait lasts into a later frame
        } else {
            // Cleared as the wait leaves the heap: if an earlier step of the pass stops this
            // record, Retire must not count a stale entry that is no longer there.
            wait.record->queued = false;
            _due.push_back(std::move(wait.record));
        }
    }
    // Put back only after the loop. A 0 s wait begun at 5.0 is over at 4.999999, so if pushed back
    // at once it would return to the front and the loop would not end.
    for (TimedWait& wait : _notYet) {
        waits.push_back(std::move(wait));
        std::push_heap(waits.begin(), waits.end(), EndsLater<TimedWait>);
    }
    _notYet.clear();
}

void RoutineScheduler::StepDue() {
    // ResumeDue gathers from the next-frame list first and then from the two heaps, so routine 7
    // from the list may stand ahead of routine 3 from a heap; sorting puts 3 first.
    std::sort(_due.begin(), _due.end(),
              [](const RecordPtr& a, const RecordPtr& b) { return a->order < b->order; });
    // Steps add to the queues, never to _due, so it holds still while they run.
    for (const RecordPtr& record : _due) {
        if (record->stopped) {
            continue;  // stopped by an earlier step of this pass
        }
        // A routine whose owner no longer resolves is ended here without another step, which also
        // takes it out of the index and the count.
        if (!record->owner) {
            MarkStopped(*record, true);
            continue;
        }
        Step(record);
    }
    _due.clear();
}

void RoutineScheduler::ResumeDue() {
    CompactIfStale(_scaledWaits);
    CompactIfStale(_realWaits);
    const std::uint64_t frame = _time.FrameCount();
    _due.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _nextFrameWaits.size(); ++i) {
        RecordPtr& record = _nextFrameWaits[i];
        if (record->stopped) {
            continue;
        }
        // Waits begun in this frame stay, closed up towards the front in their old order. With one
        // due, one new, one stopped and one new entry, the new ones move to places 0 and 1 and the
        // resize to 2 drops the rest.
        if (record->issuedFrame >= frame) {
            if (kept != i) {
                _nextFrameWaits[kept] = std::move(record);
            }
            ++kept;
            continue;
        }
        record->queued = false;
        _due.push_back(std::move(record));
    }
    _nextFrameWaits.resize(kept);
    TakeDue(_scaledWaits, _time.TimePrecise());
    TakeDue(_realWaits, _time.RealtimePrecise());
    StepDue();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Routines that wait for the end of the frame from now on go to a fresh list: the next frame's.
    _due.clear();
    // _due has to be empty before the swap, or its leftovers would land in the list for the next
    // end of frame.
    _due.swap(_endOfFrameWaits);
    std::erase_if(_due, [](const RecordPtr& record) { return record->stopped; });
    for (const RecordPtr& record : _due) {
        record->queued = false;
    }
    StepDue();
}

}  // namespace engine
