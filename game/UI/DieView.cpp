/*
 * Fills the end screen for the level just played and turns its two buttons into scene changes
 * followed by an ad request. Start wires the buttons and then runs ShowDescription, which takes
 * the level and the language from the application root, finds the entry for that level, sets text
 * and picture and raises the entry's event. Restart and LoadMenu ask the root's scene loader for
 * the change and then share ShowInterstitial. The root is looked up afresh in each of these steps
 * and not kept, so each step tests it for itself.
 */
#include "game/UI/DieView.h"

#include <string>

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/Ads/AdController.h"
#include "game/Infrastructure/Entry.h"

namespace game {

namespace {

// The levels CheckFields expects an entry for. ShowDescription does not consult this list, so a
// new level left out of it still works on screen but gets no warning when its entry is missing.
constexpr game::Level PlayableLevels[] = {game::Level::Home, game::Level::School, game::Level::Village,
                                          game::Level::Shelter, game::Level::Christmas};

std::string Quoted(game::Level level) {
    std::string text = "\"";
    text += engine::EnumName(level);
    text += "\"";
    return text;
}

}  // namespace

void DieView::Reflect(engine::TypeBuilder<DieView>& type) {
    type.Field("_restart", &DieView::_restart)
        .Field("_menu", &DieView::_menu)
        .Field("_descriptionText", &DieView::_descriptionText)
        .Field("_image", &DieView::_image)
        .Field("_descriptions", &DieView::_descriptions);
}

void DieView::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(_restart)) {
        check.Error("_restart", "not set; the level could not be played again from the end screen");
    }
    if (!check.IsSet(_menu)) {
        check.Error("_menu", "not set; the end screen would have no way back to the menu");
    }
    if (!check.IsSet(_descriptionText)) {
        check.Error("_descriptionText", "not set; the closing text would be shown nowhere");
    }
    if (!check.IsSet(_image)) {
        check.Error("_image", "not set; the closing picture would be shown nowhere");
    }
    // Checks the entries that exist; the loop further down looks for levels that have no entry.
    for (std::size_t i = 0; i < _descriptions.size(); ++i) {
        if (const std::string missing = MissingLanguages(_descriptions[i].translations); !missing.empty()) {
            check.Error(
                "_descriptions", i,
                "translations have no entry for " + missing + "; the end screen would show no text in it");
        }
    }
    // Collects the names so that one warning covers all the gaps. With entries for Home and School
    // alone, it lists Village, Shelter and Christmas, in the order of PlayableLevels.
    std::string uncovered;
    for (const game::Level level : PlayableLevels) {
        bool found = false;
        for (const FinalDescription& entry : _descriptions) {
            // Once true, it stays true, so several entries for one level count as covered.
            found = found || entry.level == level;
        }
        if (!found) {
            if (!uncovered.empty()) {
                uncovered += ", ";
            }
            uncovered += engine::EnumName(level);
        }
    }
    if (!uncovered.empty()) {
        check.Warning("_descriptions", "has no entry for " + uncovered +
                                           "; the end screen would show nothing when such a level ends");
    }
}

// The buttons are wired independently, so a missing one does not disable the other.
// ShowDescription comes last: its early returns cannot skip the wiring, and the buttons already
// respond when the entry's event is raised.
void DieView::Start() {
    engine::World& world = GetWorld();
    if (_restart) {
        _restart->OnClick().AddListener(this, &DieView::Restart);
    } else {
        world.Log().Error(Describe() + ": _restart is not set; the level cannot be played again from here");
    }
    if (_menu) {
        _menu->OnClick().AddListener(this, &DieView::LoadMenu);
    } else {
        world.Log().Error(Describe() + ": _menu is not set; there is no way back to the menu from here");
    }
    ShowDescription();
}

void DieView::OnDestroy() {
    // The buttons usually go with the screen; one that outlives it must not call into it.
    if (_restart) {
        _restart->OnClick().RemoveListener(this, &DieView::Restart);
    }
    if (_menu) {
        _menu->OnClick().RemoveListener(this, &DieView::LoadMenu);
    }
}

void DieView::ShowDescription() {
    engine::World& world = GetWorld();
    if (!Entry::Instance) {
        world.GetTrace().Emit("screen", "end without a level: no application root");
        world.Log().Error(Describe() +
                          ": no application root, so no level to close; the end screen shows nothing");
        return;
    }
    const game::Level level = Entry::Instance->Level;
    // Points into _descriptions, not to a copy, so the vector must not change until the event at
    // the end has been raised.
    const FinalDescription* found = nullptr;
    for (const FinalDescription& entry : _descriptions) {
        if (entry.level == level) {
            found = &entry;
            break;
        }
    }
    // Null stands for no match. Leaving here also means that no event is raised, as there is no
    // entry to take one from.
    if (found == nullptr) {
        world.GetTrace().Emit("screen", "end without an entry for " + Quoted(level));
        world.Log().Error(Describe() + ": _descriptions has no entry for level " + Quoted(level) +
                          "; the end screen shows nothing");
        return;
    }
    world.GetTrace().Emit("screen", "end " + Quoted(level));

    const Language language = Entry::Instance->GetLocalizationService()._current;
    // A missing text costs the text alone; the picture and the event below still follow.
    const Translation* text = FindTranslation(found->translations, language);
    if (text == nullptr) {
        world.Log().Error(Describe() + ": the entry for level " + Quoted(level) + " has no " +
                          std::string(LanguageName(language)) + " text; none is shown");
    } else if (_descriptionText) {
        _descriptionText->SetText(text->translation);
    } else {
        world.Log().Error(Describe() + ": _descriptionText is not set; the closing text is shown nowhere");
    }

    if (_image) {
        _image->SetSprite(found->sprite);
    } else {
        world.Log().Error(Describe() + ": _image is not set; the closing picture is shown nowhere");
    }
    // Raised after text and picture have been handled, so listeners find the screen filled in. A
    // missing text, label or image does not hold it back.
    found->finalEvent.Invoke();
}

void DieView::Restart() {
    // The order of the tests matters: the root must exist before its handle is read, and the
    // handle must be set before GetSceneLoader is used.
    if (!Entry::Instance || !Entry::Instance->SceneLoaderHandle()) {
        GetWorld().Log().Error(Describe() +
                               ": no scene loader on the application root; the level does not restart");
    } else {
        Entry::Instance->GetSceneLoader().Restart();
    }
    // Stands outside the branch, so the ad is requested after the scene change has been asked for,
    // and also when there was no loader to ask.
    ShowInterstitial();
}

// Follows the same steps as Restart with a different scene request, so a change to the order or to
// the tests belongs in both.
void DieView::LoadMenu() {
    if (!Entry::Instance || !Entry::Instance->SceneLoaderHandle()) {
        GetWorld().Log().Error(Describe() +
                               ": no scene loader on the application root; the menu does not load");
    } else {
        Entry::Instance->GetSceneLoader().LoadMenuScene();
    }
    ShowInterstitial();
}

// Tests the root again because it runs after the callers' scene request and also after their
// failed check.
void DieView::ShowInterstitial() {
    if (!Entry::Instance || !Entry::Instance->AdControllerHandle()) {
        GetWorld().Log().Error(Describe() + ": no ad controller on the application root; no interstitial");
        return;
    }
    Entry::Instance->GetAdController().ShowInterstitial();
}

}  // namespace game
