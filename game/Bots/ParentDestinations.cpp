/*
 * Collects the places parents are sent to as text and a position, both copied at the moment of
 * listing, so an entry does not depend on the objects it came from. A component either adds a
 * place directly or hands over the stored calls of an event, from which those that send a parent
 * to an object are picked out. Both ways append to the same list without looking for duplicates.
 */
#include "game/Bots/ParentDestinations.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/MethodInfo.h"
#include "game/Spawners/BotSpawner.h"

namespace game {

std::string ParentDestinations::Name(const engine::Component& component) {
    std::string name = component.TypeName();
    name += " \"";
    name += component.GetGameObject().Name();
    name += '"';
    return name;
}

void ParentDestinations::Add(std::string kind, const engine::GameObject& place,
                             const engine::Component& sender) {
    ParentDestination entry;
    entry.kind = std::move(kind);
    entry.place = place.Name();
    // The objects are compared by address, so a different object that happens to share the name
    // still gets the long form.
    entry.sender = &sender.GetGameObject() == &place ? sender.TypeName() : Name(sender);
    entry.position = place.GetTransform().Position();
    _entries.push_back(std::move(entry));
}

void ParentDestinations::AddSpawnerCalls(const std::vector<engine::PersistentCall>& calls,
                                         const engine::Component& caller) {
    for (const engine::PersistentCall& call : calls) {
        const auto* spawner = dynamic_cast<const BotSpawner*>(call.target.Get());
        // A call that passes on the event's own value has no fixed object to list, so it is
        // skipped along with calls to other types.
        if (spawner == nullptr || call.method == nullptr || call.usesEventValue) {
            continue;
        }
        const char* kind = BotSpawner::DestinationKind(call.method->Name());
        const auto* argument = std::get_if<engine::Ref<engine::Object>>(&call.argument);
        // Null comes out in three cases: the argument holds another type, its reference is empty,
        // or the object is not a GameObject.
        const auto* place =
            argument == nullptr ? nullptr : dynamic_cast<const engine::GameObject*>(argument->Get());
        if (kind == nullptr || place == nullptr) {
            continue;
        }
        ParentDestination entry;
        entry.kind = kind;
        entry.place = place->Name();
        // The sender reads like: RoomChecker "Room" calls BotSpawner "Spawner".Method, so a
        // message can point at both the event's holder and the call.
        entry.sender = Name(caller);
        entry.sender += " calls ";
        entry.sender += Name(*spawner);
        entry.sender += '.';
        entry.sender += call.method->Name();
        entry.position = place->GetTransform().Position();
        _entries.push_back(std::move(entry));
    }
}

}  // namespace game
