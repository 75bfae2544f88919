#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/FieldRange.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class TypeRegistry;

/// Field types whose numbers a FieldRange can bound.
template <class F>
concept RangedField = std::is_same_v<F, int> || std::is_same_v<F, float> || std::is_same_v<F, glm::vec2> ||
    std::is_same_v<F, glm::vec3> || std::is_same_v<F, glm::vec4> || std::is_same_v<F, std::vector<int>> ||
    std::is_same_v<F, std::vector<float>>;

/// Fluent registration of one type's base, fields and methods; used inside `T::Reflect`.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : _registry(registry), _info(info) {}

    /// Declares the registered base type B (registered before T).
    template <class B>
    requires std::is_base_of_v<B, T> TypeBuilder& Base();

    /// A serialised field: content sets it by `name` before Awake.
    template <class F>
    TypeBuilder& Field(std::string name, F T::*member) {
        _info.AddField(
            FieldInfo(name, FieldCodec<F>::TypeName(),
                      [member](Object& target, const nlohmann::json& value, FieldReadContext& context) {
                          FieldCodec<F>::Read(value, static_cast<T&>(target).*member, context);
                      }));
        return *this;
    }

    /// A serialised field whose numbers must lie in `range` (each component of a vector, each
    /// element of a list); content outside it is reported where it is written.
    template <RangedField F>
    TypeBuilder& Field(std::string name, F T::*member, FieldRange range) {
        _info.AddField(FieldInfo(
            name, FieldCodec<F>::TypeName(),
            [member, range](Object& target, const nlohmann::json& value, FieldReadContext& context) {
                const std::size_t problemsBefore = context.ErrorCount();
                FieldCodec<F>::Read(value, static_cast<T&>(target).*member, context);
                if (context.ErrorCount() == problemsBefore) {
                    range.Check(value, context);
                }
            }));
        return *this;
    }

    /// A method callable by name, without an argument or with one of the argument kinds.
    TypeBuilder& Method(std::string name, void (T::*method)()) {
        _info.AddMethod(std::move(name), ArgumentKind::None,
                        [method](Object& target, const Argument&) { (static_cast<T&>(target).*method)(); });
        return *this;
    }
    template <class A>
    TypeBuilder& Method(std::string name, void (T::*method)(A)) {
        using Plain = std::remove_cvref_t<A>;
        if constexpr (NamedEnum<Plain>) {
            // Content and scripts name the value ("Easy"); a name outside the enumeration is
            // refused where it is written.
            _info.AddMethod(
                std::move(name), ArgumentKind::String,
                [method](Object& target, const Argument& argument) {
                    (static_cast<T&>(target).*method)(*EnumFromName<Plain>(std::get<std::string>(argument)));
                },
                [](const Argument& argument) {
                    return EnumFromName<Plain>(std::get<std::string>(argument))
                               ? std::string()
                               : "'" + std::get<std::string>(argument) + "' is not a " +
                                     std::string(EnumTraits<Plain>::Name) + ": " + EnumNameList<Plain>();
                });
        } else if constexpr (std::is_pointer_v<Plain>) {
            using Target = std::remove_pointer_t<Plain>;
            _info.AddMethod(std::move(name), ArgumentKind::Object,
                            [method](Object& target, const Argument& argument) {
                                auto* object = std::get<Ref<Object>>(argument).Get();
                                (static_cast<T&>(target).*method)(dynamic_cast<Target*>(object));
                            });
        } else {
            static_assert(ArgumentKindOf<Plain>() != ArgumentKind::None,
                          "methods called by name take bool, int, float, string, vec2 or an object");
            _info.AddMethod(std::move(name), ArgumentKindOf<Plain>(),
                            [method](Object& target, const Argument& argument) {
                                (static_cast<T&>(target).*method)(std::get<Plain>(argument));
                            });
        }
        return *this;
    }

    [[nodiscard]] TypeInfo& Info() { return _info; }

private:
    TypeRegistry& _registry;
    TypeInfo& _info;
};

}  // namespace engine

#include "engine/reflect/TypeRegistry.h"

namespace engine {

template <class T>
template <class B>
requires std::is_base_of_v<B, T> TypeBuilder<T>
&TypeBuilder<T>::Base() {
    const TypeInfo* base = _registry.template Of<B>();
    if (base == nullptr) {
        throw std::logic_error("register the base of '" + _info.Name() + "' before it");
    }
    _info.SetBase(base);
    return *this;
}

}  // namespace engine
