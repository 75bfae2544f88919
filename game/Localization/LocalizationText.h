#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/TextLabel.h"
#include "game/Localization/Language.h"
#include "game/Localization/Translation.h"

namespace game {

class Entry;

/// Keeps a text label whose words are fixed in content (a caption, a button's label) in the
/// current language: it shows the current language's text when it starts and again on every
/// language change. It listens to the language service while it is enabled after its start, so a
/// disabled or destroyed label is never called; enabled again, it catches up with the language.
class LocalizationText : public engine::Component {
public:
    /// Content fields "_text" (the TextLabel) and "_translations" (one entry per language; `tiptoe
    /// check` refuses a list that lacks one).
    static void Reflect(engine::TypeBuilder<LocalizationText>& type);

    /// Replaces the texts and shows the one of the current language at once.
    void SetLocalization(std::vector<Translation> translations);

    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The label shows the first entry of `language`; also the language event's listener.
    void Translate(Language language);
    /// Shows the current language and listens to its changes; once, until Unsubscribe.
    void Subscribe();
    void Unsubscribe();
    [[nodiscard]] Language CurrentLanguage() const;

    engine::Ref<engine::TextLabel> _text;
    std::vector<Translation> _translations;
    engine::Ref<Entry> _listeningTo;  // the root whose service calls Translate; absent when none
};

}  // namespace game
