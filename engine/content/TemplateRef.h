#pragma once

#include <string>

namespace engine {

/// An object template named in content by its content path ("templates/door.json"). Loading
/// checks that the file exists and is a template; an unset reference (null in content) is empty.
/// Load it with ContentManager::LoadTemplate or LoadTemplateAsync.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string path) : _path(std::move(path)) {}

    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] bool Empty() const { return _path.empty(); }

    bool operator==(const TemplateRef&) const = default;

private:
    std::string _path;
};

}  // namespace engine
