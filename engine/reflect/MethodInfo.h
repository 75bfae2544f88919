#pragma once

#include <functional>
#include <string>

#include "engine/reflect/Argument.h"

namespace engine {

class TypeInfo;

/// A method callable by name (named delayed calls, editor-wired events).
class MethodInfo {
public:
    using Invoker = std::function<void(Object& target, const Argument& argument)>;

    MethodInfo(std::string name, ArgumentKind argument, const TypeInfo& owner, Invoker invoker)
        : _name(std::move(name)), _argument(argument), _owner(&owner), _invoker(std::move(invoker)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] ArgumentKind Argument() const { return _argument; }
    [[nodiscard]] const TypeInfo& Owner() const { return *_owner; }
    /// Calls the method on `target`, which must be of the owner type; an argument of another kind
    /// than the method takes throws std::invalid_argument.
    void Invoke(Object& target, const engine::Argument& argument = {}) const;

private:
    std::string _name;
    ArgumentKind _argument;
    const TypeInfo* _owner;
    Invoker _invoker;
};

}  // namespace engine
