#pragma once

#include <glm/vec2.hpp>

#include "engine/camera/Ray.h"
#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A perspective view from its object's transform: it looks along the transform's forward axis
/// (+z) with up +y and right +x. Content marks the camera that views the game as the main one.
///
/// Screen points are pixels with the origin at the bottom-left corner and y up (see Screen). The
/// field of view is vertical; the horizontal one follows from the screen's aspect ratio. The
/// transform's scale never changes a ray.
class Camera final : public Component {
public:
    static constexpr float DefaultFieldOfView = 60.f;
    static constexpr float DefaultNearClip = 0.1f;
    static constexpr float DefaultFarClip = 1000.f;

    /// Content fields "isMain" (bool, false), "fieldOfView" (vertical degrees, 60), "nearClip"
    /// (world units, 0.1), "farClip" (world units, 1000).
    static void Reflect(TypeBuilder<Camera>& type);

    /// The first camera, in object creation order (then component order), that is marked main
    /// and active and enabled; nullptr when there is none. Cost O(objects and components); keep the
    /// result rather than asking every frame. Valid until the end of the frame it is destroyed in
    /// (hold a Ref<Camera> to keep it longer).
    [[nodiscard]] static Camera* Main(const World& world);

    [[nodiscard]] bool IsMain() const { return _isMain; }
    void SetMain(bool isMain) { _isMain = isMain; }

    [[nodiscard]] float FieldOfView() const { return _fieldOfView; }
    /// Vertical degrees, strictly between 0 and 180; anything else is logged and ignored.
    void SetFieldOfView(float degrees);
    [[nodiscard]] float NearClip() const { return _nearClip; }
    [[nodiscard]] float FarClip() const { return _farClip; }
    /// Distances in world units with 0 < near < far; anything else is logged and ignored.
    void SetClipPlanes(float nearClip, float farClip);

    /// The ray from the camera through screen point `pixels` of the world's Screen (its default
    /// size, logged once, when the world has none). See the overload below.
    [[nodiscard]] Ray ScreenPointToRay(glm::vec2 pixels) const;
    /// The ray through screen point `pixels` of a screen of `screenSize` pixels: it starts on the
    /// near clip plane and points away from the camera; the centre of the screen gives the camera's
    /// forward axis, the middle of the top edge tilts it up by half the field of view. Points off
    /// the screen give rays outside the view. A size below 1 pixel or a point that is not finite is
    /// logged and gives the ray along the forward axis. Allocates nothing unless it logs.
    [[nodiscard]] Ray ScreenPointToRay(glm::vec2 pixels, glm::vec2 screenSize) const;

protected:
    void Awake() override;

private:
    [[nodiscard]] Ray ForwardRay() const;

    bool _isMain = false;
    float _fieldOfView = DefaultFieldOfView;
    float _nearClip = DefaultNearClip;
    float _farClip = DefaultFarClip;
    mutable bool _missingScreenReported = false;
};

}  // namespace engine
