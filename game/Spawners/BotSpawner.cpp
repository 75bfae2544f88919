/*
 * Builds a parent from a template once its asynchronous load answers, then passes level events on
 * to it. Spawn stores the boy, his room and the callback before the base class starts the load;
 * Complete uses them to wire the Bot, makes the spawner's pose its home and reports it. The
 * setters go through Built, and those with a target also through HasTarget; a call refused there
 * is logged and not kept for later.
 */
#include "game/Spawners/BotSpawner.h"

#include "engine/content/ContentManager.h"
#include "engine/content/FieldCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Bots/Bot.h"
#include "game/Bots/BotMover.h"
#include "game/Bots/BotVision.h"
#include "game/Bots/ParentDestinations.h"
#include "game/Bots/RoomChecker.h"
#include "game/Player/Player.h"

namespace game {

void BotSpawner::Reflect(engine::TypeBuilder<BotSpawner>& type) {
    ReflectBase(type);
    type.Method("SetBotDefaultPlace", &BotSpawner::SetBotDefaultPlace)
        .Method("SetBotDefaultPlaceAndGoTo", &BotSpawner::SetBotDefaultPlaceAndGoTo)
        .Method("SetBotTarget", &BotSpawner::SetBotTarget)
        .Method("SetCheckPlayerState", &BotSpawner::SetCheckPlayerState);
}

void BotSpawner::CheckFields(engine::FieldCheck& check) const {
    Spawner::CheckFields(check);
    if (!check.TemplateRootHas<Bot>(_assetToSpawn)) {
        check.Error("_assetToSpawn", _assetToSpawn.Path() + " has no Bot on its root object");
    }
}

void BotSpawner::ListParentDestinations(ParentDestinations& destinations) const {
    destinations.Add("spawn point", GetGameObject(), *this);
}

// Keyed by the method names registered in Reflect and compared exactly, so a renamed handle has to
// change in both places. SetCheckPlayerState, like an unknown name, gives nullptr.
const char* BotSpawner::DestinationKind(std::string_view method) {
    if (method == "SetBotDefaultPlace") {
        return "home";
    }
    if (method == "SetBotDefaultPlaceAndGoTo") {
        return "home and target";
    }
    if (method == "SetBotTarget") {
        return "target";
    }
    return nullptr;
}

// The boy and his room are kept as Refs because either can be gone before the load completes;
// Complete tests both again. The base gets no inventory and an empty completion callback: the
// result goes out through onSpawn, which also carries the Bot and its speaker type.
void BotSpawner::Spawn(Player& player, RoomChecker& roomChecker,
                       std::function<void(Bot&, SpeakerType)> onSpawn_) {
    _player = engine::Ref<Player>(&player);
    _roomChecker = engine::Ref<RoomChecker>(&roomChecker);
    onSpawn = std::move(onSpawn_);
    Spawner::Spawn(nullptr, {}, &player.MessageShower());
}

void BotSpawner::Complete(const engine::Template& loaded) {
    engine::World& world = GetWorld();
    if (!_player || !_roomChecker) {
        world.Log().Error(Describe() + ": the boy or his room is gone; no parent is built");
        return;
    }
    engine::GameObject* copy =
        world.FindModule<engine::ContentManager>()->Instantiate(loaded, GetTransform());
    _bot = engine::Ref<Bot>(copy->GetComponent<Bot>());
    // Without a Bot the copy is of no use and is destroyed; _bot stays empty, so the handles keep
    // refusing.
    if (!_bot) {
        world.Log().Error(Describe() + ": " + _assetToSpawn.Path() + " has no Bot on its root object");
        world.Destroy(*copy);
        return;
    }
    _bot->Construct(*_player, *_roomChecker);
    const engine::Transform& place = GetTransform();
    _bot->BotMover().SetDefaultTarget(place.Position(), place.Rotation());
    Trace("built at \"" + GetGameObject().Name() + "\"");
    // Runs last, so the receiver gets a Bot that is already constructed and has its home.
    if (onSpawn) {
        onSpawn(*_bot, _bot->SpeakerType());
    }
}

void BotSpawner::SetBotDefaultPlace(engine::GameObject* target) {
    Bot* bot = Built("SetBotDefaultPlace");
    if (bot == nullptr || !HasTarget(target, "SetBotDefaultPlace")) {
        return;
    }
    const engine::Transform& place = target->GetTransform();
    bot->BotMover().SetDefaultTarget(place.Position(), place.Rotation());
    Trace("home \"" + target->Name() + "\"");
}

// Both checks run here first so that a refused call logs one message under its own name; the two
// inner calls would otherwise log one each. With a target "Sofa" it traces home "Sofa" and then
// goes to "Sofa".
void BotSpawner::SetBotDefaultPlaceAndGoTo(engine::GameObject* target) {
    if (Built("SetBotDefaultPlaceAndGoTo") == nullptr || !HasTarget(target, "SetBotDefaultPlaceAndGoTo")) {
        return;
    }
    SetBotDefaultPlace(target);
    SetBotTarget(target);
}

void BotSpawner::SetBotTarget(engine::GameObject* target) {
    Bot* bot = Built("SetBotTarget");
    if (bot == nullptr || !HasTarget(target, "SetBotTarget")) {
        return;
    }
    bot->BotMover().GoToTarget(target->GetTransform().Position());
    Trace("goes to \"" + target->Name() + "\"");
}

void BotSpawner::SetCheckPlayerState(bool needCheck) {
    Bot* bot = Built("SetCheckPlayerState");
    if (bot == nullptr) {
        return;
    }
    bot->BotVision().SetNeedSearch(needCheck);
    Trace(needCheck ? "search on" : "search off");
}

Bot* BotSpawner::Built(const char* operation) const {
    if (!_bot) {
        GetWorld().Log().Warning(Describe() + ": " + operation + " before the parent is built; ignored");
        return nullptr;
    }
    return _bot.Get();
}

bool BotSpawner::HasTarget(const engine::GameObject* target, const char* operation) const {
    if (target == nullptr) {
        GetWorld().Log().Error(Describe() + ": " + operation + " without a target; ignored");
        return false;
    }
    return true;
}

// Reads the name through _bot, so it may be called only once _bot is set: Complete calls it after
// its check, the setters after Built.
void BotSpawner::Trace(const std::string& what) const {
    GetWorld().GetTrace().Emit("bot", "\"" + _bot->GetGameObject().Name() + "\" " + what);
}

}  // namespace game
