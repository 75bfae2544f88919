/*
 * Gives objects their shared liveness token and the names used in messages.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {

Object::Object() : _life(std::make_shared<LifeToken>()) {}

// If nothing marked the object earlier, the description is made here without the derived
// overrides, whose parts are already destroyed.
Object::~Object() {
    MarkDestroyed();
}

std::string Object::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Keeps what follows the last "::", so "engine::Door" becomes "Door".
    if (auto colon = result.rfind("::"); colon != std::string::npos) {
        result.erase(0, colon + 2);
    }
    return result;
}

std::string Object::Describe() const {
    return TypeName() + " '" + _name + "'";
}

void Object::MarkDestroyed() {
    if (_life->alive) {
        _life->description = Describe();
        _life->alive = false;
    }
}

}  // namespace engine
