/*
 * Finds localization lists that lack languages and localized texts without a label, and makes new
 * text for the files concerned. CompleteContent collects completions from the parsed content, one
 * per file and place, and sorts them so that those of one file are adjacent. A TextSplice per file
 * then records edits against the unchanged text and joins them, which leaves the other bytes as
 * they were written. A file with an edit that cannot be placed yields a problem and no text. The
 * disk is touched only by ReplaceContentFile, which swaps in a finished file by renaming it.
 */
#include "app/ContentCompletion.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>

#include "app/JsonSource.h"
#include "engine/content/Blueprint.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/JsonReader.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/TextLabel.h"
#include "game/Localization/InteractableLocalization.h"
#include "game/Localization/LocalizationText.h"

namespace app {

namespace {

using Json = nlohmann::json;
using Span = JsonSource::Span;

// The list has a different key in the two kinds of place: AssetList in InteractableLocalization
// assets, LabelList in LocalizationText components. Apply chooses by the completion's type.
constexpr const char* AssetList = "translations";
constexpr const char* LabelList = "_translations";
constexpr const char* LabelField = "_text";

// Entry 3, "/components/" and slot 1 give "/objects/3/components/1", so `list` has to bring both
// of its slashes.
std::string EntryPointer(std::size_t entry, const char* list, std::size_t slot) {
    std::string pointer = "/objects/";
    pointer += std::to_string(entry);
    pointer += list;
    pointer += std::to_string(slot);
    return pointer;
}

// The languages no entry of `list` has, in language order.
std::vector<game::Language> MissingLanguages(const Json& list) {
    std::vector<game::Language> missing;
    // Relies on the Language values running from 0 to LanguageCount - 1 without gaps.
    for (int index = 0; index < game::LanguageCount; ++index) {
        const auto language = static_cast<game::Language>(index);
        // An entry counts by its language name alone. One with an empty translation is therefore
        // present, and completing a completed list again adds nothing. Entries that are not
        // objects, or whose language is not a string, match no language.
        const bool found = std::any_of(list.begin(), list.end(), [&](const Json& entry) {
            const auto name = entry.is_object() ? entry.find("language") : entry.end();
            return entry.is_object() && name != entry.end() && name->is_string() &&
                   name->get_ref<const std::string&>() == game::LanguageName(language);
        });
        if (!found) {
            missing.push_back(language);
        }
    }
    return missing;
}

std::vector<game::Language> AllLanguages() {
    return MissingLanguages(Json::array());
}

// Pointers in file order: numbers compare as numbers ("/objects/2" before "/objects/10").
bool PointerBefore(std::string_view a, std::string_view b) {
    // Compares token by token, each with its leading slash. For "/objects/2/x" and "/objects/10"
    // the first tokens are equal and are removed; then "/2" and "/10" are read as 2 and 10, so the
    // first pointer comes before the second.
    while (!a.empty() && !b.empty()) {
        // The search starts at 1 to pass over the token's own slash. When no further slash
        // follows, npos is cut down to the length.
        const std::size_t aEnd = std::min(a.find('/', 1), a.size());
        const std::size_t bEnd = std::min(b.find('/', 1), b.size());
        const std::string_view aToken = a.substr(0, aEnd);
        const std::string_view bToken = b.substr(0, bEnd);
        if (aToken != bToken) {
            std::size_t aNumber = 0;
            std::size_t bNumber = 0;
            const auto aRead = std::from_chars(aToken.data() + 1, aToken.data() + aToken.size(), aNumber);
            const auto bRead = std::from_chars(bToken.data() + 1, bToken.data() + bToken.size(), bNumber);
            // Both tokens must be digits to their very end. Otherwise, as with "/2" against
            // "/fields", they are compared as text.
            if (aRead.ptr == aToken.data() + aToken.size() && bRead.ptr == bToken.data() + bToken.size() &&
                aRead.ec == std::errc() && bRead.ec == std::errc()) {
                return aNumber < bNumber;
            }
            return aToken < bToken;
        }
        a.remove_prefix(aEnd);
        b.remove_prefix(bEnd);
    }
    // At least one pointer has run out, so a parent comes before what lies beneath it. Equal
    // pointers give false, which std::sort requires of its comparison.
    return a.size() < b.size();
}

// Keeps one completion per place, however many scenes reach it.
class CompletionList {
public:
    // The size taken before the push is the index of the new entry. The reference points into a
    // vector, so it holds only until a later call adds another entry; callers use it within one
    // statement.
    Completion& At(const std::string& file, const std::string& pointer, const char* type) {
        const auto [found, added] = _index.try_emplace(file + '\n' + pointer, _completions.size());
        if (added) {
            _completions.push_back(Completion{file, pointer, type, {}, {}});
        }
        return _completions[found->second];
    }
    std::vector<Completion> Take() {
        // At creates an entry even for a list that turns out to be complete, so entries with
        // nothing to add are dropped here. This and the sort move positions that _index still
        // refers to, so Take ends the use of the list.
        std::erase_if(_completions,
                      [](const Completion& c) { return c.appended.empty() && c.label.empty(); });
        // CompleteContent depends on this order: it handles the completions of one file as one
        // unbroken run.
        std::sort(_completions.begin(), _completions.end(), [](const Completion& a, const Completion& b) {
            return a.file != b.file ? a.file < b.file : PointerBefore(a.pointer, b.pointer);
        });
        return std::move(_completions);
    }

private:
    std::vector<Completion> _completions;
    std::map<std::string, std::size_t> _index;
};

void FindAssets(const std::string& path, const Json& document, const engine::TypeInfo& assetType,
                const engine::TypeRegistry& types, CompletionList& found) {
    const auto assets = document.find("assets");
    if (assets == document.end() || !assets->is_object()) {
        return;
    }
    for (auto it = assets->begin(); it != assets->end(); ++it) {
        const Json& entry = it.value();
        const auto typeName = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || typeName == entry.end() || !typeName->is_string()) {
            continue;
        }
        const engine::TypeInfo* type = types.Find(typeName->get_ref<const std::string&>());
        if (type == nullptr || !type->IsA(assetType)) {
            continue;
        }
        // A shape the reader refuses is left to the check to report.
        std::vector<game::Language> missing = AllLanguages();
        // Without "fields", or without the list in it, every language stays missing. A list that
        // is there narrows this to the languages it lacks.
        if (const auto fields = entry.find("fields"); fields != entry.end()) {
            if (!fields->is_object()) {
                continue;
            }
            if (const auto list = fields->find(AssetList); list != fields->end()) {
                if (!list->is_array()) {
                    continue;
                }
                missing = MissingLanguages(*list);
            }
        }
        std::string pointer = "/assets";
        // The asset's key is free text and may itself contain a slash, so it is added as a token
        // and not simply joined on.
        engine::AppendJsonPointerToken(pointer, it.key());
        found.At(path, pointer, "InteractableLocalization").appended = std::move(missing);
    }
}

// The "id" of entry `entry` of the file's objects; nullptr when it has none.
const Json* ObjectId(const engine::ContentLibrary& library, const std::string& file, std::size_t entry) {
    // The result points into the library's document and is not a copy, so it is usable only while
    // the library keeps that document.
    std::vector<engine::ContentError> ignored;
    const auto lookup = library.FindDocument(file, "", ignored);
    if (lookup.document == nullptr || !lookup.document->is_object()) {
        return nullptr;
    }
    const auto objects = lookup.document->find("objects");
    if (objects == lookup.document->end() || !objects->is_array() || entry >= objects->size() ||
        !(*objects)[entry].is_object()) {
        return nullptr;
    }
    const auto id = (*objects)[entry].find("id");
    return id == (*objects)[entry].end() ? nullptr : &*id;
}

void FindLabels(const std::string& path, const std::string& kind, const engine::ContentLibrary& library,
                const engine::TypeRegistry& types, CompletionList& found) {
    // The search runs on the parsed blueprint and not on the raw JSON, because a component's
    // values may come from a template or an override. Its fields record the file, entry and slot
    // where they are written, so a completion found through `path` may belong to another file.
    const engine::TypeInfo* labelType = types.Of<game::LocalizationText>();
    const engine::TypeInfo* textType = types.Of<engine::TextLabel>();
    std::vector<engine::ContentError> ignored;  // the check reports them
    const engine::Blueprint blueprint = engine::Blueprint::Parse(path, kind, library, types, ignored);
    for (const engine::Blueprint::Object& object : blueprint.Objects()) {
        for (const engine::Blueprint::Component& component : object.components) {
            if (component.type == nullptr || !component.type->IsA(*labelType)) {
                continue;
            }
            // `file` is an index into the blueprint's file list, while `entry` and `slot` are
            // positions inside that file.
            const std::string& file = blueprint.Files()[static_cast<std::size_t>(component.file)];
            const std::string pointer = EntryPointer(component.entry, "/components/", component.slot);
            const engine::Blueprint::Field* list = nullptr;
            const engine::Blueprint::Field* label = nullptr;
            for (const engine::Blueprint::Field& field : component.fields) {
                if (field.name == LabelList) {
                    list = &field;
                } else if (field.name == LabelField) {
                    label = &field;
                }
            }

            // The list is completed where its final value is written: an override's own list
            // replaces the template's.
            if (list == nullptr) {
                // The list is set nowhere, so it is started in the component's own entry with all
                // languages.
                found.At(file, pointer, "LocalizationText").appended = AllLanguages();
            } else if (list->value->is_array()) {
                const std::string& listFile = blueprint.Files()[static_cast<std::size_t>(list->file)];
                // For a list written in slot 0 of the overrides of entry 4 this is
                // "/objects/4/overrides/0". Apply adds "/fields" and the key.
                const std::string listPointer =
                    list->inOverride ? EntryPointer(list->entry, "/overrides/", list->slot) : pointer;
                found.At(listFile, listPointer, "LocalizationText").appended = MissingLanguages(*list->value);
            }

            // An override that clears the label says so on purpose; only the component's own entry
            // is given its object's label.
            const bool unset = label == nullptr || (label->value->is_null() && !label->inOverride);
            // A label is filled in only if the same object also has a TextLabel for the reference
            // to lead to.
            const bool hasText = std::any_of(object.components.begin(), object.components.end(),
                                             [&](const engine::Blueprint::Component& other) {
                                                 return other.type != nullptr && other.type->IsA(*textType);
                                             });
            if (!unset || !hasText) {
                continue;
            }
            // The reference names the object by its id in the component's own file.
            if (const Json* id = ObjectId(library, file, component.entry); id != nullptr && id->is_string()) {
                // If the list was recorded for this same place, At returns that entry, and list
                // and label become one completion. If the list belongs to an override, the label
                // gets a completion of its own.
                found.At(file, pointer, "LocalizationText").label = id->get<std::string>();
            }
        }
    }
}

// --- Splicing the new entries into a file's text ------------------------------------------------

std::string Quote(std::string_view text) {
    // dump adds the quotes and escapes what JSON requires, so the result can go straight into a
    // file's text. It throws when the text is not valid UTF-8.
    return Json(std::string(text)).dump();
}

// The fixed layout for lists that offer no entry to copy; AppendEntries prefers EntryLike.
std::string NewEntry(game::Language language) {
    std::string entry = R"({"language": )";
    entry += Quote(game::LanguageName(language));
    entry += R"(, "translation": ""})";
    return entry;
}

// A copy of `model`, an entry of the list, with `language` and no text: the same layout as the
// entries before it. Nullopt when the model is not an entry with both keys written as strings.
std::optional<std::string> EntryLike(std::string_view model, game::Language language) {
    // The entry is read as a document of its own, so the spans count from its first byte and also
    // fit the copy edited below.
    const JsonSource source(model);
    const std::optional<Span> root = source.Find("");
    const auto members = root ? source.Members(*root) : std::nullopt;
    if (!members) {
        return std::nullopt;
    }
    std::optional<Span> languageAt;
    std::optional<Span> textAt;
    for (const JsonSource::Member& member : *members) {
        // A value that is not a string leaves its span unset, which ends in nullopt below.
        if (source.At(member.value.begin) != '"') {
            continue;
        }
        if (member.key == "language") {
            languageAt = member.value;
        } else if (member.key == "translation") {
            textAt = member.value;
        }
    }
    if (!languageAt || !textAt) {
        return std::nullopt;
    }
    // Copying the whole entry keeps its spacing, the order of its keys and any further members.
    std::string entry(model);
    // True when the translation stands after the language. In {"language": "A", "translation":
    // "x"} the "x" is emptied first, which moves nothing in front of it, so the language's span
    // still fits. Done the other way round, a longer language name would shift the translation's
    // offsets.
    const bool textFirst = textAt->begin > languageAt->begin;  // the later span is replaced first
    const Span later = textFirst ? *textAt : *languageAt;
    const Span earlier = textFirst ? *languageAt : *textAt;
    const std::string laterText = textFirst ? "\"\"" : Quote(game::LanguageName(language));
    const std::string earlierText = textFirst ? Quote(game::LanguageName(language)) : "\"\"";
    entry.replace(later.begin, later.end - later.begin, laterText);
    entry.replace(earlier.begin, earlier.end - earlier.begin, earlierText);
    return entry;
}

// A list of new entries, one a line, one step deeper than `indent`, its bracket back at `indent`.
std::string NewList(const std::vector<game::Language>& languages, std::string_view indent,
                    std::string_view step) {
    // The opening bracket gets no indentation because it follows a key on the same line. With an
    // indent of two spaces and a step of two, the entries stand at four spaces and the closing
    // bracket at two. Callers pass at least one language.
    std::string list = "[";
    for (std::size_t i = 0; i < languages.size(); ++i) {
        list += i == 0 ? "\n" : ",\n";
        list += indent;
        list += step;
        list += NewEntry(languages[i]);
    }
    list += '\n';
    list += indent;
    list += ']';
    return list;
}

// What goes before a new last entry of a container: what stands between its last two entries,
// or, with one entry, a comma and the line break before it (a space when it is on the line).
std::string Separator(const JsonSource& source, Span container, const std::vector<Span>& starts) {
    // The bytes between two neighbours hold the comma and all the white space, so the file's own
    // spacing is repeated. `starts` must not be empty, since front() is read below; both callers
    // deal with empty containers first.
    if (starts.size() >= 2) {
        return std::string(source.Text({starts[starts.size() - 2].end, starts.back().begin}));
    }
    // The first byte of the container is its opening bracket, hence the + 1.
    const std::string_view before = source.Text({container.begin + 1, starts.front().begin});
    if (before.find('\n') == std::string_view::npos) {
        return ", ";
    }
    std::string separator = ",";
    separator += before;
    return separator;
}

// The indentation of a line that starts after `separator`, following an entry at `previous`.
std::string IndentAfter(const JsonSource& source, std::string_view separator, std::size_t previous) {
    // A separator of a comma, a line break and four spaces gives four spaces. Without a line break
    // the new entry shares the line of `previous`, so that line's indentation counts.
    const std::size_t newline = separator.rfind('\n');
    return std::string(newline == std::string_view::npos ? source.LineIndent(previous)
                                                         : separator.substr(newline + 1));
}

// Edits one file's text: every step reads the text as it was and records what replaces which
// bytes, so each place is found in the one reading of the file; Result puts it together. Every step
// is false when the place is not where the document has it.
class TextSplice {
public:
    // Inside the initializers `_text` is the member, since the parameter has been moved from. This
    // works because _text, _source and _step are declared in that order.
    explicit TextSplice(std::string text)
        : _text(std::move(text)), _source(_text), _step(_source.IndentStep()) {}
    TextSplice(const TextSplice&) = delete;  // _source reads _text
    TextSplice& operator=(const TextSplice&) = delete;

    [[nodiscard]] const std::string& Step() const { return _step; }
    [[nodiscard]] bool Has(const std::string& pointer) const { return _source.Find(pointer).has_value(); }
    // Also false when nothing is found at the pointer, so Apply asks Has first to tell the two
    // cases apart.
    [[nodiscard]] bool IsEmptyObject(const std::string& pointer) const {
        const std::optional<Span> object = _source.Find(pointer);
        const auto members = object ? _source.Members(*object) : std::nullopt;
        return members && members->empty();
    }
    [[nodiscard]] std::string_view LineIndentOf(const std::string& pointer) const {
        const std::optional<Span> found = _source.Find(pointer);
        return found ? _source.LineIndent(found->begin) : std::string_view();
    }

    bool AppendEntries(const std::string& pointer, const std::vector<game::Language>& languages) {
        const std::optional<Span> list = _source.Find(pointer);
        const auto elements = list ? _source.Elements(*list) : std::nullopt;
        if (!elements) {
            return false;
        }
        // An empty list has neither an entry nor a separator to copy, so it is replaced together
        // with its brackets.
        if (elements->empty()) {
            Replace(*list, NewList(languages, _source.LineIndent(list->begin), _step));
            return true;
        }
        // The separator goes before each new entry and the whole is inserted right behind the last
        // one. The white space before the closing bracket is not touched, so the bracket keeps its
        // place.
        const std::string separator = Separator(_source, *list, *elements);
        const std::string_view model = _source.Text(elements->back());
        std::string added;
        for (const game::Language language : languages) {
            added += separator;
            added += EntryLike(model, language).value_or(NewEntry(language));
        }
        Insert(elements->back().end, std::move(added));
        return true;
    }

    enum class Place { First, Last };

    // Adds `key` as the first or last member of the object at `pointer`; `value` makes its text
    // for the indentation of the member's line.
    bool AddMember(const std::string& pointer, std::string_view key, Place place,
                   const std::function<std::string(const std::string& indent)>& value) {
        const std::optional<Span> object = _source.Find(pointer);
        const auto members = object ? _source.Members(*object) : std::nullopt;
        if (!members) {
            return false;
        }
        if (members->empty()) {
            std::string text = "{" + Quote(key) + ": ";
            text += value(std::string(_source.LineIndent(object->begin)));
            text += '}';
            Replace(*object, std::move(text));
            return true;
        }
        std::vector<Span> starts;
        for (const JsonSource::Member& member : *members) {
            // The span covers the whole member, from the key's opening quote to the end of the
            // value, so that Separator measures the gap between members.
            starts.push_back({member.keySpan.begin, member.value.end});
        }
        const std::string separator = Separator(_source, *object, starts);
        // Here the separator follows the new member, because the old first member comes after it:
        // adding "b" with value 2 to {"a": 1} gives {"b": 2, "a": 1}.
        if (place == Place::First) {
            const JsonSource::Member& first = members->front();
            std::string text = Quote(key);
            text += _source.Text({first.keySpan.end, first.value.begin});  // the same colon
            text += value(std::string(_source.LineIndent(first.keySpan.begin)));
            text += separator;
            Insert(first.keySpan.begin, std::move(text));
            return true;
        }
        const JsonSource::Member& last = members->back();
        std::string text = separator;
        // The new line begins inside the separator, so the indentation is taken from there and
        // passed to `value`, which may write several lines.
        const std::string indent = IndentAfter(_source, text, last.keySpan.begin);
        text += Quote(key);
        text += _source.Text({last.keySpan.end, last.value.begin});
        text += value(indent);
        Insert(last.value.end, std::move(text));
        return true;
    }

    bool ReplaceValue(const std::string& pointer, std::string value) {
        const std::optional<Span> found = _source.Find(pointer);
        if (!found) {
            return false;
        }
        Replace(*found, std::move(value));
        return true;
    }

    // The text with every recorded edit; nullopt when two edits would touch the same bytes.
    [[nodiscard]] std::optional<std::string> Result() {
        // A stable sort keeps edits at the same position in the order they were recorded.
        std::stable_sort(_edits.begin(), _edits.end(),
                         [](const Edit& a, const Edit& b) { return a.place.begin < b.place.begin; });
        std::string text;
        std::size_t copied = 0;
        for (const Edit& edit : _edits) {
            // `copied` is the end of the last replaced span. After bytes 10 to 14 have been
            // replaced, an insertion at 14 is accepted and one at 12 is refused.
            if (edit.place.begin < copied) {
                return std::nullopt;
            }
            text.append(_text, copied, edit.place.begin - copied);
            text += edit.text;
            copied = edit.place.end;
        }
        text.append(_text, copied);
        return text;
    }

private:
    // Offsets count in _text as it was given, so recording one edit does not shift another.
    struct Edit {
        Span place;  // the bytes replaced; empty for an insertion
        std::string text;
    };
    void Replace(Span place, std::string text) { _edits.push_back({place, std::move(text)}); }
    void Insert(std::size_t at, std::string text) { _edits.push_back({{at, at}, std::move(text)}); }

    const std::string _text;
    const JsonSource _source;
    const std::string _step;
    std::vector<Edit> _edits;
};

std::string LabelRef(const std::string& id) {
    return R"({"ref": )" + Quote(id) + "}";
}

// On false, edits recorded earlier remain in the splice, so the caller must give up the file's
// whole result, as CompleteContent does.
bool Apply(const Completion& completion, TextSplice& splice) {
    const std::string fields = completion.pointer + "/fields";
    const char* listKey =
        completion.type == std::string_view("InteractableLocalization") ? AssetList : LabelList;
    // With no member to go beside, the whole fields object is written at once.
    const auto wholeFields = [&](const std::string& indent) {
        std::string text = "{";
        if (!completion.label.empty()) {
            text += Quote(LabelField) + ": " + LabelRef(completion.label);
        }
        if (!completion.appended.empty()) {
            text += completion.label.empty() ? "" : ", ";
            text += Quote(listKey) + ": " + NewList(completion.appended, indent, splice.Step());
        }
        return text + "}";
    };
    if (!splice.Has(fields)) {
        return splice.AddMember(completion.pointer, "fields", TextSplice::Place::Last, wholeFields);
    }
    // Label and list are written together here. Added one by one, both would replace the same pair
    // of braces, and Result refuses such an overlap.
    if (splice.IsEmptyObject(fields)) {
        return splice.ReplaceValue(fields, wholeFields(std::string(splice.LineIndentOf(fields))));
    }
    if (!completion.label.empty()) {
        // The key may be there with the value null, which FindLabels counts as unset. Then the
        // value is replaced, since adding the member would write the key twice.
        const std::string label = fields + "/" + LabelField;
        const bool placed =
            splice.Has(label)
                ? splice.ReplaceValue(label, LabelRef(completion.label))
                : splice.AddMember(fields, LabelField, TextSplice::Place::First,
                                   [&](const std::string&) { return LabelRef(completion.label); });
        if (!placed) {
            return false;
        }
    }
    // A new list goes last while a new label goes first, so with both missing the two insertions
    // land at opposite ends of the existing members.
    if (!completion.appended.empty()) {
        const std::string list = fields + "/" + listKey;
        return splice.Has(list)
                   ? splice.AppendEntries(list, completion.appended)
                   : splice.AddMember(fields, listKey, TextSplice::Place::Last,
                                      [&](const std::string& indent) {
                                          return NewList(completion.appended, indent, splice.Step());
                                      });
    }
    return true;
}

}  // namespace

std::string Completion::Describe() const {
    std::string text = file;
    text += ':';
    text += pointer;
    text += " (";
    text += type;
    text += "): ";
    if (!label.empty()) {
        text += "_text set to the TextLabel of '" + label + "'";
        text += appended.empty() ? "" : "; ";
    }
    if (!appended.empty()) {
        text += "appended ";
        for (std::size_t i = 0; i < appended.size(); ++i) {
            text += i == 0 ? "" : ", ";
            text += game::LanguageName(appended[i]);
        }
    }
    return text;
}

ContentCompletion CompleteContent(const engine::ContentLibrary& library, const engine::TypeRegistry& types) {
    CompletionList found;
    const engine::TypeInfo* assetType = types.Of<game::InteractableLocalization>();
    std::vector<engine::ContentError> ignored;  // the check reports what cannot be read
    for (const std::string& path : library.ListFiles()) {
        const auto lookup = library.FindDocument(path, "", ignored);
        if (lookup.document == nullptr || !lookup.document->is_object()) {
            continue;
        }
        const auto kind = lookup.document->find("kind");
        if (kind == lookup.document->end() || !kind->is_string()) {
            continue;
        }
        const std::string& name = kind->get_ref<const std::string&>();
        // If the asset type is not registered, asset files are passed over; scenes and templates
        // are still searched.
        if (name == "assets" && assetType != nullptr) {
            FindAssets(path, *lookup.document, *assetType, types, found);
        } else if (name == "scene" || name == "template") {
            FindLabels(path, name, library, types, found);
        }
    }

    ContentCompletion result;
    result.completions = found.Take();
    // The range from `first` up to `end` covers one file. Completions for files a, a, b give the
    // runs 0 to 2 and 2 to 3. A run holds at least its first element, so the loop moves on.
    for (std::size_t first = 0; first < result.completions.size();) {
        const std::string& file = result.completions[first].file;
        std::size_t end = first;
        while (end < result.completions.size() && result.completions[end].file == file) {
            ++end;
        }
        const auto lookup = library.FindDocument(file, "", ignored);
        TextSplice splice{std::string(lookup.text)};
        bool placed = lookup.document != nullptr;
        // Stops at the first completion that cannot be placed. The file then gets that one problem
        // and no text, while the other files go on.
        for (std::size_t i = first; i < end && placed; ++i) {
            placed = Apply(result.completions[i], splice);
            if (!placed) {
                result.problems.push_back({file, result.completions[i].pointer,
                                           "the completion could not be placed in the file's text; "
                                           "complete this list by hand"});
            }
        }
        if (placed) {
            if (std::optional<std::string> text = splice.Result()) {
                result.texts.emplace(file, std::move(*text));
            } else {
                result.problems.push_back({file, result.completions[first].pointer,
                                           "the completions of this file overlap in its text; complete "
                                           "its lists by hand"});
            }
        }
        first = end;
    }
    return result;
}

std::string ReplaceContentFile(const std::filesystem::path& dir, const std::string& path,
                               const std::string& text) {
    // An empty string means success throughout; any other result is the reason why the file was
    // not replaced.
    if (std::string why = engine::ContentLibrary::CheckPath(path); !why.empty()) {
        return why;
    }
    std::error_code error;
    const std::filesystem::path target = dir / std::filesystem::path(path);
    // Only the folder's own files: no link may lead the write elsewhere.
    const std::filesystem::path root = std::filesystem::canonical(dir, error);
    // canonical resolves links, so a linked folder shows its real location. The second call is
    // skipped after a failure, as it would otherwise overwrite `error`.
    const std::filesystem::path folder =
        error ? std::filesystem::path() : std::filesystem::canonical(target.parent_path(), error);
    // mismatch compares whole path components. With root /a/b the folder /a/b/c matches up to the
    // end of root and is accepted, while /a/bc differs at the second name and is refused, although
    // its characters begin the same.
    if (error || std::filesystem::is_symlink(target, error) ||
        std::mismatch(root.begin(), root.end(), folder.begin(), folder.end()).first != root.end()) {
        return "it is reached through a symbolic link; only files inside the content folder are written";
    }
    // The temporary file stands beside the target, so the rename stays within one folder. For
    // menu.json it is called .menu.json.complete. Until the rename the target keeps its old
    // content.
    std::filesystem::path temporary = target;
    temporary.replace_filename("." + target.filename().string() + ".complete");
    {
        // Binary mode writes the line breaks as they are in the text, where text mode on Windows
        // would change them. Truncation empties a temporary file left from an earlier attempt.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes the buffer, so a failure such as a full disk shows in the stream state
        // tested next.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return "could not write " + temporary.string();
        }
    }
    // After the rename the file has the temporary's permissions, so the target's are copied over
    // beforehand. A failure here does not stop the replacement, and rename sets `error` anew.
    const std::filesystem::file_status status = std::filesystem::status(target, error);
    if (!error) {
        std::filesystem::permissions(temporary, status.permissions(), error);
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        // The message is built first, because the removal below resets `error`.
        std::string why = "could not replace it with " + temporary.string() + ": " + error.message();
        std::filesystem::remove(temporary, error);
        return why;
    }
    return {};
}

}  // namespace app
