#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ActionMap;
class ActionNotification;
class Component;
class ControlMap;
class InputAction;
class InputSystem;
struct ControlScheme;
}  // namespace engine

namespace game {

/// One instance of the game's control map, the content file "input/PlayerInputActions.json":
/// its "Player" and "UI" maps with every action looked up once, by name, at construction.
///
/// Each instance parses its own copy of the text and owns its own actions, so several instances
/// read the same devices side by side. Lifecycle: constructed (every action disabled), Enable(),
/// then at its owner's end Disable() and Dispose(); a disposed instance never runs again, so an
/// owner that wants input again constructs a new one. Parses the whole text: construct it when a
/// component is created or enabled, never every frame. Not copyable or movable: the views below
/// refer to the parsed map.
class PlayerInputActions {
public:
    /// Where the application registers the control map with the input system.
    static constexpr std::string_view ControlMapPath = "input/PlayerInputActions.json";

    /// Receives every notification (started, performed, canceled) of the "Player" actions.
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnMove(const engine::ActionNotification& context) = 0;
        virtual void OnLook(const engine::ActionNotification& context) = 0;
        virtual void OnSitOrStand(const engine::ActionNotification& context) = 0;
        virtual void OnPause(const engine::ActionNotification& context) = 0;
        virtual void OnFire(const engine::ActionNotification& context) = 0;
        virtual void OnTouch0(const engine::ActionNotification& context) = 0;
        virtual void OnTouch0Delta(const engine::ActionNotification& context) = 0;
        virtual void OnTouch1Delta(const engine::ActionNotification& context) = 0;
        virtual void OnTouch(const engine::ActionNotification& context) = 0;
        virtual void OnInteractStart(const engine::ActionNotification& context) = 0;
        virtual void OnInteractEnd(const engine::ActionNotification& context) = 0;
        virtual void OnPointerPos(const engine::ActionNotification& context) = 0;
    };

    /// Receives every notification (started, performed, canceled) of the "UI" actions.
    class IUIActions {
    public:
        virtual ~IUIActions() = default;
        virtual void OnNavigate(const engine::ActionNotification& context) = 0;
        virtual void OnSubmit(const engine::ActionNotification& context) = 0;
        virtual void OnCancel(const engine::ActionNotification& context) = 0;
        virtual void OnPoint(const engine::ActionNotification& context) = 0;
        virtual void OnClick(const engine::ActionNotification& context) = 0;
        virtual void OnScrollWheel(const engine::ActionNotification& context) = 0;
        virtual void OnMiddleClick(const engine::ActionNotification& context) = 0;
        virtual void OnRightClick(const engine::ActionNotification& context) = 0;
        virtual void OnTrackedDevicePosition(const engine::ActionNotification& context) = 0;
        virtual void OnTrackedDeviceOrientation(const engine::ActionNotification& context) = 0;
    };

    /// The "Player" map and its actions. References stay valid as long as the wrapper.
    class PlayerActions {
    public:
        PlayerActions(const PlayerActions&) = delete;
        PlayerActions& operator=(const PlayerActions&) = delete;

        engine::InputAction& Move;
        engine::InputAction& Look;
        engine::InputAction& SitOrStand;
        engine::InputAction& Pause;
        engine::InputAction& Fire;
        engine::InputAction& Touch0;       // where finger 0 went down, pixels
        engine::InputAction& Touch0Delta;  // finger 0's movement since the previous input update
        engine::InputAction& Touch1Delta;  // finger 1's movement since the previous input update
        engine::InputAction& Touch;        // finger 0 is down
        engine::InputAction& InteractStart;
        engine::InputAction& InteractEnd;
        engine::InputAction& PointerPos;  // mouse or primary-touch position, pixels

        [[nodiscard]] engine::ActionMap& Get() const { return _map; }
        void Enable();
        void Disable();
        [[nodiscard]] bool Enabled() const;

        /// Subscribes `receiver` to the three notifications of every action; a receiver already
        /// added is not added twice. The receiver must outlive its subscription.
        void AddCallbacks(IPlayerActions& receiver);
        /// Unsubscribes `receiver`; harmless when it was never added.
        void RemoveCallbacks(IPlayerActions& receiver);
        /// Unsubscribes every receiver, then adds `receiver` (nullptr: none).
        void SetCallbacks(IPlayerActions* receiver);

    private:
        friend class PlayerInputActions;
        explicit PlayerActions(engine::ActionMap& map);
        void Subscribe(IPlayerActions& receiver, bool add);

        engine::ActionMap& _map;
        std::vector<IPlayerActions*> _receivers;
    };

    /// The "UI" map and its actions. References stay valid as long as the wrapper.
    class UIActions {
    public:
        UIActions(const UIActions&) = delete;
        UIActions& operator=(const UIActions&) = delete;

        engine::InputAction& Navigate;
        engine::InputAction& Submit;
        engine::InputAction& Cancel;
        engine::InputAction& Point;
        engine::InputAction& Click;
        engine::InputAction& ScrollWheel;
        engine::InputAction& MiddleClick;
        engine::InputAction& RightClick;
        engine::InputAction& TrackedDevicePosition;
        engine::InputAction& TrackedDeviceOrientation;

        [[nodiscard]] engine::ActionMap& Get() const { return _map; }
        void Enable();
        void Disable();
        [[nodiscard]] bool Enabled() const;

        /// As PlayerActions::AddCallbacks, RemoveCallbacks and SetCallbacks.
        void AddCallbacks(IUIActions& receiver);
        void RemoveCallbacks(IUIActions& receiver);
        void SetCallbacks(IUIActions* receiver);

    private:
        friend class PlayerInputActions;
        explicit UIActions(engine::ActionMap& map);
        void Subscribe(IUIActions& receiver, bool add);

        engine::ActionMap& _map;
        std::vector<IUIActions*> _receivers;
    };

    /// Parses the control-map text that `input` holds under ControlMapPath and looks up both maps
    /// and all 22 actions. Throws engine::ControlMapError when the input system holds no such text
    /// (naming the path and the texts it holds) or when a map or action is missing from it.
    /// `input` must outlive the wrapper.
    explicit PlayerInputActions(engine::InputSystem& input);
    ~PlayerInputActions();
    /// A new instance over the input system of `owner`'s world, or nullptr after logging an
    /// error that names `owner`, the fault and the fix (no input system, no or a broken control
    /// map); the owner then stays inert.
    [[nodiscard]] static std::unique_ptr<PlayerInputActions> CreateFor(const engine::Component& owner);
    PlayerInputActions(const PlayerInputActions&) = delete;
    PlayerInputActions& operator=(const PlayerInputActions&) = delete;

    /// The parsed control map. Valid as long as the wrapper.
    [[nodiscard]] engine::ControlMap& Asset() const { return *_asset; }

    // Collection operations, forwarded to the parsed control map. ------------------------------
    /// Only bindings of binding group `group` take part, from the next input pass.
    void SetBindingMask(std::string_view group);
    void ClearBindingMask();
    [[nodiscard]] const std::optional<std::string>& BindingMask() const;
    /// Only controls of the devices whose bit (1 << InputDevice::Index()) is set take part.
    void SetDeviceMask(std::uint32_t deviceBits);
    void ClearDeviceMask();
    [[nodiscard]] std::uint32_t DeviceMask() const;
    [[nodiscard]] std::span<const engine::ControlScheme> ControlSchemes() const;
    /// "Map/Action" or a bare action name (first map that has it); throws engine::ControlMapError.
    [[nodiscard]] engine::InputAction& FindAction(std::string_view nameOrPath) const;
    /// The same, or nullptr.
    [[nodiscard]] engine::InputAction* TryFindAction(std::string_view nameOrPath) const;
    /// Every action of both maps, in text order. Allocates the list.
    [[nodiscard]] std::vector<engine::InputAction*> Actions() const;

    /// Enables or disables every action of both maps.
    void Enable();
    void Disable();
    /// Disables everything and drops every listener for good (see engine::ControlMap::Dispose).
    void Dispose();
    [[nodiscard]] bool IsDisposed() const;

    // Control schemes: the first use looks the index up by name and keeps it. ------------------
    // Each throws engine::ControlMapError when the text lacks the scheme. Valid as long as the wrapper.
    [[nodiscard]] const engine::ControlScheme& KeyboardMouseScheme() const;
    [[nodiscard]] const engine::ControlScheme& GamepadScheme() const;
    [[nodiscard]] const engine::ControlScheme& XboxControllerScheme() const;
    [[nodiscard]] const engine::ControlScheme& PS4ControllerScheme() const;

private:
    [[nodiscard]] const engine::ControlScheme& CachedScheme(std::string_view name, int& index) const;

    std::unique_ptr<engine::ControlMap> _asset;

public:
    // After _asset: built from it, in this order.
    PlayerActions Player;
    UIActions UI;

private:
    mutable int _keyboardMouseSchemeIndex = -1;
    mutable int _gamepadSchemeIndex = -1;
    mutable int _xboxControllerSchemeIndex = -1;
    mutable int _ps4ControllerSchemeIndex = -1;
};

}  // namespace game
