#pragma once

#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/EnumTraits.h"
#include "engine/reflect/FieldReadContext.h"
#include "engine/reflect/RecordBuilder.h"

namespace engine {

class SceneRef;
class TemplateRef;
class TypeRegistry;

/// How content writes a field of type F: `TypeName()` for messages and listings, `Read` to fill
/// the field from a JSON value. Read reports bad values through the context and then leaves the
/// field as it was (lists may be partly filled: a file with errors is never built anyway).
///
/// Provided: bool, int (integers only), float (any number), std::string, glm::vec2/vec3/vec4
/// ([x, y, ...]), glm::quat (Euler degrees [x, y, z]), enumerations with EnumTraits (by name),
/// Ref<GameObject>, Ref<Transform> and Ref<component> ({"ref": "id"} or {"ref": "id",
/// "component": "Type"}), Ref<data asset> ("file.json#key"), SceneRef and TemplateRef (a content
/// path), std::vector of any of these ([...]), records with a static Reflect(RecordBuilder<R>&)
/// ({"field": value, ...}) and WiredEvent<...> (a list of calls). Null clears a reference.
/// Another module adds a type by specialising FieldCodec next to it.
template <class F>
struct FieldCodec {
    static_assert(sizeof(F) == 0,
                  "no FieldCodec for this field type: use a supported type or specialise FieldCodec for it");
};

// Type-erased halves of the templates below, in FieldCodec.cpp (keeps the JSON library out of
// headers and the code out of every instantiation).
namespace codec {

/// "Door" for game::Door: the C++ name without namespaces.
[[nodiscard]] std::string ReadableTypeName(const std::type_info& type);
/// Names of the registered component types that content can create, sorted.
[[nodiscard]] std::vector<std::string> ComponentTypeNames(const TypeRegistry& types);
/// The number of elements of a list, or nullopt with an error when `value` is not a list.
[[nodiscard]] std::optional<std::size_t> ListSize(const nlohmann::json& value, std::string_view expected,
                                                  FieldReadContext& context);
[[nodiscard]] const nlohmann::json& ListElement(const nlohmann::json& list, std::size_t index);
/// Index of the enumerator named by `value`, or nullopt with an error listing the names.
[[nodiscard]] std::optional<std::size_t> ReadEnum(const nlohmann::json& value, std::string_view enumName,
                                                  std::span<const std::string_view> names,
                                                  FieldReadContext& context);
/// {"ref": ...} (or null, which assigns nullptr at once) into a pending reference for `field`.
void ReadObjectReference(const nlohmann::json& value, ReferenceKind kind, std::string expected,
                         bool (*accepts)(const Object&), std::function<void(Object*)> assign,
                         const void* field, FieldReadContext& context);
/// "file.json#key" (or null) loaded through the library; assigns at once.
void ReadAssetReference(const nlohmann::json& value, std::string expected, bool (*accepts)(const Object&),
                        const std::function<void(Object*)>& assign, FieldReadContext& context);
void ReadRecord(const nlohmann::json& value, void* record, const RecordLayout& layout,
                FieldReadContext& context);
void ReadPersistentCalls(const nlohmann::json& value, std::vector<PersistentCall>& calls,
                         ArgumentKind eventValue, FieldReadContext& context);

template <class T>
bool IsA(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

/// The argument kind a wired event's value is passed as (None for an event without one).
template <class... Args>
constexpr ArgumentKind EventValueKind() {
    if constexpr (sizeof...(Args) == 1) {
        return (ArgumentKindOf<std::remove_cvref_t<Args>>(), ...);
    } else {
        return ArgumentKind::None;
    }
}

}  // namespace codec

#define TIPTOE_DECLARE_FIELD_CODEC(Type)                                                       \
    template <>                                                                                \
    struct FieldCodec<Type> {                                                                  \
        static std::string TypeName();                                                         \
        static void Read(const nlohmann::json& value, Type& field, FieldReadContext& context); \
    }

TIPTOE_DECLARE_FIELD_CODEC(bool);
TIPTOE_DECLARE_FIELD_CODEC(int);
TIPTOE_DECLARE_FIELD_CODEC(float);
TIPTOE_DECLARE_FIELD_CODEC(std::string);
TIPTOE_DECLARE_FIELD_CODEC(glm::vec2);
TIPTOE_DECLARE_FIELD_CODEC(glm::vec3);
TIPTOE_DECLARE_FIELD_CODEC(glm::vec4);
TIPTOE_DECLARE_FIELD_CODEC(glm::quat);
TIPTOE_DECLARE_FIELD_CODEC(SceneRef);
TIPTOE_DECLARE_FIELD_CODEC(TemplateRef);

#undef TIPTOE_DECLARE_FIELD_CODEC

/// Enumerations: the enumerator's name as a string ("Christmas").
template <NamedEnum E>
struct FieldCodec<E> {
    static std::string TypeName() { return std::string(EnumTraits<E>::Name); }
    static void Read(const nlohmann::json& value, E& field, FieldReadContext& context) {
        const auto& names = EnumTraits<E>::Names;
        if (auto index =
                codec::ReadEnum(value, EnumTraits<E>::Name, std::span(names.data(), names.size()), context)) {
            field = static_cast<E>(static_cast<std::underlying_type_t<E>>(*index));
        }
    }
};

/// References: to objects of the same file by id, to data assets by "file.json#key".
template <class T>
struct FieldCodec<Ref<T>> {
    static_assert(std::is_same_v<T, GameObject> || std::is_same_v<T, Transform> ||
                      std::is_base_of_v<Component, T> || std::is_base_of_v<DataAsset, T>,
                  "content references name a GameObject, a Transform, a component or a data asset");

    static std::string TypeName() { return "Ref<" + codec::ReadableTypeName(typeid(T)) + ">"; }
    static void Read(const nlohmann::json& value, Ref<T>& field, FieldReadContext& context) {
        auto assign = [&field](Object* target) { field = Ref<T>(dynamic_cast<T*>(target)); };
        static const std::string expected = codec::ReadableTypeName(typeid(T));  // once per type
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            codec::ReadAssetReference(value, expected, &codec::IsA<T>, assign, context);
        } else {
            constexpr ReferenceKind kind = std::is_same_v<T, GameObject>  ? ReferenceKind::GameObject
                                           : std::is_same_v<T, Transform> ? ReferenceKind::Transform
                                                                          : ReferenceKind::Component;
            codec::ReadObjectReference(value, kind, expected, &codec::IsA<T>, assign, &field, context);
        }
    }
};

/// Lists: [element, ...]; the list is resized first, so elements keep their addresses while
/// the references into them are resolved.
template <class F>
struct FieldCodec<std::vector<F>> {
    static std::string TypeName() { return "list of " + FieldCodec<F>::TypeName(); }
    static void Read(const nlohmann::json& value, std::vector<F>& field, FieldReadContext& context) {
        const std::optional<std::size_t> size = codec::ListSize(value, TypeName(), context);
        if (!size) {
            return;
        }
        field.clear();
        field.resize(*size);
        for (std::size_t i = 0; i < *size; ++i) {
            auto step = context.Enter(i);
            if constexpr (std::is_same_v<F, bool>) {
                bool element = false;
                FieldCodec<bool>::Read(codec::ListElement(value, i), element, context);
                field[i] = element;
            } else {
                FieldCodec<F>::Read(codec::ListElement(value, i), field[i], context);
            }
        }
    }
};

/// A record: a struct with `static void Reflect(RecordBuilder<R>&)`.
template <class R>
concept ContentRecord = std::is_class_v<R> && requires(RecordBuilder<R>& builder) {
    R::Reflect(builder);
};

/// Records: an object with the record's field names; missing fields keep their defaults.
template <ContentRecord R>
struct FieldCodec<R> {
    /// Built on first use and never changed: type metadata, like a vtable.
    static const RecordLayout& Layout() {
        static const RecordLayout layout = [] {
            RecordLayout result;
            result.name = codec::ReadableTypeName(typeid(R));
            RecordBuilder<R> builder(result);
            R::Reflect(builder);
            return result;
        }();
        return layout;
    }
    static std::string TypeName() { return Layout().name; }
    static void Read(const nlohmann::json& value, R& field, FieldReadContext& context) {
        codec::ReadRecord(value, &field, Layout(), context);
    }
};

/// Editor-wired events: a list of calls,
/// {"target": {"ref": "id", "component": "Type"}, "method": "Name", "argument": constant}.
template <class... Args>
struct FieldCodec<WiredEvent<Args...>> {
    static std::string TypeName() {
        constexpr ArgumentKind kind = codec::EventValueKind<Args...>();
        return kind == ArgumentKind::None ? "event" : std::string("event(") + ArgumentKindName(kind) + ")";
    }
    static void Read(const nlohmann::json& value, WiredEvent<Args...>& field, FieldReadContext& context) {
        codec::ReadPersistentCalls(value, field.PersistentCalls(), codec::EventValueKind<Args...>(), context);
    }
};

}  // namespace engine
