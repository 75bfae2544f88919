/*
 * Switches one object on or off at start to suit the level being played, and raises a wired event
 * on the Christmas level. The calls wired to that event are also listed for the parents'
 * destinations.
 */
#include "game/Level/ChristmasSkin.h"

#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Bots/ParentDestinations.h"
#include "game/Infrastructure/Entry.h"

namespace game {

void ChristmasSkin::Reflect(engine::TypeBuilder<ChristmasSkin>& type) {
    type.Field("skin", &ChristmasSkin::skin).Field("OnChristmas", &ChristmasSkin::OnChristmas);
}

void ChristmasSkin::CheckFields(engine::FieldCheck& check) const {
    if (!check.IsSet(skin)) {
        check.Error("skin", "not set; nothing to switch");
    }
}

void ChristmasSkin::Start() {
    engine::World& world = GetWorld();
    if (!Entry::Instance) {
        world.Log().Warning(Describe() + ": no application root, so no level; the skin stays as it is");
        return;
    }
    const bool isChristmas = Entry::Instance->Level == Level::Christmas;
    if (skin) {
        skin->SetActive(isChristmas);
        world.GetTrace().Emit("props", "skin \"" + skin->Name() + "\" " + (isChristmas ? "on" : "off"));
    } else {
        world.Log().Error(Describe() + ": skin is not set; nothing to switch");
    }
    // Kept apart from the skin test, so the event is raised on the Christmas level even when no
    // skin is set.
    if (isChristmas) {
        OnChristmas.Invoke();
    }
}

void ChristmasSkin::ListParentDestinations(ParentDestinations& destinations) const {
    // Reads the wired calls without raising the event, so they are listed whatever the level is.
    destinations.AddSpawnerCalls(OnChristmas.PersistentCalls(), *this);
}

}  // namespace game
