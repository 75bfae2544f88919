#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class FieldReadContext;
template <class F>
struct FieldCodec;

/// One field of a record, type-erased: `read` fills the field of the record at `record`.
struct RecordField {
    std::string name;
    std::string typeName;
    std::function<void(void* record, const nlohmann::json& value, FieldReadContext& context)> read;
};

/// What content can write in a record: its name and its fields.
struct RecordLayout {
    std::string name;
    std::vector<RecordField> fields;
};

/// Declares the fields of a record: a plain struct that content writes as an object with its
/// field names, e.g. {"language": "French", "translation": "Bonjour"}. The record declares
///     static void Reflect(RecordBuilder<Translation>& record);
/// and lists its fields there: record.Field("language", &Translation::language).
template <class R>
class RecordBuilder {
public:
    explicit RecordBuilder(RecordLayout& layout) : _layout(layout) {}

    template <class F>
    RecordBuilder& Field(std::string name, F R::*member) {
        _layout.fields.push_back(
            RecordField{std::move(name), FieldCodec<F>::TypeName(),
                        [member](void* record, const nlohmann::json& value, FieldReadContext& context) {
                            FieldCodec<F>::Read(value, static_cast<R*>(record)->*member, context);
                        }});
        return *this;
    }

private:
    RecordLayout& _layout;
};

}  // namespace engine

#include "engine/reflect/FieldCodec.h"
