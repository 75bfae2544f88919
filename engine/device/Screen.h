#pragma once

#include <glm/vec2.hpp>

#include "engine/core/WorldModule.h"

namespace engine {

class DebugLog;

/// The size of the screen (or window) in pixels. Screen positions everywhere in the engine are
/// pixels with the origin at the bottom-left corner and y up, so (Width, Height) is the top-right
/// corner. The host sets the size before the first frame (a runner option, a test); the game only
/// reads it. One per world: `world.AddModule<Screen>(world.Log())`, found with FindModule<Screen>().
class Screen final : public WorldModule {
public:
    /// The size used until the host sets one, and by code that finds no Screen in its world.
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

    /// Reports bad sizes to `log`, which must outlive the module.
    explicit Screen(DebugLog& log) : _log(log) {}

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    /// (Width, Height) as floats, for screen-space arithmetic.
    [[nodiscard]] glm::vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    /// The pixel at the middle of the screen: the size halved as floats.
    [[nodiscard]] glm::vec2 Centre() const { return Size() * 0.5f; }

    /// Sets the size in pixels. A width or height below 1 is logged and the size stays as it was.
    void SetSize(int width, int height);

private:
    DebugLog& _log;
    int _width = DefaultWidth;
    int _height = DefaultHeight;
};

}  // namespace engine
