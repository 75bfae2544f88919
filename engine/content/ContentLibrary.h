#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

class DataAsset;
class TypeRegistry;

/// The content folder: reads and caches its JSON documents by content path, and loads and owns
/// its data assets. Content paths are relative to the root with forward slashes
/// ("scenes/menu.json"); a path that could reach outside the folder is refused.
///
/// Everything loaded stays cached (failures too) for the library's lifetime; returned pointers
/// stay valid as long. Loading fills caches, so it is allowed on a const library. Not
/// thread-safe: the main thread only.
class ContentLibrary {
public:
    /// A lookup by content path: the result, or why there is none, in words to report at the
    /// place the path was written (errors inside the file itself go to the error list).
    struct DocumentLookup {
        const nlohmann::json* document = nullptr;
        std::string problem;
        std::string_view text;  // the file's text, as long as the library lives; set with `document`
    };
    struct AssetLookup {
        DataAsset* asset = nullptr;
        std::string problem;
    };

    explicit ContentLibrary(std::filesystem::path root);
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }

    /// Empty when `path` is a valid content path, else why not: it must be relative, use '/',
    /// and have no empty, "." or ".." segment.
    [[nodiscard]] static std::string CheckPath(std::string_view path);

    /// The parsed document at `path`; with a non-empty `kind`, its top-level "kind" must be that.
    /// Malformed JSON adds an error with line and column to `errors`, a key written twice one with
    /// its pointer (see ReadJson). Read once, then cached.
    [[nodiscard]] DocumentLookup FindDocument(std::string_view path, std::string_view kind,
                                              std::vector<ContentError>& errors) const;

    /// The data asset named by "path#key" ("data/home.json#key_item"). The first load makes it
    /// and reads its fields (errors inside the asset file go to `errors`); later loads of the
    /// same reference return the same object.
    [[nodiscard]] AssetLookup LoadAsset(std::string_view reference, const TypeRegistry& types,
                                        std::vector<ContentError>& errors) const;

    /// Every .json file under the root, as content paths in sorted order. Reads the folder.
    [[nodiscard]] std::vector<std::string> ListFiles() const;

    /// Makes `path` read as `text` in this library instead of what its file holds, so that edits
    /// are checked before they are written. False, changing nothing, once `path` has been read:
    /// what was made of it would disagree with the new text.
    bool UseText(std::string_view path, std::string text);

private:
    struct Document;
    struct Asset;

    const Document& ReadDocument(std::string_view path) const;

    std::filesystem::path _root;
    mutable std::map<std::string, std::unique_ptr<Document>, std::less<>> _documents;
    mutable std::map<std::string, std::unique_ptr<Asset>, std::less<>> _assets;
    std::map<std::string, std::string, std::less<>> _texts;  // UseText: read in place of the files
};

}  // namespace engine
