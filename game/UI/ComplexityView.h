#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextLabel.h"
#include "game/Localization/Language.h"
#include "game/UI/ComplexityDescription.h"

namespace game {

class Entry;

/// The difficulty selector: a dropdown of the entries' names in the current language and a label
/// with the chosen entry's description. It keeps no choice of its own: the difficulty lives on
/// the root (`Entry.Complexity`) and every fill selects the first entry of it, so a language
/// change keeps the choice and a later screen shows it.
///
/// The dropdown reports only a user's pick, so the selection a fill sets writes nothing back; the
/// difficulty is already the root's. Follows the language from its start until it is destroyed.
class ComplexityView : public engine::Component {
public:
    /// Content fields "_complexityDropdown", "_descriptionText" and "_descriptions" (in option
    /// order). `tiptoe check` refuses a missing widget, an empty list, no entry for Normal (the
    /// start difficulty) and a name or description that lacks one of the seven languages.
    static void Reflect(engine::TypeBuilder<ComplexityView>& type);

    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// Rebuilds the options in `language` and selects the root's difficulty; also the language
    /// event's listener.
    void FillOptions(Language language);
    /// The dropdown's change listener: entry `index` becomes the difficulty.
    void ChangeComplexity(int index);
    /// The index of the first entry of `complexity`, or -1.
    [[nodiscard]] int IndexOf(Complexity complexity) const;
    void ShowDescription(const ComplexityDescription& entry);

    engine::Ref<engine::Dropdown> _complexityDropdown;
    engine::Ref<engine::TextLabel> _descriptionText;
    std::vector<ComplexityDescription> _descriptions;
    engine::Ref<engine::Dropdown> _wiredTo;  // the dropdown whose change list holds ChangeComplexity
    engine::Ref<Entry> _listeningTo;         // the root whose language service calls FillOptions
};

}  // namespace game
