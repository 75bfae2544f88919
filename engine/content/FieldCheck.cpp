/*
 * Serves the wiring checks of components: it places their reports at the spot in the content file
 * where the field's value was written, and tells whether a template's root carries a given
 * component type. Instancer calls SetComponent before each component's check, and the reports rely
 * on it, since they read the file and entry from that component.
 */
#include "engine/content/FieldCheck.h"

#include <algorithm>

#include "engine/content/TemplateRef.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/FieldReadContext.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

FieldCheck::FieldCheck(FieldReadContext& context, const Blueprint& blueprint, const ResolvedFields& resolved)
    : _context(context), _blueprint(blueprint), _resolved(resolved) {}

const TypeRegistry& FieldCheck::Types() const {
    return _context.Types();
}

std::size_t FieldCheck::ErrorCount() const {
    return _context.ErrorCount();
}

// Answers true whenever it can't tell: for an empty reference, a template with errors or one
// without objects. False therefore means that the root was read and lacks the type.
bool FieldCheck::TemplateRootHas(const TemplateRef& source, const TypeInfo& type) {
    if (source.Empty()) {
        return true;
    }
    // The type is part of the key because one template can be asked about several types, each with
    // its own answer.
    const std::string key = source.Path() + "|" + type.Name();
    if (const auto known = _templateRoots.find(key); known != _templateRoots.end()) {
        return known->second;
    }
    // The template's own problems are its file's: they are reported where it is checked.
    std::vector<ContentError> ignored;
    const Blueprint parsed =
        Blueprint::Parse(source.Path(), "template", _context.Library(), Types(), ignored);
    bool has = CountErrors(ignored) > 0 || parsed.Objects().empty();
    if (!has) {
        // Only the first object is searched, so a match on a child does not count.
        const auto& components = parsed.Objects().front().components;
        has = std::any_of(components.begin(), components.end(),
                          [&](const Blueprint::Component& component) { return component.type->IsA(type); });
    }
    _templateRoots.emplace(key, has);
    return has;
}

void FieldCheck::Error(std::string_view field, std::string reason) {
    Report(field, nullptr, std::move(reason), false);
}

void FieldCheck::Error(std::string_view field, std::size_t index, std::string reason) {
    Report(field, &index, std::move(reason), false);
}

void FieldCheck::Warning(std::string_view field, std::string reason) {
    Report(field, nullptr, std::move(reason), true);
}

void FieldCheck::Report(std::string_view field, const std::size_t* index, std::string reason,
                        bool isWarning) {
    const Blueprint::Component& component = *_component;
    // Finds who wrote the value. An overridden field carries the file, entry and slot of the
    // override, which may be in another file than the component.
    const auto written =
        std::find_if(component.fields.begin(), component.fields.end(),
                     [&](const Blueprint::Field& value) { return value.field->Name() == field; });
    const bool isWritten = written != component.fields.end();
    const int file = isWritten ? written->file : component.file;
    _context.SetFile(_blueprint.Files()[static_cast<std::size_t>(file)]);
    // The named locals hold the path steps until the report is made, giving for example
    // /objects/12/components/1/fields/_collider.
    auto inObjects = _context.Enter("objects");
    auto inEntry = _context.Enter(isWritten ? written->entry : component.entry);
    auto inList = _context.Enter(isWritten && written->inOverride ? "overrides" : "components");
    auto inSlot = _context.Enter(isWritten ? written->slot : component.slot);
    auto inFields = _context.Enter("fields");
    auto inField = _context.Enter(field);
    auto report = [&] {
        if (isWarning) {
            _context.Warning(std::move(reason));
        } else {
            _context.Error(std::move(reason));
        }
    };
    if (index != nullptr) {
        // Lives only inside this branch, so the report has to be made here for the index to be
        // part of its path.
        auto inIndex = _context.Enter(*index);
        report();
    } else {
        report();
    }
}

}  // namespace engine
