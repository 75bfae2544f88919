/*
 * Turns touches into look output on mobile, through a control-map instance that it owns from
 * enabling to disabling. OnEnable fetches the actions and hooks the press, the press handler
 * chooses which finger's movement is read, and Update inverts it, divides it by the screen size
 * and raises the event. The raw action pointers lead into the owned instance, so they are valid
 * just as long as it is and are cleared with it.
 */
#include "game/CustomInput/MobileRotationTouchZone.h"

#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/input/ActionNotification.h"
#include "engine/input/InputAction.h"
#include "engine/ui/RectArea.h"
#include "game/CustomInput/PlayerInputActions.h"
#include "game/Infrastructure/Entry.h"

namespace game {

void MobileRotationTouchZone::Reflect(engine::TypeBuilder<MobileRotationTouchZone>& type) {
    type.Field("containerRect", &MobileRotationTouchZone::containerRect)
        .Field("invertXOutputValue", &MobileRotationTouchZone::invertXOutputValue)
        .Field("invertYOutputValue", &MobileRotationTouchZone::invertYOutputValue)
        .Field("touchZoneOutputEvent", &MobileRotationTouchZone::touchZoneOutputEvent);
}

// The constructor and destructor are defined here, where PlayerInputActions is a complete type.
// The header only declares that class, and unique_ptr needs its full definition to delete it.
MobileRotationTouchZone::MobileRotationTouchZone() = default;
MobileRotationTouchZone::~MobileRotationTouchZone() = default;

void MobileRotationTouchZone::Construct(std::function<void(glm::vec2)> inputEvent) {
    touchZoneOutputEvent.AddListener(std::move(inputEvent));
}

void MobileRotationTouchZone::OnEnable() {
    if (!Entry::Instance) {
        GetWorld().Log().Warning(TypeName() + " on '" + GetGameObject().Name() +
                                 "': enabled before the application root started, so it stays silent as on "
                                 "desktop until it is enabled again");
    }
    _isMobile = Entry::Instance && Entry::Instance->IsMobile();
    const engine::Screen* screen = GetWorld().FindModule<engine::Screen>();
    // The size is read once per enabling, so a later change of resolution counts only after the
    // next enabling. The defaults stand in when the world has no Screen module.
    _screenX = static_cast<float>(screen != nullptr ? screen->Width() : engine::Screen::DefaultWidth);
    _screenY = static_cast<float>(screen != nullptr ? screen->Height() : engine::Screen::DefaultHeight);

    _playerInputActions = PlayerInputActions::CreateFor(*this);
    if (!_playerInputActions) {
        return;  // logged; silent until the next enabling
    }
    PlayerInputActions::PlayerActions& player = _playerInputActions->Player;
    _touch0Pos = &player.Touch0;
    _touch0Del = &player.Touch0Delta;
    _touch1Del = &player.Touch1Delta;
    _touchPress = &player.Touch;
    // Finger 0 is the choice until the first press, so Update has an action to read from the
    // start.
    _currentDelta = _touch0Del;

    // A lambda cannot be compared with another, so the returned handle is kept as the only way to
    // remove it. It captures this, so it must be gone before the component is.
    _touchPressHandler = _touchPress->Started().Add([this](const engine::ActionNotification& /*context*/) {
        UpdateTouch(_touch0Pos->ReadValue<glm::vec2>());
    });
    _playerInputActions->Enable();
}

void MobileRotationTouchZone::OnDisable() {
    // An enabling that got no instance hooked nothing, so there is nothing to undo.
    if (!_playerInputActions) {
        return;
    }
    // The handler is removed while its action still exists. Only then is the instance disposed and
    // deleted, and the pointers are nulled last so that Update and a later enabling find no stale
    // action.
    _touchPress->Started().Remove(_touchPressHandler);
    _playerInputActions->Dispose();
    _playerInputActions.reset();
    _touch0Pos = _touch0Del = _touch1Del = _currentDelta = _touchPress = nullptr;
}

void MobileRotationTouchZone::Update() {
    if (!_isMobile || _currentDelta == nullptr) {
        return;
    }
    const glm::vec2 delta = ApplyInversionFilter(_currentDelta->ReadValue<glm::vec2>());
    // On a screen 1000 wide and 500 high, a movement of (100, 50) goes out as (0.1, 0.1).
    touchZoneOutputEvent.Invoke({delta.x / _screenX, delta.y / _screenY});
}

void MobileRotationTouchZone::UpdateTouch(glm::vec2 touchPos) {
    if (!containerRect && !_missingZoneReported) {
        _missingZoneReported = true;
        GetWorld().Log().Error(TypeName() + " on '" + GetGameObject().Name() +
                               "': containerRect is not set (or was destroyed), so the look zone is "
                               "empty and only finger 1 looks; set it to the look zone's RectArea");
    }
    // The choice is made when the press starts and holds until the next press, so a finger that
    // slides out of the zone goes on looking. Without a zone the test is false and finger 1 is
    // chosen.
    const bool inZone =
        containerRect && containerRect->ContainsLocal(containerRect->ScreenPointToLocalPoint(touchPos));
    // The opposite sense from the joystick test: finger 0 started in the look zone, so it looks.
    _currentDelta = inZone ? _touch0Del : _touch1Del;
}

glm::vec2 MobileRotationTouchZone::ApplyInversionFilter(glm::vec2 position) const {
    if (invertXOutputValue) {
        position.x = InvertValue(position.x);
    }
    if (invertYOutputValue) {
        position.y = InvertValue(position.y);
    }
    return position;
}

}  // namespace game
