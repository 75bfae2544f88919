/*
 * Turns the overlaps found in a physics phase into enter and exit hooks by merging two lists
 * sorted by key, the known pairs and the new ones. Deliver settles the state of every pair before
 * it sends the first event, then works from queued keys, because a hook may re-enter Forget or
 * Interrupt and change the list. Pairs hold raw collider pointers, so Forget must run before a
 * collider goes away.
 */
#include "engine/physics/detail/TriggerContacts.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

void TriggerContacts::AddOverlap(Collider& trigger, Collider& body) {
    _found.push_back(Pair{{trigger.InstanceId(), body.InstanceId()}, &trigger, &body, State::Entering});
}

// Binary search, so it relies on _pairs staying sorted. The pointer is good only until _pairs next
// changes.
TriggerContacts::Pair* TriggerContacts::Find(Key key) {
    auto at = std::lower_bound(_pairs.begin(), _pairs.end(), key,
                               [](const Pair& pair, const Key& k) { return pair.key < k; });
    return at != _pairs.end() && at->key == key ? &*at : nullptr;
}

void TriggerContacts::Deliver(World& world) {
    // Both unique and the merge below need key order.
    std::sort(_found.begin(), _found.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
    _found.erase(std::unique(_found.begin(), _found.end(),
                             [](const Pair& a, const Pair& b) { return a.key == b.key; }),
                 _found.end());

    _merged.clear();
    _exits.clear();
    _enters.clear();
    auto known = _pairs.begin();
    auto found = _found.begin();
    while (known != _pairs.end() || found != _found.end()) {
        // With known (1,5), (2,3) and found (2,3), (4,1): (1,5) leaves, (2,3) stays inside and
        // (4,1) enters.
        if (found == _found.end() || (known != _pairs.end() && known->key < found->key)) {
            _merged.push_back(*known);
            _merged.back().state = State::Leaving;
            _exits.push_back(known->key);
            ++known;
        } else if (known == _pairs.end() || found->key < known->key) {
            _merged.push_back(*found);
            _enters.push_back(found->key);
            ++found;
        } else {
            // The known record is kept, not the found one, because it carries the interrupted
            // flag.
            _merged.push_back(*known);
            Pair& pair = _merged.back();
            if (pair.interrupted) {
                pair.state = State::Reentering;
                _exits.push_back(pair.key);
                _enters.push_back(pair.key);
            } else {
                pair.state = State::Inside;
            }
            // Cleared before any hook runs, so a flag seen later in this delivery was set by one
            // of its hooks.
            pair.interrupted = false;
            ++known;
            ++found;
        }
    }
    _pairs.swap(_merged);

    for (const Key& key : _exits) {
        Pair* pair = Find(key);
        if (pair == nullptr || (pair->state != State::Leaving && pair->state != State::Reentering)) {
            continue;
        }
        // Taken out first, since erasing invalidates `pair`.
        Collider& trigger = *pair->trigger;
        Collider& body = *pair->body;
        if (pair->state == State::Reentering) {
            pair->state = State::Entering;  // its enter follows with the others
        } else {
            // Gone before the hooks run, so a Forget from inside them cannot announce the same
            // exit twice.
            _pairs.erase(_pairs.begin() + (pair - _pairs.data()));
        }
        Send(world, trigger, body, false);
    }
    for (const Key& key : _enters) {
        Pair* pair = Find(key);
        if (pair == nullptr || pair->state != State::Entering) {
            continue;
        }
        if (pair->interrupted) {
            // Switched off by an earlier hook of this phase: it is not inside any more.
            _pairs.erase(_pairs.begin() + (pair - _pairs.data()));
            continue;
        }
        Send(world, *pair->trigger, *pair->body, true);
        // Inside only once both sides have heard; a pair forgotten meanwhile stays forgotten.
        if (Pair* entered = Find(key)) {
            entered->state = State::Inside;
        }
    }
}

void TriggerContacts::Forget(World& world, const Collider& collider, bool announce) {
    // An exit hook may destroy more colliders, which forget their own pairs re-entrantly.
    for (;;) {
        auto at = std::find_if(_pairs.begin(), _pairs.end(), [&](const Pair& pair) {
            return pair.trigger == &collider || pair.body == &collider;
        });
        if (at == _pairs.end()) {
            return;
        }
        // A copy, as the erase and the hook both disturb the list; the search then starts afresh.
        const Pair pair = *at;
        _pairs.erase(at);
        // A pair still Leaving or Reentering owes its exit, which goes out here; Deliver then no
        // longer finds its key.
        if (announce && pair.state != State::Entering) {
            Collider& other = pair.trigger == &collider ? *pair.body : *pair.trigger;
            world.SendTriggerExit(other.GetGameObject(), const_cast<Collider&>(collider));
        }
    }
}

void TriggerContacts::Interrupt(const Collider& collider, bool asBody) {
    // As a trigger its pairs are one run of the sorted list: a level of volumes unloads in O(n log n).
    const std::uint64_t id = collider.InstanceId();
    // Body 0 is the lowest possible, so this lands on the trigger's first pair.
    auto at = std::lower_bound(_pairs.begin(), _pairs.end(), Key{id, 0},
                               [](const Pair& pair, const Key& k) { return pair.key < k; });
    for (; at != _pairs.end() && at->key.trigger == id; ++at) {
        at->interrupted = true;
    }
    if (asBody) {
        // Pairs are sorted by trigger first, so those of a body are scattered and need a full
        // scan.
        for (Pair& pair : _pairs) {
            if (pair.body == &collider) {
                pair.interrupted = true;
            }
        }
    }
}

void TriggerContacts::Send(World& world, Collider& trigger, Collider& body, bool enter) {
    // Handles, because a hook may destroy either side at once (a scene replaced from a hook).
    const Ref<Collider> triggerAlive(trigger);
    const Ref<Collider> bodyAlive(body);
    if (enter) {
        world.SendTriggerEnter(trigger.GetGameObject(), body);
    } else {
        world.SendTriggerExit(trigger.GetGameObject(), body);
    }
    // With either side gone, the second call would use a dangling reference.
    if (!triggerAlive || !bodyAlive) {
        return;
    }
    if (enter) {
        world.SendTriggerEnter(body.GetGameObject(), trigger);
    } else {
        world.SendTriggerExit(body.GetGameObject(), trigger);
    }
}

}  // namespace engine::detail
