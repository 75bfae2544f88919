#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "app/Application.h"
#include "engine/content/ContentError.h"

namespace app {

/// What `tiptoe check` finds in a content folder.
struct ContentCheck {
    /// Every problem of every file, errors and warnings, in file order, without repeats.
    std::vector<engine::ContentError> problems;
    /// The content files read.
    std::size_t files = 0;

    [[nodiscard]] std::size_t ErrorCount() const { return engine::CountErrors(problems); }
};

/// Checks every content file under `dir` with the game's types and the other modules' kinds
/// (control maps), as a run would read them; builds nothing. Also warns of each trigger volume on a
/// layer that an InteractionRay of the same scene (with the templates it reaches) hits, since the
/// ray would stop at it. Cost: one load of all content.
/// `texts`: files to check as these texts instead of what `dir` holds (edits not yet written).
[[nodiscard]] ContentCheck CheckContent(const std::filesystem::path& dir,
                                        const Application::ContentTexts& texts = {});

}  // namespace app
