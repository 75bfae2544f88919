/*
 * Offers the difficulty entries in a dropdown, shows the matching description in a label and hands
 * a user's pick to the application root. Start wires the dropdown, subscribes to language changes
 * and makes the first fill. From then on control enters by two paths: a language change runs
 * FillOptions, a pick runs ChangeComplexity, and both end in ShowDescription. The two paths meet
 * in the order of _descriptions, because option i stands for entry i.
 */
#include "game/UI/ComplexityView.h"

#include <string>
#include <utility>

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "game/Infrastructure/Entry.h"

namespace game {

void ComplexityView::Reflect(engine::TypeBuilder<ComplexityView>& type) {
    type.Field("_complexityDropdown", &ComplexityView::_complexityDropdown)
        .Field("_descriptionText", &ComplexityView::_descriptionText)
        .Field("_descriptions", &ComplexityView::_descriptions);
}

// Content check of the fields that Start and FillOptions later test again at run time. It gathers
// problems instead of stopping at the first, except for an empty list.
void ComplexityView::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_complexityDropdown)) {
        check.Error("_complexityDropdown", "not set; set it to the Dropdown that chooses the difficulty");
    }
    if (!check.IsSet(_descriptionText)) {
        check.Error("_descriptionText", "not set; set it to the TextLabel that describes the difficulty");
    }
    if (_descriptions.empty()) {
        check.Error("_descriptions", "is empty; the dropdown would offer no difficulty");
        // With no entries the check for Normal below would fail as well and report the same cause
        // twice.
        return;
    }
    if (IndexOf(Complexity::Normal) < 0) {
        check.Error("_descriptions",
                    "has no entry for Normal; the game starts at Normal, so nothing would be selected");
    }
    // Passing i along ties the report to one entry. Name and description are checked apart, so an
    // entry lacking both texts gives two errors.
    for (std::size_t i = 0; i < _descriptions.size(); ++i) {
        const ComplexityDescription& entry = _descriptions[i];
        if (const std::string missing = MissingLanguages(entry.complexityName); !missing.empty()) {
            check.Error(
                "_descriptions", i,
                "complexityName has no entry for " + missing + "; the option would show no text in it");
        }
        if (const std::string missing = MissingLanguages(entry.complexityDescription); !missing.empty()) {
            check.Error(
                "_descriptions", i,
                "complexityDescription has no entry for " + missing + "; the label would show no text in it");
        }
    }
}

void ComplexityView::Start() {
    if (_complexityDropdown) {
        // Keeps the dropdown that really received the listener, so OnDestroy removes it from that
        // same object whatever _complexityDropdown refers to by then.
        _wiredTo = _complexityDropdown;
        _wiredTo->OnValueChanged().AddListener(this, &ComplexityView::ChangeComplexity);
    } else {
        GetWorld().Log().Error(
            Describe() + ": _complexityDropdown is not set (or was destroyed); no difficulty can be chosen");
    }
    // The dropdown is already wired here, so a pick made without a root still reaches
    // ChangeComplexity, which logs it and changes nothing.
    if (!Entry::Instance) {
        GetWorld().Log().Warning(Describe() +
                                 ": started before the application root, so it shows no difficulty and does "
                                 "not follow the language");
        return;
    }
    _listeningTo = Entry::Instance;
    LocalizationService& service = _listeningTo->GetLocalizationService();
    service.OnChangeLanguage.Add(this, &ComplexityView::FillOptions);
    // The event covers later changes of language; the first fill has to be made here with the
    // language already in force.
    FillOptions(service._current);
}

void ComplexityView::OnDestroy() {
    // The language service and a dropdown that outlives this component must not call it.
    if (_listeningTo) {
        _listeningTo->GetLocalizationService().OnChangeLanguage.Remove(this, &ComplexityView::FillOptions);
    }
    // Cleared after the removal, which needs the reference to reach the service. FillOptions and
    // ChangeComplexity both leave early once it is empty.
    _listeningTo = {};
    if (_wiredTo) {
        _wiredTo->OnValueChanged().RemoveListener(this, &ComplexityView::ChangeComplexity);
    }
    _wiredTo = {};
}

void ComplexityView::FillOptions(Language language) {
    if (!_complexityDropdown || !_listeningTo) {
        return;
    }
    engine::Dropdown& dropdown = *_complexityDropdown;
    std::vector<std::string> options;
    options.reserve(_descriptions.size());
    for (const ComplexityDescription& entry : _descriptions) {
        // An option is added for each entry whatever text Translate returns. Skipping one would
        // shift those after it, and a pick would then set the wrong difficulty.
        options.push_back(Translate(entry.complexityName, language, Describe(), GetWorld().Log()));
    }
    dropdown.ClearOptions();
    dropdown.AddOptions(options);

    const Complexity current = _listeningTo->Complexity;
    const int index = IndexOf(current);
    // The options have been replaced by now, but the selection and the label's text are left
    // alone, since there is no entry to take them from.
    if (index < 0) {
        GetWorld().Log().Warning(Describe() + ": no entry for the difficulty " +
                                 std::string(engine::EnumName(current)) + "; the selection stays as it was");
        return;
    }
    // Traced, not reported: the difficulty is the root's already.
    dropdown.SetValue(index);
    ShowDescription(_descriptions[static_cast<std::size_t>(index)]);
}

void ComplexityView::ChangeComplexity(int index) {
    if (!_listeningTo) {
        GetWorld().Log().Error(Describe() + ": no application root; the difficulty cannot change");
        return;
    }
    // The index is checked before it is used on the vector. With three entries, 0 to 2 pass, while
    // 3 or -1 is logged and the root keeps its difficulty.
    if (index < 0 || static_cast<std::size_t>(index) >= _descriptions.size()) {
        GetWorld().Log().Warning(Describe() + ": option " + std::to_string(index) + " names none of the " +
                                 std::to_string(_descriptions.size()) +
                                 " difficulty entries; the difficulty stays " +
                                 std::string(engine::EnumName(_listeningTo->Complexity)));
        return;
    }
    const ComplexityDescription& entry = _descriptions[static_cast<std::size_t>(index)];
    _listeningTo->SetComplexity(entry.complexity);
    ShowDescription(entry);
}

// A linear search in which the first match wins. If entries 1 and 2 are both Normal, picking
// option 2 shows the text of entry 2, but the next fill selects option 1 and shows the text of
// entry 1.
int ComplexityView::IndexOf(Complexity complexity) const {
    for (std::size_t i = 0; i < _descriptions.size(); ++i) {
        if (_descriptions[i].complexity == complexity) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Uses _listeningTo without a test, so a caller must have checked it first, as FillOptions and
// ChangeComplexity do.
void ComplexityView::ShowDescription(const ComplexityDescription& entry) {
    // The current language: the event sets it before it calls, and a pick comes between events.
    const Language language = _listeningTo->GetLocalizationService()._current;
    // Translated before the label is tested because the error below quotes the text that could not
    // be shown.
    std::string text = Translate(entry.complexityDescription, language, Describe(), GetWorld().Log());
    if (!_descriptionText) {
        GetWorld().Log().Error(
            Describe() + ": _descriptionText is not set (or was destroyed); no label shows '" + text + "'");
        return;
    }
    _descriptionText->SetText(std::move(text));
}

}  // namespace game
