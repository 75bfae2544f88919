/*
 * Keeps a banner's position and visibility and reports visible changes through the owning manager.
 * A call that would change nothing returns before it emits a line.
 */
#include "engine/ads/AdBanner.h"

#include "engine/ads/AdManager.h"

namespace engine {

void AdBanner::SetPosition(int positionCode) {
    if (positionCode != TopCenter && positionCode != BottomCenter) {
        _owner.ReportError("ads: banner position code " + std::to_string(positionCode) +
                           " is unknown; use 0 (top centre) or 1 (bottom centre). The banner stays at " +
                           std::to_string(_position) + ".");
        return;
    }
    if (positionCode == _position) {
        return;
    }
    _position = positionCode;
    // A hidden banner takes the new position silently and the next Show reports it: SetPosition(1)
    // and then Show() gives "banner shown position 1".
    if (_visible) {
        _owner.Emit("banner moved position " + std::to_string(_position));
    }
}

void AdBanner::Show() {
    if (_visible) {
        return;
    }
    _visible = true;
    _owner.Emit("banner shown position " + std::to_string(_position));
}

void AdBanner::Hide() {
    if (!_visible) {
        return;
    }
    _visible = false;
    _owner.Emit("banner hidden");
}

}  // namespace engine
