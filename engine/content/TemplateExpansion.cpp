/*
 * Works out how many objects and bytes a scene or template comes to once the templates it
 * instances are expanded, and refuses cycles, too deep nesting and totals over the limits. Measure
 * walks depth first with _frames as its stack: Enter opens a file, and a finished template is
 * stored in _sizes and added to its parent by Add. A template met again is added from _sizes
 * without another walk. Refuse reports at the entry the top frame stands on, so next must not move
 * on before that entry's checks are done.
 */
#include "engine/content/TemplateExpansion.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// 111111111 as "111,111,111".
std::string Grouped(std::uint64_t number) {
    std::string digits = std::to_string(number);
    // Works from the right, so an inserted comma does not shift the places still to come: 1234567
    // becomes "1234,567", then "1,234,567".
    for (std::size_t at = digits.size(); at > 3; at -= 3) {
        digits.insert(at - 3, 1, ',');
    }
    return digits;
}

std::string Megabytes(std::uint64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

// Whether a JSON text could hold the key "template": written out and followed by its colon, or
// spelled with \u escapes. False only when no entry can be an instance.
bool MayInstance(std::string_view text) {
    if (text.find("\\u") != std::string_view::npos) {
        return true;
    }
    static constexpr std::string_view Key = "\"template\"";
    // Skips ahead by the key's length: quotes, where a plain search stops, are everywhere in JSON.
    const std::boyer_moore_horspool_searcher searcher(Key.begin(), Key.end());
    for (auto at = std::search(text.begin(), text.end(), searcher); at != text.end();
         at = std::search(at + 1, text.end(), searcher)) {
        const std::size_t next =
            text.find_first_not_of(" \t\r\n", static_cast<std::size_t>(at - text.begin()) + Key.size());
        // As a value, in "kind": "template", the word is followed by a comma or brace and does not
        // count.
        if (next != std::string_view::npos && text[next] == ':') {
            return true;
        }
    }
    return false;
}

const Json* ObjectsOf(const Json& document) {
    // Null for a document without an "objects" array, which Measure treats as a file with no
    // entries.
    const auto objects = document.is_object() ? document.find("objects") : document.end();
    return objects != document.end() && objects->is_array() ? &*objects : nullptr;
}

}  // namespace

std::optional<std::size_t> TemplateExpansion::Measure(std::string_view path,
                                                      const ContentLibrary::DocumentLookup& file,
                                                      bool isTemplate, std::vector<ContentError>& errors) {
    _path = path;
    _isTemplate = isTemplate;
    _sizes.clear();
    _frames.clear();
    // The file needs a document here: without one, Enter advances the parent frame, and there is
    // no parent yet.
    Enter(_path, file);
    // The file's own text can pass the limit before anything is instanced. No single entry is to
    // blame, so the error has an empty pointer and does not go through Refuse.
    if (_frames.back().size.bytes > MaxExpandedBytes) {
        errors.push_back(ContentError{_path, "",
                                      "the file holds " + Megabytes(_frames.back().size.bytes) +
                                          " of content, more than the " + Megabytes(MaxExpandedBytes) +
                                          " a scene or template may expand to"});
        return std::nullopt;
    }
    std::vector<ContentError> ignored;  // unreadable templates are reported by the layout
    while (true) {
        Frame& frame = _frames.back();
        if (frame.objects == nullptr || frame.next >= frame.objects->size()) {
            // pop_back ends the life of frame, so its size and path are copied first.
            Size done = frame.size;
            done.state = State::Measured;
            const std::string_view donePath = frame.path;
            _frames.pop_back();
            if (_frames.empty()) {
                return static_cast<std::size_t>(done.objects);
            }
            // Stored before Add, whose messages look this template up by path. It also replaces
            // the entry Enter made when the template was opened.
            _sizes[donePath] = done;
            if (!Add(donePath, done, errors)) {
                return std::nullopt;
            }
            ++_frames.back().next;
            continue;
        }
        const Json& entry = (*frame.objects)[frame.next];
        const auto instanced = entry.is_object() ? entry.find("template") : entry.end();
        if (instanced == entry.end()) {
            // An instance is not counted itself but brings its template's objects: two plain
            // objects and two instances of a 3-object template make 2 + 3 + 3 = 8.
            if (++frame.size.objects > MaxExpandedObjects) {
                Refuse("this file has more than the " + Grouped(MaxExpandedObjects) +
                           " objects a scene or template may expand to",
                       errors);
                return std::nullopt;
            }
            ++frame.next;
            continue;
        }
        if (!instanced->is_string()) {
            ++frame.next;  // reported by the layout
            continue;
        }
        // A view into the parent's document. Size keeps such views in largest and deepest, so the
        // documents must stay in place while those are read.
        const std::string_view childPath = instanced->get_ref<const std::string&>();
        const auto known = _sizes.find(childPath);
        // A template still in this state has its frame open further down the stack, so it contains
        // itself.
        if (known != _sizes.end() && known->second.state == State::Measuring) {
            Refuse("template cycle: " + OpenChain(childPath), errors);
            return std::nullopt;
        }
        // The file is level 0; the template instanced here is at the level of the frames open.
        const std::size_t below = known != _sizes.end() ? known->second.nesting : 0;
        // A template already measured is checked again because it may now sit at a deeper level.
        // With two frames open and a nesting of 3 below it, the chain would reach level 5.
        if (_frames.size() + below > MaxTemplateNesting) {
            const bool deeper = known != _sizes.end() && !known->second.deepest.empty();
            Refuse("templates nest more than " + std::to_string(MaxTemplateNesting) +
                       " deep: " + OpenChain(childPath) +
                       (deeper ? " -> " + Chain(known->second.deepest, &Size::deepest, false) : ""),
                   errors);
            return std::nullopt;
        }
        if (known != _sizes.end()) {
            if (!Add(childPath, known->second, errors)) {
                return std::nullopt;
            }
            ++frame.next;
            continue;
        }
        ignored.clear();
        Enter(childPath, _library.FindDocument(childPath, "template", ignored));
    }
}

void TemplateExpansion::Enter(std::string_view path, const ContentLibrary::DocumentLookup& file) {
    if (file.document == nullptr) {
        // A template without a document counts as nothing and gets no frame, so the parent steps
        // past its entry right here.
        _sizes.emplace(path, Size{State::Measured, 0, 0, 0, {}, {}});
        ++_frames.back().next;
        return;
    }
    // The entry stands for a template whose walk has begun. A scene that starts the walk gets
    // none, just as OpenChain leaves it out.
    if (!_frames.empty() || _isTemplate) {
        _sizes.emplace(path, Size{});
    }
    Frame& frame = _frames.emplace_back(Frame{path, ObjectsOf(*file.document), 0, Size{}});
    frame.size.bytes = file.text.size();
    // A file with more entries than the limit is still walked, so that the error can point at the
    // first one too many. Otherwise next goes straight to the end and Measure pops the frame on
    // its next turn.
    if (frame.objects != nullptr && !MayInstance(file.text) && frame.objects->size() <= MaxExpandedObjects) {
        // Nothing to expand: the file's size is its own, known without a look at its entries.
        frame.size.objects = frame.objects->size();
        frame.next = frame.objects->size();
    }
}

bool TemplateExpansion::Add(std::string_view childPath, const Size& child,
                            std::vector<ContentError>& errors) {
    Frame& frame = _frames.back();
    Size& size = frame.size;
    // On a tie the earlier child stays, here and for deepest. Chain follows both links, so each
    // must name a path found in _sizes.
    if (size.largest.empty() || child.objects > _sizes.at(size.largest).objects) {
        size.largest = childPath;
    }
    // A template without instances has nesting 0 and gives its parent at least 1.
    if (child.nesting + 1 > size.nesting) {
        size.nesting = child.nesting + 1;
        size.deepest = childPath;
    }
    // The totals are added again for each instance, so the text of a template used twice counts
    // twice.
    size.objects += child.objects;
    size.bytes += child.bytes;
    std::string limit;
    if (size.objects > MaxExpandedObjects) {
        limit = Grouped(MaxExpandedObjects) + " objects";
    } else if (size.bytes > MaxExpandedBytes) {
        limit = Megabytes(MaxExpandedBytes) + " of content";
    } else {
        return true;
    }
    Refuse("instancing " + std::string(childPath) + " here brings " + std::string(frame.path) +
               " to more than the " + limit +
               " a scene or template may expand to: " + Chain(childPath, &Size::largest, true),
           errors);
    return false;
}

void TemplateExpansion::Refuse(std::string reason, std::vector<ContentError>& errors) const {
    const Frame& frame = _frames.back();
    const Json& entry = (*frame.objects)[frame.next];
    std::string pointer = "/objects/" + std::to_string(frame.next);
    // An instance is reported at its "template" value, as in /objects/5/template, and a plain
    // object past the limit at /objects/5.
    if (entry.is_object() && entry.contains("template")) {
        pointer += "/template";
    }
    errors.push_back(ContentError{std::string(frame.path), std::move(pointer), std::move(reason)});
}

// Follows one link of Size, largest or deepest, from template to template until it is empty. This
// ends because Measure refuses a cycle before a link could close one. With counts the text reads
// like "a.json (4 objects) -> b.json (1 object)".
std::string TemplateExpansion::Chain(std::string_view start, std::string_view Size::*next,
                                     bool counts) const {
    std::string chain;
    for (std::string_view path = start; !path.empty();) {
        const Size& size = _sizes.at(path);
        chain += chain.empty() ? "" : " -> ";
        chain += path;
        if (counts) {
            chain += " (" + Grouped(size.objects) + (size.objects == 1 ? " object)" : " objects)");
        }
        path = size.*next;
    }
    return chain;
}

// Lists the open templates from the outermost in and ends with last. A scene sits in frame 0 and
// is skipped. If a.json instances b.json and that instances a.json again, the result is "a.json ->
// b.json -> a.json".
std::string TemplateExpansion::OpenChain(std::string_view last) const {
    std::string chain;
    for (std::size_t i = _isTemplate ? 0 : 1; i < _frames.size(); ++i) {
        chain += std::string(_frames[i].path) + " -> ";
    }
    return chain + std::string(last);
}

}  // namespace engine
