/*
 * Turns content files into live objects. Blueprint::Parse and an Instancer append the problems
 * they find to one list, Report logs it, and building starts only when no error was found. A scene
 * load replaces what the world holds. A template is parsed once, kept by path, and each copy is
 * then built from the kept blueprint by an Instancer of its own. The asynchronous calls post
 * closures to the world that run the synchronous ones, so both give the same results, logs and
 * error counts.
 */
#include "engine/content/ContentManager.h"

#include <algorithm>

#include "engine/content/Blueprint.h"
#include "engine/content/Instancer.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// 1 gives "1 error", while 0 and 3 give "0 errors" and "3 errors".
std::string CountOf(std::size_t errors) {
    return std::to_string(errors) + (errors == 1 ? " error" : " errors");
}

}  // namespace

ContentManager::ContentManager(World& world, const ContentLibrary& library)
    : _world(world), _library(library) {}

ContentManager::~ContentManager() = default;

// Appends to `out` without clearing it, so a caller can gather several loads in one list. Two
// errors and a warning raise _errorCount by 2 but add three entries.
void ContentManager::Report(const std::vector<ContentError>& errors, std::vector<ContentError>* out) {
    for (const ContentError& error : errors) {
        if (error.IsWarning()) {
            _world.Log().Warning(error.Format());
        } else {
            ++_errorCount;
            _world.Log().Error(error.Format());
        }
    }
    if (out != nullptr) {
        out->insert(out->end(), errors.begin(), errors.end());
    }
}

std::optional<std::string> ContentManager::FirstScenePath() {
    std::vector<ContentError> errors;
    std::optional<ProjectSettings> settings = ProjectSettings::Load(_library, _world.Types(), errors);
    // Reported before the test below, so warnings are logged even when the settings did load.
    Report(errors, nullptr);
    if (!settings) {
        return std::nullopt;
    }
    return settings->firstScene.Path();
}

bool ContentManager::LoadScene(std::string_view path, std::vector<ContentError>* errors) {
    std::vector<ContentError> found;
    const Blueprint blueprint = Blueprint::Parse(path, "scene", _library, _world.Types(), found);
    Instancer instancer(blueprint, _library, _world.Types());
    // Prepare's result is not needed here: parse errors are in `found` too, and the count below
    // covers both stages.
    instancer.Prepare(found);
    RemoveDuplicateErrors(found);
    Report(found, errors);
    if (const std::size_t count = CountErrors(found); count > 0) {
        _world.GetTrace().Emit("scene", "load failed " + std::string(path) + ": " + CountOf(count));
        return false;
    }
    // Everything that can reject the file has run by now, which is why a failed load leaves the
    // current scene as it was.
    _world.ReplaceScenes(std::string(path));
    instancer.Build(_world, nullptr, std::nullopt);
    _world.GetTrace().Emit("scene", "loaded " + std::string(path));
    return true;
}

std::uint64_t ContentManager::LoadSceneAsync(std::string path,
                                             std::function<void(bool succeeded)> onComplete) {
    _world.GetTrace().Emit("scene", "load asked " + path);
    const std::uint64_t id = _nextSceneLoad++;
    _scenesInFlight.push_back(id);
    _world.Post(_latencyFrames, [this, id, path = std::move(path), onComplete = std::move(onComplete)] {
        // The id in the list is what keeps the load alive. CancelSceneLoad only removes it; the
        // posted closure still runs, finds no id and emits the "load dropped" trace.
        const auto found = std::find(_scenesInFlight.begin(), _scenesInFlight.end(), id);
        if (found == _scenesInFlight.end()) {
            _world.GetTrace().Emit("scene", "load dropped " + path);
            return;
        }
        // Erased before the load and the callback run: `found` would not survive a callback that
        // starts another load and grows the vector, and cancelling this id from then on returns
        // false.
        _scenesInFlight.erase(found);
        const bool succeeded = LoadScene(path);
        if (onComplete) {
            onComplete(succeeded);
        }
    });
    return id;
}

bool ContentManager::CancelSceneLoad(std::uint64_t id) {
    // Only a few loads are ever in flight at once, so a plain list is enough.
    const auto found = std::find(_scenesInFlight.begin(), _scenesInFlight.end(), id);
    if (found == _scenesInFlight.end()) {
        return false;
    }
    _scenesInFlight.erase(found);
    return true;
}

// Only successes are kept. A failed path is parsed and reported again on the next call, whereas a
// kept template returns at once and leaves `errors` untouched.
const Template* ContentManager::LoadTemplate(std::string_view path, std::vector<ContentError>* errors) {
    if (auto found = _templates.find(path); found != _templates.end()) {
        return found->second.get();
    }
    std::vector<ContentError> found;
    auto blueprint =
        std::make_unique<Blueprint>(Blueprint::Parse(path, "template", _library, _world.Types(), found));
    Instancer(*blueprint, _library, _world.Types()).Prepare(found);  // a dry run: every copy must build
    RemoveDuplicateErrors(found);
    Report(found, errors);  // warnings once here, not again for each copy
    if (CountErrors(found) > 0) {
        return nullptr;
    }
    // The map owns the Template through a unique_ptr, so the pointer handed out stays valid as
    // more templates are added.
    auto loaded = std::make_unique<Template>(std::move(blueprint));
    const Template* result = loaded.get();
    _templates.emplace(std::string(path), std::move(loaded));
    return result;
}

// Returns no id, so unlike a scene load it cannot be cancelled. The kept templates are looked up
// on completion, so two requests for one path parse it once if the first succeeds.
void ContentManager::LoadTemplateAsync(std::string path, std::function<void(const Template*)> onComplete) {
    _world.Post(_latencyFrames, [this, path = std::move(path), onComplete = std::move(onComplete)] {
        const Template* loaded = LoadTemplate(path);
        if (onComplete) {
            onComplete(loaded);
        }
    });
}

GameObject* ContentManager::Instantiate(const Template& source, Transform& parent) {
    return Build(source, &parent, std::nullopt);
}

GameObject* ContentManager::Instantiate(const Template& source, glm::vec3 position, glm::quat rotation) {
    return Build(source, nullptr, Pose{position, rotation});
}

GameObject* ContentManager::Build(const Template& source, Transform* parent,
                                  const std::optional<Pose>& pose) {
    std::vector<ContentError> found;
    // Building moves the prepared components into the world, so each copy needs a new Instancer
    // and a new Prepare.
    Instancer instancer(source.GetBlueprint(), _library, _world.Types());
    // LoadTemplate's dry run checked the wiring; a copy only needs its own components.
    if (!instancer.Prepare(found, Instancer::Checks::Skip)) {
        RemoveDuplicateErrors(found);
        std::erase_if(found, [](const ContentError& problem) { return problem.IsWarning(); });
        Report(found, nullptr);
        return nullptr;
    }
    // Stays empty for a copy under a parent, and the root then keeps the position and rotation
    // written in the template.
    std::optional<Instancer::RootPose> rootPose;
    if (pose) {
        rootPose = Instancer::RootPose{pose->first, pose->second};
    }
    return instancer.Build(_world, parent, rootPose);
}

}  // namespace engine
