/*
 * Tracks where in a content file a value is being read and turns that place into a JSON pointer
 * when a problem is reported. Enter pushes a segment and the returned Step pops it, so steps must
 * end in reverse order of opening. Reports go to an error list owned by the caller, stamped with
 * the current file. Request saves a copy of the segments beside each reference, and MoveTo
 * restores them later so that late problems still name the original place.
 */
#include "engine/reflect/FieldReadContext.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/content/JsonReader.h"

namespace engine {
namespace {

// Edits (insert, delete, replace, swap of neighbours) between a and b, ignoring case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    auto same = [&](std::size_t i, std::size_t j) {
        return std::tolower(static_cast<unsigned char>(a[i])) ==
               std::tolower(static_cast<unsigned char>(b[j]));
    };
    // One flat table holds all rows: d[i * width + j] is the distance between the first i
    // characters of a and the first j of b.
    const std::size_t width = b.size() + 1;
    std::vector<std::size_t> d((a.size() + 1) * width);
    for (std::size_t i = 0; i <= a.size(); ++i) {
        for (std::size_t j = 0; j <= b.size(); ++j) {
            if (i == 0 || j == 0) {
                // Against an empty prefix, the distance is the length of the other one.
                d[i * width + j] = i + j;
                continue;
            }
            std::size_t best = std::min({d[(i - 1) * width + j] + 1, d[i * width + j - 1] + 1,
                                         d[(i - 1) * width + j - 1] + (same(i - 1, j - 1) ? 0 : 1)});
            // Swapped neighbours cost one edit instead of two: "seped" against "speed" gives 1,
            // taken from the cell two rows and two columns back.
            if (i > 1 && j > 1 && same(i - 1, j - 2) && same(i - 2, j - 1)) {
                best = std::min(best, d[(i - 2) * width + j - 2] + 1);
            }
            d[i * width + j] = best;
        }
    }
    return d.back();
}

std::string Join(std::span<const std::string> names, std::size_t limit, bool quoted) {
    std::string text;
    const std::size_t shown = std::min(names.size(), limit);
    for (std::size_t i = 0; i < shown; ++i) {
        text += i == 0 ? "" : ", ";
        text += quoted ? "'" + names[i] + "'" : names[i];
    }
    // With 15 names and a limit of 12, the text ends in ", ... (3 more)".
    if (names.size() > shown) {
        text += ", ... (" + std::to_string(names.size() - shown) + " more)";
    }
    return text;
}

}  // namespace

void FieldReadContext::SetFile(std::string_view file) {
    // File names are kept once in a set whose elements never move, because pending references hold
    // pointers to them. The place is reset to the root even when the file stays the same.
    if (*_file != file) {
        auto found = _fileNames.find(file);
        if (found == _fileNames.end()) {
            found = _fileNames.emplace(file).first;
        }
        _file = &*found;
    }
    _segments.clear();
}

FieldReadContext::Step FieldReadContext::Enter(std::string_view key) {
    _segments.push_back(Segment{key, 0, false});
    return Step(*this);
}

FieldReadContext::Step FieldReadContext::Enter(std::size_t index) {
    _segments.push_back(Segment{{}, index, true});
    return Step(*this);
}

void FieldReadContext::AppendPointer(std::string& pointer, std::span<const Segment> segments) {
    for (const Segment& segment : segments) {
        if (segment.isIndex) {
            pointer += '/';
            pointer += std::to_string(segment.index);
        } else {
            // Keys need their own handling because '/' and '~' have a meaning in a JSON pointer;
            // index digits do not.
            AppendJsonPointerToken(pointer, segment.key);
        }
    }
}

std::string FieldReadContext::Pointer() const {
    std::string pointer;
    AppendPointer(pointer, _segments);
    return pointer;
}

std::string FieldReadContext::ParentPointer() const {
    std::string pointer;
    // At the root there is no segment to drop, and size() - 1 would wrap around, so the result is
    // the empty pointer.
    AppendPointer(pointer, std::span(_segments).first(_segments.empty() ? 0 : _segments.size() - 1));
    return pointer;
}

void FieldReadContext::Error(std::string reason) {
    ErrorAt(Pointer(), std::move(reason));
}

void FieldReadContext::ErrorAt(std::string pointer, std::string reason) {
    _errors.push_back(ContentError{*_file, std::move(pointer), std::move(reason)});
}

void FieldReadContext::Warning(std::string reason) {
    _errors.push_back(ContentError{*_file, Pointer(), std::move(reason), ContentSeverity::Warning});
}

void FieldReadContext::Expected(std::string_view expected, const nlohmann::json& found) {
    Error("expected " + std::string(expected) + ", found " + Describe(found));
}

void FieldReadContext::Request(ReferenceRequest request) {
    // A negative scope means no objects to resolve against: the request is reported and dropped,
    // leaving ReferenceCount unchanged.
    if (_scope < 0) {
        Error("a data asset cannot reference objects by id ('" + request.path +
              "'); it can reference other assets by path (\"file.json#key\")");
        return;
    }
    PendingReference& pending = _references.emplace_back();
    pending.request = std::move(request);
    pending.scope = _scope;
    pending.file = _file;
    // The place is stored as an offset, since _savedPlaces may reallocate as it grows. It has to
    // be read before the insert below: with 5 segments saved and 3 open, this reference gets begin
    // 5 and size 3, and the next begins at 8.
    pending.placeBegin = _savedPlaces.size();
    pending.placeSize = _segments.size();
    _savedPlaces.insert(_savedPlaces.end(), _segments.begin(), _segments.end());
}

void FieldReadContext::MoveTo(const PendingReference& reference) {
    _file = reference.file;
    // TakeReferences leaves _savedPlaces untouched, so the offsets of references already taken
    // still hold here.
    const auto begin = _savedPlaces.begin() + static_cast<std::ptrdiff_t>(reference.placeBegin);
    _segments.assign(begin, begin + static_cast<std::ptrdiff_t>(reference.placeSize));
}

void FieldReadContext::NoteNamedTemplate(std::string_view path) {
    if (_namedTemplates.find(path) == _namedTemplates.end()) {
        _namedTemplates.emplace(path);
    }
}

std::string FieldReadContext::Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "a list of " + std::to_string(value.size()) + " values";
        case nlohmann::json::value_t::string: {
            std::string text = value.get_ref<const std::string&>();
            // Text of up to 40 bytes is shown whole; longer text is cut to 37 plus "...", again
            // 40.
            if (text.size() > 40) {
                text = text.substr(0, 37) + "...";
            }
            return "\"" + text + "\"";
        }
        default:
            return value.dump();
    }
}

std::string FieldReadContext::UnknownName(std::string_view what, std::string_view name,
                                          std::span<const std::string> known) {
    std::string reason = "unknown " + std::string(what) + " '" + std::string(name) + "'";
    std::vector<std::string> close;
    // One edit is allowed per three characters, and at least one: a name of 5 allows 1, a name of
    // 9 allows 3.
    const std::size_t tolerance = std::max<std::size_t>(1, name.size() / 3);
    for (const std::string& candidate : known) {
        if (EditDistance(name, candidate) <= tolerance) {
            close.push_back(candidate);
        }
    }
    if (!close.empty()) {
        // Up to three suggestions are shown, in the order of `known` rather than by closeness.
        return reason + " (did you mean " + Join(close, 3, true) + "?)";
    }
    if (known.empty()) {
        return reason + " (there are none)";
    }
    return reason + " (known: " + Join(known, 12, false) + ")";
}

void FieldReadContext::CheckKeys(const nlohmann::json& object, std::span<const std::string_view> allowed,
                                 std::span<const nlohmann::json*> found) {
    // Cleared before the object test, so a value that is not an object leaves every entry nullptr.
    // That case is not reported here.
    std::fill(found.begin(), found.end(), nullptr);
    if (!object.is_object()) {
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        const auto known = std::find(allowed.begin(), allowed.end(), key);
        if (known == allowed.end()) {
            // The string copies are made only once an unknown key turns up.
            const std::vector<std::string> names(allowed.begin(), allowed.end());
            auto step = Enter(key);
            Error(UnknownName("key", key, names));
        } else if (!found.empty()) {
            // `found` is parallel to `allowed`; its pointers lead into `object` and last no longer
            // than its values do.
            found[static_cast<std::size_t>(known - allowed.begin())] = &it.value();
        }
    }
}

}  // namespace engine
