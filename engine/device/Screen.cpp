/*
 * Takes a new screen size only when both sides are at least 1 pixel.
 */
#include "engine/device/Screen.h"

#include <string>

#include "engine/trace/DebugLog.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    // One bad side refuses both: 1920 x 0 leaves 1280 x 720 untouched.
    if (width < 1 || height < 1) {
        _log.Error("screen: size " + std::to_string(width) + " x " + std::to_string(height) +
                   " refused; both sides need at least 1 pixel (the size stays " + std::to_string(_width) +
                   " x " + std::to_string(_height) + ")");
        return;
    }
    _width = width;
    _height = height;
}

}  // namespace engine
