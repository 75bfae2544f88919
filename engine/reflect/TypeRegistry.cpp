/*
 * Keeps type descriptions in two maps: the name map owns each TypeInfo and the C++ type map points
 * at the same object. Add checks both keys before changing either map, so a rejected type leaves
 * no trace.
 */
#include "engine/reflect/TypeRegistry.h"

#include <stdexcept>

namespace engine {

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
    if (_byName.contains(type->Name())) {
        throw std::logic_error("type '" + type->Name() + "' is registered twice");
    }
    if (_byType.contains(type->CppType())) {
        throw std::logic_error("C++ type of '" + type->Name() + "' is already registered under another name");
    }
    TypeInfo& info = *type;
    // Filled before the next line moves `type` away; the object itself stays put, so `info`
    // remains valid.
    _byType.emplace(info.CppType(), &info);
    _byName.emplace(info.Name(), std::move(type));
    return info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(_byName.size());
    for (const auto& entry : _byName) {
        names.push_back(entry.first);
    }
    return names;
}

}  // namespace engine
