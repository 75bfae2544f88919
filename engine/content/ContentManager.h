#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/Template.h"
#include "engine/core/WorldModule.h"

namespace engine {

class ContentLibrary;
class GameObject;
class Transform;
class World;

/// The world's content module: loads scenes in place of the current one, loads object templates
/// and makes copies of them. Added by the application with
/// `world.AddModule<ContentManager>(world, library)`, found with `world.FindModule<ContentManager>()`.
///
/// Rules for every load and copy:
/// - A file with any content error builds nothing. Each error is logged with
///   `world.Log().Error(error.Format())` ("file:/json/pointer: reason") and, where a parameter
///   asks for them, also returned. Warnings go to `world.Log().Warning` (and are returned the
///   same way) and stop nothing; a template's are reported when it loads, not for each copy.
/// - Building creates every object of the file, sets its fields and references, applies its
///   activity and enabled flags, then runs the creation hooks of all its components at once in
///   file order: every Awake of a file runs before any Start.
/// - Asynchronous loads complete `LatencyFrames()` frames after they were asked for, in the
///   world's completion phase (main thread), in the order they complete.
/// - Traces (channel "scene"): "load asked <path>" (asynchronous loads), then "loaded <path>" or
///   "load failed <path>: N errors", or "load dropped <path>" for a cancelled one.
class ContentManager final : public WorldModule {
public:
    ContentManager(World& world, const ContentLibrary& library);
    ~ContentManager() override;

    [[nodiscard]] const ContentLibrary& Library() const { return _library; }

    /// Frames from asking for an asynchronous load to its completion; values below 1 count as 1.
    void SetLatencyFrames(int frames) { _latencyFrames = frames < 1 ? 1 : frames; }
    [[nodiscard]] int LatencyFrames() const { return _latencyFrames; }

    /// The first scene named by project.json, or nullopt with the project's errors logged.
    [[nodiscard]] std::optional<std::string> FirstScenePath();

    /// Loads the scene at `path` now: destroys every object but the kept ones (World::ReplaceScenes),
    /// then builds the scene. On content errors nothing changes and false is returned.
    /// @warning The old objects are destroyed at once: never call it from a hook of an object of
    /// the scene being replaced; game code uses LoadSceneAsync.
    bool LoadScene(std::string_view path, std::vector<ContentError>* errors = nullptr);
    /// Starts a scene load that completes on a later frame as LoadScene does, then calls
    /// `onComplete(succeeded)`. Returns the load's id (never 0), for CancelSceneLoad.
    std::uint64_t LoadSceneAsync(std::string path, std::function<void(bool succeeded)> onComplete = {});
    /// Drops the asynchronous scene load `id` if it is still in flight: it builds nothing and its
    /// completion is never called. Returns false for a load that is over, dropped or unknown.
    bool CancelSceneLoad(std::uint64_t id);

    /// Loads and checks the template at `path` now; nullptr on content errors. Loaded templates
    /// are kept: a second load of the same path returns the same template at once.
    const Template* LoadTemplate(std::string_view path, std::vector<ContentError>* errors = nullptr);
    /// Starts a template load that completes on a later frame with the template (nullptr on
    /// content errors). Changes no scene.
    void LoadTemplateAsync(std::string path, std::function<void(const Template*)> onComplete);

    /// A copy of the template under `parent`, in the parent's scene: the template root's
    /// position, rotation and scale become its local values. Returns the copy's root.
    GameObject* Instantiate(const Template& source, Transform& parent);
    /// A copy of the template in the active scene, its root at world `position` and `rotation`
    /// (the root's own scale kept). Returns the copy's root.
    GameObject* Instantiate(const Template& source, glm::vec3 position, glm::quat rotation);

    /// Content errors (not warnings) met by the loads so far: a run that met any is not a pass.
    [[nodiscard]] std::size_t ErrorCount() const { return _errorCount; }

private:
    using Pose = std::pair<glm::vec3, glm::quat>;
    GameObject* Build(const Template& source, Transform* parent, const std::optional<Pose>& pose);
    void Report(const std::vector<ContentError>& errors, std::vector<ContentError>* out);

    World& _world;
    const ContentLibrary& _library;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> _templates;
    int _latencyFrames = 1;
    std::vector<std::uint64_t> _scenesInFlight;  // ids of asynchronous scene loads not yet run
    std::uint64_t _nextSceneLoad = 1;
    std::size_t _errorCount = 0;
};

}  // namespace engine
