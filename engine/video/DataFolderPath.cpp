#include "engine/video/DataFolderPath.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The path without `.`, `..` and a trailing separator, so components compare one to one.
fs::path NormalFolder(std::string_view folder) {
    fs::path root = fs::path(folder).lexically_normal();
    if (!root.has_filename() && root.has_relative_path()) {
        root = root.parent_path();
    }
    return root;
}

// Whether `path` equals `folder` or lies below it, comparing whole components.
bool LiesInside(const fs::path& folder, const fs::path& path) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

}  // namespace

DataFolderPath DataFolderPath::Join(std::string_view folder, std::string_view fileName) {
    if (folder.empty()) {
        return {"", "the app gives no read-only data folder"};
    }
    if (fileName.empty()) {
        return {"", "the file name is empty"};
    }
    if (fileName.find('\0') != std::string_view::npos) {
        return {"", "the file name holds a null character"};
    }
    const fs::path root = NormalFolder(folder);
    const fs::path name(fileName);
    const fs::path joined = NormalFolder((name.is_absolute() ? name : root / name).string());
    if (!LiesInside(root, joined) || joined == root) {
        // Built by appending: a quote literal plus a string trips a false -Wrestrict in GCC 12 -O2.
        std::string problem = "\"";
        problem.append(fileName).append("\" leads out of the read-only data folder");
        return {"", std::move(problem)};
    }
    return {joined.string(), ""};
}

std::string DataFolderPath::Relative(std::string_view folder, std::string_view path) {
    const fs::path root = NormalFolder(folder);
    const fs::path file = fs::path(path).lexically_normal();
    if (!folder.empty() && LiesInside(root, file)) {
        return file.lexically_relative(root).generic_string();
    }
    return std::string(path);
}

}  // namespace engine
