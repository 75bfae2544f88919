#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/Localization/Language.h"

namespace game {

/// Makes a button switch the whole game to one language: each click changes the service's
/// language to `_language`, also when it is current already, so every label renders again.
/// Wired to the button's click list once, at start; unwired when destroyed.
class LocalizationButton : public engine::Component {
public:
    /// Content fields "_language" and "_languageButton" (the Button; `tiptoe check` refuses none).
    static void Reflect(engine::TypeBuilder<LocalizationButton>& type);

    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// The click listener.
    void ChangeLanguage();

    Language _language = Language::English;
    engine::Ref<engine::Button> _languageButton;
    engine::Ref<engine::Button> _wiredTo;  // the button whose click list holds ChangeLanguage
};

}  // namespace game
