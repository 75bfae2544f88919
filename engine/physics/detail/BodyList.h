#pragma once
// Internal to engine/physics.

#include <cstddef>
#include <vector>

#include "engine/physics/detail/ColliderBody.h"

namespace engine::detail {

/// Bodies in no particular order, with O(1) add and remove: each body keeps its place in this list
/// in its field `Slot` (NoSlot while it is not in the list). A removal moves the last body into the
/// gap, so the order depends only on the sequence of adds and removes.
template <std::size_t ColliderBody::*Slot>
class BodyList {
public:
    [[nodiscard]] bool Contains(const ColliderBody& body) const { return body.*Slot != NoSlot; }

    /// Adds `body` unless it is in already.
    void Add(ColliderBody& body) {
        if (!Contains(body)) {
            body.*Slot = _bodies.size();
            _bodies.push_back(&body);
        }
    }

    /// Removes `body` if it is in.
    void Remove(ColliderBody& body) {
        if (!Contains(body)) {
            return;
        }
        const std::size_t slot = body.*Slot;
        ColliderBody* last = _bodies.back();
        _bodies[slot] = last;
        last->*Slot = slot;
        _bodies.pop_back();
        body.*Slot = NoSlot;
    }

    /// Empties the list into `out` (replacing its contents), keeping the order.
    void TakeAll(std::vector<ColliderBody*>& out) {
        out.assign(_bodies.begin(), _bodies.end());
        for (ColliderBody* body : _bodies) {
            body->*Slot = NoSlot;
        }
        _bodies.clear();
    }

    [[nodiscard]] bool Empty() const { return _bodies.empty(); }
    [[nodiscard]] std::size_t Size() const { return _bodies.size(); }
    [[nodiscard]] auto begin() const { return _bodies.begin(); }
    [[nodiscard]] auto end() const { return _bodies.end(); }

private:
    std::vector<ColliderBody*> _bodies;
};

}  // namespace engine::detail
