#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class Component;
class FieldReadContext;
class TemplateRef;
class TypeInfo;

/// What a component's wiring check (Component::CheckFields) sees and reports through. Checks run
/// on every component of a scene or template once its fields are read and its references
/// resolved without an error, before anything is built (a load, a copy's first load, `tiptoe
/// check`); a problem fails the file like a bad field. A check sees the values the build will
/// use: overrides applied, template instances expanded.
///
/// Rules for a check:
/// - References to objects of the file are not stored yet (the objects do not exist): ask IsSet,
///   never test the handle itself. Asset references, templates and plain values are stored.
/// - What another component of the file will be built with can be read from its prepared copy
///   (Target, OwnComponent): its fields are read, but it is attached to nothing; read values only.
/// - Report with Error(field, ...): the problem is placed where the field's value is written, or,
///   when it is not written, at the field in the component's own entry
///   ("scenes/x.json:/objects/12/components/1/fields/_collider: not set; ..."). Warning(field, ...)
///   is placed the same way and fails nothing.
class FieldCheck {
public:
    FieldCheck(const FieldCheck&) = delete;
    FieldCheck& operator=(const FieldCheck&) = delete;

    /// Whether the reference will name an object once the file is built: a stored reference
    /// (an asset), or a reference to an object of the file that resolved.
    template <class T>
    [[nodiscard]] bool IsSet(const Ref<T>& reference) const {
        return static_cast<bool>(reference) || _resolved.contains(&reference);
    }
    /// The component a resolved reference to a component will name, as prepared (fields read,
    /// attached to nothing); nullptr when it names none yet or is not a component of this file.
    template <class T>
    [[nodiscard]] const T* Target(const Ref<T>& reference) const {
        const auto found = _resolved.find(&reference);
        return found == _resolved.end() ? nullptr : dynamic_cast<const T*>(found->second);
    }
    /// The first component of type T (or derived from it) on the checked component's own object,
    /// as prepared; nullptr when it has none.
    template <class T>
    [[nodiscard]] const T* OwnComponent() const {
        for (const std::unique_ptr<Component>& component : *_siblings) {
            if (const auto* found = dynamic_cast<const T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Whether the template's root object has a component of `type` (or a type derived from
    /// it). A path that does not name a sound template counts as having it: its own problems
    /// are reported where it is named and in its own file. Parses each template once per check.
    [[nodiscard]] bool TemplateRootHas(const TemplateRef& source, const TypeInfo& type);
    template <class T>
    [[nodiscard]] bool TemplateRootHas(const TemplateRef& source) {
        const TypeInfo* type = Types().Of<T>();
        return type == nullptr || TemplateRootHas(source, *type);
    }

    /// Reports a problem with the field `field` of the component being checked.
    void Error(std::string_view field, std::string reason);
    /// Reports a problem with the entry `index` of the list field `field`.
    void Error(std::string_view field, std::size_t index, std::string reason);
    /// Reports, at the same place as Error, something that builds but is likely a mistake; the file
    /// still loads and `tiptoe check` still passes.
    void Warning(std::string_view field, std::string reason);

    [[nodiscard]] const TypeRegistry& Types() const;
    [[nodiscard]] std::size_t ErrorCount() const;

private:
    friend class Instancer;

    using ResolvedFields = std::unordered_map<const void*, const Component*>;

    FieldCheck(FieldReadContext& context, const Blueprint& blueprint, const ResolvedFields& resolved);
    /// The component the next reports are about, and the prepared components of its object.
    void SetComponent(const Blueprint::Component& component,
                      const std::vector<std::unique_ptr<Component>>& siblings) {
        _component = &component;
        _siblings = &siblings;
    }
    void Report(std::string_view field, const std::size_t* index, std::string reason, bool isWarning);

    FieldReadContext& _context;
    const Blueprint& _blueprint;
    const ResolvedFields& _resolved;
    const Blueprint::Component* _component = nullptr;
    const std::vector<std::unique_ptr<Component>>* _siblings = nullptr;
    std::map<std::string, bool, std::less<>> _templateRoots;  // TemplateRootHas, by "path|type"
};

}  // namespace engine
