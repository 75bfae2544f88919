/*
 * Loads project.json into typed settings. Load looks the document up in the library, lets the
 * field codec fill a ProjectSettings, then checks the start scene and asks the navigation and
 * physics settings for their problems. The result is decided only after these checks, so one load
 * can report several problems.
 */
#include "engine/content/ProjectSettings.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {

void ProjectSettings::Reflect(RecordBuilder<ProjectSettings>& record) {
    record.Field("firstScene", &ProjectSettings::firstScene);
    record.Field("navigation", &ProjectSettings::navigation);
    record.Field("physics", &ProjectSettings::physics);
}

std::optional<ProjectSettings> ProjectSettings::Load(const ContentLibrary& library, const TypeRegistry& types,
                                                     std::vector<ContentError>& errors) {
    const ContentLibrary::DocumentLookup lookup = library.FindDocument(Path, "project", errors);
    if (lookup.document == nullptr) {
        errors.push_back(ContentError{Path, "", lookup.problem});
        return std::nullopt;
    }
    nlohmann::json settingsOnly = *lookup.document;
    // Reflect names no "kind" field, so the key is taken out of a copy; the library's document
    // keeps it.
    settingsOnly.erase("kind");
    const std::size_t errorsBefore = errors.size();
    FieldReadContext context(types, library, errors);
    context.SetFile(Path);
    ProjectSettings settings;
    FieldCodec<ProjectSettings>::Read(settingsOnly, settings, context);
    // Reported only if the read added no entry, which keeps a firstScene that failed to read from
    // being reported twice.
    if (settings.firstScene.Empty() && errors.size() == errorsBefore) {
        context.ErrorAt("/firstScene", "the project needs its \"firstScene\": the content path of a scene");
    }
    for (const NavMeshSettings::Problem& problem : settings.navigation.Problems()) {
        context.ErrorAt("/navigation/" + problem.field, problem.message);
    }
    for (const PhysicsSettings::Problem& problem : settings.physics.Problems()) {
        context.ErrorAt("/physics/" + problem.field, problem.message);
    }
    // Looks only at entries added since errorsBefore, so errors the caller already held do not
    // fail this load.
    if (CountErrors(std::span(errors).subspan(errorsBefore)) > 0) {
        return std::nullopt;
    }
    return settings;
}

}  // namespace engine
