#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/content/ContentError.h"
#include "game/Localization/Language.h"

namespace engine {
class ContentLibrary;
class TypeRegistry;
}  // namespace engine

namespace app {

/// What the authoring-time completion does to one text asset or text label of a content folder:
/// an empty entry for each language its list lacks, appended in language order, and for a label
/// without its TextLabel the one on its own object.
struct Completion {
    std::string file;                      // content path of the file the list (or label) is written in
    std::string pointer;                   // the asset's, component's or instance override's entry in it
    std::string type;                      // "InteractableLocalization" or "LocalizationText"
    std::vector<game::Language> appended;  // in the order they were appended
    std::string label;  // id of the object whose TextLabel "_text" now names; empty when unchanged

    /// "data/texts.json:/assets/hello (InteractableLocalization): appended English, German".
    [[nodiscard]] std::string Describe() const;
};

/// The completions a folder needs and the texts of its files with them made.
struct ContentCompletion {
    std::vector<Completion> completions;  // by file, then in file order
    Application::ContentTexts texts;      // the new text of each file that changes
    /// Completions that could not be placed in their file's text (that file has no new text).
    std::vector<engine::ContentError> problems;
};

/// Finds every InteractableLocalization asset and LocalizationText component (in scenes and
/// templates; a template's component once, in the template, unless an instance's override sets
/// its list, which is then completed in the override) that needs completing, and splices the new
/// entries into the files' texts: each new entry after the last one, laid out like it, every other
/// byte as it was. Writes nothing. Cost: one read of every scene and template, templates expanded.
[[nodiscard]] ContentCompletion CompleteContent(const engine::ContentLibrary& library,
                                                const engine::TypeRegistry& types);

/// Replaces the content file `path` under `dir` with `text`: written next to it under another
/// name, then renamed over it, so a failed write leaves the file as it was. Only a file inside
/// `dir` is written, never through a symbolic link. Empty when written, else why not.
[[nodiscard]] std::string ReplaceContentFile(const std::filesystem::path& dir, const std::string& path,
                                             const std::string& text);

}  // namespace app
