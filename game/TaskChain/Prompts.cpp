/*
 * Follows the tasks of the chain and places and removes the hint markers. Start listens to each
 * task that is set and loads the marker template; CreatePrompt puts a marker at the first running
 * task or at the spawner of its item and files it in _markers with its listeners. DestroyPrompt
 * takes a marker out again when its task raises OnNext or its item is taken. Listeners refer to a
 * marker by id.
 */
#include "game/TaskChain/Prompts.h"

#include <algorithm>

#include "engine/content/ContentManager.h"
#include "engine/content/FieldCheck.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Interactable/Pickable.h"
#include "game/Inventory/InventoryItem.h"
#include "game/Spawners/PickableSpawner.h"
#include "game/TaskChain/Task.h"
#include "game/TaskChain/TaskItem.h"

namespace game {

void Prompts::Reflect(engine::TypeBuilder<Prompts>& type) {
    type.Field("_prompt", &Prompts::_prompt)
        .Field("_spawnes", &Prompts::_spawnes)
        .Field("_tasks", &Prompts::_tasks)
        .Method("CreatePrompt", &Prompts::CreatePrompt);
}

void Prompts::CheckFields(engine::FieldCheck& check) const {
    if (_prompt.Empty()) {
        check.Error("_prompt", "not set; a hint places no marker");
    }
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (!check.IsSet(_tasks[i])) {
            check.Error("_tasks", i, "empty; that task never shows the hint button");
        }
    }
    for (std::size_t i = 0; i < _spawnes.size(); ++i) {
        if (!check.IsSet(_spawnes[i])) {
            check.Error("_spawnes", i, "empty; a hint finds no item there");
        }
    }
}

void Prompts::Start() {
    engine::Ref<Prompts> self(this);
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (!_tasks[i]) {
            Error("_tasks/" + std::to_string(i) + " is empty; that task never shows the hint button");
            continue;
        }
        _tasks[i]->OnTaskStarted.Add([self] {
            if (self) {
                self->StartTask();
            }
        });
        _tasks[i]->OnNext.Add([self] {
            if (self) {
                self->CompleteTask();
            }
        });
    }
    if (_prompt.Empty()) {
        Error("_prompt is not set; a hint places no marker");
    } else if (auto* content = GetWorld().FindModule<engine::ContentManager>()) {
        // Loaded here so that CreatePrompt can instantiate at once; if the template stays null,
        // CreatePrompt logs an error and places nothing.
        _promptTemplate = content->LoadTemplate(_prompt.Path());  // its errors are logged there
    }
}

std::string Prompts::Named() const {
    return "Prompts '" + GetGameObject().Name() + "'";
}

void Prompts::Error(const std::string& problem) const {
    GetWorld().Log().Error(Named() + ": " + problem);
}

// Tasks and items can outlive this object, so the marker listeners are removed from them; the
// marker objects are not destroyed here.
void Prompts::OnDestroy() {
    for (Marker& marker : _markers) {
        Unfollow(marker);
    }
    _markers.clear();
}

// List order decides when several tasks run: with task 0 finished and tasks 1 and 2 active, it
// returns task 1.
Task* Prompts::FirstRunningTask() const {
    for (const engine::Ref<Task>& task : _tasks) {
        if (task && task->IsActive()) {
            return task.Get();
        }
    }
    return nullptr;
}

// Matches by item id, skipping empty slots and spawners without an item; with duplicates the first
// in _spawnes wins.
PickableSpawner* Prompts::SpawnerOf(int itemId) const {
    for (const engine::Ref<PickableSpawner>& spawner : _spawnes) {
        if (spawner && spawner->Item() && spawner->Item()->_id == itemId) {
            return spawner.Get();
        }
    }
    return nullptr;
}

void Prompts::CreatePrompt() {
    Task* task = FirstRunningTask();
    if (task == nullptr) {
        return;
    }
    if (_promptTemplate == nullptr) {
        Error("no marker template loaded; the hint places nothing");
        return;
    }
    engine::Ref<Pickable> item;
    // The task is the fallback place. For a TaskItem the marker stands at the spawner instead,
    // provided the item is built and active; an unbuilt or hidden item leaves it at the task.
    const engine::Transform* anchor = &task->GetTransform();
    if (dynamic_cast<TaskItem*>(task) != nullptr) {
        if (PickableSpawner* spawner = SpawnerOf(task->ItemId())) {
            item = spawner->Pickable();
            if (item && item->IsActiveAndEnabled()) {
                anchor = &spawner->GetTransform();
            }
        } else {
            GetWorld().Log().Warning(Named() + ": no spawner in _spawnes builds item " +
                                     std::to_string(task->ItemId()) + "; the hint stands at the task");
        }
    }
    auto* content = GetWorld().FindModule<engine::ContentManager>();
    engine::GameObject* made = content->Instantiate(*_promptTemplate, anchor->Position(), anchor->Rotation());
    if (made == nullptr) {
        return;
    }
    Marker marker;
    marker.id = ++_nextMarkerId;
    marker.object = engine::Ref<engine::GameObject>(made);
    marker.task = engine::Ref<Task>(task);
    marker.item = item;
    engine::Ref<Prompts> self(this);
    // The listeners capture the id because _markers grows and shrinks, and an index or pointer
    // into it could go stale.
    const std::uint64_t id = marker.id;
    marker.onNextListener = task->OnNext.Add([self, id] {
        if (self) {
            self->DestroyPrompt(id);
        }
    });
    // The item is followed even when the marker stands at the task because the item is still
    // hidden. Taking it removes the marker and runs StartTask, the same step as when a task
    // starts.
    if (item) {
        marker.onTakeListener = item->OnTake.Add([self, id] {
            if (self) {
                self->DestroyPrompt(id);
                self->StartTask();
            }
        });
    }
    _currentPrompt = marker.object;
    _markers.push_back(std::move(marker));
    GetWorld().GetTrace().Emit("hint", "marker placed at \"" + anchor->GetGameObject().Name() + "\"");
}

void Prompts::DestroyPrompt(std::uint64_t id) {
    auto found = std::find_if(_markers.begin(), _markers.end(), [id](const Marker& m) { return m.id == id; });
    if (found == _markers.end()) {
        return;
    }
    // The entry leaves the list before the listeners and the object go, so another call with the
    // same id finds nothing and returns.
    Marker marker = std::move(*found);
    _markers.erase(found);
    Unfollow(marker);
    if (marker.object) {
        GetWorld().Destroy(*marker.object);
        GetWorld().GetTrace().Emit("hint", "marker removed");
    }
}

// Zero stands for no listener; setting both to zero afterwards makes a repeated call do nothing. A
// task or item that is already gone is skipped.
void Prompts::Unfollow(Marker& marker) const {
    if (marker.task && marker.onNextListener != 0) {
        marker.task->OnNext.Remove(marker.onNextListener);
    }
    if (marker.item && marker.onTakeListener != 0) {
        marker.item->OnTake.Remove(marker.onTakeListener);
    }
    marker.onNextListener = 0;
    marker.onTakeListener = 0;
}

}  // namespace game
