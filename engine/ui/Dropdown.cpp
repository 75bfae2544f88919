/*
 * Keeps option texts, a selected index and an open flag, and turns presses into picks. A press
 * stores the part under the pointer, and the release acts only if the lift finds the same part:
 * the header toggles the list, a row goes to Select. User picks and SetValue meet in Select, whose
 * flag decides whether listeners hear of the change. Changing the options leaves the index alone,
 * so it can point past the end until the list is refilled.
 */
#include "engine/ui/Dropdown.h"

#include <cmath>
#include <utility>

#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectArea.h"

namespace engine {

void Dropdown::Reflect(TypeBuilder<Dropdown>& type) {
    type.Field("options", &Dropdown::_options)
        .Field("value", &Dropdown::_value)
        .Field("onValueChanged", &Dropdown::_onValueChanged)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("ClearOptions", &Dropdown::ClearOptions);
}

void Dropdown::CheckFields(FieldCheck& check) const {
    const auto count = static_cast<long long>(_options.size());
    // An empty list accepts only index 0, so content can leave the options to be added by code;
    // with three options, 0 to 2 pass.
    if (_value < 0 || (count > 0 && _value >= count) || (count == 0 && _value != 0)) {
        check.Error("value", "selects option " + std::to_string(_value) + ", but there are " +
                                 std::to_string(count) + " options (the first is 0)");
    }
}

std::string_view Dropdown::SelectedText() const {
    return _value >= 0 && static_cast<std::size_t>(_value) < _options.size()
               ? std::string_view(_options[static_cast<std::size_t>(_value)])
               : std::string_view();
}

void Dropdown::ClearOptions() {
    if (_options.empty()) {
        return;
    }
    _options.clear();
    TraceOptions();
}

void Dropdown::AddOptions(std::span<const std::string> texts) {
    if (texts.empty()) {
        return;
    }
    const std::string shown(SelectedText());  // a copy: the options may move
    _options.insert(_options.end(), texts.begin(), texts.end());
    TraceOptions();
    // Appending changes the shown text only when the index named no option before: with index 2
    // and an empty list, adding three texts makes row 2 appear.
    if (SelectedText() != shown) {
        TraceSelected();
    }
}

void Dropdown::SetValue(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _options.size()) {
        GetWorld().Log().Error("Dropdown.SetValue on '" + GetGameObject().Name() + "' refused index " +
                               std::to_string(index) + ": it has " + std::to_string(_options.size()) +
                               " options; the selection stays at " + std::to_string(_value));
        return;
    }
    Select(index, false);
}

UiRect Dropdown::OptionRect(int index) const {
    const RectArea* area = Area();
    if (area == nullptr) {
        return {};
    }
    const UiRect header = area->Rect();
    // y grows upwards, so each row starts one header height lower: with yMin -20 and height 40,
    // row 0 spans -60 to -20 and row 1 starts at -100. The index is not checked against the
    // options here.
    return UiRect{header.xMin, header.yMin - static_cast<float>(index + 1) * header.height, header.width,
                  header.height};
}

int Dropdown::PartAt(glm::vec2 screen) const {
    const RectArea* area = Area();
    if (area == nullptr) {
        return OnNothing;
    }
    const glm::vec2 local = area->ScreenPointToLocalPoint(screen);
    // Tested before the open flag, because the header can be hit while the list is closed.
    if (area->ContainsLocal(local)) {
        return OnHeader;
    }
    const UiRect header = area->Rect();
    // The negated comparisons also turn away NaN, and the height test keeps the division below
    // from dividing by zero.
    if (!_open || _options.empty() || !(header.height > 0.f) || local.x < header.xMin ||
        local.x >= header.XMax() || !(local.y < header.yMin)) {
        return OnNothing;
    }
    // Rows stack downwards from the bottom edge, each half-open like the rectangle.
    const float row = std::floor((header.yMin - local.y) / header.height);
    // The range is tested while the row is still a float, since casting a value that int cannot
    // hold is undefined.
    if (!(row >= 0.f) || row >= static_cast<float>(_options.size())) {
        return OnNothing;
    }
    const int index = static_cast<int>(row);
    // The division can round across a row's edge; the row's own test decides.
    for (const int candidate : {index, index - 1, index + 1}) {
        // For row 0 the candidate index - 1 is -1, which names no row and equals OnHeader, so the
        // bounds are tested before the rectangle.
        if (candidate >= 0 && static_cast<std::size_t>(candidate) < _options.size() &&
            OptionRect(candidate).Contains(local)) {
            return candidate;
        }
    }
    return OnNothing;
}

bool Dropdown::HitsScreenPoint(glm::vec2 screen) const {
    return PartAt(screen) != OnNothing;
}

void Dropdown::OnDisable() {
    OnScreenControl::OnDisable();
    // Set directly because SetOpen would trace. The base call may first run OnPointerUp, which has
    // no lift position then and only clears the pressed part.
    _open = false;
}

void Dropdown::OnPointerDown(glm::vec2 screen) {
    _pressedPart = PartAt(screen);
}

void Dropdown::OnPointerUp() {
    // Reset before the early returns, so a press never carries over into a later hold.
    const int pressed = std::exchange(_pressedPart, OnNothing);
    const std::optional<glm::vec2>& lift = LiftPosition();
    if (!lift || pressed == OnNothing || PartAt(*lift) != pressed) {
        return;
    }
    if (pressed == OnHeader) {
        SetOpen(!_open);
        return;
    }
    // Closing first puts the closed line before the selected line in the trace, and listeners of
    // the pick already find the list closed.
    SetOpen(false);
    Select(pressed, true);
}

void Dropdown::SetOpen(bool open) {
    if (open == _open) {
        return;
    }
    _open = open;
    GetWorld().GetTrace().Emit("ui",
                               "dropdown \"" + GetGameObject().Name() + "\" " + (open ? "open" : "closed"));
}

void Dropdown::Select(int index, bool byUser) {
    if (index == _value) {
        return;
    }
    // Stored before the event is raised, so listeners read the new index, and a listener that sets
    // the same index again returns at the test above.
    _value = index;
    TraceSelected();
    if (byUser) {
        _onValueChanged.Invoke(_value);
    }
}

void Dropdown::TraceOptions() {
    GetWorld().GetTrace().Emit(
        "ui", "dropdown \"" + GetGameObject().Name() + "\" options " + std::to_string(_options.size()));
}

void Dropdown::TraceSelected() {
    GetWorld().GetTrace().Emit("ui", "dropdown \"" + GetGameObject().Name() + "\" selected " +
                                         std::to_string(_value) + " \"" + std::string(SelectedText()) + "\"");
}

}  // namespace engine
