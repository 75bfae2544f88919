/*
 * Turns the actions of one control map into method calls on the components of its own game object.
 * Enabling runs Activate, which calls Build when there is no instance yet; Build parses the text,
 * subscribes to the message map's actions and picks a scheme. From then on action notifications
 * arrive in SendActionMessage, and device activity arrives in HandleDeviceActuated, which may
 * switch the scheme. _instance owns the control map and _map points to one of its maps, so the two
 * are set and cleared together. Release still needs _map, so it has to run before they are
 * dropped.
 */
#include "engine/input/PlayerInput.h"

#include <glm/geometric.hpp>
#include <typeindex>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ControlMap.h"
#include "engine/input/ControlMapContent.h"
#include "engine/input/ControlMapError.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputText.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

// "actions" names a control-map file of the folder the application registers, so a wrong path is
// found when the content is read (and by the check) rather than leaving the player without input.
void ReadControlMapPath(const nlohmann::json& value, std::string& path, FieldReadContext& context) {
    // Reading goes into a copy, so every early return leaves the old path untouched; only the last
    // line commits the new one.
    std::string text = path;
    // The codec's result is judged by whether the error count grew, so errors already collected
    // from other fields do not reject this one.
    const std::size_t errors = context.ErrorCount();
    FieldCodec<std::string>::Read(value, text, context);
    if (context.ErrorCount() != errors) {
        return;
    }
    // An empty text skips this check and the lookup below and is stored as it is, which means no
    // control map is set.
    if (!text.empty() && !text.starts_with(ControlMapFolder)) {
        context.Error("'" + text + "' is not in " + std::string(ControlMapFolder) +
                      ", whose control-map files are the ones the input system holds; name one of those");
        return;
    }
    if (!text.empty()) {
        const ContentLibrary::DocumentLookup lookup =
            context.Library().FindDocument(text, ControlMapContentKind, context.Errors());
        if (lookup.document == nullptr) {
            context.Error(lookup.problem + "; name a control-map file of " + std::string(ControlMapFolder));
            return;
        }
    }
    path = std::move(text);
}

}  // namespace

void PlayerInput::Reflect(TypeBuilder<PlayerInput>& type) {
    // This field needs its own reader to check the path, so it is added by hand instead of through
    // a member pointer like the others.
    type.Info().AddField(
        FieldInfo("actions", "control-map path",
                  [](Object& target, const nlohmann::json& value, FieldReadContext& context) {
                      ReadControlMapPath(value, static_cast<PlayerInput&>(target)._actions, context);
                  }));
    type.Field("mapName", &PlayerInput::_mapName)
        .Field("startScheme", &PlayerInput::_startScheme)
        .Field("autoSwitchSchemes", &PlayerInput::_autoSwitchSchemes)
        .Method("SetAutoSwitchSchemes", &PlayerInput::SetAutoSwitchSchemes);
}

// Constructor and destructor are defined here because the header only forward-declares ControlMap,
// and unique_ptr needs the complete type to delete it.
PlayerInput::PlayerInput() = default;
PlayerInput::~PlayerInput() = default;

InputSystem* PlayerInput::System() const {
    return GetWorld().FindModule<InputSystem>();
}

// While _actionsText is not empty, the new path is stored but Build goes on using the text.
void PlayerInput::SetActions(std::string controlMapPath) {
    _actions = std::move(controlMapPath);
    Rebuild();
}

void PlayerInput::SetActionsText(std::string jsonText) {
    _actionsText = std::move(jsonText);
    Rebuild();
}

void PlayerInput::SetMapName(std::string mapName) {
    _mapName = std::move(mapName);
    Rebuild();
}

// Does not rebuild: a loaded instance switches at once through UseScheme, so SchemeChanged fires,
// and an unknown name logs a warning and keeps the current scheme. An empty name only affects the
// next Build.
void PlayerInput::SetStartScheme(std::string schemeName) {
    _startScheme = std::move(schemeName);
    if (_instance && !_startScheme.empty()) {
        UseScheme(_startScheme);
    }
}

std::string_view PlayerInput::ActiveScheme() const {
    if (!_instance || _scheme < 0) {
        return {};
    }
    return _instance->ControlSchemes()[static_cast<std::size_t>(_scheme)].name;
}

// Every failure logs and leaves _instance null. Since Activate tests _instance, the build is tried
// again the next time the component is enabled.
void PlayerInput::Build() {
    InputSystem* system = System();
    if (system == nullptr) {
        GetWorld().Log().Error(Describe() + ": the world has no InputSystem module; add one to get input");
        return;
    }
    const std::string* text = &_actionsText;
    if (_actionsText.empty()) {
        if (_actions.empty()) {
            GetWorld().Log().Error(Describe() + " has no control map: set 'actions' to a control-map path");
            return;
        }
        text = system->FindControlMap(_actions);
        if (text == nullptr) {
            GetWorld().Log().Error(Describe() + ": the input system knows no control map '" + _actions +
                                   "'; known: " + JoinNames(system->ControlMapPaths()));
            return;
        }
    }
    try {
        _instance = std::make_unique<ControlMap>(*system, *text);
        _map = &_instance->FindMap(_mapName);
    } catch (const ControlMapError& error) {
        GetWorld().Log().Error(Describe() + ": " + error.what());
        // If FindMap is what threw, _instance is already set, so it is dropped here to keep it in
        // step with the null _map.
        _instance.reset();
        _map = nullptr;
        return;
    }
    const auto& actions = _map->Actions();
    _messageNames.clear();
    // Both vectors run parallel to the map's actions and share the index captured below. Refilling
    // them at each build also lets argument errors be reported again.
    _warnedArgument.assign(actions.size(), 0);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        _messageNames.push_back("On" + actions[i]->Name());
        // These subscriptions are not removed by Release, which only disables the map. Enabling
        // again reuses them, because Activate skips Build while an instance exists; building twice
        // on one instance would send each message twice.
        const auto send = [this, i](const ActionNotification& context) { SendActionMessage(i, context); };
        actions[i]->Performed().Add(send);
        actions[i]->Canceled().Add(send);
    }
    int scheme = -1;
    if (!_startScheme.empty()) {
        scheme = _instance->FindControlSchemeIndex(_startScheme);
        if (scheme < 0) {
            GetWorld().Log().Warning(Describe() + ": control map '" + _instance->Name() +
                                     "' has no control scheme '" + _startScheme +
                                     "'; taking the first one whose devices are present");
        }
    }
    const auto schemes = _instance->ControlSchemes();
    // Runs only if no start scheme was found and stops at the first match. If scheme 0 lacks a
    // device and schemes 1 and 2 are satisfied, 1 is taken. A scheme that lists no devices is
    // passed over here, though a start scheme may name one.
    for (std::size_t i = 0; scheme < 0 && i < schemes.size(); ++i) {
        if (!schemes[i].devices.empty() && schemes[i].IsSatisfiedBy(system->Devices())) {
            scheme = static_cast<int>(i);
        }
    }
    // The index may still be -1, which clears both masks. This first choice does not raise
    // SchemeChanged.
    ApplyScheme(scheme);
}

// May run repeatedly, as when OnDestroy follows OnDisable: the flag and the null check make the
// second call do nothing new about the listener. The instance and its scheme survive, so enabling
// again continues with them.
void PlayerInput::Release() {
    if (_listening) {
        if (InputSystem* system = System()) {
            system->DeviceActuated().Remove(_deviceListener);
        }
        _listening = false;
    }
    if (_map != nullptr) {
        _map->Disable();
    }
}

void PlayerInput::Rebuild() {
    if (_instance) {
        Release();
        _map = nullptr;
        _instance.reset();
        // The index refers to the old map's schemes and would be meaningless for the next one.
        _scheme = -1;
    }
    // An inactive component only drops its instance; the next OnEnable builds the new one.
    if (IsActiveAndEnabled()) {
        Activate();
    }
}

void PlayerInput::OnEnable() {
    Activate();
}

void PlayerInput::Activate() {
    if (!_instance) {
        if (_actions.empty() && _actionsText.empty()) {
            return;  // made by code and not configured yet: SetActions builds it
        }
        Build();
    }
    // Tested again because Build may have failed, in which case there is nothing to listen for or
    // enable.
    if (!_instance) {
        return;
    }
    // The flag keeps a repeated Activate from adding a second listener and losing the handle of
    // the first.
    if (!_listening) {
        _deviceListener = System()->DeviceActuated().Add(
            [this](const InputDevice& device) { HandleDeviceActuated(device); });
        _listening = true;
    }
    _map->Enable();
}

void PlayerInput::OnDisable() {
    Release();
}

void PlayerInput::OnDestroy() {
    Release();
    _map = nullptr;
    _instance.reset();
}

// Needs a loaded instance, and leaves raising SchemeChanged to the callers. The device mask is
// computed from the device list as it stands at this call.
void PlayerInput::ApplyScheme(int index) {
    _scheme = index;
    if (index < 0) {
        _instance->ClearBindingMask();
        _instance->ClearDeviceMask();
        return;
    }
    const ControlScheme& scheme = _instance->ControlSchemes()[static_cast<std::size_t>(index)];
    _instance->SetBindingMask(scheme.bindingGroup);
    _instance->SetDeviceMask(scheme.DeviceBits(System()->Devices()));
}

bool PlayerInput::UseScheme(std::string_view name) {
    // A missing instance and an unknown name both give -1; the warning below tells them apart.
    // Naming the current scheme again still reapplies it and raises the event.
    const int index = _instance ? _instance->FindControlSchemeIndex(name) : -1;
    if (index < 0) {
        GetWorld().Log().Warning(
            Describe() + ": cannot switch to control scheme '" + std::string(name) +
            "': " + (_instance ? "the control map has no such scheme" : "no control map is loaded"));
        return false;
    }
    ApplyScheme(index);
    _schemeChanged.Raise();
    return true;
}

void PlayerInput::HandleDeviceActuated(const InputDevice& device) {
    if (!_autoSwitchSchemes || !_instance) {
        return;
    }
    const auto schemes = _instance->ControlSchemes();
    // Staying put whenever the current scheme supports the device keeps two schemes that share a
    // device from taking turns. If 0 and 1 both support the mouse and 1 is active, moving the
    // mouse leaves 1 in place.
    if (_scheme >= 0 && schemes[static_cast<std::size_t>(_scheme)].Supports(device)) {
        return;
    }
    for (std::size_t i = 0; i < schemes.size(); ++i) {
        // Supporting the device is not enough: the scheme's other required devices must be present
        // too. Without a match the current scheme stays.
        if (schemes[i].Supports(device) && schemes[i].IsSatisfiedBy(System()->Devices())) {
            ApplyScheme(static_cast<int>(i));
            _schemeChanged.Raise();
            return;
        }
    }
}

void PlayerInput::SendActionMessage(std::size_t actionIndex, const ActionNotification& context) {
    InputAction& action = context.Action();
    if (action.ValueKind() == ActionValueKind::Unsupported) {
        return;  // nothing readable to send
    }
    const bool vector = action.ValueKind() == ActionValueKind::Vector2;
    // A single value travels in x with y at 0, so 0.7 reaches a vector2 method as (0.7, 0) and a
    // float method as 0.7.
    const glm::vec2 value =
        vector ? context.ReadValue<glm::vec2>() : glm::vec2(context.ReadValue<float>(), 0.f);
    // A canceled notification counts as released whatever IsPressed says.
    const bool pressed = !context.Canceled() && action.IsPressed();
    const std::string& message = _messageNames[actionIndex];
    World& world = GetWorld();
    const GameObject& object = GetGameObject();
    // By index: a receiver may add components while we walk them.
    for (std::size_t c = 0; c < object.Components().size(); ++c) {
        Component& target = *object.Components()[c];
        // Checked when the walk reaches the component, so one that an earlier receiver disabled
        // gets no message.
        if (!target.IsActiveAndEnabled()) {
            continue;
        }
        // typeid on the reference yields the component's dynamic type. Types that are not
        // registered, or have no such method, are skipped silently.
        const TypeInfo* type = world.Types().Find(std::type_index(typeid(target)));
        const MethodInfo* method = type != nullptr ? type->FindMethod(message) : nullptr;
        if (method == nullptr) {
            continue;
        }
        Argument argument;
        switch (method->Argument()) {
            case ArgumentKind::None:
                break;
            case ArgumentKind::Vector2:
                argument = value;
                break;
            case ArgumentKind::Float:
                // A vector gives its length, so (3, 4) arrives as 5; a single value keeps its
                // sign.
                argument = vector ? glm::length(value) : value.x;
                break;
            case ArgumentKind::Bool:
                argument = pressed;
                break;
            default:
                // The flag is per action, not per component: the first unsuitable receiver is
                // reported and later ones are skipped quietly until the next build.
                if (_warnedArgument[actionIndex] == 0) {
                    _warnedArgument[actionIndex] = 1;
                    world.Log().Error(target.Describe() + "." + message + " takes " +
                                      ArgumentKindName(method->Argument()) +
                                      "; input messages carry a vector2, a float, a bool or nothing");
                }
                continue;
        }
        world.Guard(target, message, [&] { method->Invoke(target, argument); });
    }
}

}  // namespace engine
