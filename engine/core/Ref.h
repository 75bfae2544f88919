#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// Thrown by a call through a handle whose object has been destroyed (or that was never set).
/// The world catches it around every hook and logs it, so one bad reference never stops a run.
class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A handle to an object owned by the world. Reads as absent (false, Get() == nullptr) once the
/// object is destroyed; `->` and `*` on an absent handle throw DeadReferenceError naming what it
/// pointed at. Copying is cheap (one shared control block per object).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a pointer
    Ref(T* object) {        // NOLINT(google-explicit-constructor)
        if (object != nullptr) {
            _life = object->Life();
            _object = object;
        }
    }
    Ref(T& object) : Ref(&object) {}  // NOLINT(google-explicit-constructor)

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _life(other.Token()), _object(other.Unchecked()) {}  // NOLINT

    /// True while the object lives.
    [[nodiscard]] explicit operator bool() const { return _object != nullptr && _life->alive; }
    [[nodiscard]] bool IsAlive() const { return static_cast<bool>(*this); }

    /// The object, or nullptr once destroyed. Valid until the end of the frame it is destroyed in.
    [[nodiscard]] T* Get() const { return *this ? _object : nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    /// Handles are equal when they name the same living object; all absent handles are equal.
    template <class U>
    [[nodiscard]] bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    [[nodiscard]] bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // For conversions between handle types; not for general use.
    [[nodiscard]] const std::shared_ptr<LifeToken>& Token() const { return _life; }
    [[nodiscard]] T* Unchecked() const { return _object; }

private:
    T& Checked() const {
        if (_object == nullptr) {
            throw DeadReferenceError("call through an empty reference: the field was never set");
        }
        if (!_life->alive) {
            throw DeadReferenceError("call through a reference to destroyed " + _life->description);
        }
        return *_object;
    }

    std::shared_ptr<LifeToken> _life;
    T* _object = nullptr;
};

/// The handle as a handle to a derived type, or an absent handle when the object is not a T.
template <class T, class U>
[[nodiscard]] Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace engine
