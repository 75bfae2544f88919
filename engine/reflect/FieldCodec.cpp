/*
 * Turns JSON values into typed field values: scalars, vectors, references, records and lists of
 * event calls. A reader tests the kind of its JSON value first and reports a mismatch through the
 * FieldReadContext. Composite readers hand their parts to simpler ones, entering a key or index
 * first so that an error carries its place. Content paths and assets are looked up at once in the
 * content library, while references to objects become requests in the context that fill the field
 * later. Whatever such a request points into must keep its address until then.
 */
#include "engine/reflect/FieldCodec.h"

#include <cxxabi.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneRef.h"
#include "engine/content/TemplateRef.h"
#include "engine/math/Rotation.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A reference as content writes it, before any object is looked up. An empty componentType means
// that content named no component.
struct RefSyntax {
    std::string path;
    std::string componentType;
};

// {"ref": "id"} or {"ref": "id", "component": "Type"}; the component type must be registered.
std::optional<RefSyntax> ParseRef(const Json& value, std::string_view expected, FieldReadContext& context) {
    // The test for "ref" comes first because at[0] is dereferenced below without a null check;
    // "component" is optional, so at[1] may stay null.
    if (!value.is_object() || !value.contains("ref")) {
        context.Expected("a reference {\"ref\": \"id\"} to " + std::string(expected), value);
        return std::nullopt;
    }
    static constexpr std::array<std::string_view, 2> Keys{"ref", "component"};
    std::array<const Json*, Keys.size()> at{};
    // Taken before CheckKeys, so that a problem with the keys themselves also makes the parse fail
    // at the end.
    const std::size_t errorsBefore = context.ErrorCount();
    context.CheckKeys(value, Keys, at);
    RefSyntax syntax;
    {
        const Json& ref = *at[0];
        auto step = context.Enter("ref");
        if (!ref.is_string() || ref.get_ref<const std::string&>().empty()) {
            context.Expected("the id of an object of this file", ref);
        } else {
            syntax.path = ref.get_ref<const std::string&>();
        }
    }
    if (const Json* component = at[1]) {
        auto step = context.Enter("component");
        if (!component->is_string()) {
            context.Expected("a component type name", *component);
        } else {
            syntax.componentType = component->get_ref<const std::string&>();
            const TypeInfo* type = context.Types().Find(syntax.componentType);
            // Being registered isn't enough: a data asset or other non-component type of that name
            // is refused. An abstract component type does pass here, although the names offered in
            // the error leave abstract types out.
            if (type == nullptr || type->Kind() != TypeKind::Component) {
                context.Error(FieldReadContext::UnknownName("component type", syntax.componentType,
                                                            codec::ComponentTypeNames(context.Types())));
            }
        }
    }
    // Parsing goes on after a problem and fails only here, so one pass reports a bad id and a bad
    // component type together.
    if (context.ErrorCount() != errorsBefore) {
        return std::nullopt;
    }
    return syntax;
}

// Reads an array of exactly `count` numbers into out[0] to out[count - 1], which the caller must
// provide. Returns false when the value has another shape or an element isn't a number; by then
// some elements of `out` may already be written, so callers pass a temporary.
bool ReadNumbers(const Json& value, float* out, std::size_t count, std::string_view expected,
                 FieldReadContext& context) {
    if (!value.is_array() || value.size() != count) {
        context.Expected(expected, value);
        return false;
    }
    bool ok = true;
    // The loop doesn't stop at a bad element: ["a", 1, "b"] gives one error for index 0 and one
    // for index 2.
    for (std::size_t i = 0; i < count; ++i) {
        auto step = context.Enter(i);
        FieldCodec<float>::Read(value[i], out[i], context);
        ok = ok && value[i].is_number();
    }
    return ok;
}

// Works for the glm vectors, whose components lie next to each other in memory, so that &result[0]
// serves as an array of Vector::length() floats. The temporary keeps a refused array such as [1,
// "a"] from changing half of the field.
template <class Vector>
void ReadVector(const Json& value, Vector& field, FieldReadContext& context) {
    Vector result(0.f);
    if (ReadNumbers(value, &result[0], static_cast<std::size_t>(Vector::length()),
                    FieldCodec<Vector>::TypeName(), context)) {
        field = result;
    }
}

// Reads a content path naming a file of `kind` into `path`.
void ReadContentPath(const Json& value, std::string_view kind, std::string& path, FieldReadContext& context) {
    // Null is a valid value meaning "no file". The error paths below return without touching
    // `path`, so the caller's earlier path survives them.
    if (value.is_null()) {
        path.clear();
        return;
    }
    if (!value.is_string()) {
        context.Expected("the content path of a " + std::string(kind) + " (\"folder/name.json\")", value);
        return;
    }
    const std::string& text = value.get_ref<const std::string&>();
    // The lookup is given `kind` as well as the path, and a null document means failure, with the
    // reason in lookup.problem.
    const ContentLibrary::DocumentLookup lookup =
        context.Library().FindDocument(text, kind, context.Errors());
    if (lookup.document == nullptr) {
        context.Error(lookup.problem);
        return;
    }
    path = text;
}

}  // namespace

namespace codec {

// Demangles the name, then drops each qualifier by removing the identifier in front of a "::". For
// "game::Door" the loop collects "game", meets "::", pops those four letters and goes on to
// collect "Door". Template arguments are shortened too: "ui::Slot<game::Door>" becomes
// "Slot<Door>", because popping stops at the "<".
std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The mangled name is the fallback when demangling fails.
    std::string full = status == 0 && demangled != nullptr ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc and leaves it to the caller, hence free and
    // not delete. The text was copied into `full` just before, and free accepts the null of a
    // failed call.
    std::free(demangled);
    static constexpr std::string_view Anonymous = "(anonymous namespace)::";
    // This has to run before the qualifier loop, which pops only letters, digits and underscores:
    // it would stop at the ")" and leave "(anonymous namespace)" in the name.
    for (auto at = full.find(Anonymous); at != std::string::npos; at = full.find(Anonymous)) {
        full.erase(at, Anonymous.size());
    }
    std::string name;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            while (!name.empty() &&
                   (std::isalnum(static_cast<unsigned char>(name.back())) || name.back() == '_')) {
                name.pop_back();
            }
            // Skips the second colon; the loop's own increment skips the first.
            ++i;
            continue;
        }
        name += full[i];
    }
    return name;
}

std::vector<std::string> ComponentTypeNames(const TypeRegistry& types) {
    std::vector<std::string> names;
    for (const std::string& name : types.Names()) {
        // The name comes from the same registry, so Find's result is used without a null check.
        const TypeInfo* type = types.Find(name);
        if (type->Kind() == TypeKind::Component && !type->IsAbstract()) {
            names.push_back(name);
        }
    }
    return names;
}

std::optional<std::size_t> ListSize(const Json& value, std::string_view expected, FieldReadContext& context) {
    if (!value.is_array()) {
        context.Expected("a " + std::string(expected), value);
        return std::nullopt;
    }
    return value.size();
}

const Json& ListElement(const Json& list, std::size_t index) {
    // The const operator[] does no bounds check on an array, so `index` must be below the size
    // that ListSize returned for this list.
    return list[index];
}

std::optional<std::size_t> ReadEnum(const Json& value, std::string_view enumName,
                                    std::span<const std::string_view> names, FieldReadContext& context) {
    // Joined up front because both error messages below quote the list.
    std::string valid;
    for (std::string_view name : names) {
        valid += valid.empty() ? "" : ", ";
        valid += name;
    }
    if (!value.is_string()) {
        context.Expected("a " + std::string(enumName) + " name (" + valid + ")", value);
        return std::nullopt;
    }
    const std::string& text = value.get_ref<const std::string&>();
    // The comparison is exact, including case. The result is a position in `names`, which the enum
    // codec casts straight to the enumerator, so the third name stands for value 2: the names must
    // follow the enumerators' values from 0 without gaps.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) {
            return i;
        }
    }
    context.Error("unknown " + std::string(enumName) + " '" + text + "' (valid: " + valid + ")");
    return std::nullopt;
}

void ReadObjectReference(const Json& value, ReferenceKind kind, std::string expected,
                         bool (*accepts)(const Object&), std::function<void(Object*)> assign,
                         const void* field, FieldReadContext& context) {
    // Null needs no lookup, so it is assigned now and leaves no request behind.
    if (value.is_null()) {
        assign(nullptr);
        return;
    }
    std::optional<RefSyntax> syntax = ParseRef(value, "a " + expected, context);
    if (!syntax) {
        return;
    }
    // For these two kinds the object's id already says everything; a component type has a meaning
    // only for the other kinds. The key is entered again so that the error points at it.
    if (!syntax->componentType.empty() &&
        (kind == ReferenceKind::GameObject || kind == ReferenceKind::Transform)) {
        auto step = context.Enter("component");
        context.Error("a reference to a " + expected + " picks no component: remove \"component\"");
        return;
    }
    // The object isn't looked up here. `assign` is moved into the request and outlives this call,
    // and the one made by the Ref codec holds the address of its field, so that field mustn't move
    // or die before the request is resolved.
    context.Request(ReferenceRequest{std::move(syntax->path),
                                     std::move(syntax->componentType),
                                     kind,
                                     std::move(expected),
                                     accepts,
                                     {},
                                     std::move(assign),
                                     field});
}

// Unlike an object reference, this is settled before returning, which is why `assign` is only
// borrowed and not stored.
void ReadAssetReference(const Json& value, std::string expected, bool (*accepts)(const Object&),
                        const std::function<void(Object*)>& assign, FieldReadContext& context) {
    if (value.is_null()) {
        assign(nullptr);
        return;
    }
    if (!value.is_string()) {
        context.Expected("the path of a " + expected + " asset (\"file.json#key\")", value);
        return;
    }
    const std::string& reference = value.get_ref<const std::string&>();
    const ContentLibrary::AssetLookup lookup =
        context.Library().LoadAsset(reference, context.Types(), context.Errors());
    if (lookup.asset == nullptr) {
        context.Error(lookup.problem);
    } else if (!accepts(*lookup.asset)) {
        // The Ref codec's `assign` uses dynamic_cast, which would turn an asset of another type
        // into a null reference without a word; asking `accepts` first makes it an error.
        context.Error("asset '" + reference + "' is a " + lookup.asset->TypeName() + ", expected a " +
                      expected);
    } else {
        assign(lookup.asset);
    }
}

// `record` must point to an object of the type that `layout` describes, since the type is erased
// here and the field readers get the bare pointer.
void ReadRecord(const Json& value, void* record, const RecordLayout& layout, FieldReadContext& context) {
    if (!value.is_object()) {
        context.Expected("a " + layout.name + " record {\"field\": value, ...}", value);
        return;
    }
    // Walks the keys in the JSON, not the fields of the layout, so a field that content leaves out
    // keeps its value. The default nlohmann::json object is sorted by key, so fields are read in
    // that order and not in the file's.
    for (auto it = value.begin(); it != value.end(); ++it) {
        auto step = context.Enter(it.key());
        const RecordField* field = nullptr;
        for (const RecordField& candidate : layout.fields) {
            if (candidate.name == it.key()) {
                field = &candidate;
                break;
            }
        }
        if (field == nullptr) {
            std::vector<std::string> names;
            for (const RecordField& candidate : layout.fields) {
                names.push_back(candidate.name);
            }
            context.Error(FieldReadContext::UnknownName("field of " + layout.name, it.key(), names));
            // One unknown name doesn't stop the record: the remaining fields are still read and
            // checked.
            continue;
        }
        field->read(record, it.value(), context);
    }
}

// Each entry is read in three steps: the method name, the constant argument, then the target.
// Whether the method exists and takes that argument depends on the target's type, so those tests
// travel with the target's request as a callback.
void ReadPersistentCalls(const Json& value, std::vector<PersistentCall>& calls, ArgumentKind eventValue,
                         FieldReadContext& context) {
    const std::optional<std::size_t> size = ListSize(value, "list of calls", context);
    if (!size) {
        return;
    }
    calls.clear();
    // The full size is set before any entry is read because the callbacks below keep references to
    // elements of `calls`. Growing or clearing the vector before the requests are resolved would
    // leave them dangling.
    calls.resize(*size);
    static constexpr std::array<std::string_view, 3> Keys{"target", "method", "argument"};
    for (std::size_t i = 0; i < *size; ++i) {
        auto step = context.Enter(i);
        const Json& entry = value[i];
        PersistentCall& call = calls[i];
        if (!entry.is_object()) {
            context.Expected("a call {\"target\": {\"ref\": \"id\"}, \"method\": \"Name\"}", entry);
            continue;
        }
        context.CheckKeys(entry, Keys);
        std::string method;
        if (auto found = entry.find("method"); found != entry.end() && found->is_string()) {
            method = found->get<std::string>();
        } else {
            auto at = context.Enter("method");
            // A missing key is reported as if null had been found. Reading continues, so the
            // argument and target of this entry are checked as well.
            context.Expected("the name of a registered method", found == entry.end() ? Json() : *found);
        }

        // The constant's kind is known now; whether the method takes it, once the target is known.
        ArgumentKind given = ArgumentKind::None;
        // The JSON kind alone decides `given`. An explicit null matches no branch and counts as no
        // argument.
        if (auto found = entry.find("argument"); found != entry.end()) {
            auto at = context.Enter("argument");
            const Json& argument = *found;
            if (argument.is_boolean()) {
                given = ArgumentKind::Bool;
                call.argument = argument.get<bool>();
            } else if (argument.is_number_integer()) {
                // Integers are tested before numbers in general, since is_number() is true for
                // both: 2 becomes Int and 2.0 becomes Float. An integer outside the int range
                // still counts as Int, so its range error isn't followed by one about a missing
                // argument.
                int number = 0;
                FieldCodec<int>::Read(argument, number, context);
                given = ArgumentKind::Int;
                call.argument = number;
            } else if (argument.is_number()) {
                float number = 0.f;
                FieldCodec<float>::Read(argument, number, context);
                given = ArgumentKind::Float;
                call.argument = number;
            } else if (argument.is_string()) {
                given = ArgumentKind::String;
                call.argument = argument.get<std::string>();
            } else if (argument.is_array()) {
                // An array can only be a 2D vector here; [1, 2, 3] is refused by the vec2 codec.
                glm::vec2 vector(0.f);
                FieldCodec<glm::vec2>::Read(argument, vector, context);
                given = ArgumentKind::Vector2;
                call.argument = vector;
            } else if (argument.is_object() && argument.contains("asset")) {
                given = ArgumentKind::Object;
                auto in = context.Enter("asset");
                // "asset" is looked for before "ref". Any data asset is accepted at this point,
                // and it is stored in the call at once.
                ReadAssetReference(
                    argument["asset"], "data", &IsA<DataAsset>,
                    [&call](Object* asset) { call.argument = Ref<Object>(asset); }, context);
            } else if (argument.is_object()) {
                given = ArgumentKind::Object;
                if (std::optional<RefSyntax> syntax = ParseRef(argument, "an object", context)) {
                    // This request is made before the target's, whose check reads call.argument.
                    context.Request(
                        ReferenceRequest{std::move(syntax->path),
                                         std::move(syntax->componentType),
                                         ReferenceKind::Any,
                                         "object",
                                         nullptr,
                                         {},
                                         [&call](Object* target) { call.argument = Ref<Object>(target); }});
                }
            } else if (!argument.is_null()) {
                context.Expected(
                    "a constant: bool, number, string, [x, y], {\"ref\": \"id\"} or {\"asset\": "
                    "\"file#key\"}",
                    argument);
            }
        }

        auto target = entry.find("target");
        if (target == entry.end()) {
            context.Error(
                "a call needs a \"target\": {\"ref\": \"id\"} or {\"ref\": \"id\", \"component\": \"Type\"}");
            // Without a target there is no type to look the method up in, so the entry ends here
            // with its method unset.
            continue;
        }
        auto into = context.Enter("target");
        std::optional<RefSyntax> syntax = ParseRef(*target, "the object or component to call", context);
        // ParseRef has already run, so a bad target is reported even if the method name is
        // missing.
        if (!syntax || method.empty()) {
            continue;
        }
        // Runs at the place of the target: the call's own pointer is its parent's.
        auto check = [&call, method, given, eventValue](const TypeInfo& type, FieldReadContext& at) {
            // The lambda runs after this loop iteration is over: it holds copies of the method
            // name, `given` and `eventValue`, and a reference only to the call, which lives in the
            // vector.
            const MethodInfo* info = type.FindMethod(method);
            if (info == nullptr) {
                std::vector<std::string> names;
                for (const MethodInfo* candidate : type.AllMethods()) {
                    names.push_back(candidate->Name());
                }
                at.ErrorAt(at.ParentPointer() + "/method",
                           FieldReadContext::UnknownName("method of " + type.Name(), method, names) +
                               ": register it in " + type.Name() + "::Reflect");
                return;
            }
            const ArgumentKind takes = info->Argument();
            const std::string signature = type.Name() + "." + method + " takes " + ArgumentKindName(takes);
            // The cases, in order: no constant given, an int for a float parameter, different
            // kinds, and equal kinds. With no constant, the method gets the event's own value if
            // the kinds agree: a Float event can drive a method that takes Float, while one that
            // takes String needs an "argument".
            if (given == ArgumentKind::None && takes != ArgumentKind::None) {
                if (takes == eventValue) {
                    call.usesEventValue = true;
                } else {
                    at.ErrorAt(at.ParentPointer(), signature + ": give an \"argument\" of that kind");
                    return;
                }
            } else if (given == ArgumentKind::Int && takes == ArgumentKind::Float) {
                // Content may write 3 for a float parameter; it is stored as 3.0f so that the
                // argument holds the kind the method takes. The opposite isn't converted: 2.5 for
                // an int parameter is a mismatch.
                call.argument = static_cast<float>(std::get<int>(call.argument));
            } else if (given != takes) {
                at.ErrorAt(at.ParentPointer() + "/argument",
                           "argument kind mismatch: " + signature + ", found " + ArgumentKindName(given));
                return;
            } else if (std::string problem = info->CheckArgument(call.argument); !problem.empty()) {
                // Reached only when the kinds agree, for what the kind alone can't tell; the
                // method itself supplies the reason.
                at.ErrorAt(at.ParentPointer() + "/argument", type.Name() + "." + method + ": " + problem);
                return;
            }
            // Set last: each error path above returns before it, so a call gets its method only
            // after passing these tests.
            call.method = info;
        };
        // With no `accepts` function and kind Any, the request itself doesn't narrow the target's
        // type; `check` judges it by its methods.
        context.Request(ReferenceRequest{std::move(syntax->path), std::move(syntax->componentType),
                                         ReferenceKind::Any, "object", nullptr, std::move(check),
                                         [&call](Object* object) { call.target = Ref<Object>(object); }});
    }
}

}  // namespace codec

// Scalars and vectors ----------------------------------------------------------------------------

std::string FieldCodec<bool>::TypeName() {
    return "bool";
}
void FieldCodec<bool>::Read(const Json& value, bool& field, FieldReadContext& context) {
    if (!value.is_boolean()) {
        context.Expected("true or false", value);
        return;
    }
    field = value.get<bool>();
}

std::string FieldCodec<int>::TypeName() {
    return "int";
}
void FieldCodec<int>::Read(const Json& value, int& field, FieldReadContext& context) {
    // A number written with a fraction or exponent is refused even if whole: 3.0 isn't an integer
    // to the JSON library.
    if (!value.is_number_integer()) {
        context.Expected("an integer", value);
        return;
    }
    // Unsigned values are compared as unsigned because a 64-bit one may not fit std::int64_t:
    // 18446744073709551615 would turn into -1 and pass. So 2147483647 is accepted and 2147483648
    // is not, while -2147483648 is the lowest value allowed.
    const bool fits =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
            : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                  value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        context.Error("integer " + value.dump() + " is out of range (a 32-bit int)");
        return;
    }
    // The range test makes both conversions exact.
    field = static_cast<int>(value.get<std::int64_t>());
}

std::string FieldCodec<float>::TypeName() {
    return "float";
}
void FieldCodec<float>::Read(const Json& value, float& field, FieldReadContext& context) {
    if (!value.is_number()) {
        context.Expected("a number", value);
        return;
    }
    // Integers are accepted too, and all go through double. The finite test follows the narrowing
    // because a value can be fine as a double and still too big for a float: 1e39 becomes infinity
    // here and is refused.
    const auto number = static_cast<float>(value.get<double>());
    if (!std::isfinite(number)) {
        context.Error("number " + value.dump() + " is out of float range");
        return;
    }
    field = number;
}

std::string FieldCodec<std::string>::TypeName() {
    return "string";
}
void FieldCodec<std::string>::Read(const Json& value, std::string& field, FieldReadContext& context) {
    if (!value.is_string()) {
        context.Expected("a string", value);
        return;
    }
    field = value.get<std::string>();
}

std::string FieldCodec<glm::vec2>::TypeName() {
    return "[x, y]";
}
void FieldCodec<glm::vec2>::Read(const Json& value, glm::vec2& field, FieldReadContext& context) {
    ReadVector(value, field, context);
}

std::string FieldCodec<glm::vec3>::TypeName() {
    return "[x, y, z]";
}
void FieldCodec<glm::vec3>::Read(const Json& value, glm::vec3& field, FieldReadContext& context) {
    ReadVector(value, field, context);
}

std::string FieldCodec<glm::vec4>::TypeName() {
    return "[x, y, z, w]";
}
void FieldCodec<glm::vec4>::Read(const Json& value, glm::vec4& field, FieldReadContext& context) {
    ReadVector(value, field, context);
}

std::string FieldCodec<glm::quat>::TypeName() {
    return "Euler angles in degrees [x, y, z]";
}
void FieldCodec<glm::quat>::Read(const Json& value, glm::quat& field, FieldReadContext& context) {
    glm::vec3 degrees(0.f);
    // Content gives three angles, not the four components of the quaternion, so they go into a
    // vec3 and are converted only after the array was accepted.
    if (ReadNumbers(value, &degrees[0], 3, TypeName(), context)) {
        field = math::FromEuler(degrees);
    }
}

// Content paths ----------------------------------------------------------------------------------

std::string FieldCodec<SceneRef>::TypeName() {
    return "scene path";
}
void FieldCodec<SceneRef>::Read(const Json& value, SceneRef& field, FieldReadContext& context) {
    // Starts from the current path because ReadContentPath leaves it alone on failure: the field
    // is then rebuilt with the path it had. Null empties it.
    std::string path = field.Path();
    ReadContentPath(value, "scene", path, context);
    field = SceneRef(std::move(path));
}

std::string FieldCodec<TemplateRef>::TypeName() {
    return "template path";
}
void FieldCodec<TemplateRef>::Read(const Json& value, TemplateRef& field, FieldReadContext& context) {
    std::string path = field.Path();
    const std::size_t problemsBefore = context.ErrorCount();
    ReadContentPath(value, "template", path, context);
    // Both tests are needed. An empty path means null cleared the reference, and after a failed
    // read `path` still holds the old template, which this value didn't name.
    if (!path.empty() && context.ErrorCount() == problemsBefore) {
        context.NoteNamedTemplate(path);
    }
    field = TemplateRef(std::move(path));
}

}  // namespace engine
