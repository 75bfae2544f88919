/*
 * Turns the bindings of one action into device controls, then turns their readings into a value, a
 * press state and notifications. Construction parses the settings, the Add methods resolve paths,
 * and FinishBuilding must follow the last binding because it checks the action's processors
 * against the settled value kind. On each pass Evaluate reads the bindings that the group and
 * device masks let through, updates the state and queues entries in _pending; RaisePending later
 * delivers them to subscribers one by one. Pass-through actions report each control by itself,
 * while other types follow the strongest reading. Bad configuration throws invalid_argument, and
 * reading with the wrong type throws logic_error.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "engine/input/ActionBinding.h"
#include "engine/input/ActionMap.h"
#include "engine/input/ControlMap.h"
#include "engine/input/DeviceControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputText.h"
#include "engine/input/InputTuning.h"
#include "engine/input/ParameterizedName.h"

namespace engine {
namespace {

// One accepted spelling of an expected control type and the value shape it stands for. Several
// names may share a shape.
struct ControlTypeName {
    std::string_view name;
    ActionValueKind kind;
};

// The constructor searches this table ignoring case, and lists every name in its error message.
// Unsupported rows are accepted at construction, so such an action can exist, but Fits rejects
// every control for it and ReadValue throws. The array size must match the rows: a missing row
// would leave an entry with an empty name.
constexpr std::array<ControlTypeName, 16> ControlTypes = {{
    {"Vector2", ActionValueKind::Vector2},
    {"Stick", ActionValueKind::Vector2},
    {"Dpad", ActionValueKind::Vector2},
    {"Button", ActionValueKind::Scalar},
    {"Axis", ActionValueKind::Scalar},
    {"Analog", ActionValueKind::Scalar},
    {"Key", ActionValueKind::Scalar},
    {"Digital", ActionValueKind::Scalar},
    {"Integer", ActionValueKind::Scalar},
    {"Vector3", ActionValueKind::Unsupported},
    {"Quaternion", ActionValueKind::Unsupported},
    {"Pose", ActionValueKind::Unsupported},
    {"Touch", ActionValueKind::Unsupported},
    {"Bone", ActionValueKind::Unsupported},
    {"Eyes", ActionValueKind::Unsupported},
    {"Double", ActionValueKind::Unsupported},
}};

// Compares against the printed names of the three types, so parsing and printing cannot drift
// apart. An empty type is an error, not a default.
ActionType ParseType(std::string_view type) {
    for (ActionType candidate : {ActionType::Value, ActionType::Button, ActionType::PassThrough}) {
        if (EqualsIgnoringCase(ActionTypeName(candidate), type)) {
            return candidate;
        }
    }
    throw std::invalid_argument("unknown action type '" + std::string(type) +
                                "'; use \"Value\", \"Button\" or \"PassThrough\"");
}

// Decides what may feed a composite part, which needs one amount per direction.
bool IsScalarKind(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::Axis;
}

// Every kind other than Vector2 counts as scalar here, so a new control kind with more than one
// component needs its own case.
ActionValueKind KindOfControl(ControlKind kind) {
    return kind == ControlKind::Vector2 ? ActionValueKind::Vector2 : ActionValueKind::Scalar;
}

// Unsupported would come out as "single values", so callers must rule it out first, as
// RequireValueKind does.
const char* ValueKindText(ActionValueKind kind) {
    return kind == ActionValueKind::Vector2 ? "two-dimensional values" : "single values";
}

}  // namespace

// Processors are parsed here but not yet matched to the value kind, which may still be unknown;
// FinishBuilding does that. A throw from here means that no action comes into being.
InputAction::InputAction(ActionMap& map, std::string name, std::string id, std::string_view type,
                         std::string expectedControlType, std::string_view processors,
                         std::string_view interactions, bool initialStateCheck)
    : _map(&map),
      _name(std::move(name)),
      _id(std::move(id)),
      _type(ParseType(type)),
      _expectedControlType(std::move(expectedControlType)),
      _initialStateCheck(initialStateCheck),
      _processors(ValueProcessor::ParseList(processors)) {
    // With no expected type, the first binding that resolves a control or forms a composite
    // settles the kind through DecideValueKind.
    if (_expectedControlType.empty()) {
        _kindInferred = true;
    } else {
        const ControlTypeName* found = nullptr;
        for (const ControlTypeName& candidate : ControlTypes) {
            if (EqualsIgnoringCase(candidate.name, _expectedControlType)) {
                found = &candidate;
                break;
            }
        }
        if (found == nullptr) {
            std::vector<std::string_view> known;
            for (const ControlTypeName& candidate : ControlTypes) {
                known.push_back(candidate.name);
            }
            throw std::invalid_argument("unknown expected control type '" + _expectedControlType +
                                        "'; known types: " + JoinNames(known) + " (or empty)");
        }
        _valueKind = found->kind;
    }
    const std::vector<ParameterizedName> entries = ParameterizedName::ParseList(interactions);
    if (entries.size() > 1) {
        throw std::invalid_argument("has " + std::to_string(entries.size()) +
                                    " interactions; an action takes at most one");
    }
    if (!entries.empty()) {
        const ParameterizedName& entry = entries.front();
        if (!EqualsIgnoringCase(entry.name, "press")) {
            throw std::invalid_argument("unknown interaction '" + entry.name +
                                        "'; the known interaction is 'press'");
        }
        // EvaluatePassThrough never consults a press behaviour, so even a valid press interaction
        // is refused.
        if (_type == ActionType::PassThrough) {
            throw std::invalid_argument("is a PassThrough action, which takes no interactions");
        }
        entry.CheckParameters({"behavior", "pressPoint"});
        const int behavior = entry.Integer("behavior", 0);
        if (behavior < 0 || behavior > 2) {
            throw std::invalid_argument(
                "press behavior must be 0 (on press), 1 (on release) or 2 (both), not " +
                std::to_string(behavior));
        }
        // Zero is kept as a marker for "use the tuning's threshold", which PressPoint resolves at
        // each call. A later change of the tuning therefore still takes effect.
        const float pressPoint = entry.Number("pressPoint", 0.f);
        if (pressPoint < 0.f || pressPoint > 1.f) {
            throw std::invalid_argument("press point must lie in [0, 1] (0 for the default)");
        }
        // The cast relies on the PressBehavior enumerators having the values 0, 1 and 2 in the
        // order given in the message above. The range check has to come before it.
        _press = PressInteraction{static_cast<PressBehavior>(behavior), pressPoint};
    }
}

InputAction::~InputAction() = default;

std::string InputAction::Describe() const {
    return _map->Name() + "/" + _name;
}

// Null while the map's owner is not attached to a system, so callers need a fallback.
const InputTuning* InputAction::Tuning() const {
    const InputSystem* system = _map->Owner().System();
    return system != nullptr ? &system->Tuning() : nullptr;
}

// The interaction's own point wins if above zero, then the system's tuning, then the default of a
// freshly made InputTuning. With pressPoint=0.7 the result is 0.7 whatever the tuning says.
float InputAction::PressPoint() const {
    if (_press && _press->pressPoint > 0.f) {
        return _press->pressPoint;
    }
    const InputTuning* tuning = Tuning();
    return tuning != nullptr ? tuning->PressThreshold : InputTuning{}.PressThreshold;
}

// Compares a stamp such as _pressedUpdate with the system's current update count. The stamp is
// taken per update, not per pass, so the answer stays true until the count moves on. Without a
// system it is false.
bool InputAction::IsThisUpdate(std::uint64_t update) const {
    const InputSystem* system = _map->Owner().System();
    return system != nullptr && update == system->UpdateCount();
}

// Lists controls in binding order, including those that a group or device mask currently silences.
// A control bound twice appears twice.
std::vector<const DeviceControl*> InputAction::Controls() const {
    std::vector<const DeviceControl*> result;
    for (const Binding& binding : _bindings) {
        for (const BoundControl& bound : binding.controls) {
            result.push_back(bound.control);
        }
        for (const CompositePart& part : binding.parts) {
            for (const BoundControl& bound : part.controls) {
                result.push_back(bound.control);
            }
        }
    }
    return result;
}

// Guards the typed reads, so that a stick is not silently cut down to its x component. Unsupported
// gets its own message, since no other ReadValue type would help there.
void InputAction::RequireValueKind(ActionValueKind kind) const {
    if (kind == _valueKind) {
        return;
    }
    if (_valueKind == ActionValueKind::Unsupported) {
        throw std::logic_error("action '" + Describe() + "' has values of type '" + _expectedControlType +
                               "', which no device here produces; it cannot be read");
    }
    throw std::logic_error(
        "action '" + Describe() + "' holds " + ValueKindText(_valueKind) + "; read it with " +
        (_valueKind == ActionValueKind::Vector2 ? "ReadValue<glm::vec2>()" : "ReadValue<float>()"));
}

template <>
float InputAction::ReadValue<float>() const {
    RequireValueKind(ActionValueKind::Scalar);
    // Scalar values travel through the whole class in the x component of a vec2.
    return _value.x;
}

template <>
glm::vec2 InputAction::ReadValue<glm::vec2>() const {
    RequireValueKind(ActionValueKind::Vector2);
    return _value;
}

// Building -----------------------------------------------------------------------------------------

void InputAction::DecideValueKind(ActionValueKind kind) {
    // The first caller wins: once the flag is cleared, or if a type was given at construction,
    // later calls change nothing. Callers that need a certain kind must check _valueKind
    // afterwards, as AddCompositeBinding does.
    if (_kindInferred) {
        _valueKind = kind;
        _kindInferred = false;
    }
}

// For composite parts only the control's own kind matters, because scalar parts build up a
// two-dimensional action. While the kind is still open everything fits, and Resolve sorts out
// mixtures afterwards.
bool InputAction::Fits(const DeviceControl& control, bool scalarOnly) const {
    if (scalarOnly) {
        return IsScalarKind(control.kind);
    }
    if (_kindInferred) {
        return true;
    }
    return _valueKind != ActionValueKind::Unsupported && KindOfControl(control.kind) == _valueKind;
}

// Maps a path to the controls this action can use, and may settle the action's value kind on the
// way. The raw control pointers are kept in the binding, so the devices' controls must outlive it.
std::vector<InputAction::BoundControl> InputAction::Resolve(std::string_view pathText, bool scalarOnly,
                                                            InputSystem& system) {
    const InputSystem::ResolvedPath& path = system.ResolvePath(pathText);
    std::vector<BoundControl> result;
    result.reserve(path.controls.size());
    const InputDevice* layoutDevice = path.layoutDevice;
    const DeviceControl* wrongKind = nullptr;
    for (const DeviceControl* control : path.controls) {
        if (Fits(*control, scalarOnly)) {
            // The second member is the last reported value, which EvaluatePassThrough compares
            // against. It starts at zero, so a resting control has nothing to report.
            result.push_back(BoundControl{control, glm::vec2(0.f)});
        } else if (wrongKind == nullptr) {
            // Only the first misfit is remembered, to be named in the error below.
            wrongKind = control;
        }
    }
    if (!scalarOnly && _kindInferred && !result.empty()) {
        // No expected type: the first control decides, the rest must agree.
        const ActionValueKind kind = KindOfControl(result.front().control->kind);
        // A pattern that matches a stick first and buttons after it keeps only the two-dimensional
        // controls. The first control always agrees with itself, so the list cannot become empty
        // here.
        std::erase_if(result,
                      [&](const BoundControl& bound) { return KindOfControl(bound.control->kind) != kind; });
        DecideValueKind(kind);
    }
    // An empty result is an error only for an exact path on a known device layout. A pattern
    // without a match, or a path without a layout device, gives a binding that reads nothing.
    if (result.empty() && !path.isPattern && layoutDevice != nullptr) {
        if (wrongKind != nullptr) {
            throw std::invalid_argument(
                "control '" + wrongKind->Describe() + "' gives " +
                std::string(ControlKindName(wrongKind->kind)) + " values, but " +
                (scalarOnly ? std::string("a composite part needs a button or an axis")
                            : "action '" + Describe() + "' expects " +
                                  (_expectedControlType.empty() ? std::string(ValueKindText(_valueKind))
                                                                : _expectedControlType)));
        }
        std::vector<std::string> names;
        std::string example;  // a control with parts, if the device has one
        for (const DeviceControl& control : layoutDevice->Controls()) {
            const std::size_t slash = control.path.find('/');
            // Cuts a path to its top-level control: "leftStick/x" becomes "leftStick". Without a
            // slash, find returns npos and substr keeps the whole path. The search below then
            // lists each name once.
            const std::string top = control.path.substr(0, slash);
            if (std::find(names.begin(), names.end(), top) == names.end()) {
                names.push_back(top);
            }
            if (example.empty() && slash != std::string::npos) {
                example = control.path;
            }
        }
        throw std::invalid_argument("'" + std::string(pathText) + "' names no control of the " +
                                    layoutDevice->Layout() + "; its controls: " + JoinNames(names) +
                                    (example.empty() ? "" : " (with parts such as '" + example + "')"));
    }
    return result;
}

// The vectors flag describes the values fed to these processors, which can differ from the
// action's kind: the parts of a two-dimensional composite pass false. An empty list passes for
// every kind, Unsupported included.
void InputAction::CheckProcessors(std::span<const ValueProcessor> processors, bool vectors,
                                  std::string_view what) const {
    for (const ValueProcessor& processor : processors) {
        if (_valueKind == ActionValueKind::Unsupported) {
            throw std::invalid_argument("processor '" + std::string(processor.Name()) + "' cannot run on " +
                                        std::string(what) + ": its values are of type '" +
                                        _expectedControlType + "'");
        }
        if (processor.WorksOnVectors() != vectors) {
            throw std::invalid_argument(
                "processor '" + std::string(processor.Name()) + "' works on " +
                (processor.WorksOnVectors() ? "two-dimensional values" : "single values") + ", but " +
                std::string(what) + " gives " + (vectors ? "two-dimensional values" : "single values"));
        }
    }
}

void InputAction::AddPlainBinding(std::size_t bindingIndex, const ActionBinding& description,
                                  InputSystem& system) {
    if (!description.interactions.empty()) {
        throw std::invalid_argument("has interactions on a binding; put them on the action instead");
    }
    Binding binding;
    binding.bindingIndex = bindingIndex;
    // Must run before the processor check, because it may be the call that settles _valueKind.
    binding.controls = Resolve(description.path, false, system);
    binding.processors = ValueProcessor::ParseList(description.processors);
    CheckProcessors(binding.processors, _valueKind == ActionValueKind::Vector2, "the binding");
    // Added last, so a throw above leaves the list of bindings as it was.
    _bindings.push_back(std::move(binding));
}

// Consumes the head and the run of part bindings directly behind it. Indices refer to the map's
// full binding list, which lets ApplyBindingMask find each part's groups later.
void InputAction::AddCompositeBinding(std::size_t headIndex, std::span<const ActionBinding> bindings,
                                      InputSystem& system) {
    const ActionBinding& head = bindings[headIndex];
    const ParameterizedName entry = ParameterizedName::ParseOne(head.path);
    if (!EqualsIgnoringCase(entry.name, "2DVector")) {
        throw std::invalid_argument("unknown composite '" + entry.name +
                                    "'; the known composite is '2DVector'");
    }
    entry.CheckParameters({"mode"});
    const int mode = entry.Integer("mode", 0);
    if (mode < 0 || mode > 2) {
        throw std::invalid_argument(
            "2DVector mode must be 0 (digital, normalised), 1 (digital) or 2 (analog), not " +
            std::to_string(mode));
    }
    if (!head.interactions.empty()) {
        throw std::invalid_argument("has interactions on a binding; put them on the action instead");
    }
    // Settles an open kind as two-dimensional. If an earlier plain binding already made the action
    // scalar, this call does nothing and the check below throws.
    DecideValueKind(ActionValueKind::Vector2);
    if (_valueKind != ActionValueKind::Vector2) {
        throw std::invalid_argument("a 2DVector composite gives two-dimensional values, but action '" +
                                    Describe() + "' expects " + _expectedControlType);
    }
    Binding binding;
    binding.bindingIndex = headIndex;
    binding.isComposite = true;
    binding.mode = static_cast<CompositeMode>(mode);
    binding.processors = ValueProcessor::ParseList(head.processors);
    CheckProcessors(binding.processors, true, "the composite");
    // Stops at the first binding not marked as a part, so an unrelated binding in between would
    // cut off the remaining parts.
    for (std::size_t i = headIndex + 1; i < bindings.size() && bindings[i].isPartOfComposite; ++i) {
        const ActionBinding& part = bindings[i];
        static constexpr std::array<std::string_view, 4> PartNames = {"up", "down", "left", "right"};
        CompositePart composed;
        composed.bindingIndex = i;
        bool named = false;
        for (std::size_t d = 0; d < PartNames.size(); ++d) {
            if (EqualsIgnoringCase(PartNames[d], part.name)) {
                // The loop index becomes the direction, so PartNames, PartDirection and the
                // amounts array in ReadComposite must all keep the order up, down, left, right.
                composed.direction = static_cast<PartDirection>(d);
                named = true;
            }
        }
        // Errors from the part's path or processors are caught and thrown again with the part's
        // index, name and path, since the head alone would not tell which line of the
        // configuration is at fault.
        try {
            if (!named) {
                throw std::invalid_argument("a 2DVector part is named up, down, left or right");
            }
            if (!EqualsIgnoringCase(part.action, head.action)) {
                throw std::invalid_argument("feeds action '" + part.action + "', but its composite feeds '" +
                                            head.action + "'");
            }
            if (!part.interactions.empty()) {
                throw std::invalid_argument("has interactions on a binding; put them on the action instead");
            }
            composed.controls = Resolve(part.path, true, system);
            composed.processors = ValueProcessor::ParseList(part.processors);
            CheckProcessors(composed.processors, false, "a composite part");
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("its part at binding " + std::to_string(i) + " ('" + part.name +
                                        "', '" + part.path + "'): " + error.what());
        }
        // Two parts may share a direction, for example W and the up arrow both named "up";
        // ReadComposite takes the stronger one.
        binding.parts.push_back(std::move(composed));
    }
    // Missing directions are accepted and read as zero, but a head with no parts at all could
    // never give a value.
    if (binding.parts.empty()) {
        throw std::invalid_argument(
            "the composite has no parts: list its up, down, left and right bindings "
            "right after it, marked isPartOfComposite");
    }
    _bindings.push_back(std::move(binding));
}

// Call once all bindings are added. No kind can be inferred after this, and the action's own
// processors can only be checked now.
void InputAction::FinishBuilding() {
    if (_kindInferred) {
        DecideValueKind(ActionValueKind::Scalar);  // nothing bound: reads give 0
    }
    CheckProcessors(_processors, _valueKind == ActionValueKind::Vector2, "the action");
    // Upper bound of notifications in one pass: every control or composite of a pass-through
    // action can report once; other actions notify at most twice.
    std::size_t reports = 2;
    // A composite plus a plain binding with three controls reserves 2 + 1 + 3 = 6 entries, so Push
    // need not allocate during a pass.
    for (const Binding& binding : _bindings) {
        reports += binding.isComposite ? 1 : binding.controls.size();
    }
    _pending.reserve(reports);
}

// Masks and passes ---------------------------------------------------------------------------------

void InputAction::ApplyBindingMask(const std::optional<std::string>& group) {
    // Stored binding indices point into this list, so its order must not change after building. No
    // group means that everything is active.
    const std::span<const ActionBinding> descriptions = _map->Bindings();
    for (Binding& binding : _bindings) {
        // A composite head carries no groups of its own: its parts are masked one by one.
        binding.active = binding.isComposite || !group || descriptions[binding.bindingIndex].InGroup(*group);
        for (CompositePart& part : binding.parts) {
            part.active = !group || descriptions[part.bindingIndex].InGroup(*group);
        }
    }
}

bool InputAction::InDeviceMask(const DeviceControl& control) const {
    // Each device owns the bit of its index. With mask 5 (binary 101), device 2 gives (5 >> 2) & 1
    // = 1 and passes, while device 1 gives 0. The index must stay below the mask's bit width, as a
    // longer shift is undefined.
    return ((_map->Owner().DeviceMask() >> control.device->Index()) & 1u) != 0;
}

// Puts both kinds on one scale for comparing readings and testing the press point: (3, 4) gives 5,
// and an axis at -0.8 gives 0.8.
float InputAction::Magnitude(glm::vec2 value) const {
    return _valueKind == ActionValueKind::Vector2 ? glm::length(value) : std::abs(value.x);
}

glm::vec2 InputAction::ReadControl(const BoundControl& bound, std::span<const ValueProcessor> processors,
                                   const InputTuning& tuning) {
    return ValueProcessor::ApplyAll(processors, bound.control->device->ReadValue(*bound.control), tuning);
}

// Combines the parts into one vector before any processor of the composite or the action runs. The
// driver is the first control that contributes, not the strongest, and stays null when every part
// rests; callers pass it in as null.
glm::vec2 InputAction::ReadComposite(const Binding& binding, const InputTuning& tuning,
                                     const DeviceControl*& driver) const {
    std::array<float, 4> amounts{};  // up, down, left, right: the strongest part of each name
    for (const CompositePart& part : binding.parts) {
        if (!part.active) {
            continue;
        }
        for (const BoundControl& bound : part.controls) {
            if (!InDeviceMask(*bound.control)) {
                continue;
            }
            // The sign is dropped because the part's name gives the direction: an axis at -1 bound
            // to "left" counts as fully pressed.
            const float amount = std::abs(ReadControl(bound, part.processors, tuning).x);
            float& slot = amounts[static_cast<std::size_t>(part.direction)];
            if (amount > slot) {
                slot = amount;
                driver = driver != nullptr ? driver : bound.control;
            }
        }
    }
    // Digital modes turn each direction on or off at the press point. At a point of 0.5, an amount
    // of 0.6 becomes 1 and 0.4 becomes 0. Analog mode keeps the amounts as read.
    if (binding.mode != CompositeMode::Analog) {
        const float pressPoint =
            _press && _press->pressPoint > 0.f ? _press->pressPoint : tuning.PressThreshold;
        for (float& amount : amounts) {
            amount = amount >= pressPoint ? 1.f : 0.f;
        }
    }
    // Opposite directions cancel out: up and down held together give 0. Up is positive y and right
    // is positive x.
    glm::vec2 value(amounts[3] - amounts[2], amounts[0] - amounts[1]);
    // Up and right give (1, 1), which is scaled to about (0.71, 0.71) so that diagonals are no
    // longer than straight directions. The zero test is needed because normalising a zero vector
    // divides by zero.
    if (binding.mode == CompositeMode::DigitalNormalized && value != glm::vec2(0.f)) {
        value = glm::normalize(value);
    }
    return value;
}

// Picks the one reading that drives a Value or Button action. Magnitudes are compared after the
// binding's and then the action's processors, so a processor that yields zero makes a control
// count as at rest. On equal magnitudes the earlier binding stays.
InputAction::Reading InputAction::ReadBindings(const InputPass& pass) const {
    const InputTuning& tuning = *pass.tuning;
    Reading best;
    for (const Binding& binding : _bindings) {
        if (!binding.active) {
            continue;
        }
        if (binding.isComposite) {
            const DeviceControl* driver = nullptr;
            const glm::vec2 composite = ReadComposite(binding, tuning, driver);
            const glm::vec2 value = ValueProcessor::ApplyAll(
                _processors, ValueProcessor::ApplyAll(binding.processors, composite, tuning), tuning);
            const float magnitude = Magnitude(value);
            if (magnitude > best.magnitude) {
                best = Reading{value, magnitude, driver, false};
            }
            continue;
        }
        for (const BoundControl& bound : binding.controls) {
            const DeviceControl& control = *bound.control;
            if (!InDeviceMask(control) || !control.device->InContact(control)) {
                continue;  // a lifted finger's position is no pointer any more
            }
            const glm::vec2 value =
                ValueProcessor::ApplyAll(_processors, ReadControl(bound, binding.processors, tuning), tuning);
            const float magnitude = Magnitude(value);
            const bool inContact = control.contactSlot != DeviceControl::NoContact;
            // Among plain controls, one tied to a contact beats one that is not, whatever the
            // sizes: a finger at (10, 10) wins over a pointer at (900, 500). Within the same group
            // the larger magnitude wins.
            if ((inContact && !best.inContact) ||
                (inContact == best.inContact && magnitude > best.magnitude)) {
                // Marks movement written in this very pass, so that Evaluate can report a delta
                // that happens to equal the previous one.
                const bool fresh = control.isDelta && control.device->WasWrittenInPass(control, pass.pass);
                best = Reading{value, magnitude, &control, fresh, inContact};
            }
        }
    }
    return best;
}

// Queues a notification and moves _phase at once, before subscribers hear of it. The entry carries
// its own value, control and time, so later changes in the same pass do not alter it. Canceled
// falls to the default case and leaves the action idle.
void InputAction::Push(ActionPhase phase, glm::vec2 value, const DeviceControl* control,
                       const InputPass& pass) {
    _pending.push_back(Pending{phase, value, control, pass.realTime});
    switch (phase) {
        case ActionPhase::Started:
            _phase = ActionPhase::Started;
            break;
        case ActionPhase::Performed:
            _phase = ActionPhase::Performed;
            break;
        default:
            _phase = ActionPhase::Idle;
            break;
    }
}

void InputAction::Evaluate(const InputPass& pass) {
    // Entries live only until the next evaluation, so they must be raised before it. Clearing
    // comes before the enabled check, so a disabled action keeps no stale entries.
    _pending.clear();
    if (!_enabled) {
        return;
    }
    if (_type == ActionType::PassThrough) {
        EvaluatePassThrough(pass);
        return;
    }
    const Reading reading = ReadBindings(pass);
    // The old state is saved before it is overwritten, since the press edge and the change test
    // below both compare against it.
    const bool wasPressed = _pressed;
    const glm::vec2 previous = _value;
    const bool actuated = reading.magnitude > 0.f;
    _value = actuated ? reading.value : glm::vec2(0.f);
    _activeControl = actuated ? reading.control : nullptr;
    _pressed = actuated && reading.magnitude >= PressPoint();
    // Stamped only on an edge, so holding a button does not renew the stamp.
    if (_pressed != wasPressed) {
        (_pressed ? _pressedUpdate : _releasedUpdate) = pass.update;
    }
    // A plain Value action ignores the press point for its notifications: any magnitude above zero
    // starts it. Leaving rest queues Started and Performed in the same pass, and returning to rest
    // queues Canceled.
    if (_type == ActionType::Value && !_press) {
        if (actuated) {
            if (!InProgress()) {
                Push(ActionPhase::Started, _value, _activeControl, pass);
                // Moving a mouse by (3, 0) in two passes leaves the value unchanged, yet both
                // movements have to be reported; freshDelta covers this case.
                Push(ActionPhase::Performed, _value, _activeControl, pass);
            } else if (_value != previous || reading.freshDelta) {
                Push(ActionPhase::Performed, _value, _activeControl, pass);
            }
        } else if (InProgress()) {
            Push(ActionPhase::Canceled, glm::vec2(0.f), nullptr, pass);
        }
        return;
    }
    EvaluatePress(pass, wasPressed);
}

void InputAction::EvaluatePress(const InputPass& pass, bool wasPressed) {
    // A Button action without an interaction behaves like a press that performs on the way down.
    const PressBehavior behavior = _press ? _press->behavior : PressBehavior::PressOnly;
    if (_pressed && !wasPressed) {
        Push(ActionPhase::Started, _value, _activeControl, pass);
        if (behavior != PressBehavior::ReleaseOnly) {
            Push(ActionPhase::Performed, _value, _activeControl, pass);
        }
    } else if (!_pressed && wasPressed && InProgress()) {
        if (behavior == PressBehavior::PressOnly) {
            Push(ActionPhase::Canceled, glm::vec2(0.f), nullptr, pass);
        } else {
            Push(ActionPhase::Performed, _value, _activeControl, pass);
            // Push has just set the phase to Performed, which would leave the action in progress
            // after release. The queued entry still says Performed.
            _phase = ActionPhase::Idle;  // a release ends the press
        }
    }
}

// Every change is reported as Performed, including the return to zero; there is no Started or
// Canceled. Several controls may report in one pass, in binding order, and _value then holds the
// last one reported.
void InputAction::EvaluatePassThrough(const InputPass& pass) {
    const InputTuning& tuning = *pass.tuning;
    const auto report = [&](glm::vec2 value, const DeviceControl* control) {
        _value = value;
        _activeControl = control;
        Push(ActionPhase::Performed, value, control, pass);
    };
    for (Binding& binding : _bindings) {
        if (!binding.active) {
            continue;
        }
        if (binding.isComposite) {
            const DeviceControl* driver = nullptr;
            const glm::vec2 value = ValueProcessor::ApplyAll(
                _processors,
                ValueProcessor::ApplyAll(binding.processors, ReadComposite(binding, tuning, driver), tuning),
                tuning);
            // Composites report only when their final value changes. After a release the value is
            // zero and the driver null.
            if (value != binding.lastComposite) {
                binding.lastComposite = value;
                report(value, driver);
            }
            continue;
        }
        for (BoundControl& bound : binding.controls) {
            if (!InDeviceMask(*bound.control)) {
                continue;
            }
            const glm::vec2 value =
                ValueProcessor::ApplyAll(_processors, ReadControl(bound, binding.processors, tuning), tuning);
            // A control written in this pass reports even if its value is the same as before,
            // which a comparison with the last value alone would miss.
            if (value != bound.last || bound.control->device->WasWrittenInPass(*bound.control, pass.pass)) {
                bound.last = value;
                report(value, bound.control);
            }
        }
    }
    const bool wasPressed = _pressed;
    const float magnitude = Magnitude(_value);
    // Works on the last reported value. The test above zero keeps a resting action from counting
    // as pressed if the press threshold is zero.
    _pressed = magnitude > 0.f && magnitude >= PressPoint();
    if (_pressed != wasPressed) {
        (_pressed ? _pressedUpdate : _releasedUpdate) = pass.update;
    }
}

// Sets the state that the first pass after enabling is compared with. Clearing comes first, so
// nothing from an earlier enabled period survives.
void InputAction::TakeBaseline() {
    _value = glm::vec2(0.f);
    _pressed = false;
    _activeControl = nullptr;
    for (Binding& binding : _bindings) {
        binding.lastComposite = glm::vec2(0.f);
        for (BoundControl& bound : binding.controls) {
            bound.last = glm::vec2(0.f);
        }
    }
    const InputTuning* tuning = Tuning();
    // With the stored values at zero, a stick already held at (1, 0) differs from them at the next
    // pass and is reported.
    if (_initialStateCheck || tuning == nullptr) {
        return;  // everything actuated now reports at the next pass
    }
    // Without the check, what is actuated now is the starting point.
    const InputPass now{0, 0, 0.0, tuning};
    if (_type == ActionType::PassThrough) {
        for (Binding& binding : _bindings) {
            if (binding.isComposite) {
                const DeviceControl* driver = nullptr;
                binding.lastComposite = ValueProcessor::ApplyAll(
                    _processors,
                    ValueProcessor::ApplyAll(binding.processors, ReadComposite(binding, *tuning, driver),
                                             *tuning),
                    *tuning);
            }
            // Remembers the current readings without queueing anything, so a control held since
            // before enabling stays quiet until it changes or is written again.
            for (BoundControl& bound : binding.controls) {
                bound.last = ValueProcessor::ApplyAll(
                    _processors, ReadControl(bound, binding.processors, *tuning), *tuning);
            }
        }
        return;
    }
    const Reading reading = ReadBindings(now);
    if (reading.magnitude > 0.f) {
        _value = reading.value;
        _activeControl = reading.control;
        // For actions evaluated by EvaluatePress, a button already held counts as pressed from the
        // start: the next pass sees no edge, and a new press is needed to start the action.
        _pressed = reading.magnitude >= PressPoint();
    }
}

void InputAction::Enable() {
    // Enabling twice must not reset an action in progress, and a disposed owner cannot bring its
    // actions back.
    if (_enabled || _map->Owner().IsDisposed()) {
        return;
    }
    _enabled = true;
    _phase = ActionPhase::Idle;
    _pending.clear();
    TakeBaseline();
}

// Progress is noted before the state is wiped, as it decides whether subscribers are told of a
// cancellation.
void InputAction::Disable() {
    if (!_enabled) {
        return;
    }
    const bool wasInProgress = InProgress();
    _enabled = false;
    _pending.clear();
    _phase = ActionPhase::Disabled;
    _value = glm::vec2(0.f);
    _pressed = false;
    _activeControl = nullptr;
    if (wasInProgress) {
        const InputSystem* system = _map->Owner().System();
        const ActionNotification context(*this, ActionPhase::Canceled, glm::vec2(0.f), nullptr,
                                         system != nullptr ? system->RealTime() : 0.0);
        // Raised directly rather than queued, since Evaluate drops the queue of a disabled action.
        // The state is already reset, so a handler sees a disabled action, and a nested Disable
        // returns at once.
        _canceled.Raise(context);
    }
}

void InputAction::RaisePending(std::size_t index) {
    // Copied rather than referenced, because a handler may disable this action, which empties
    // _pending during the call. For the same reason the caller has to check the index against the
    // current size before each call.
    const Pending pending = _pending[index];
    const ActionNotification context(*this, pending.phase, pending.value, pending.control, pending.time);
    switch (pending.phase) {
        case ActionPhase::Started:
            _started.Raise(context);
            break;
        case ActionPhase::Performed:
            _performed.Raise(context);
            break;
        case ActionPhase::Canceled:
            _canceled.Raise(context);
            break;
        default:
            break;
    }
}

void InputAction::Dispose() {
    // Comes before the lists are cleared, so subscribers of an action in progress still receive
    // its Canceled. It reaches the owner through _map, so the map must still be alive here.
    Disable();
    _started.Clear();
    _performed.Clear();
    _canceled.Clear();
}

}  // namespace engine
