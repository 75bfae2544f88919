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
    /// What is wrong with an argument of the right kind ("" when nothing is), e.g. a name that is
    /// not one of an enumeration's.
    using ArgumentCheck = std::function<std::string(const Argument& argument)>;

    MethodInfo(std::string name, ArgumentKind argument, const TypeInfo& owner, Invoker invoker,
               ArgumentCheck check = {})
        : _name(std::move(name)),
          _argument(argument),
          _owner(&owner),
          _invoker(std::move(invoker)),
          _check(std::move(check)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] ArgumentKind Argument() const { return _argument; }
    [[nodiscard]] const TypeInfo& Owner() const { return *_owner; }
    /// "" when the method takes `argument` (of its kind), else what is wrong with it. Content
    /// and scripts check their constants with it before anything runs.
    [[nodiscard]] std::string CheckArgument(const engine::Argument& argument) const {
        return _check ? _check(argument) : std::string();
    }
    /// Calls the method on `target`, which must be of the owner type; an argument of another kind
    /// than the method takes, or one CheckArgument refuses, throws std::invalid_argument.
    void Invoke(Object& target, const engine::Argument& argument = {}) const;

private:
    std::string _name;
    ArgumentKind _argument;
    const TypeInfo* _owner;
    Invoker _invoker;
    ArgumentCheck _check;
};

}  // namespace engine
