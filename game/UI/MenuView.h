#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/Infrastructure/Level.h"

namespace game {

class SceneLoader;

/// The main menu: five level buttons. A press chooses the level on the root, starts the scene
/// change behind the curtain and asks for an interstitial, in that order, so the new scene reads
/// the new level. When the menu starts it lifts the curtain that covered the change into it and
/// marks the game initialised.
class MenuView : public engine::Component {
public:
    /// Content fields "_act1" to "_act5" (the level buttons, Home to Christmas; `tiptoe check`
    /// refuses one that is not set).
    static void Reflect(engine::TypeBuilder<MenuView>& type);

    void CheckFields(engine::FieldCheck& check) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using LevelHandler = void (MenuView::*)();
    using SceneChange = void (SceneLoader::*)();

    void StartFirstAct();
    void StartSecondAct();
    void StartThirdAct();
    void StartFourthAct();
    void StartFifthAct();
    /// Sets the initialised mark; it is never reset.
    static void GameReady();

    struct LevelButton {
        const char* field;
        engine::Ref<engine::Button> MenuView::*button;
        LevelHandler handler;
    };
    /// The five buttons with their handlers, in wiring order.
    static const LevelButton LevelButtons[5];

    void StartLevel(Level level, SceneChange change);

    engine::Ref<engine::Button> _act1;
    engine::Ref<engine::Button> _act2;
    engine::Ref<engine::Button> _act3;
    engine::Ref<engine::Button> _act4;
    engine::Ref<engine::Button> _act5;
};

}  // namespace game
