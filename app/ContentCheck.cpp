/*
 * Checks a content folder by building an Application over it, running the engine's validator on
 * its library and then adding warnings about trigger volumes that stop a ray. For the warnings, a
 * scene or template is reduced once to its masks, its volumes and the templates it mentions. A
 * scene is then joined with the templates it reaches, directly or through other templates, and the
 * volumes of that set are tested against the masks of the same set. The facts carry file paths and
 * JSON pointers, so a warning can name both places.
 */
#include "app/ContentCheck.h"

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentValidator.h"
#include "engine/input/ControlMapContent.h"

namespace app {

namespace {

// The interaction ray and a parent's sight take the first collider on their masks, triggers
// included, so a trigger volume on one of their layers hides everything behind it. The casters live
// in the player's and the parents' templates and the volumes in the levels, so each scene is looked
// at with every template it reaches: instanced, or named by a field (a spawner's template).

struct Caster {
    const char* type;    // the component whose "_layerMask" casts
    const char* effect;  // what a volume on its mask breaks
};
constexpr Caster Casters[] = {
    {"InteractionRay", "the ray stops at it and nothing behind it can be used"},
    {"BotVision", "the parent's sight stops at it and cannot see the boy behind it"},
};

// The result points into the static table, so a RayMask can hold it for as long as the program
// runs. Null means that the component is not one of the casters this check knows.
const Caster* CasterOf(const std::string& type) {
    for (const Caster& caster : Casters) {
        if (type == caster.type) {
            return &caster;
        }
    }
    return nullptr;
}

struct Place {
    std::string file;
    std::string pointer;
};

// One mask as one file writes it. Bit n stands for layer n.
struct RayMask {
    Place place;
    std::uint32_t mask = 0;
    const Caster* caster = nullptr;
};

// The layer lies between 0 and 31; ReadFacts records no volume outside that range.
struct TriggerVolume {
    Place place;
    int layer = 0;
};

// What one file contributes by itself. Following `templates` into other files is left to
// CheckTriggerLayers.
struct FileFacts {
    std::vector<RayMask> rays;
    std::vector<TriggerVolume> triggers;
    std::set<std::string> templates;  // content paths of templates it reaches
};

bool IsCollider(const std::string& type) {
    return type == "BoxCollider" || type == "SphereCollider" || type == "CapsuleCollider";
}

// Walks the whole document and takes a string value that equals a known template path, whatever
// field holds it. Object keys are not compared, since iterating over a JSON object yields its
// values.
void CollectTemplatePaths(const nlohmann::json& value, const std::set<std::string>& templateFiles,
                          std::set<std::string>& found) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (templateFiles.contains(text)) {
            found.insert(text);
        }
    } else if (value.is_structured()) {
        for (const auto& element : value) {
            CollectTemplatePaths(element, templateFiles, found);
        }
    }
}

// Reads what the check needs from an already validated document; shapes it does not expect are
// the validator's to report, so they are skipped here.
FileFacts ReadFacts(const std::string& path, const nlohmann::json& document,
                    const std::set<std::string>& templateFiles) {
    FileFacts facts;
    CollectTemplatePaths(document, templateFiles, facts.templates);
    const auto objects = document.find("objects");
    if (objects == document.end() || !objects->is_array()) {
        return facts;
    }
    for (std::size_t i = 0; i < objects->size(); ++i) {
        const nlohmann::json& object = (*objects)[i];
        if (!object.is_object()) {
            continue;
        }
        const std::string objectPointer = "/objects/" + std::to_string(i);
        const auto layer = object.find("layer");
        // A missing or non-integer layer counts as 0.
        const int objectLayer = layer != object.end() && layer->is_number_integer() ? layer->get<int>() : 0;
        const auto components = object.find("components");
        for (std::size_t j = 0;
             components != object.end() && components->is_array() && j < components->size(); ++j) {
            const nlohmann::json& component = (*components)[j];
            const auto type = component.find("type");
            const auto fields = component.find("fields");
            // On a JSON value that is not an object, find returns end(), so the lookups above may
            // come before this test. `fields` is dereferenced only once the test has passed.
            if (!component.is_object() || type == component.end() || !type->is_string() ||
                fields == component.end() || !fields->is_object()) {
                continue;
            }
            const std::string pointer = objectPointer + "/components/" + std::to_string(j) + "/fields";
            const auto enabled = component.find("enabled");
            // Only an explicit false disables the component; a missing or non-boolean value counts
            // as enabled.
            const bool isEnabled =
                enabled == component.end() || !enabled->is_boolean() || enabled->get<bool>();
            const auto trigger = fields->find("isTrigger");
            // The range test keeps the later shift defined: in C++ a 32-bit value must not be
            // shifted by 32 or more, nor by a negative count.
            if (IsCollider(type->get<std::string>()) && isEnabled && trigger != fields->end() &&
                trigger->is_boolean() && trigger->get<bool>() && objectLayer >= 0 && objectLayer < 32) {
                facts.triggers.push_back({{path, pointer + "/isTrigger"}, objectLayer});
            }
            const auto mask = fields->find("_layerMask");
            if (const Caster* caster = CasterOf(type->get<std::string>());
                caster != nullptr && mask != fields->end() && mask->is_number_integer()) {
                // The cast keeps the low 32 bits, so a mask written as -1 becomes 0xFFFFFFFF and
                // covers layers 0 to 31.
                facts.rays.push_back({{path, pointer + "/_layerMask"},
                                      static_cast<std::uint32_t>(mask->get<std::int64_t>()),
                                      caster});
            }
        }
        const auto overrides = object.find("overrides");
        for (std::size_t k = 0; overrides != object.end() && overrides->is_array() && k < overrides->size();
             ++k) {
            const nlohmann::json& entry = (*overrides)[k];
            const auto component = entry.find("component");
            const auto fields = entry.find("fields");
            if (!entry.is_object() || component == entry.end() || !component->is_string() ||
                fields == entry.end() || !fields->is_object()) {
                continue;
            }
            const Caster* caster = CasterOf(component->get<std::string>());
            const auto mask = fields->find("_layerMask");
            if (caster != nullptr && mask != fields->end() && mask->is_number_integer()) {
                // The ray is recorded under the file that holds the override, so the warning
                // points to the place where this mask is written.
                facts.rays.push_back(
                    {{path, objectPointer + "/overrides/" + std::to_string(k) + "/fields/_layerMask"},
                     static_cast<std::uint32_t>(mask->get<std::int64_t>()),
                     caster});
            }
        }
    }
    return facts;
}

// Adds a warning for each volume and mask that meet within one scene's set. A template that no
// scene reaches is not looked at.
void CheckTriggerLayers(const engine::ContentLibrary& library, std::vector<engine::ContentError>& problems) {
    std::vector<engine::ContentError> ignored;  // every read problem is the validator's
    std::map<std::string, const nlohmann::json*> scenes;
    std::map<std::string, const nlohmann::json*> templates;
    std::set<std::string> templatePaths;
    for (const std::string& path : library.ListFiles()) {
        const auto lookup = library.FindDocument(path, "", ignored);
        if (lookup.document == nullptr || !lookup.document->is_object()) {
            continue;
        }
        const auto kind = lookup.document->find("kind");
        if (kind != lookup.document->end() && *kind == "scene") {
            scenes[path] = lookup.document;
        } else if (kind != lookup.document->end() && *kind == "template") {
            templates[path] = lookup.document;
            templatePaths.insert(path);
        }
    }
    std::map<std::string, FileFacts> facts;  // each file read once
    // The loop above must be finished before the first call, because ReadFacts recognises a
    // template only by its presence in templatePaths. The returned reference stays valid while
    // further files are added, since std::map does not move its elements; the vector below keeps
    // such addresses.
    const auto factsOf = [&](const std::string& path, const nlohmann::json& document) -> const FileFacts& {
        auto found = facts.find(path);
        if (found == facts.end()) {
            found = facts.emplace(path, ReadFacts(path, document, templatePaths)).first;
        }
        return found->second;
    };
    for (const auto& [scenePath, sceneDocument] : scenes) {
        std::vector<const FileFacts*> set{&factsOf(scenePath, *sceneDocument)};
        std::set<std::string> reached;
        // The vector grows while it is walked, hence the index: push_back may move its storage. If
        // the scene names A, A names B and B names A again, the set becomes scene, A, B and the
        // walk ends, because A cannot be inserted into `reached` twice.
        for (std::size_t next = 0; next < set.size(); ++next) {
            for (const std::string& path : set[next]->templates) {
                if (reached.insert(path).second) {
                    // The lookup by `at` finds its key: collected paths come from templatePaths,
                    // which holds the keys of `templates`.
                    set.push_back(&factsOf(path, *templates.at(path)));
                }
            }
        }
        for (const FileFacts* file : set) {
            for (const TriggerVolume& trigger : file->triggers) {
                for (const FileFacts* other : set) {
                    for (const RayMask& ray : other->rays) {
                        // Mask 5 has bits 0 and 2 set. A volume on layer 2 gives 5 >> 2 = 1 and is
                        // reported; one on layer 1 gives 5 >> 1 = 2, whose lowest bit is 0, and is
                        // not.
                        if ((ray.mask >> trigger.layer) & 1u) {
                            problems.push_back({trigger.place.file, trigger.place.pointer,
                                                "this trigger volume is on layer " +
                                                    std::to_string(trigger.layer) + ", which the " +
                                                    ray.caster->type + " at " + ray.place.file + ":" +
                                                    ray.place.pointer + " hits, so " + ray.caster->effect +
                                                    "; put the volume on a layer outside that mask",
                                                engine::ContentSeverity::Warning});
                        }
                    }
                }
            }
        }
    }
}

}  // namespace

ContentCheck CheckContent(const std::filesystem::path& dir, const Application::ContentTexts& texts) {
    Application application(ApplicationSettings{dir, std::nullopt, false, 1}, texts);
    ContentCheck check;
    check.problems = engine::ValidateContent(
        application.Library(), application.Types(),
        {{std::string(engine::ControlMapContentKind), engine::CheckControlMapContent}});
    // Has to come before the repeats are removed: when two scenes reach the same template, a
    // volume and a mask that meet inside it are reported once for each scene.
    CheckTriggerLayers(application.Library(), check.problems);
    engine::RemoveDuplicateErrors(check.problems);
    check.files = application.Library().ListFiles().size();
    return check;
}

}  // namespace app
