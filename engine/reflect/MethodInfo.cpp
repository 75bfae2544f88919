/*
 * Runs a registered method through its type-erased invoker once the argument has passed two tests.
 */
#include "engine/reflect/MethodInfo.h"

#include <stdexcept>

#include "engine/reflect/TypeInfo.h"

namespace engine {

void MethodInfo::Invoke(Object& target, const engine::Argument& argument) const {
    // The kind goes first because checks such as the enumeration one read the argument with
    // std::get<std::string>.
    if (KindOf(argument) != _argument) {
        throw std::invalid_argument(_owner->Name() + "." + _name + " takes " + ArgumentKindName(_argument) +
                                    ", was given " + ArgumentKindName(KindOf(argument)));
    }
    if (std::string problem = CheckArgument(argument); !problem.empty()) {
        throw std::invalid_argument(_owner->Name() + "." + _name + ": " + problem);
    }
    _invoker(target, argument);
}

}  // namespace engine
