/*
 * Turns a parsed Blueprint into game objects in two stages. Prepare creates and fills the
 * components without touching a world, finds the target of each reference and can run the wiring
 * checks. Build then creates the objects, attaches the prepared components, stores the references
 * and starts the hooks. The stages share _components, which follows the blueprint's order, and
 * _resolved, which holds the assignments still to be made. Build must follow a Prepare that
 * returned true, and as it moves the components out, a prepared Instancer serves one build.
 */
#include "engine/content/Instancer.h"

#include "engine/content/FieldCheck.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// True when two fields were written in the same "fields" object, so that they share every path
// step but the field name.
bool SamePlace(const Blueprint::Field& a, const Blueprint::Field& b) {
    return a.file == b.file && a.scope == b.scope && a.entry == b.entry && a.slot == b.slot &&
           a.inOverride == b.inOverride;
}

}  // namespace

Instancer::Instancer(const Blueprint& blueprint, const ContentLibrary& library, const TypeRegistry& types)
    : _blueprint(blueprint), _library(library), _types(types) {}

Instancer::~Instancer() = default;

// Returns whether this call added no error. Warnings, and whatever was in `errors` before, do not
// affect the result.
bool Instancer::Prepare(std::vector<ContentError>& errors, Checks checks) {
    const std::size_t errorsBefore = errors.size();
    FieldReadContext context(_types, _library, errors);
    const auto& objects = _blueprint.Objects();
    _components.clear();
    // _components[i][c] belongs to component c of object i in the blueprint; Resolve,
    // CheckComponents and Build all index by this.
    _components.resize(objects.size());
    _resolvedFields.clear();
    context.ReserveReferences(_blueprint.FieldCount());
    // Per component in file order: whether its fields and references are free of errors, so
    // that its check sees only values that were read (a bad value would read as unset).
    std::vector<bool> sound;
    std::vector<std::size_t> referenceOwner;  // the component of each pending reference
    std::size_t scanned = errorsBefore;
    std::size_t errorsSoFar = 0;
    auto countErrors = [&] {  // counts each new problem once: linear in the problems
        // Looks only at entries added since the last call. If `scanned` is 2 and an error and a
        // warning follow, the total grows by 1 and `scanned` becomes 4.
        errorsSoFar += CountErrors(std::span(errors).subspan(scanned));
        scanned = errors.size();
        return errorsSoFar;
    };
    if (checks == Checks::Run) {
        sound.reserve(_blueprint.ComponentCount());
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        _components[i].reserve(objects[i].components.size());
        for (const Blueprint::Component& spec : objects[i].components) {
            const std::size_t errorsBeforeFields = countErrors();
            // The type must create a Component. The cast comes before release(), which gives up
            // the first owner so that the object is not deleted twice.
            std::unique_ptr<Object> made = spec.type->Create();
            std::unique_ptr<Component> component(dynamic_cast<Component*>(made.get()));
            made.release();
            // Fields written together (a component's own, an override's) share their place.
            const auto& fields = spec.fields;
            // The inner loop advances `f`. A field always matches itself, so each round consumes
            // at least one: two own fields and one override take `f` from 0 to 2, then to 3.
            for (std::size_t f = 0; f < fields.size();) {
                const Blueprint::Field& first = fields[f];
                context.SetFile(_blueprint.Files()[static_cast<std::size_t>(first.file)]);
                context.SetScope(first.scope);
                auto inObjects = context.Enter("objects");
                auto inEntry = context.Enter(first.entry);
                auto inList = context.Enter(first.inOverride ? "overrides" : "components");
                auto inSlot = context.Enter(first.slot);
                auto inFields = context.Enter("fields");
                for (; f < fields.size() && SamePlace(fields[f], first); ++f) {
                    auto inField = context.Enter(fields[f].name);
                    fields[f].field->Read(*component, *fields[f].value, context);
                }
            }
            _components[i].push_back(std::move(component));
            if (checks == Checks::Run) {
                sound.push_back(countErrors() == errorsBeforeFields);
                // resize fills only the new slots. If the component at index 4 raises the
                // reference count from 3 to 5, slots 3 and 4 get the value 4, and earlier owners
                // stay as they were.
                referenceOwner.resize(context.ReferenceCount(), sound.size() - 1);
            }
        }
    }
    // References wait until every component has been made, so one may point to an object further
    // down the file.
    std::vector<FieldReadContext::PendingReference> pending = context.TakeReferences();
    _resolved.reserve(pending.size());
    for (std::size_t r = 0; r < pending.size(); ++r) {
        const void* field = pending[r].request.field;
        const std::size_t errorsBeforeReference = countErrors();
        const bool resolved = Resolve(pending[r], context);
        if (checks == Checks::Run) {
            // Both tests are needed: Resolve returns true even when the request's own check has
            // reported an error. Either way the component that holds the reference loses its
            // wiring check.
            if (!resolved || countErrors() != errorsBeforeReference) {
                sound[referenceOwner[r]] = false;
            } else if (field != nullptr) {
                // The last entry is the one Resolve has just added. Its component is null for a
                // GameObject or Transform target, which FieldCheck::IsSet still counts as set
                // while Target returns nullptr.
                _resolvedFields.emplace(field, _resolved.back().component);
            }
        }
    }
    if (checks == Checks::Run) {
        CheckComponents(context, sound);
    }
    // Taken after a failure too: ValidateContent reads these names whatever Prepare returned.
    _namedTemplates = context.TakeNamedTemplates();
    return countErrors() == 0;
}

// `next` numbers the components across all objects, in the order Prepare filled `sound`, and
// advances past skipped ones as well. After an object with two components, the next object's first
// is sound[2].
void Instancer::CheckComponents(FieldReadContext& context, const std::vector<bool>& sound) {
    FieldCheck check(context, _blueprint, _resolvedFields);
    std::size_t next = 0;
    const auto& objects = _blueprint.Objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (std::size_t c = 0; c < objects[i].components.size(); ++c, ++next) {
            if (sound[next]) {
                check.SetComponent(objects[i].components[c], _components[i]);
                _components[i][c]->CheckFields(check);
            }
        }
    }
}

// Finds and checks the target but does not write the field. The assignment is queued in _resolved
// for Build, since the game objects do not exist yet.
bool Instancer::Resolve(FieldReadContext::PendingReference& pending, FieldReadContext& context) {
    ReferenceRequest& request = pending.request;
    // Reading has moved on to other fields, so the context goes back to where this reference was
    // written and errors are placed there.
    context.MoveTo(pending);
    std::string problem;
    const std::optional<Blueprint::Target> target = _blueprint.Resolve(pending.scope, request.path, problem);
    if (!target) {
        context.Error(problem);
        return false;
    }
    ReferenceKind kind = request.kind;
    // Any is settled here: a requested component type, or a path that picks out a component, makes
    // it a component reference, and otherwise it means the object itself.
    if (kind == ReferenceKind::Any) {
        kind = !request.componentType.empty() || target->component >= 0 ? ReferenceKind::Component
                                                                        : ReferenceKind::GameObject;
    }
    const auto objectIndex = static_cast<std::size_t>(target->object);
    const TypeInfo* targetType = nullptr;
    Component* component = nullptr;
    if (kind == ReferenceKind::GameObject) {
        targetType = _types.Of<GameObject>();
    } else if (kind == ReferenceKind::Transform) {
        targetType = _types.Of<Transform>();
    } else {
        const auto& specs = _blueprint.Objects()[objectIndex].components;
        const auto& made = _components[objectIndex];
        const TypeInfo* wanted = request.componentType.empty() ? nullptr : _types.Find(request.componentType);
        // Without a requested type `wanted` is null and each type passes, which leaves the
        // decision to `accepts`, if there is one.
        auto fits = [&](std::size_t c) {
            return (wanted == nullptr || specs[c].type->IsA(*wanted)) &&
                   (request.accepts == nullptr || request.accepts(*made[c]));
        };
        const std::string& what = request.componentType.empty() ? request.expected : request.componentType;
        // A path that names one component must fit as it stands; no other component of the object
        // is tried instead.
        if (target->component >= 0) {
            const auto c = static_cast<std::size_t>(target->component);
            if (!fits(c)) {
                context.Error("'" + request.path + "' is a " + specs[c].type->Name() +
                              " component, expected a " + what);
                return false;
            }
            component = made[c].get();
            targetType = specs[c].type;
        } else {
            std::string present;
            // Takes the first fit in file order: among Box, Lamp, Lamp, a request for Lamp gets
            // index 1.
            for (std::size_t c = 0; c < specs.size() && component == nullptr; ++c) {
                if (fits(c)) {
                    component = made[c].get();
                    targetType = specs[c].type;
                }
            }
            if (component == nullptr) {
                for (std::size_t c = 0; c < specs.size(); ++c) {
                    present += (c == 0 ? "" : ", ") + specs[c].type->Name();
                }
                context.Error("'" + request.path + "' has no " + what +
                              " component (it has: " + (present.empty() ? "none" : present) + ")");
                return false;
            }
        }
    }
    if (request.check) {
        // Component targets took their type from the blueprint, so this can only be a GameObject
        // or Transform that was not registered.
        if (targetType == nullptr) {
            context.Error(std::string(kind == ReferenceKind::Transform ? "Transform" : "GameObject") +
                          " is not a registered type, so none of its methods can be called: register it "
                          "(RegisterEngineTypes)");
            return false;
        }
        request.check(*targetType, context);
    }
    // Keeps the object's index, as the object is created later, but a direct pointer to the
    // component, which already exists.
    _resolved.push_back(Resolved{std::move(request.assign), target->object, kind, component});
    return true;
}

// Returns the first object, or nullptr when the blueprint has none.
GameObject* Instancer::Build(World& world, Transform* rootParent, const std::optional<RootPose>& rootPose) {
    const auto& objects = _blueprint.Objects();
    std::vector<GameObject*> built(objects.size(), nullptr);
    std::vector<Component*> created;
    created.reserve(_blueprint.ComponentCount());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Blueprint::Object& spec = objects[i];
        // A parent must come before its children in the blueprint, because its `built` entry is
        // used here. Objects with a negative parent index go under `rootParent`.
        Transform* parent =
            spec.parent >= 0 ? &built[static_cast<std::size_t>(spec.parent)]->GetTransform() : rootParent;
        GameObject& object = world.CreateGameObject(spec.name, parent);
        object.SetLayer(spec.layer);
        object.SetTag(spec.tag);
        Transform& transform = object.GetTransform();
        // The pose replaces the position and rotation of the first object only; its scale still
        // comes from the blueprint.
        const bool posed = i == 0 && rootPose.has_value();
        transform.SetLocalPosition(posed ? rootPose->position : spec.position);
        transform.SetLocalRotation(posed ? rootPose->rotation : spec.rotation);
        transform.SetLocalScale(spec.scale);
        for (std::unique_ptr<Component>& component : _components[i]) {
            // Attaching moves the ownership, not the component, so the pointers kept in _resolved
            // stay valid. `created` fills in blueprint order, which the flags loop below relies
            // on.
            created.push_back(&object.AttachComponent(std::move(component), false));
        }
        built[i] = &object;
    }
    // Needs every object to exist, since a reference may point forward, and comes before the hooks
    // so that they find their references set.
    for (const Resolved& reference : _resolved) {
        GameObject& object = *built[static_cast<std::size_t>(reference.object)];
        switch (reference.kind) {
            case ReferenceKind::Transform:
                reference.assign(&object.GetTransform());
                break;
            case ReferenceKind::Component:
                reference.assign(reference.component);
                break;
            default:
                reference.assign(&object);
                break;
        }
    }
    // Activity and enabled flags after the hierarchy exists, before any hook runs.
    std::size_t next = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i].active) {
            built[i]->SetActive(false);
        }
        for (const Blueprint::Component& spec : objects[i].components) {
            if (!spec.enabled) {
                created[next]->SetEnabled(false);
            }
            // Advances for enabled components too, to keep `next` in step with `created`.
            ++next;
        }
    }
    // Comes last, so the first hook already sees all objects, references and flags of the file in
    // place.
    world.RunCreationHooks(created);
    return built.empty() ? nullptr : built.front();
}

}  // namespace engine
