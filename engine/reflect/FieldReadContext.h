#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

class ContentLibrary;
class FieldReadContext;
class Object;
class TypeInfo;
class TypeRegistry;

/// What a reference between objects of one content file points at.
enum class ReferenceKind {
    GameObject,  // the object
    Transform,   // the object's transform
    Component,   // a component of the object
    Any,         // the component when one is named (by id or type), else the object
};

/// A reference written in content to an object of the same file ({"ref": "door1"}). It is
/// resolved once every object of the file exists; a missing id, or an object without a matching
/// component, is an error at the place the reference was written.
struct ReferenceRequest {
    /// An id of the file, or "instanceId/innerId" for an object inside a template instance.
    std::string path;
    /// A registered component type to pick on the object, or empty.
    std::string componentType;
    ReferenceKind kind = ReferenceKind::GameObject;
    /// What the field holds, for messages ("Door").
    std::string expected;
    /// For components: whether one is of the field's C++ type (nullptr: any component).
    bool (*accepts)(const Object&) = nullptr;
    /// Optional check once the target's registered type is known (wired-event methods); it
    /// reports problems through the context, which points at the reference.
    std::function<void(const TypeInfo& targetType, FieldReadContext& context)> check;
    /// Stores the target; called only when the whole file is free of errors, after its objects
    /// exist. nullptr clears the field.
    std::function<void(Object* target)> assign;
    /// The field the target goes to, so that wiring checks can tell it will be set (FieldCheck);
    /// nullptr for references that fill no field.
    const void* field = nullptr;
};

/// Where a field's value is read from and where its problems go. Codecs read a JSON value into
/// a field and report every problem here, with the file and the JSON pointer of the value;
/// they never throw for bad content.
class FieldReadContext {
public:
    /// A reference waiting for its file's objects, with where it was written (see MoveTo).
    struct PendingReference {
        ReferenceRequest request;
        int scope = -1;

    private:
        friend class FieldReadContext;
        const std::string* file = nullptr;
        std::size_t placeBegin = 0;  // its pointer's segments in the context's saved places
        std::size_t placeSize = 0;
    };

    /// Moves the pointer one step down for its lifetime (see Enter).
    class [[nodiscard]] Step {
    public:
        explicit Step(FieldReadContext& context) : _context(&context) {}
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step() { _context->_segments.pop_back(); }

    private:
        FieldReadContext* _context;
    };

    FieldReadContext(const TypeRegistry& types, const ContentLibrary& library,
                     std::vector<ContentError>& errors)
        : _types(types), _library(library), _errors(errors), _file(&_noFile) {}
    FieldReadContext(const FieldReadContext&) = delete;
    FieldReadContext& operator=(const FieldReadContext&) = delete;

    [[nodiscard]] const TypeRegistry& Types() const { return _types; }
    [[nodiscard]] const ContentLibrary& Library() const { return _library; }

    // Position ----------------------------------------------------------------------------------
    /// The content file being read, at its root. Cheap when `file` is the file already being read.
    void SetFile(std::string_view file);
    [[nodiscard]] const std::string& File() const { return *_file; }
    /// Descends into an object key or an array index until the step ends. `key` must outlive
    /// the step, and the context too when a reference is requested below it (field names, keys
    /// of the documents being read and literals do).
    Step Enter(std::string_view key);
    Step Enter(std::size_t index);
    /// The JSON pointer of the value being read, e.g. "/objects/3/components/0/fields/_speed".
    /// Built on each call: for messages only.
    [[nodiscard]] std::string Pointer() const;
    /// The pointer of the value that holds the one being read ("/a/b" at "/a/b/c").
    [[nodiscard]] std::string ParentPointer() const;

    // Errors ------------------------------------------------------------------------------------
    /// Reports a problem with the value being read.
    void Error(std::string reason);
    /// Reports a problem at another place of the current file.
    void ErrorAt(std::string pointer, std::string reason);
    /// Reports a problem that does not stop the file from building (see ContentSeverity).
    void Warning(std::string reason);
    /// Reports "expected <expected>, found <found>".
    void Expected(std::string_view expected, const nlohmann::json& found);
    /// Problems in the list so far, warnings included: compare before and after a read to see
    /// whether it reported any.
    [[nodiscard]] std::size_t ErrorCount() const { return _errors.size(); }
    /// The list problems go to, for loads that report inside other files (data assets).
    [[nodiscard]] std::vector<ContentError>& Errors() { return _errors; }

    // References between objects -----------------------------------------------------------------
    /// The id scope references resolve in (set by the loader); -1 while reading data assets,
    /// which can reference other assets but no objects.
    void SetScope(int scope) { _scope = scope; }
    [[nodiscard]] int Scope() const { return _scope; }
    /// Records a reference at the current place, resolved after every object of the file exists.
    /// Keeps the place's segments, not its pointer: no text is built unless it is reported.
    void Request(ReferenceRequest request);
    [[nodiscard]] std::vector<PendingReference> TakeReferences() { return std::move(_references); }
    /// References requested and not yet taken.
    [[nodiscard]] std::size_t ReferenceCount() const { return _references.size(); }
    /// Room for `count` references before the list grows (a hint: the fields to be read).
    void ReserveReferences(std::size_t count) { _references.reserve(count); }
    /// Moves to the file and place where `reference` was requested by this context, so that
    /// its problems are reported there. Only while no Step is open.
    void MoveTo(const PendingReference& reference);

    // Templates named by fields ---------------------------------------------------------------------
    /// Notes a template a field names (read without an error): code copies it as it stands.
    void NoteNamedTemplate(std::string_view path);
    /// The templates noted so far, sorted; leaves none noted.
    [[nodiscard]] std::set<std::string, std::less<>> TakeNamedTemplates() {
        return std::move(_namedTemplates);
    }

    // Message helpers ----------------------------------------------------------------------------
    /// A short description of a JSON value for messages: `"fast"`, `3.5`, `an object`.
    [[nodiscard]] static std::string Describe(const nlohmann::json& value);
    /// "unknown <what> '<name>'" with close names as suggestions, or else the known names
    /// (shortened when there are many).
    [[nodiscard]] static std::string UnknownName(std::string_view what, std::string_view name,
                                                 std::span<const std::string> known);
    /// Reports an error for every key of `object` not in `allowed`, naming the allowed keys.
    /// With `found` (as long as `allowed`), also gives the value of each allowed key, or nullptr:
    /// one pass over the object in place of a lookup per key.
    void CheckKeys(const nlohmann::json& object, std::span<const std::string_view> allowed,
                   std::span<const nlohmann::json*> found = {});

private:
    struct Segment {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };

    static void AppendPointer(std::string& pointer, std::span<const Segment> segments);

    const TypeRegistry& _types;
    const ContentLibrary& _library;
    std::vector<ContentError>& _errors;
    std::string _noFile;
    std::set<std::string, std::less<>> _fileNames;  // node-based: pending references point in
    const std::string* _file;
    std::vector<Segment> _segments;
    std::vector<Segment> _savedPlaces;  // the places of the pending references, one after another
    std::vector<PendingReference> _references;
    std::set<std::string, std::less<>> _namedTemplates;
    int _scope = -1;
};

}  // namespace engine
