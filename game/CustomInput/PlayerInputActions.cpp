/*
 * Wraps a parsed control map in named access to its Player and UI actions, and lets receiver
 * objects hear about a whole group of actions through one call. Creation finds the control-map
 * text in the input system, parses it into an asset the wrapper owns, and then looks up maps and
 * actions by name, so the asset must exist before the two groups. Each group keeps a list of its
 * receivers, which must stay in step with the listeners on its actions. Masks, schemes and
 * enabling are passed on to the asset.
 */
#include "game/CustomInput/PlayerInputActions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/input/ActionMap.h"
#include "engine/input/ControlMap.h"
#include "engine/input/ControlMapError.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputText.h"

namespace game {
namespace {

// Throws instead of returning null, so the constructor never goes on without an asset; CreateFor
// turns the exception into a log message. The text is parsed anew at each call, so every wrapper
// has a control map of its own.
std::unique_ptr<engine::ControlMap> ParseControlMap(engine::InputSystem& input) {
    const std::string* text = input.FindControlMap(PlayerInputActions::ControlMapPath);
    if (text == nullptr) {
        throw engine::ControlMapError(
            "PlayerInputActions: the input system holds no control map '" +
            std::string(PlayerInputActions::ControlMapPath) +
            "' (it holds: " + engine::JoinNames(input.ControlMapPaths()) +
            "); add the content file and register it with InputSystem::AddControlMap");
    }
    return std::make_unique<engine::ControlMap>(input, *text);
}

// Adds or removes `receiver`'s operation on the three notifications of each action.
template <class Receiver, std::size_t Count>
void SubscribeReceiver(
    const std::array<std::pair<engine::InputAction*, void (Receiver::*)(const engine::ActionNotification&)>,
                     Count>& operations,
    Receiver& receiver, bool add) {
    // Each action has three notifications, so the 12 Player actions make 36 subscriptions for one
    // receiver and the 10 UI actions make 30.
    for (const auto& [action, operation] : operations) {
        for (engine::InputAction::Listener* listener :
             {&action->Started(), &action->Performed(), &action->Canceled()}) {
            if (add) {
                listener->Add(&receiver, operation);
            } else {
                // The receiver and its member function together identify the subscription, so no
                // handle has to be kept from the time of adding. Removal must therefore use the
                // same pairs as adding did.
                listener->Remove(&receiver, operation);
            }
        }
    }
}

// Adding a receiver a second time does nothing, which keeps one notification from reaching it
// twice. The list holds bare pointers and owns nothing, so a receiver must be removed before it is
// destroyed.
template <class Receiver>
void AddReceiver(std::vector<Receiver*>& receivers, Receiver& receiver, auto&& subscribe) {
    if (std::find(receivers.begin(), receivers.end(), &receiver) != receivers.end()) {
        return;
    }
    receivers.push_back(&receiver);
    subscribe(receiver, true);
}

template <class Receiver>
void RemoveReceiver(std::vector<Receiver*>& receivers, Receiver& receiver, auto&& subscribe) {
    const auto it = std::find(receivers.begin(), receivers.end(), &receiver);
    // Removing a receiver that is not in the list does nothing, so callers may remove without
    // knowing whether they were added.
    if (it == receivers.end()) {
        return;
    }
    receivers.erase(it);
    subscribe(receiver, false);
}

// Leaves the given receiver as the only one, or none at all when it is null. A receiver that is
// already in the list is unsubscribed with the rest and then added once, so it does not end up
// with double subscriptions.
template <class Receiver>
void ReplaceReceivers(std::vector<Receiver*>& receivers, Receiver* receiver, auto&& subscribe) {
    for (Receiver* old : receivers) {
        subscribe(*old, false);
    }
    receivers.clear();
    if (receiver != nullptr) {
        receivers.push_back(receiver);
        subscribe(*receiver, true);
    }
}

}  // namespace

// PlayerActions -------------------------------------------------------------------------------

PlayerInputActions::PlayerActions::PlayerActions(engine::ActionMap& map)
    : Move(map.FindAction("Move")),
      Look(map.FindAction("Look")),
      SitOrStand(map.FindAction("SitOrStand")),
      Pause(map.FindAction("Pause")),
      Fire(map.FindAction("Fire")),
      Touch0(map.FindAction("Touch0")),
      Touch0Delta(map.FindAction("Touch0Delta")),
      Touch1Delta(map.FindAction("Touch1Delta")),
      Touch(map.FindAction("Touch")),
      InteractStart(map.FindAction("InteractStart")),
      InteractEnd(map.FindAction("InteractEnd")),
      PointerPos(map.FindAction("PointerPos")),
      _map(map) {}

// Acts on this one action map, whereas PlayerInputActions::Enable goes to the whole asset.
void PlayerInputActions::PlayerActions::Enable() {
    _map.Enable();
}

void PlayerInputActions::PlayerActions::Disable() {
    _map.Disable();
}

bool PlayerInputActions::PlayerActions::Enabled() const {
    return _map.Enabled();
}

void PlayerInputActions::PlayerActions::Subscribe(IPlayerActions& receiver, bool add) {
    using R = IPlayerActions;
    // This table alone ties each action to its receiver method, and adding and removing both go
    // through it, so they cannot differ. A new action needs a row here and a higher count. Too low
    // a count does not compile, but too high a count leaves a null action at the end, which
    // SubscribeReceiver would dereference.
    const std::array<std::pair<engine::InputAction*, void (R::*)(const engine::ActionNotification&)>, 12>
        operations{{{&Move, &R::OnMove},
                    {&Look, &R::OnLook},
                    {&SitOrStand, &R::OnSitOrStand},
                    {&Pause, &R::OnPause},
                    {&Fire, &R::OnFire},
                    {&Touch0, &R::OnTouch0},
                    {&Touch0Delta, &R::OnTouch0Delta},
                    {&Touch1Delta, &R::OnTouch1Delta},
                    {&Touch, &R::OnTouch},
                    {&InteractStart, &R::OnInteractStart},
                    {&InteractEnd, &R::OnInteractEnd},
                    {&PointerPos, &R::OnPointerPos}}};
    SubscribeReceiver(operations, receiver, add);
}

void PlayerInputActions::PlayerActions::AddCallbacks(IPlayerActions& receiver) {
    // The helper decides whether anything has to change, and the lambda gives it this group's
    // table to do it with.
    AddReceiver(_receivers, receiver, [this](IPlayerActions& r, bool add) { Subscribe(r, add); });
}

void PlayerInputActions::PlayerActions::RemoveCallbacks(IPlayerActions& receiver) {
    RemoveReceiver(_receivers, receiver, [this](IPlayerActions& r, bool add) { Subscribe(r, add); });
}

// Takes a pointer, unlike the add and remove forms, so that null can mean no receiver.
void PlayerInputActions::PlayerActions::SetCallbacks(IPlayerActions* receiver) {
    ReplaceReceivers(_receivers, receiver, [this](IPlayerActions& r, bool add) { Subscribe(r, add); });
}

// UIActions -----------------------------------------------------------------------------------

PlayerInputActions::UIActions::UIActions(engine::ActionMap& map)
    : Navigate(map.FindAction("Navigate")),
      Submit(map.FindAction("Submit")),
      Cancel(map.FindAction("Cancel")),
      Point(map.FindAction("Point")),
      Click(map.FindAction("Click")),
      ScrollWheel(map.FindAction("ScrollWheel")),
      MiddleClick(map.FindAction("MiddleClick")),
      RightClick(map.FindAction("RightClick")),
      TrackedDevicePosition(map.FindAction("TrackedDevicePosition")),
      TrackedDeviceOrientation(map.FindAction("TrackedDeviceOrientation")),
      _map(map) {}

void PlayerInputActions::UIActions::Enable() {
    _map.Enable();
}

void PlayerInputActions::UIActions::Disable() {
    _map.Disable();
}

bool PlayerInputActions::UIActions::Enabled() const {
    return _map.Enabled();
}

void PlayerInputActions::UIActions::Subscribe(IUIActions& receiver, bool add) {
    using R = IUIActions;
    // The rules of the Player table hold here too: one row for each action, and a count that
    // matches the rows exactly.
    const std::array<std::pair<engine::InputAction*, void (R::*)(const engine::ActionNotification&)>, 10>
        operations{{{&Navigate, &R::OnNavigate},
                    {&Submit, &R::OnSubmit},
                    {&Cancel, &R::OnCancel},
                    {&Point, &R::OnPoint},
                    {&Click, &R::OnClick},
                    {&ScrollWheel, &R::OnScrollWheel},
                    {&MiddleClick, &R::OnMiddleClick},
                    {&RightClick, &R::OnRightClick},
                    {&TrackedDevicePosition, &R::OnTrackedDevicePosition},
                    {&TrackedDeviceOrientation, &R::OnTrackedDeviceOrientation}}};
    SubscribeReceiver(operations, receiver, add);
}

void PlayerInputActions::UIActions::AddCallbacks(IUIActions& receiver) {
    AddReceiver(_receivers, receiver, [this](IUIActions& r, bool add) { Subscribe(r, add); });
}

void PlayerInputActions::UIActions::RemoveCallbacks(IUIActions& receiver) {
    RemoveReceiver(_receivers, receiver, [this](IUIActions& r, bool add) { Subscribe(r, add); });
}

// Replaces the receivers of the UI group only; those of the Player group are kept in a separate
// list.
void PlayerInputActions::UIActions::SetCallbacks(IUIActions* receiver) {
    ReplaceReceivers(_receivers, receiver, [this](IUIActions& r, bool add) { Subscribe(r, add); });
}

// PlayerInputActions --------------------------------------------------------------------------

PlayerInputActions::PlayerInputActions(engine::InputSystem& input)
    : _asset(ParseControlMap(input)), Player(_asset->FindMap("Player")), UI(_asset->FindMap("UI")) {}

PlayerInputActions::~PlayerInputActions() = default;

// Gives the owner an instance of its own, or null after logging an error that names the owner, so
// a caller must test the result but need not log again. The caller also does the enabling, as
// MobileRotationTouchZone does once its handler is in place.
std::unique_ptr<PlayerInputActions> PlayerInputActions::CreateFor(const engine::Component& owner) {
    engine::World& world = owner.GetWorld();
    const std::string where = owner.TypeName() + " on '" + owner.GetGameObject().Name() + "'";
    engine::InputSystem* input = world.FindModule<engine::InputSystem>();
    if (input == nullptr) {
        world.Log().Error(where + ": the world has no InputSystem module, so it reads no input; add one");
        return nullptr;
    }
    try {
        return std::make_unique<PlayerInputActions>(*input);
    } catch (const engine::ControlMapError& error) {
        world.Log().Error(where + " reads no input: " + error.what());
        return nullptr;
    }
}

void PlayerInputActions::SetBindingMask(std::string_view group) {
    _asset->SetBindingMask(group);
}

void PlayerInputActions::ClearBindingMask() {
    _asset->ClearBindingMask();
}

// The reference leads into the asset, so copy the value if it has to outlive this object. The
// optional keeps having no mask apart from having one.
const std::optional<std::string>& PlayerInputActions::BindingMask() const {
    return _asset->BindingMask();
}

void PlayerInputActions::SetDeviceMask(std::uint32_t deviceBits) {
    _asset->SetDeviceMask(deviceBits);
}

void PlayerInputActions::ClearDeviceMask() {
    _asset->ClearDeviceMask();
}

std::uint32_t PlayerInputActions::DeviceMask() const {
    return _asset->DeviceMask();
}

// The span is a view of the asset's own schemes and copies nothing, so it must not be kept longer
// than this object.
std::span<const engine::ControlScheme> PlayerInputActions::ControlSchemes() const {
    return _asset->ControlSchemes();
}

// Returns a reference, so there is no null to test for. TryFindAction is the form for a name that
// may be absent.
engine::InputAction& PlayerInputActions::FindAction(std::string_view nameOrPath) const {
    return _asset->FindAction(nameOrPath);
}

engine::InputAction* PlayerInputActions::TryFindAction(std::string_view nameOrPath) const {
    return _asset->TryFindAction(nameOrPath);
}

// Builds a new list at each call, map by map and in the order the asset holds them. The pointers
// are borrowed from the asset and must not be deleted or kept beyond it.
std::vector<engine::InputAction*> PlayerInputActions::Actions() const {
    std::vector<engine::InputAction*> actions;
    for (const auto& map : _asset->Maps()) {
        for (const auto& action : map->Actions()) {
            actions.push_back(action.get());
        }
    }
    return actions;
}

void PlayerInputActions::Enable() {
    _asset->Enable();
}

void PlayerInputActions::Disable() {
    _asset->Disable();
}

// Clearing the lists also makes a late RemoveCallbacks end at its search, so it does not reach for
// actions of the disposed map.
void PlayerInputActions::Dispose() {
    _asset->Dispose();
    Player._receivers.clear();  // their listeners went with the disposed map
    UI._receivers.clear();
}

bool PlayerInputActions::IsDisposed() const {
    return _asset->IsDisposed();
}

// Each scheme getter passes its own index field. Two getters sharing one field would both return
// whichever scheme was looked up first.
const engine::ControlScheme& PlayerInputActions::KeyboardMouseScheme() const {
    return CachedScheme("KeyboardMouse", _keyboardMouseSchemeIndex);
}

const engine::ControlScheme& PlayerInputActions::GamepadScheme() const {
    return CachedScheme("Gamepad", _gamepadSchemeIndex);
}

const engine::ControlScheme& PlayerInputActions::XboxControllerScheme() const {
    return CachedScheme("Xbox Controller", _xboxControllerSchemeIndex);
}

const engine::ControlScheme& PlayerInputActions::PS4ControllerScheme() const {
    return CachedScheme("PS4 Controller", _ps4ControllerSchemeIndex);
}

// Looks the scheme up by name on first use and stores its position in the field that the getter
// passed in. If the scheme is second in the list, the index becomes 1 and later calls skip the
// search. This relies on the order of the schemes staying the same for the life of the asset.
const engine::ControlScheme& PlayerInputActions::CachedScheme(std::string_view name, int& index) const {
    if (index < 0) {
        index = _asset->FindControlSchemeIndex(name);
        // The index is still negative when this throws, so the next call searches again and does
        // not use a bad position.
        if (index < 0) {
            throw engine::ControlMapError("PlayerInputActions: the control map '" +
                                          std::string(ControlMapPath) + "' has no control scheme '" +
                                          std::string(name) + "'; add it to the file's \"controlSchemes\"");
        }
    }
    // The index is zero or more at this point, so the cast to the unsigned subscript type keeps
    // its value.
    return _asset->ControlSchemes()[static_cast<std::size_t>(index)];
}

}  // namespace game
