/*
 * Wires the five level buttons and turns a press into a level change. Start adds each row's
 * handler from LevelButtons, lifts the curtain and marks the root initialised; OnDestroy takes the
 * same handlers off again. A handler picks a level and a loader method, and StartLevel applies
 * both to the root. The root is looked up through Entry::Instance at each use and may be absent.
 */
#include "game/UI/MenuView.h"

#include <string>

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "game/Ads/AdController.h"
#include "game/Infrastructure/Entry.h"

namespace game {

// Each row pairs a field's name with member pointers to the button and its handler, so checking,
// wiring and unwiring walk the same list. Another act needs a row, a larger array bound and a
// reflected field.
const MenuView::LevelButton MenuView::LevelButtons[5] = {
    {"_act1", &MenuView::_act1, &MenuView::StartFirstAct},
    {"_act2", &MenuView::_act2, &MenuView::StartSecondAct},
    {"_act3", &MenuView::_act3, &MenuView::StartThirdAct},
    {"_act4", &MenuView::_act4, &MenuView::StartFourthAct},
    {"_act5", &MenuView::_act5, &MenuView::StartFifthAct},
};

void MenuView::Reflect(engine::TypeBuilder<MenuView>& type) {
    type.Field("_act1", &MenuView::_act1)
        .Field("_act2", &MenuView::_act2)
        .Field("_act3", &MenuView::_act3)
        .Field("_act4", &MenuView::_act4)
        .Field("_act5", &MenuView::_act5);
}

void MenuView::CheckFields(engine::FieldCheck& check) const {
    for (const LevelButton& level : LevelButtons) {
        if (!check.IsSet(this->*level.button)) {
            check.Error(level.field, "not set; set it to the Button that starts this level");
        }
    }
}

void MenuView::Start() {
    for (const LevelButton& level : LevelButtons) {
        engine::Ref<engine::Button>& button = this->*level.button;
        if (!button) {
            GetWorld().Log().Error(Describe() + ": " + level.field +
                                   " is not set (or was destroyed); its level cannot be started");
            // Only this level is lost; the remaining buttons are still wired.
            continue;
        }
        button->OnClick().AddListener(this, level.handler);
    }
    if (Entry::Instance && Entry::Instance->SceneLoaderHandle()) {
        Entry::Instance->GetSceneLoader().HideCurtain();
    } else {
        GetWorld().Log().Error(Describe() + ": no application root with a scene loader; the curtain stays");
    }
    GameReady();
}

void MenuView::OnDestroy() {
    // A button that outlives the menu must not call it.
    for (const LevelButton& level : LevelButtons) {
        // Skips a button that was never set or is already destroyed.
        if (const engine::Ref<engine::Button>& button = this->*level.button) {
            button->OnClick().RemoveListener(this, level.handler);
        }
    }
}

void MenuView::GameReady() {
    if (Entry::Instance && !Entry::Instance->IsInit) {
        Entry::Instance->IsInit = true;
    }
}

void MenuView::StartFirstAct() {
    // Home opens with the intro cutscene, which loads act 1 itself.
    StartLevel(Level::Home, &SceneLoader::LoadCutscene);
}

void MenuView::StartSecondAct() {
    StartLevel(Level::School, &SceneLoader::LoadSecondAct);
}

void MenuView::StartThirdAct() {
    StartLevel(Level::Village, &SceneLoader::LoadThirdAct);
}

void MenuView::StartFourthAct() {
    StartLevel(Level::Shelter, &SceneLoader::LoadFourthAct);
}

void MenuView::StartFifthAct() {
    // Christmas plays in the act-1 scene; its selector reads the level.
    StartLevel(Level::Christmas, &SceneLoader::LoadFirstAct);
}

// Carries out the choice of every level handler: _act5, for example, sets Level::Christmas and
// then calls LoadFirstAct. Home and Christmas share the act-1 scene, so the level has to be set
// before the change begins.
void MenuView::StartLevel(Level level, SceneChange change) {
    if (!Entry::Instance) {
        GetWorld().Log().Error(Describe() + ": no application root; the level cannot start");
        return;
    }
    Entry& root = *Entry::Instance;
    root.SetLevel(level);
    if (root.SceneLoaderHandle()) {
        (root.GetSceneLoader().*change)();
    } else {
        GetWorld().Log().Error(Describe() +
                               ": the root has no scene loader; the level's scene is not loaded");
    }
    // Asked even when the scene loader was missing; neither step depends on the other.
    if (root.AdControllerHandle()) {
        root.GetAdController().ShowInterstitial();
    } else {
        GetWorld().Log().Warning(Describe() + ": the root has no ad controller; no interstitial is asked");
    }
}

}  // namespace game
