#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// A loaded scene: the content path it came from. Objects point at their scene; the world's
/// kept scene holds the objects that survive scene loads.
class Scene {
public:
    Scene(std::uint64_t handle, std::string path) : _handle(handle), _path(std::move(path)) {}

    [[nodiscard]] std::uint64_t Handle() const { return _handle; }
    /// Content path ("scenes/menu.json"), or "kept" for the objects kept across loads.
    [[nodiscard]] const std::string& Path() const { return _path; }

private:
    std::uint64_t _handle;
    std::string _path;
};

}  // namespace engine
