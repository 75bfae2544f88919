#pragma once

#include <string>

namespace engine {

/// A scene named in content by its content path ("scenes/menu.json"). Loading checks that the
/// file exists and is a scene; an unset reference (null in content) is empty. Two references are
/// the same scene when their paths are equal.
class SceneRef {
public:
    SceneRef() = default;
    explicit SceneRef(std::string path) : _path(std::move(path)) {}

    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] bool Empty() const { return _path.empty(); }

    bool operator==(const SceneRef&) const = default;

private:
    std::string _path;
};

}  // namespace engine
