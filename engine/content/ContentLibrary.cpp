/*
 * Serves content from two caches: JSON documents by path, and data assets built from entries of
 * those documents. FindDocument checks a path, gets the document through ReadDocument and tests
 * its kind; LoadAsset splits a reference, asks FindDocument for the file, then creates the object
 * and reads its fields. A lookup that fails returns its reason as words for the caller to place,
 * while errors inside a file are appended to the error list. A failed read is cached like a good
 * one, so UseText has to come before the first lookup of its path.
 */
#include "engine/content/ContentLibrary.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/content/DataAsset.h"
#include "engine/content/JsonReader.h"
#include "engine/reflect/FieldReadContext.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The whole file in one read at its size; a string stream would grow in steps, then copy it all.
std::string ReadWhole(std::ifstream& in) {
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 when the stream has no usable position. The error state must then be cleared
    // first, as a failed stream refuses further seeks and reads.
    if (size < 0 || !in) {
        in.clear();
        in.seekg(0, std::ios::beg);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Cuts the text to the bytes that arrived, so a read shorter than the measured size leaves no
    // trailing '\0' characters for the parser.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// The names offered when an asset's type is unknown. It filters as LoadAsset does, so no name is
// suggested that would be refused in turn.
std::vector<std::string> AssetTypeNames(const TypeRegistry& types) {
    std::vector<std::string> names;
    for (const std::string& name : types.Names()) {
        const TypeInfo* type = types.Find(name);
        if (type->Kind() == TypeKind::Asset && !type->IsAbstract()) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace

// Ends up in one of three states: missing, unreadable (json null and at least one error), or
// parsed (json set, no errors). FindDocument relies on this when it quotes errors.front().
struct ContentLibrary::Document {
    std::unique_ptr<Json> json;  // null when missing or broken
    std::string text;            // as read from the file
    bool missing = false;
    std::vector<ContentError> errors;
};

struct ContentLibrary::Asset {
    std::unique_ptr<DataAsset> object;  // kept even when broken: other assets may point at it
    std::string problem;                // empty when loaded without errors
    std::vector<ContentError> errors;
};

ContentLibrary::ContentLibrary(std::filesystem::path root) : _root(std::move(root)) {}

// Defined here because destroying the maps' unique_ptrs needs Document and Asset to be complete
// types, and the header only declares them.
ContentLibrary::~ContentLibrary() = default;

std::string ContentLibrary::CheckPath(std::string_view path) {
    if (path.empty()) {
        return "the content path is empty";
    }
    if (path.find('\\') != std::string_view::npos) {
        return "use '/' in content paths, not '\\'";
    }
    if (path.front() == '/' || path.find(':') != std::string_view::npos) {
        return "content paths are relative to the content folder (\"scenes/menu.json\"), not absolute";
    }
    std::size_t start = 0;
    // The <= lets a trailing '/' show up as an empty last segment: for "a/" the second pass starts
    // at 2, equal to the size, and finds "". For "a/b" the last pass ends at 3 and start becomes
    // 4, which stops the loop.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) {
            return "content paths have no empty segments ('//' or a trailing '/')";
        }
        if (segment == "." || segment == "..") {
            return "content paths have no '.' or '..' segments: they stay inside the content folder";
        }
        start = end + 1;
    }
    return {};
}

const ContentLibrary::Document& ContentLibrary::ReadDocument(std::string_view path) const {
    if (auto found = _documents.find(path); found != _documents.end()) {
        return *found->second;
    }
    auto document = std::make_unique<Document>();
    const std::filesystem::path file = _root / std::filesystem::path(path);
    std::error_code error;
    bool read = false;
    // Given text is looked up before the disk, so a path can be read this way even when no such
    // file exists yet.
    if (const auto given = _texts.find(path); given != _texts.end()) {
        document->text = given->second;
        read = true;
    } else if (!std::filesystem::is_regular_file(file, error)) {
        document->missing = true;
    } else if (std::ifstream in(file, std::ios::binary); !in) {
        document->errors.push_back(
            ContentError{std::string(path), "", "the file could not be opened for reading"});
    } else {
        document->text = ReadWhole(in);
        read = true;
    }
    if (read) {
        auto json = std::make_unique<Json>();
        // A refusal leaves json null and records the place inside the file; the half-filled value
        // is dropped with its unique_ptr.
        if (auto refused = ReadJson(document->text, *json)) {
            document->errors.push_back(
                ContentError{std::string(path), std::move(refused->pointer), std::move(refused->reason)});
        } else {
            document->json = std::move(json);
        }
    }
    // Stored whatever the outcome. The document lives on the heap behind its map entry, so this
    // reference and the views into its text survive later insertions.
    return *_documents.emplace(std::string(path), std::move(document)).first->second;
}

ContentLibrary::DocumentLookup ContentLibrary::FindDocument(std::string_view path, std::string_view kind,
                                                            std::vector<ContentError>& errors) const {
    std::string quoted = "'";  // built by appending: GCC 12 warns falsely on "'" + std::string(...)
    quoted += path;
    quoted += '\'';
    // Checked before ReadDocument, so a refused path is neither joined to the root nor entered in
    // the cache.
    if (std::string why = CheckPath(path); !why.empty()) {
        return {nullptr, "bad content path " + quoted + ": " + why, {}};
    }
    const Document& document = ReadDocument(path);
    if (document.missing) {
        return {nullptr, "no content file " + quoted, {}};
    }
    if (document.json == nullptr) {
        // Copied on every lookup, not just the first, so each caller's list holds the cause;
        // RemoveDuplicateErrors can fold the repeats.
        errors.insert(errors.end(), document.errors.begin(), document.errors.end());
        return {nullptr, quoted + " could not be read (" + document.errors.front().reason + ")", {}};
    }
    if (!kind.empty()) {
        const Json& json = *document.json;
        // A root that is not an object takes the same path as one without "kind".
        const auto found = json.is_object() ? json.find("kind") : json.end();
        if (found == json.end() || !found->is_string()) {
            return {nullptr, quoted + " has no \"kind\"; expected a " + std::string(kind), {}};
        }
        if (found->get_ref<const std::string&>() != kind) {
            return {nullptr,
                    quoted + " is a " + found->get<std::string>() + ", expected a " + std::string(kind),
                    {}};
        }
    }
    return {document.json.get(), {}, document.text};
}

ContentLibrary::AssetLookup ContentLibrary::LoadAsset(std::string_view reference, const TypeRegistry& types,
                                                      std::vector<ContentError>& errors) const {
    // Also reached while an asset is still loading: if A's fields refer to B and B's to A, the
    // inner lookup of A finds its object with no problem set and returns it, which ends the cycle.
    // B must not count on A's fields being filled at that point.
    if (auto found = _assets.find(reference); found != _assets.end()) {
        const Asset& cached = *found->second;
        errors.insert(errors.end(), cached.errors.begin(), cached.errors.end());
        return cached.problem.empty() ? AssetLookup{cached.object.get(), {}}
                                      : AssetLookup{nullptr, cached.problem};
    }
    // The first '#' splits, so "a.json#b#c" means key "b#c" in "a.json". A reference starting with
    // '#' passes the test below but gives an empty path, which FindDocument refuses.
    const std::size_t hash = reference.find('#');
    if (hash == std::string_view::npos || hash + 1 == reference.size()) {
        return {nullptr,
                "an asset reference is \"file.json#key\" (e.g. \"data/items.json#key_item\"), found '" +
                    std::string(reference) + "'"};
    }
    const std::string path(reference.substr(0, hash));
    const std::string key(reference.substr(hash + 1));
    const DocumentLookup lookup = FindDocument(path, "assets", errors);
    if (lookup.document == nullptr) {
        return {nullptr, lookup.problem};
    }
    const Json& document = *lookup.document;
    const auto assets = document.find("assets");
    if (assets == document.end() || !assets->is_object()) {
        return {nullptr, "'" + path + "' has no \"assets\" object"};
    }
    const auto entry = assets->find(key);
    if (entry == assets->end()) {
        std::vector<std::string> keys;
        for (auto it = assets->begin(); it != assets->end(); ++it) {
            keys.push_back(it.key());
        }
        return {nullptr, FieldReadContext::UnknownName("asset in " + path, key, keys)};
    }

    // Cached before its fields are read, so assets may point at each other.
    Asset& asset = *_assets.emplace(std::string(reference), std::make_unique<Asset>()).first->second;
    // A list of its own, so that the counts below judge this asset alone and not what the caller
    // had already collected.
    std::vector<ContentError> found;
    FieldReadContext context(types, *this, found);
    context.SetFile(path);
    auto inAssets = context.Enter("assets");
    auto inEntry = context.Enter(entry.key());
    const Json& spec = entry.value();
    const TypeInfo* type = nullptr;
    if (!spec.is_object()) {
        context.Expected("an asset {\"type\": \"TypeName\", \"fields\": {...}}", spec);
    } else {
        static constexpr std::array<std::string_view, 2> Keys{"type", "fields"};
        context.CheckKeys(spec, Keys);
        auto typeName = spec.find("type");
        auto inType = context.Enter("type");
        if (typeName == spec.end() || !typeName->is_string()) {
            context.Expected("the asset's type name", typeName == spec.end() ? Json() : *typeName);
        } else if (type = types.Find(typeName->get_ref<const std::string&>());
                   type == nullptr || type->Kind() != TypeKind::Asset || type->IsAbstract()) {
            context.Error(FieldReadContext::UnknownName("asset type", typeName->get_ref<const std::string&>(),
                                                        AssetTypeNames(types)));
            // A type may have been found but be abstract or of another kind; clearing it skips the
            // creation below.
            type = nullptr;
        }
    }
    if (type != nullptr) {
        std::unique_ptr<Object> made = type->Create();
        if (auto* dataAsset = dynamic_cast<DataAsset*>(made.get())) {
            // Ownership moves only after the cast has succeeded; otherwise made still owns the
            // object and destroys it.
            made.release();
            asset.object.reset(dataAsset);
            asset.object->SetName(key);
            asset.object->_contentPath = std::string(reference);
        } else {
            // The earlier inType ended with its block, so "type" is entered again to place this
            // error.
            auto inType = context.Enter("type");
            context.Error("'" + type->Name() +
                          "' is not a data asset type (it does not derive from DataAsset)");
        }
    }
    if (asset.object != nullptr) {
        // "fields" may be left out; the object then keeps the values it was created with.
        if (auto fields = spec.find("fields"); fields != spec.end()) {
            auto inFields = context.Enter("fields");
            if (!fields->is_object()) {
                context.Expected("an object of field values", *fields);
            } else {
                // Goes on after a bad field, so one load reports the problems of all fields.
                for (auto it = fields->begin(); it != fields->end(); ++it) {
                    auto inField = context.Enter(it.key());
                    if (const FieldInfo* field = type->FindField(it.key())) {
                        field->Read(*asset.object, it.value(), context);
                    } else {
                        std::vector<std::string> names;
                        for (const FieldInfo* candidate : type->AllFields()) {
                            names.push_back(candidate->Name());
                        }
                        context.Error(
                            FieldReadContext::UnknownName("field of " + type->Name(), it.key(), names));
                    }
                }
            }
        }
    }
    // CheckFields runs only when no field had an error, as it would otherwise judge values that
    // were not read properly. Warnings do not hold it back. It may add errors through the context,
    // hence the second count below.
    if (CountErrors(found) == 0 && asset.object != nullptr) {
        asset.object->CheckFields(context);
    }
    // The problem text is only a pointer for the place that made the reference; the details are in
    // the error list. A non-empty problem is also what marks the cached asset as failed.
    if (CountErrors(found) > 0 || asset.object == nullptr) {
        asset.problem = "asset '" + std::string(reference) + "' has errors (listed under " + path + ")";
    }
    asset.errors = found;  // warnings too: each load that uses the asset reports them
    errors.insert(errors.end(), found.begin(), found.end());
    return asset.problem.empty() ? AssetLookup{asset.object.get(), {}} : AssetLookup{nullptr, asset.problem};
}

bool ContentLibrary::UseText(std::string_view path, std::string text) {
    // A path looked up and found missing counts as read too. Until then a repeated call replaces
    // the earlier text.
    if (_documents.contains(path)) {
        return false;
    }
    _texts.insert_or_assign(std::string(path), std::move(text));
    return true;
}

std::vector<std::string> ContentLibrary::ListFiles() const {
    std::vector<std::string> files;
    std::error_code error;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    // The error_code forms report failure without throwing: a root that cannot be opened gives an
    // empty list, and an error while advancing ends the walk with the files found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(_root, options, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // The match is exact, so "a.JSON" is left out. Only the disk is consulted: text given to
        // UseText for a path without a file is not listed.
        if (it->is_regular_file(error) && it->path().extension() == ".json") {
            files.push_back(std::filesystem::relative(it->path(), _root, error).generic_string());
        }
    }
    // Directory iteration has no specified order; sorting makes the result the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace engine
