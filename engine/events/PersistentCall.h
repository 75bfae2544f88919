#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/Argument.h"
#include "engine/reflect/MethodInfo.h"

namespace engine {

/// One call written in content on an editor-wired event: a target object, a method registered on
/// its type, and a constant argument (or, when `usesEventValue`, the value the event is raised
/// with). The content loader resolves `method` and checks the argument kind; a call whose target
/// has been destroyed is skipped.
struct PersistentCall {
    Ref<Object> target;
    const MethodInfo* method = nullptr;
    Argument argument;
    bool usesEventValue = false;

    /// Runs the call; `eventValue` is used when `usesEventValue`.
    void Run(const Argument& eventValue) const;
};

}  // namespace engine
