#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Template;
}

namespace game {

class Pickable;
class PickableSpawner;
class Task;

/// The level's hints: relays its tasks' start and completion, and places the hint marker at the
/// first running task or, for a TaskItem whose item still lies shown at its spawner, at that
/// spawner. Each marker follows only its own task and item: it goes when its task is done or its
/// item is taken (which also counts as a start, so the button comes back), and its removal
/// touches no other marker.
/// Traces (channel "hint"): `marker placed at "Object"`, `marker removed`.
class Prompts : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Prompts>& type);
    void CheckFields(engine::FieldCheck& check) const override;

    /// Places a marker for the first running task of `_tasks`; nothing when none runs.
    void CreatePrompt();

    /// A task of `_tasks` has started, or a hinted item has been taken.
    engine::Event<> OnTaskStarted;
    /// A task of `_tasks` is done.
    engine::Event<> OnTaskCompleted;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// One placed marker and what it follows (ids of its listeners, 0 for none).
    struct Marker {
        std::uint64_t id = 0;
        engine::Ref<engine::GameObject> object;
        engine::Ref<Task> task;
        engine::Ref<Pickable> item;
        std::uint64_t onNextListener = 0;
        std::uint64_t onTakeListener = 0;
    };

    void StartTask() { OnTaskStarted.Raise(); }
    void CompleteTask() { OnTaskCompleted.Raise(); }
    /// Removes marker `id` and its listeners; nothing when it is already gone.
    void DestroyPrompt(std::uint64_t id);
    void Unfollow(Marker& marker) const;
    [[nodiscard]] Task* FirstRunningTask() const;
    [[nodiscard]] std::string Named() const;
    void Error(const std::string& problem) const;
    [[nodiscard]] PickableSpawner* SpawnerOf(int itemId) const;

    engine::TemplateRef _prompt;
    std::vector<engine::Ref<PickableSpawner>> _spawnes;
    std::vector<engine::Ref<Task>> _tasks;
    engine::Ref<engine::GameObject> _currentPrompt;
    const engine::Template* _promptTemplate = nullptr;
    std::vector<Marker> _markers;
    std::uint64_t _nextMarkerId = 0;
};

}  // namespace game
