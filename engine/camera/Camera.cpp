/*
 * Turns screen pixels into world rays and finds the main camera. Field values arrive in two ways:
 * content writes them directly and Awake replaces bad ones with defaults, while the setters refuse
 * bad values and keep the old ones. The ray code uses the fields without checking them again, so
 * it depends on both. The ScreenPointToRay without a size picks one and hands over to the other,
 * which falls back to ForwardRay on bad input.
 */
#include "engine/camera/Camera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {

// Both ends are excluded: at 0 the view has no height, and at 180 the half angle is 90 degrees,
// where the tangent has no finite value.
bool IsValidFieldOfView(float degrees) {
    return std::isfinite(degrees) && degrees > 0.f && degrees < 180.f;
}

// The planes are judged as a pair, so a near plane that is fine alone fails when it lies at or
// beyond the far one.
bool AreValidClipPlanes(float nearClip, float farClip) {
    return std::isfinite(nearClip) && std::isfinite(farClip) && nearClip > 0.f && farClip > nearClip;
}

}  // namespace

void Camera::Reflect(TypeBuilder<Camera>& type) {
    type.Field("isMain", &Camera::_isMain)
        .Field("fieldOfView", &Camera::_fieldOfView, FieldRange::Inside(0, 180))
        .Field("nearClip", &Camera::_nearClip, FieldRange::Above(0))
        .Field("farClip", &Camera::_farClip);
}

Camera* Camera::Main(const World& world) {
    for (const auto& object : world.Objects()) {
        for (const auto& component : object->Components()) {
            auto* camera = dynamic_cast<Camera*>(component.get());
            // A main camera that is inactive or disabled is passed over and the search goes on, so
            // a later one can be returned.
            if (camera != nullptr && camera->_isMain && camera->IsActiveAndEnabled()) {
                return camera;
            }
        }
    }
    return nullptr;
}

void Camera::Awake() {
    // Content sets the fields directly; check them once here so every ray can trust them.
    if (!IsValidFieldOfView(_fieldOfView)) {
        GetWorld().Log().Error("Camera on '" + GetGameObject().Name() + "': fieldOfView " +
                               std::to_string(_fieldOfView) +
                               " is not between 0 and 180 degrees; using 60 (fix the content)");
        _fieldOfView = DefaultFieldOfView;
    }
    // One bad plane resets both. Content that sets only nearClip to 2000 leaves farClip at 1000,
    // fails here and gets 0.1 and 1000.
    if (!AreValidClipPlanes(_nearClip, _farClip)) {
        GetWorld().Log().Error("Camera on '" + GetGameObject().Name() + "': clip planes " +
                               std::to_string(_nearClip) + " .. " + std::to_string(_farClip) +
                               " need 0 < nearClip < farClip; using 0.1 .. 1000 (fix the content)");
        _nearClip = DefaultNearClip;
        _farClip = DefaultFarClip;
    }
}

void Camera::SetFieldOfView(float degrees) {
    if (!IsValidFieldOfView(degrees)) {
        GetWorld().Log().Error("Camera on '" + GetGameObject().Name() + "': fieldOfView " +
                               std::to_string(degrees) + " refused; it must be between 0 and 180 degrees");
        return;
    }
    _fieldOfView = degrees;
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    if (!AreValidClipPlanes(nearClip, farClip)) {
        GetWorld().Log().Error("Camera on '" + GetGameObject().Name() + "': clip planes " +
                               std::to_string(nearClip) + " .. " + std::to_string(farClip) +
                               " refused; they need 0 < nearClip < farClip");
        return;
    }
    _nearClip = nearClip;
    _farClip = farClip;
}

Ray Camera::ScreenPointToRay(glm::vec2 pixels) const {
    if (const Screen* screen = GetWorld().FindModule<Screen>()) {
        return ScreenPointToRay(pixels, screen->Size());
    }
    // The flag is mutable so that this const method can limit the warning to one per camera,
    // however often rays are asked for.
    if (!_missingScreenReported) {
        _missingScreenReported = true;
        GetWorld().Log().Warning("Camera on '" + GetGameObject().Name() +
                                 "': the world has no Screen; rays use the default 1280 x 720 (add it with "
                                 "AddModule<Screen>(world.Log()))");
    }
    return ScreenPointToRay(
        pixels, {static_cast<float>(Screen::DefaultWidth), static_cast<float>(Screen::DefaultHeight)});
}

Ray Camera::ScreenPointToRay(glm::vec2 pixels, glm::vec2 screenSize) const {
    // The sizes are tested as "not at least 1", which also catches NaN, since every comparison
    // with NaN is false.
    if (!std::isfinite(pixels.x) || !std::isfinite(pixels.y) || !(screenSize.x >= 1.f) ||
        !(screenSize.y >= 1.f) || !std::isfinite(screenSize.x) || !std::isfinite(screenSize.y)) {
        GetWorld().Log().Error("Camera on '" + GetGameObject().Name() + "': no ray through (" +
                               std::to_string(pixels.x) + ", " + std::to_string(pixels.y) + ") of a " +
                               std::to_string(screenSize.x) + " x " + std::to_string(screenSize.y) +
                               " screen; the point must be finite and the screen at least 1 x 1 pixel. "
                               "Using the forward ray");
        return ForwardRay();
    }
    // The point on the plane one unit in front of the camera, in the camera's own axes.
    const float halfHeight = std::tan(glm::radians(_fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * (screenSize.x / screenSize.y);
    const glm::vec2 centred = pixels / screenSize * 2.f - 1.f;  // -1 .. 1 across the screen
    const glm::vec3 local(centred.x * halfWidth, centred.y * halfHeight, 1.f);

    const Transform& transform = GetTransform();
    const glm::quat rotation = transform.Rotation();
    // Because local.z is 1, scaling by _nearClip puts the origin on the near plane, not at that
    // distance from the camera. The direction is normalized separately, as local is longer than 1
    // away from the centre.
    return Ray{transform.Position() + rotation * (local * _nearClip), glm::normalize(rotation * local)};
}

Ray Camera::ForwardRay() const {
    const Transform& transform = GetTransform();
    const glm::vec3 forward = transform.Forward();
    return Ray{transform.Position() + forward * _nearClip, forward};
}

}  // namespace engine
