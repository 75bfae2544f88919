#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "game/UI/SettingsView.h"

namespace game {

/// The settings panel of the menu: a button shows it and another hides it, and nothing else
/// changes; the game's time runs on and Escape does nothing here.
class MenuSettings : public SettingsView {
public:
    static void Reflect(engine::TypeBuilder<MenuSettings>& type);
};

}  // namespace game
