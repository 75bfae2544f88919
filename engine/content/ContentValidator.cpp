/*
 * Checks each listed content file according to its "kind" and gathers the problems in one list, so
 * a bad file does not stop the others from being checked. Scenes and templates are parsed and
 * prepared but never built. The first pass also records which templates are named by fields and
 * which had no errors. A second pass checks the wiring of templates that are in both groups; it
 * has to wait, because the file that names a template may come after it in the list.
 */
#include "engine/content/ContentValidator.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "engine/content/Blueprint.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Instancer.h"
#include "engine/content/ProjectSettings.h"
#include "engine/reflect/FieldReadContext.h"

namespace engine {
namespace {

// Checks the file's top-level keys, then the shape of "assets", then each entry by loading it
// through the library.
void ValidateAssets(const std::string& path, const nlohmann::json& document, const ContentLibrary& library,
                    const TypeRegistry& types, std::vector<ContentError>& errors) {
    FieldReadContext context(types, library, errors);
    context.SetFile(path);
    static constexpr std::array<std::string_view, 2> Keys{"kind", "assets"};
    context.CheckKeys(document, Keys);
    const auto assets = document.find("assets");
    if (assets == document.end() || !assets->is_object()) {
        // Entering "assets" first places the error at that key even when the key is absent; a
        // missing value is passed on as JSON null.
        auto inAssets = context.Enter("assets");
        context.Expected("an object of assets {\"key\": {\"type\": \"TypeName\", \"fields\": {...}}}",
                         assets == document.end() ? nlohmann::json() : *assets);
        return;
    }
    // Each asset is addressed as file, "#" and key: "key_item" in data/home.json becomes
    // "data/home.json#key_item".
    for (auto it = assets->begin(); it != assets->end(); ++it) {
        // The asset's own errors are appended by the load; its lookup problem only repeats them.
        (void)library.LoadAsset(path + "#" + it.key(), types, errors);
    }
}

}  // namespace

std::vector<ContentError> ValidateContent(
    const ContentLibrary& library, const TypeRegistry& types,
    const std::map<std::string, ContentKindCheck, std::less<>>& otherKinds) {
    std::vector<ContentError> errors;
    const std::vector<std::string> files = library.ListFiles();
    if (std::find(files.begin(), files.end(), ProjectSettings::Path) == files.end()) {
        errors.push_back(ContentError{ProjectSettings::Path, "",
                                      "missing: the content folder needs a project file "
                                      "{\"kind\": \"project\", \"firstScene\": \"scenes/first.json\"}"});
    }
    // Used only for the wording of the messages below; the chain of tests on `kind` decides what
    // is accepted.
    std::vector<std::string> kinds{"scene", "template", "assets", "project"};
    for (const auto& [kind, check] : otherKinds) {
        kinds.push_back(kind);
    }
    // Wiring is checked where objects are made of it: each scene with its instances' final
    // values, and the templates fields name, which code copies as they stand. Other templates
    // are parts of the files that instance them (their overrides may complete them).
    std::set<std::string, std::less<>> namedTemplates;
    // Templates that parsed and prepared without an error, in file order. The others already have
    // their errors listed, so the second pass leaves them out.
    std::vector<std::string> soundTemplates;
    for (const std::string& path : files) {
        const ContentLibrary::DocumentLookup lookup = library.FindDocument(path, "", errors);
        if (lookup.document == nullptr) {
            continue;  // malformed: the error is in the list
        }
        const nlohmann::json& document = *lookup.document;
        const auto kindValue = document.is_object() ? document.find("kind") : document.end();
        // A document that is no object, one without "kind" and one whose "kind" is not a string
        // all give an empty string here.
        const std::string kind =
            kindValue != document.end() && kindValue->is_string() ? kindValue->get<std::string>() : "";
        if (kind == "scene" || kind == "template") {
            // `errors` is shared by all files, so this marks where the current one starts. If it
            // holds 5 entries now and 7 later, only entries 5 and 6 count against this file.
            const std::size_t errorsBefore = errors.size();
            const Blueprint blueprint = Blueprint::Parse(path, kind, library, types, errors);
            Instancer instancer(blueprint, library, types);
            // Prepare must stay the left operand: it then always runs, and its errors are in the
            // list before they are counted. Its result leaves out parse errors, which the count
            // adds.
            const bool sound = instancer.Prepare(errors, kind == "scene" ? Instancer::Checks::Run
                                                                         : Instancer::Checks::Skip) &&
                               CountErrors(std::span(errors).subspan(errorsBefore)) == 0;
            namedTemplates.insert(instancer.NamedTemplates().begin(), instancer.NamedTemplates().end());
            if (kind == "template" && sound) {
                soundTemplates.push_back(path);
            }
        } else if (kind == "assets") {
            ValidateAssets(path, document, library, types, errors);
        } else if (kind == "project") {
            if (path != ProjectSettings::Path) {
                errors.push_back(ContentError{
                    path, "/kind", "the project file belongs at the content root, as project.json"});
            } else {
                (void)ProjectSettings::Load(library, types, errors);
            }
        } else if (auto other = otherKinds.find(kind); other != otherKinds.end()) {
            // The built-in kinds were tested first, so a check registered under "scene" would not
            // be called.
            other->second(path, document, errors);
        } else if (kind.empty()) {
            std::string known;
            for (const std::string& name : kinds) {
                known += (known.empty() ? "" : ", ") + name;
            }
            errors.push_back(ContentError{path, document.is_object() ? "/kind" : "",
                                          "every content file is an object with a \"kind\" (" + known + ")"});
        } else {
            errors.push_back(ContentError{path, "/kind", FieldReadContext::UnknownName("kind", kind, kinds)});
        }
    }
    for (const std::string& path : soundTemplates) {
        if (namedTemplates.contains(path)) {
            const Blueprint blueprint = Blueprint::Parse(path, "template", library, types, errors);
            Instancer(blueprint, library, types).Prepare(errors, Instancer::Checks::Run);
        }
    }
    // Templates of the second pass are parsed twice, so a parse warning can be in the list twice
    // until this point.
    RemoveDuplicateErrors(errors);
    return errors;
}

}  // namespace engine
