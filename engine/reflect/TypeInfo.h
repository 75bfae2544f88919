#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/MethodInfo.h"

namespace engine {

class Object;

/// What content can make of a registered type.
enum class TypeKind { Component, Asset };

/// A registered type: its content name, its base, a factory, its serialised fields and its
/// callable methods. Lookups walk the base chain, so a derived type has its bases' members.
class TypeInfo {
public:
    using Factory = std::function<std::unique_ptr<Object>()>;

    TypeInfo(std::string name, TypeKind kind, std::type_index cppType, Factory factory)
        : _name(std::move(name)), _kind(kind), _cppType(cppType), _factory(std::move(factory)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] TypeKind Kind() const { return _kind; }
    [[nodiscard]] std::type_index CppType() const { return _cppType; }
    [[nodiscard]] const TypeInfo* Base() const { return _base; }
    /// Abstract types have no factory: content may name them as field types but not create them.
    [[nodiscard]] bool IsAbstract() const { return !_factory; }
    [[nodiscard]] std::unique_ptr<Object> Create() const { return _factory ? _factory() : nullptr; }

    /// This type or one of its bases.
    [[nodiscard]] bool IsA(const TypeInfo& other) const;
    [[nodiscard]] const FieldInfo* FindField(std::string_view name) const;
    [[nodiscard]] const MethodInfo* FindMethod(std::string_view name) const;
    /// Own and inherited fields, bases first.
    [[nodiscard]] std::vector<const FieldInfo*> AllFields() const;
    /// Own and inherited methods, bases first.
    [[nodiscard]] std::vector<const MethodInfo*> AllMethods() const;

    void SetBase(const TypeInfo* base) { _base = base; }
    void AddField(FieldInfo field) { _fields.push_back(std::move(field)); }
    void AddMethod(std::string name, ArgumentKind argument, MethodInfo::Invoker invoker,
                   MethodInfo::ArgumentCheck check = {}) {
        _methods.push_back(std::make_unique<MethodInfo>(std::move(name), argument, *this, std::move(invoker),
                                                        std::move(check)));
    }

private:
    std::string _name;
    TypeKind _kind;
    std::type_index _cppType;
    Factory _factory;
    const TypeInfo* _base = nullptr;
    std::vector<FieldInfo> _fields;
    std::vector<std::unique_ptr<MethodInfo>> _methods;  // stable addresses: delayed calls keep them
};

}  // namespace engine
