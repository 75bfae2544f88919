#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/UI/FinalDescription.h"

namespace engine {
class Button;
class Image;
class TextLabel;
}  // namespace engine

namespace game {

/// The screen at the end of a level. Level data brings it up (activates it) when the level ends;
/// its start is that moment: it shows the text (in the language current then) and the picture of
/// the first entry of `_descriptions` for the root's current level, raises that entry's event and
/// traces `screen end "LEVEL"`. It never looks again, so a later language change leaves the text
/// as it is. Restart plays the same level again, Menu goes back to the menu; each then asks for
/// an interstitial. Without an entry (or without the language's text) it logs an error naming the
/// level and shows nothing of it; the buttons still work.
class DieView : public engine::Component {
public:
    /// Content fields "_restart", "_menu" (Buttons), "_descriptionText" (TextLabel), "_image"
    /// (Image), "_descriptions" (list of FinalDescription).
    static void Reflect(engine::TypeBuilder<DieView>& type);

    /// Refuses a missing widget and an entry without a text in every language; warns of a level
    /// without an entry.
    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Restart();
    void LoadMenu();
    /// Shows the entry of the current level; nothing (logged) when there is none.
    void ShowDescription();
    /// The interstitial request that follows either button's scene change.
    void ShowInterstitial();

    engine::Ref<engine::Button> _restart;
    engine::Ref<engine::Button> _menu;
    engine::Ref<engine::TextLabel> _descriptionText;
    engine::Ref<engine::Image> _image;
    std::vector<FinalDescription> _descriptions;
};

}  // namespace game
