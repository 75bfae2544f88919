#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A file of the app's read-only data folder, named by content. The path is only joined and
/// checked here, never handed to a shell.
struct DataFolderPath {
    /// The joined path, or empty when the name is refused; `problem` then says why.
    std::string path;
    std::string problem;

    /// Joins `fileName` to `folder` with a separator between them. A name that is itself absolute
    /// is taken as it is. Either way the result must lie inside `folder` once `.` and `..` are
    /// resolved: an empty name, an empty folder or a name that leads out of the folder is refused.
    /// Cost: string work on the two paths; touches no file.
    [[nodiscard]] static DataFolderPath Join(std::string_view folder, std::string_view fileName);

    /// `path` relative to `folder` when it lies inside, else `path` itself: a name for traces that
    /// does not depend on where the app is installed.
    [[nodiscard]] static std::string Relative(std::string_view folder, std::string_view path);

    [[nodiscard]] bool IsRefused() const { return path.empty(); }
};

}  // namespace engine
