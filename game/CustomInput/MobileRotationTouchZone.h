#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class InputAction;
class RectArea;
}  // namespace engine

namespace game {

class PlayerInputActions;

/// A self-contained touch-look source. Each enabling copies the phone flag and the screen size,
/// makes a fresh control-map instance and looks with finger 0; whenever finger 0 goes down it
/// picks the looking finger by the look zone: finger 0 when it went down inside `containerRect`
/// (half-open test), finger 1 otherwise. Every frame on phones it raises `touchZoneOutputEvent`
/// with the looking finger's movement (inverted where asked) divided by the screen size, (0, 0)
/// included. Each disabling drops its handler and disposes its instance.
///
/// A missing control map or input system is logged at enabling and the zone stays silent until
/// its next enabling; a missing `containerRect` is logged once and counts as an empty zone.
class MobileRotationTouchZone : public engine::Component {
public:
    /// The editor-wired event of the zone's output: one 2-D vector.
    using Event = engine::WiredEvent<glm::vec2>;

    /// Content fields "containerRect", "invertXOutputValue", "invertYOutputValue",
    /// "touchZoneOutputEvent".
    static void Reflect(engine::TypeBuilder<MobileRotationTouchZone>& type);

    MobileRotationTouchZone();
    ~MobileRotationTouchZone() override;

    /// Adds `inputEvent` as a listener of touchZoneOutputEvent.
    void Construct(std::function<void(glm::vec2)> inputEvent);

    /// The control-map instance of the current enabling, or nullptr while disabled or inert.
    /// Valid until the component is next disabled.
    [[nodiscard]] const PlayerInputActions* InputActions() const { return _playerInputActions.get(); }

    engine::Ref<engine::RectArea> containerRect;  // the look zone
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    Event touchZoneOutputEvent;  // raised every frame on phones

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateTouch(glm::vec2 touchPos);
    [[nodiscard]] glm::vec2 ApplyInversionFilter(glm::vec2 position) const;
    [[nodiscard]] static float InvertValue(float value) { return -value; }

    std::unique_ptr<PlayerInputActions> _playerInputActions;
    engine::InputAction* _touch0Pos = nullptr;
    engine::InputAction* _touch0Del = nullptr;
    engine::InputAction* _touch1Del = nullptr;
    engine::InputAction* _currentDelta = nullptr;
    engine::InputAction* _touchPress = nullptr;
    std::uint64_t _touchPressHandler = 0;
    bool _isMobile = false;
    float _screenX = 0.f;
    float _screenY = 0.f;
    bool _missingZoneReported = false;
};

}  // namespace game
