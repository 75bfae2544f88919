#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class Object;
class FieldReadContext;

/// A serialised field: read from content into a live object. `read` reports bad values through
/// the context (file, JSON pointer, reason) and leaves the field as it was.
class FieldInfo {
public:
    using Reader =
        std::function<void(Object& target, const nlohmann::json& value, FieldReadContext& context)>;

    FieldInfo(std::string name, std::string typeName, Reader reader)
        : _name(std::move(name)), _typeName(std::move(typeName)), _reader(std::move(reader)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    /// The value type as content authors see it ("float", "Ref<Transform>", "list of Translation").
    [[nodiscard]] const std::string& TypeName() const { return _typeName; }
    void Read(Object& target, const nlohmann::json& value, FieldReadContext& context) const {
        _reader(target, value, context);
    }

private:
    std::string _name;
    std::string _typeName;
    Reader _reader;
};

}  // namespace engine
