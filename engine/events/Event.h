#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Identity of a listener, for removal: the id Add returned, or an (owner, method) pair.
struct ListenerKey {
    const void* owner = nullptr;
    std::uintptr_t method = 0;
    std::uint64_t id = 0;
    bool operator==(const ListenerKey&) const = default;
};

/// A code event: multicast, listeners called synchronously in the order they were added.
/// A listener added or removed while the event is being raised takes effect from the next raise
/// (the raise in progress calls the listeners it started with). Raising with no listeners does
/// nothing. Raise allocates nothing; Add and Remove copy the listener list.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; returns the id that removes it.
    std::uint64_t Add(Listener listener) {
        const std::uint64_t id = ++_nextId;
        Append(Entry{ListenerKey{nullptr, 0, id}, std::move(listener)});
        return id;
    }
    /// Adds `owner->method` as a listener; Remove(owner, method) removes it again.
    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Append(Entry{KeyOf(owner, method), [owner, method](Args... args) { (owner->*method)(args...); }});
    }
    /// Removes the last listener added with this id; unknown ids are ignored.
    void Remove(std::uint64_t id) { RemoveKey(ListenerKey{nullptr, 0, id}); }
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        RemoveKey(KeyOf(owner, method));
    }
    /// Replaces every listener with `listener` (nullptr: none).
    void Set(Listener listener) {
        auto list = std::make_shared<List>();
        if (listener) {
            list->push_back(Entry{ListenerKey{nullptr, 0, ++_nextId}, std::move(listener)});
        }
        _list = std::move(list);
    }
    void Clear() { _list.reset(); }

    /// Calls every listener with `args`.
    void Raise(Args... args) const {
        std::shared_ptr<const List> list = _list;  // keeps this raise's list whatever handlers do
        if (!list) {
            return;
        }
        for (const Entry& entry : *list) {
            entry.listener(args...);
        }
    }
    [[nodiscard]] std::size_t Count() const { return _list ? _list->size() : 0; }
    [[nodiscard]] bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        ListenerKey key;
        Listener listener;
    };
    using List = std::vector<Entry>;

    template <class T>
    static ListenerKey KeyOf(T* owner, void (T::*method)(Args...)) {
        // The member pointer's bytes identify the method; enough for equality within one build.
        std::uintptr_t bits = 0;
        static_assert(sizeof(method) >= sizeof(bits));
        std::memcpy(&bits, &method, sizeof bits);
        return ListenerKey{owner, bits, 0};
    }
    void Append(Entry entry) {
        auto list = _list ? std::make_shared<List>(*_list) : std::make_shared<List>();
        list->push_back(std::move(entry));
        _list = std::move(list);
    }
    void RemoveKey(const ListenerKey& key) {
        if (!_list) {
            return;
        }
        // Like removing a delegate: the most recently added match goes.
        for (auto it = _list->rbegin(); it != _list->rend(); ++it) {
            if (it->key == key) {
                auto list = std::make_shared<List>(*_list);
                list->erase(list->begin() + (std::distance(it, _list->rend()) - 1));
                _list = std::move(list);
                return;
            }
        }
    }

    std::shared_ptr<List> _list;
    std::uint64_t _nextId = 0;
};

}  // namespace engine
