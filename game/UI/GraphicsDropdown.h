#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Dropdown.h"
#include "game/Localization/Language.h"
#include "game/Localization/Translation.h"

namespace game {

class Entry;

/// The graphics selector: two options, low then normal, whose index is the engine's quality
/// level. It keeps no choice of its own and reads the level back at every fill, so a language
/// change keeps it. The dropdown reports only a user's pick, so the selection a fill sets does not
/// set the level again. Follows the language from its start until it is destroyed.
class GraphicsDropdown : public engine::Component {
public:
    /// Content fields "_dropdown", "_translationsLow" and "_translationsNormal". `tiptoe check`
    /// refuses a missing dropdown and a text list that lacks one of the seven languages.
    static void Reflect(engine::TypeBuilder<GraphicsDropdown>& type);

    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// Rebuilds the two options in `language` and selects the current quality level; also the
    /// language event's listener.
    void FillOptions(Language language);
    /// The dropdown's change listener: `index` becomes the quality level.
    void ChangeGraphics(int index);

    engine::Ref<engine::Dropdown> _dropdown;
    std::vector<Translation> _translationsLow;
    std::vector<Translation> _translationsNormal;
    engine::Ref<engine::Dropdown> _wiredTo;  // the dropdown whose change list holds ChangeGraphics
    engine::Ref<Entry> _listeningTo;         // the root whose language service calls FillOptions
};

}  // namespace game
