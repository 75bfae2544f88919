#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentLibrary.h"

namespace engine {

/// The most objects a scene or template may hold once its template instances are expanded.
inline constexpr std::uint64_t MaxExpandedObjects = 100'000;
/// The most content text (bytes) a scene or template may hold once its template instances are
/// expanded: its own file and every instanced template file, each as often as it is instanced.
/// Bounds what each object brings along (components, fields, list elements).
inline constexpr std::uint64_t MaxExpandedBytes = 32u << 20;
/// How deeply template instances may nest (a template instancing a template ...).
inline constexpr std::size_t MaxTemplateNesting = 32;

/// Sizes a scene or template file with its template instances expanded, before anything is
/// laid out, so that a file whose expansion would break a limit above, or never end (a
/// template instancing itself), is refused before anything is made. The walk visits the entries
/// of each distinct file once: a template's size is remembered, so the cost grows with what the
/// files hold, not with what they expand to. Instances of templates that cannot be read count
/// as nothing: the layout reports them. Internal to the content module.
class TemplateExpansion {
public:
    explicit TemplateExpansion(const ContentLibrary& library) : _library(library) {}

    /// The objects that `file` (found at `path`, a template when `isTemplate`) expands to, or
    /// nullopt with one error appended: at the first entry that breaks a limit or closes a
    /// cycle, with the chain of templates that leads there.
    [[nodiscard]] std::optional<std::size_t> Measure(std::string_view path,
                                                     const ContentLibrary::DocumentLookup& file,
                                                     bool isTemplate, std::vector<ContentError>& errors);

private:
    enum class State { Measuring, Measured };
    struct Size {
        State state = State::Measuring;
        std::uint64_t objects = 0;
        std::uint64_t bytes = 0;   // of content text
        std::size_t nesting = 0;   // the longest chain of instances below it, in templates
        std::string_view largest;  // the template of its instance with the most objects
        std::string_view deepest;  // the template of its instance with the longest chain
    };
    struct Frame {
        std::string_view path;
        const nlohmann::json* objects = nullptr;  // null: no list of objects (the layout reports it)
        std::size_t next = 0;                     // the entry to size next
        Size size;
    };

    // Walks into the template instanced at the current entry of the innermost frame (or the
    // file itself, with no frame yet): pushes its frame, or counts it as nothing when unreadable.
    void Enter(std::string_view path, const ContentLibrary::DocumentLookup& file);
    // Adds `child`, instanced at the current entry of the innermost frame, to that frame;
    // false with an error when that breaks a limit.
    bool Add(std::string_view childPath, const Size& child, std::vector<ContentError>& errors);
    // Reports `reason` at the current entry of the innermost frame.
    void Refuse(std::string reason, std::vector<ContentError>& errors) const;
    // "a.json (1,000 objects) -> b.json (100 objects) -> ...", following `next` from `start`;
    // without the counts unless `counts`.
    [[nodiscard]] std::string Chain(std::string_view start, std::string_view Size::*next, bool counts) const;
    // The templates being walked, outermost first, then `last`.
    [[nodiscard]] std::string OpenChain(std::string_view last) const;

    const ContentLibrary& _library;
    std::string _path;  // of the file measured
    bool _isTemplate = false;
    std::unordered_map<std::string_view, Size> _sizes;  // keys: paths written in the documents
    std::vector<Frame> _frames;
};

}  // namespace engine
