#include "engine/core/FrameHookList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

std::size_t FrameHookList::Find(std::uint64_t order) const {
    const auto at = std::lower_bound(_entries.begin(), _entries.end(), order,
                                     [](const Entry& entry, std::uint64_t key) { return entry.order < key; });
    return static_cast<std::size_t>(at - _entries.begin());
}

void FrameHookList::Add(Component& component) {
    const std::uint64_t order = component.InstanceId();
    const std::size_t at = Find(order);
    // Only ahead of a running walk may an entry go in at once: behind it, the walk would not
    // reach it, and a shift would make the walk call its current entry twice.
    const bool inPlace = !_walking || at > _walkIndex;
    if (at < _entries.size() && _entries[at].order == order) {
        if (inPlace) {
            _entries[at].component = &component;  // removed and added back before a merge
            --_holes;
            return;
        }
    } else if (inPlace && _walking) {
        _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{order, &component});
        return;
    }
    _added.push_back(Entry{order, &component});
}

void FrameHookList::Remove(Component& component) {
    const std::uint64_t order = component.InstanceId();
    const std::size_t at = Find(order);
    if (at < _entries.size() && _entries[at].component == &component) {
        _entries[at].component = nullptr;
        ++_holes;
        return;
    }
    std::erase_if(_added, [&](const Entry& entry) { return entry.component == &component; });
}

void FrameHookList::Merge() {
    if (_holes > 0) {
        std::erase_if(_entries, [](const Entry& entry) { return entry.component == nullptr; });
        _holes = 0;
    }
    if (!_added.empty()) {
        auto byOrder = [](const Entry& a, const Entry& b) { return a.order < b.order; };
        std::sort(_added.begin(), _added.end(), byOrder);
        const auto kept = static_cast<std::ptrdiff_t>(_entries.size());
        _entries.insert(_entries.end(), _added.begin(), _added.end());
        std::inplace_merge(_entries.begin(), _entries.begin() + kept, _entries.end(), byOrder);
        _added.clear();
    }
}

}  // namespace engine
