#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/input/ActionKinds.h"
#include "engine/input/ActionNotification.h"
#include "engine/input/InputPass.h"
#include "engine/input/ValueProcessor.h"

namespace engine {

class ActionMap;
class InputDevice;
class InputSystem;
struct ActionBinding;
struct DeviceControl;

/// A named action of an action map: its bindings resolved to device controls, its value and its
/// phase. Made by ControlMap from the control-map text; lives as long as its instance.
///
/// Each input pass (see InputSystem) an enabled action reads its controls (skipping bindings
/// outside the instance's binding mask and devices outside its device mask), runs the binding's
/// processors, then its own, and picks the most actuated control (the first one on a tie). A
/// finger's position counts only while the finger is in contact, and then outranks every control
/// that knows no contact: "<Mouse>/position" and "<Touchscreen>/primaryTouch/position" give the
/// touch while one is down, the mouse otherwise. What it then notifies depends on its type
/// (ActionType) and its interaction:
/// - no interaction, or "press" (behavior 0): a Button is started and performed when the value
///   reaches the press point and canceled when it falls below it;
/// - "press(behavior=1)": started on the press, performed on the release;
/// - "press(behavior=2)": started and performed on the press, performed again on the release.
/// Notifications are raised after every action of the pass has its new value, so a handler
/// reads the current value of any action. Reads allocate nothing.
class InputAction {
public:
    using Listener = Event<const ActionNotification&>;

    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;
    ~InputAction();

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] ActionMap& Map() const { return *_map; }
    /// "Player/Move", for messages.
    [[nodiscard]] std::string Describe() const;
    [[nodiscard]] ActionType Type() const { return _type; }
    /// As written in the control map ("Vector2", "Button", or empty).
    [[nodiscard]] const std::string& ExpectedControlType() const { return _expectedControlType; }
    [[nodiscard]] ActionValueKind ValueKind() const { return _valueKind; }
    /// Actuation at which the action counts as pressed (its press interaction's, or the tuning's).
    [[nodiscard]] float PressPoint() const;

    /// Starts following the controls. Without an initial-state check, controls already actuated
    /// count as the starting point and notify only once they change; with it, they notify at the
    /// next input pass. Ignored on a disposed instance.
    void Enable();
    /// Stops; an action in progress is canceled (its Canceled listeners run inside this call)
    /// and its value returns to rest.
    void Disable();
    [[nodiscard]] bool Enabled() const { return _enabled; }
    [[nodiscard]] ActionPhase Phase() const { return _phase; }

    /// The current value: float for single-valued actions, glm::vec2 for two-dimensional ones;
    /// the other type throws std::logic_error naming the action. (0, 0) at rest and when disabled.
    template <class T>
    [[nodiscard]] T ReadValue() const;
    /// The value's magnitude reaches the press point.
    [[nodiscard]] bool IsPressed() const { return _pressed; }
    /// Edges during the last input update (the last input phase).
    [[nodiscard]] bool WasPressedThisFrame() const { return IsThisUpdate(_pressedUpdate); }
    [[nodiscard]] bool WasReleasedThisFrame() const { return IsThisUpdate(_releasedUpdate); }
    /// The control that drives the current value, or nullptr at rest.
    [[nodiscard]] const DeviceControl* ActiveControl() const { return _activeControl; }
    /// Every control the bindings resolved to, composite parts included, in binding order.
    [[nodiscard]] std::vector<const DeviceControl*> Controls() const;

    /// Notifications; listeners are called during the input phase (or inside Disable).
    [[nodiscard]] Listener& Started() { return _started; }
    [[nodiscard]] Listener& Performed() { return _performed; }
    [[nodiscard]] Listener& Canceled() { return _canceled; }

    /// Throws std::logic_error unless the action holds values of `kind`.
    void RequireValueKind(ActionValueKind kind) const;

private:
    friend class ControlMap;
    friend class ActionMap;
    friend class InputSystem;

    enum class CompositeMode : unsigned char { DigitalNormalized, Digital, Analog };
    enum class PartDirection : unsigned char { Up, Down, Left, Right };
    enum class PressBehavior : unsigned char { PressOnly, ReleaseOnly, PressAndRelease };

    struct PressInteraction {
        PressBehavior behavior = PressBehavior::PressOnly;
        float pressPoint = 0.f;  // 0: the tuning's press point
    };
    struct BoundControl {
        const DeviceControl* control = nullptr;
        glm::vec2 last{0.f, 0.f};  // last value seen (pass-through change test)
    };
    struct CompositePart {
        std::size_t bindingIndex = 0;
        PartDirection direction = PartDirection::Up;
        std::vector<BoundControl> controls;
        std::vector<ValueProcessor> processors;
        bool active = true;
    };
    struct Binding {
        std::size_t bindingIndex = 0;  // in the map's binding list
        bool isComposite = false;
        CompositeMode mode = CompositeMode::DigitalNormalized;
        std::vector<BoundControl> controls;
        std::vector<CompositePart> parts;
        std::vector<ValueProcessor> processors;
        glm::vec2 lastComposite{0.f, 0.f};
        bool active = true;
    };
    struct Reading {
        glm::vec2 value{0.f, 0.f};
        float magnitude = 0.f;
        const DeviceControl* control = nullptr;
        bool freshDelta = false;  // a delta control written in this pass
        bool inContact = false;   // a finger's position: outranks controls without contact
    };
    struct Pending {
        ActionPhase phase = ActionPhase::Idle;
        glm::vec2 value{0.f, 0.f};
        const DeviceControl* control = nullptr;
        double time = 0.0;
    };

    static constexpr std::uint64_t Never = std::numeric_limits<std::uint64_t>::max();

    /// Parses the action's own entries; throws std::invalid_argument saying what is wrong.
    InputAction(ActionMap& map, std::string name, std::string id, std::string_view type,
                std::string expectedControlType, std::string_view processors, std::string_view interactions,
                bool initialStateCheck);

    // Building, by the instance; each throws std::invalid_argument saying what is wrong.
    void AddPlainBinding(std::size_t bindingIndex, const ActionBinding& binding, InputSystem& system);
    void AddCompositeBinding(std::size_t headIndex, std::span<const ActionBinding> bindings,
                             InputSystem& system);
    void FinishBuilding();

    // Masks and passes, by the instance and the input system.
    void ApplyBindingMask(const std::optional<std::string>& group);
    void Evaluate(const InputPass& pass);
    [[nodiscard]] std::size_t PendingCount() const { return _pending.size(); }
    void RaisePending(std::size_t index);
    void Dispose();

    [[nodiscard]] Reading ReadBindings(const InputPass& pass) const;
    [[nodiscard]] glm::vec2 ReadComposite(const Binding& binding, const InputTuning& tuning,
                                          const DeviceControl*& driver) const;
    [[nodiscard]] static glm::vec2 ReadControl(const BoundControl& bound,
                                               std::span<const ValueProcessor> processors,
                                               const InputTuning& tuning);
    [[nodiscard]] bool InDeviceMask(const DeviceControl& control) const;
    [[nodiscard]] float Magnitude(glm::vec2 value) const;
    [[nodiscard]] bool InProgress() const {
        return _phase == ActionPhase::Started || _phase == ActionPhase::Performed;
    }
    [[nodiscard]] bool IsThisUpdate(std::uint64_t update) const;
    [[nodiscard]] const InputTuning* Tuning() const;
    void EvaluatePassThrough(const InputPass& pass);
    void EvaluatePress(const InputPass& pass, bool wasPressed);
    void CheckProcessors(std::span<const ValueProcessor> processors, bool vectors,
                         std::string_view what) const;
    void DecideValueKind(ActionValueKind kind);
    void TakeBaseline();
    void Push(ActionPhase phase, glm::vec2 value, const DeviceControl* control, const InputPass& pass);
    [[nodiscard]] std::vector<BoundControl> Resolve(std::string_view path, bool scalarOnly,
                                                    InputSystem& system);
    [[nodiscard]] bool Fits(const DeviceControl& control, bool scalarOnly) const;

    ActionMap* _map;
    std::string _name;
    std::string _id;
    ActionType _type = ActionType::Value;
    std::string _expectedControlType;
    ActionValueKind _valueKind = ActionValueKind::Scalar;
    bool _kindInferred = false;  // no expected control type: the first binding decides
    bool _initialStateCheck = false;
    std::optional<PressInteraction> _press;
    std::vector<ValueProcessor> _processors;
    std::vector<Binding> _bindings;

    bool _enabled = false;
    ActionPhase _phase = ActionPhase::Disabled;
    glm::vec2 _value{0.f, 0.f};
    bool _pressed = false;
    const DeviceControl* _activeControl = nullptr;
    std::uint64_t _pressedUpdate = Never;
    std::uint64_t _releasedUpdate = Never;
    std::vector<Pending> _pending;  // reserved when built: a pass never allocates

    Listener _started;
    Listener _performed;
    Listener _canceled;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
glm::vec2 InputAction::ReadValue<glm::vec2>() const;

}  // namespace engine
