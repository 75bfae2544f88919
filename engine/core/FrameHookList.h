#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

/// The components whose per-frame hook (Update or LateUpdate) the world calls, in attach order
/// (instance id), and nothing else: the world adds a component when it becomes started, active
/// and enabled, and removes it when that ends, so a frame walks only the calls it makes.
/// Changes during a walk are safe and take effect as a check at the moment of the call would:
/// a component removed before the walk reaches it is skipped; one added behind the walk's
/// position waits for the next walk, one added ahead of it is called in this one.
/// Not re-entrant: a walk must not start another walk of the same list.
class FrameHookList {
public:
    /// Adds `component`, which is not in the list. Cost O(log n) outside a walk (plus O(n) at
    /// the next walk, once for all the additions since), O(n) ahead of a running walk.
    void Add(Component& component);
    /// Removes `component`, which is in the list. O(log n), or O(additions since the last walk).
    void Remove(Component& component);

    /// Calls `call(component)` for each component in attach order.
    template <class F>
    void Walk(F&& call) {
        if (_holes > 0 || !_added.empty()) {
            Merge();
        }
        _walking = true;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (Component* component = _entries[i].component) {
                _walkIndex = i;
                call(*component);
            }
        }
        _walking = false;
    }

    /// How many components the next walk calls.
    [[nodiscard]] std::size_t Size() const { return _entries.size() - _holes + _added.size(); }

private:
    struct Entry {
        std::uint64_t order;   // the component's instance id
        Component* component;  // nullptr: removed since the last merge
    };
    /// Drops the removed entries and sorts the added ones in.
    void Merge();
    [[nodiscard]] std::size_t Find(std::uint64_t order) const;

    std::vector<Entry> _entries;  // sorted by order
    std::vector<Entry> _added;    // waiting for the next merge, in any order
    std::size_t _holes = 0;
    std::size_t _walkIndex = 0;  // the entry being called, while walking
    bool _walking = false;
};

}  // namespace engine
