/*
 * Takes over the fields SettingsView reflects and adds none.
 */
#include "game/UI/MenuSettings.h"

namespace game {

void MenuSettings::Reflect(engine::TypeBuilder<MenuSettings>& type) {
    type.Base<SettingsView>();
}

}  // namespace game
