#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/WiredEvent.h"
#include "engine/ui/OnScreenControl.h"
#include "engine/ui/UiRect.h"

namespace engine {

template <class T>
class TypeBuilder;

/// A choice among option texts, on a RectArea (needed on its object, like Button's) that shows the
/// selected option.
///
/// How a user picks, with clicks (a pointer that goes down and lifts on the same part: the
/// rectangle, or one row): a click on the rectangle opens the list; the list's rows lie below the rectangle,
/// one per option in order, each as wide and as high as the rectangle (row 0 touching its bottom edge). While
/// open, the dropdown lies on top of the other widgets (its presses are tried first): a click on a row picks
/// that option and closes the list, a click on the rectangle closes it. A pick of another option traces `ui
/// dropdown "ObjectName" selected I "TEXT"`, then raises OnValueChanged with its index; a pick of the option
/// already selected only closes the list. Opening and closing trace `ui dropdown "ObjectName" open` /
/// `closed`. Disabling or deactivating the dropdown closes its list untraced (the panel around it went away).
///
/// Changes made by code are traced but never reported (only users raise OnValueChanged):
/// ClearOptions and AddOptions trace `ui dropdown "ObjectName" options N` (the new count), and,
/// when the selected row's text changes with them, its `selected` line; SetValue traces its
/// `selected` line. The selected index is kept while the options change, so a list refilled in
/// another language shows the same choice. SetValue refuses an index outside the options (logged;
/// the selection is kept).
class Dropdown final : public OnScreenControl {
public:
    /// Content fields "options" (list of texts), "value" (the selected index, default 0; inside the
    /// options when there are any) and "onValueChanged" (WiredEvent<int>); methods "SetValue" and
    /// "ClearOptions".
    static void Reflect(TypeBuilder<Dropdown>& type);

    /// The option texts in order. Valid until the next ClearOptions or AddOptions.
    [[nodiscard]] const std::vector<std::string>& Options() const { return _options; }
    /// The selected index (may name no option while the list is empty).
    [[nodiscard]] int Value() const { return _value; }
    /// The selected option's text, or "" when the index names no option. Valid until the options change.
    [[nodiscard]] std::string_view SelectedText() const;
    [[nodiscard]] bool IsOpen() const { return _open; }

    /// Removes every option; traced when there were any.
    void ClearOptions();
    /// Appends the texts after the current options, as one change; traced when not empty.
    void AddOptions(std::span<const std::string> texts);
    /// Selects option `index`; traced if it changes, not reported. Refused (logged) outside
    /// 0 to the option count - 1.
    void SetValue(int index);
    /// The change list: persistent calls from content, then code listeners; raised after the trace
    /// line of each pick of another option, with its index.
    [[nodiscard]] WiredEvent<int>& OnValueChanged() { return _onValueChanged; }

    /// Row `index` of the open list in the rectangle's local space (relative to the pivot, like
    /// RectArea::Rect); an empty rectangle without a RectArea.
    [[nodiscard]] UiRect OptionRect(int index) const;

    /// Refuses a selected index outside the options.
    void CheckFields(FieldCheck& check) const override;

protected:
    [[nodiscard]] bool HitsScreenPoint(glm::vec2 screen) const override;
    [[nodiscard]] bool LiesOnTop() const override { return _open; }
    void OnDisable() override;
    void OnPointerDown(glm::vec2 screen) override;
    void OnPointerDrag(glm::vec2 /*screen*/) override {}
    void OnPointerUp() override;

private:
    static constexpr int OnHeader = -1;  // a press on the rectangle itself
    static constexpr int OnNothing = -2;

    /// What lies under `screen`: OnHeader, a row of the open list, or OnNothing.
    [[nodiscard]] int PartAt(glm::vec2 screen) const;
    void SetOpen(bool open);
    void Select(int index, bool byUser);
    void TraceOptions();
    void TraceSelected();

    std::vector<std::string> _options;
    int _value = 0;
    WiredEvent<int> _onValueChanged;
    bool _open = false;
    int _pressedPart = OnNothing;  // where the holding pointer went down
};

}  // namespace engine
