#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Every type content can name, by name and by C++ type. Owned by the application and handed to
/// the world; registration happens once at start-up, lookups are read-only afterwards.
class TypeRegistry {
public:
    /// Registers T under `name` and runs `T::Reflect(builder)` when T declares it. A second
    /// registration of the name or the type throws std::logic_error (a programming error).
    template <class T>
    TypeBuilder<T> Register(std::string name);

    [[nodiscard]] const TypeInfo* Find(std::string_view name) const;
    [[nodiscard]] const TypeInfo* Find(std::type_index type) const;
    template <class T>
    [[nodiscard]] const TypeInfo* Of() const {
        return Find(std::type_index(typeid(T)));
    }
    /// Names of every registered type, sorted (for error messages and listings).
    [[nodiscard]] std::vector<std::string> Names() const;

    TypeInfo& Add(std::unique_ptr<TypeInfo> type);

private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
};

}  // namespace engine

#include "engine/reflect/TypeBuilder.h"

namespace engine {

template <class T>
TypeBuilder<T> TypeRegistry::Register(std::string name) {
    TypeInfo::Factory factory;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        if constexpr (std::is_base_of_v<Component, T>) {
            factory = [] { return std::unique_ptr<Object>(Component::Make<T>()); };
        } else {
            factory = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        }
    }
    constexpr TypeKind kind = std::is_base_of_v<Component, T> ? TypeKind::Component : TypeKind::Asset;
    TypeInfo& info =
        Add(std::make_unique<TypeInfo>(std::move(name), kind, std::type_index(typeid(T)), factory));
    TypeBuilder<T> builder(*this, info);
    if constexpr (requires(TypeBuilder<T> & b) { T::Reflect(b); }) {
        T::Reflect(builder);
    }
    return builder;
}

}  // namespace engine
