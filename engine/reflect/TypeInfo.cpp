/*
 * Answers lookups on a registered type by following _base links until they end in nullptr.
 * Searches go from the derived type upwards, whereas the full lists are built from the root
 * downwards.
 */
#include "engine/reflect/TypeInfo.h"

namespace engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->_base) {
        // Types are compared by address, not by name.
        if (type == &other) {
            return true;
        }
    }
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->_base) {
        for (const FieldInfo& field : type->_fields) {
            // The nearest type wins, so a derived field hides a base field of the same name.
            if (field.Name() == name) {
                return &field;
            }
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->_base) {
        for (const auto& method : type->_methods) {
            if (method->Name() == name) {
                return method.get();
            }
        }
    }
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> result;
    if (_base != nullptr) {
        result = _base->AllFields();
    }
    for (const FieldInfo& field : _fields) {
        // Points into the _fields vector, so a later AddField on that type can invalidate it.
        result.push_back(&field);
    }
    return result;
}

std::vector<const MethodInfo*> TypeInfo::AllMethods() const {
    std::vector<const MethodInfo*> result;
    if (_base != nullptr) {
        result = _base->AllMethods();
    }
    for (const auto& method : _methods) {
        result.push_back(method.get());
    }
    return result;
}

}  // namespace engine
