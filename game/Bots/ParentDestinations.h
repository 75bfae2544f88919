#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/PersistentCall.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

/// One place a parent is sent to or stands at.
struct ParentDestination {
    /// What the place is to the parent: "check point", "idle spot", "spawn point", "home",
    /// "target", "home and target".
    std::string kind;
    /// The place's object name.
    std::string place;
    /// What sends the parent there, e.g. `PickableTask "JanitorDrawer"`; the type alone when the
    /// place is the sender's own object.
    std::string sender;
    /// World position at the time it was listed (at the feet: content puts these on the floor).
    glm::vec3 position{0.f};
};

/// The places that the components of a scene send parents to (ParentDestinationSource), in the
/// order they were added.
class ParentDestinations {
public:
    /// `place`, as `kind`, for `sender` (its type and object name).
    void Add(std::string kind, const engine::GameObject& place, const engine::Component& sender);
    /// The objects that the calls of `calls` pass to a BotSpawner handle that sends its parent
    /// there (see BotSpawner::DestinationKind); `caller` holds the event. Calls whose target or
    /// argument is gone are skipped: the spawner reports those when they run.
    void AddSpawnerCalls(const std::vector<engine::PersistentCall>& calls, const engine::Component& caller);

    [[nodiscard]] const std::vector<ParentDestination>& Entries() const { return _entries; }

    /// `Type "Name"` for messages.
    [[nodiscard]] static std::string Name(const engine::Component& component);

private:
    std::vector<ParentDestination> _entries;
};

}  // namespace game
