/*
 * Fills the document's reference slots from the requests gathered while it was read, so ids_ must
 * be complete before resolve runs. resolveOne looks up the id and branches on what the request
 * wants; pickComponent goes from an object to one of its components, and checkOperation tests
 * whether an event target can take the call and its argument. A request that fails leaves its slot
 * as it was and the rest are still tried, so one pass can report several bad references.
 */
#include "engine/content/ReferenceResolver.h"

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/reflect/Registry.h"

#include <fmt/format.h>
#include <map>
#include <memory>

namespace engine {

namespace {

// One default-constructed instance per component type, used only to ask dynamic_cast whether the
// type fits a reference field whose class it does not declare as a base.
const Component* prototype(const TypeInfo& type) {
    static std::map<std::type_index, std::unique_ptr<Component>> prototypes;
    // The entry is made with a null pointer first, so a type without a create function is
    // remembered as null. Instances stay in the map until the program ends.
    auto [it, fresh] = prototypes.try_emplace(type.type);
    if (fresh && type.create) it->second = type.create();
    return it->second.get();
}

std::string componentName(const FieldType& field) {
    if (const TypeInfo* t = Registry::instance().find(field.type)) return t->name;
    // Reads as "a matching component" in the messages when the field's class is not registered.
    return "matching";
}

} // namespace

// A type counts as its own base. TypeInfo objects are compared by address, so both must be the
// registered ones.
bool ReferenceResolver::isA(const TypeInfo& type, const TypeInfo& base) {
    for (const TypeInfo* t = &type; t; t = t->baseType())
        if (t == &base) return true;
    return false;
}

bool ReferenceResolver::fits(const TypeInfo& type, const FieldType& field) {
    // The tests run from cheap to costly: a field of the plain Component class takes any type,
    // then the declared bases are walked, and only then is an instance consulted.
    if (field.type == std::type_index(typeid(Component))) return true;
    for (const TypeInfo* t = &type; t; t = t->baseType())
        if (t->type == field.type) return true;
    // Checking acceptsComponent first avoids constructing a component for a field that has no such
    // test.
    const Component* sample = field.acceptsComponent ? prototype(type) : nullptr;
    return sample && field.acceptsComponent(sample);
}

void ReferenceResolver::resolve(const std::vector<RefRequest>& requests) {
    for (const RefRequest& r : requests) {
        RefSlot slot;
        if (resolveOne(r, slot)) doc_->refs[static_cast<std::size_t>(r.slot)] = slot;
    }
}

std::string ReferenceResolver::describe(const RefSlot& slot) const {
    // This has to come first: a slot for an instance's component has -1 in `component` and would
    // otherwise be described as an object.
    if (slot.instanceComponent >= 0)
        return ParseContext::withArticle(instanceRootTypes(*doc_->objects[static_cast<std::size_t>(slot.object)]
                                                                .instance)[static_cast<std::size_t>(slot.instanceComponent)]
                                             ->name) +
               " component";
    if (slot.component >= 0)
        return ParseContext::withArticle(doc_->components[static_cast<std::size_t>(slot.component)].type->name) + " component";
    return "an object";
}

bool ReferenceResolver::resolveOne(const RefRequest& r, RefSlot& out) {
    auto it = ids_->find(r.id);
    if (it == ids_->end()) {
        ctx_->errorAt(r.pointer + "/ref", fmt::format("no object or component with id '{}' in this document", r.id));
        return false;
    }
    const RefSlot found = it->second;
    // No error is added for this marker. It must be caught before the sign tests below, which
    // would take it for an object or for an index into the components.
    if (found.component == kBrokenComponent) return false;
    if (found.component >= 0 && !r.componentType.empty()) {
        ctx_->errorAt(r.pointer + "/component",
                      fmt::format("'{}' is a component already; \"component\" goes with an object id", r.id));
        return false;
    }
    switch (r.want) {
    case RefRequest::Want::Object:
        if (!r.componentType.empty()) {
            ctx_->errorAt(r.pointer + "/component", "an object reference takes no \"component\"");
            return false;
        }
        if (found.component >= 0) {
            ctx_->errorAt(r.pointer + "/ref", fmt::format("expected the id of an object, '{}' is {}", r.id, describe(found)));
            return false;
        }
        out = found;
        return true;
    case RefRequest::Want::Component:
        // An object's id is accepted for a component field and stands for its first suitable
        // component.
        if (found.component < 0) return pickComponent(r, found.object, out);
        if (!fits(*doc_->components[static_cast<std::size_t>(found.component)].type, *r.field)) {
            ctx_->errorAt(r.pointer + "/ref",
                          fmt::format("expected a reference to {} component, '{}' is {}",
                                      ParseContext::withArticle(componentName(*r.field)), r.id, describe(found)));
            return false;
        }
        out = found;
        return true;
    case RefRequest::Want::Target:
    case RefRequest::Want::Any:
        // Without "component", an object's id means the object itself, and checkOperation then
        // looks among the GameObject operations.
        if (found.component < 0 && !r.componentType.empty()) {
            if (!pickComponent(r, found.object, out)) return false;
        } else {
            out = found;
        }
        // `out` is already filled when the operation check fails; resolve stores it only on true.
        return r.want == RefRequest::Want::Any || checkOperation(r, out);
    }
    return false;
}

// Takes the first match, looking through the root components of a template instance before those
// listed on the object itself. A type named in the request and, for a component field, the field's
// own class both narrow the choice.
bool ReferenceResolver::pickComponent(const RefRequest& r, int object, RefSlot& out) {
    const TypeInfo* wanted = nullptr;
    if (!r.componentType.empty() && !(wanted = Registry::instance().find(r.componentType))) {
        ctx_->errorAt(r.pointer + "/component", fmt::format("unknown component type '{}'", r.componentType));
        return false;
    }
    const bool needsFit = r.want == RefRequest::Want::Component;
    if (const auto& instance = doc_->objects[static_cast<std::size_t>(object)].instance) {
        const auto types = instanceRootTypes(*instance);
        for (std::size_t k = 0; k < types.size(); ++k) {
            if (wanted && !isA(*types[k], *wanted)) continue;
            if (needsFit && !fits(*types[k], *r.field)) continue;
            // k is a position in the list instanceRootTypes returns. describe and checkOperation
            // index a fresh copy of that list with it, so its order must not change between calls.
            out = RefSlot{object, -1, static_cast<int>(k)};
            return true;
        }
    }
    for (int c : doc_->objects[static_cast<std::size_t>(object)].components) {
        const TypeInfo& type = *doc_->components[static_cast<std::size_t>(c)].type;
        if (wanted && !isA(type, *wanted)) continue;
        if (needsFit && !fits(type, *r.field)) {
            // Without a named type the search moves on to the next component. With one, the author
            // asked for exactly this type, so the mismatch is reported at once.
            if (!wanted) continue;
            ctx_->errorAt(r.pointer + "/component",
                          fmt::format("expected a reference to {} component, {} is not one",
                                      ParseContext::withArticle(componentName(*r.field)), r.componentType));
            return false;
        }
        out = RefSlot{object, c};
        return true;
    }
    // `wanted` is null only when the request names no type. Such requests come here only for
    // Want::Component, which therefore must have `field` set.
    const std::string name = wanted ? wanted->name : componentName(*r.field);
    ctx_->errorAt(r.pointer + "/ref", fmt::format("object '{}' has no {} component", r.id, name));
    return false;
}

bool ReferenceResolver::checkOperation(const RefRequest& r, const RefSlot& target) {
    ArgKind takes = ArgKind::None;
    std::string owner = "GameObject";
    if (target.component >= 0 || target.instanceComponent >= 0) {
        // The two indexes point into different lists, so the instance case has to be told apart
        // before either is used.
        const TypeInfo& type = target.instanceComponent >= 0
                                   ? *instanceRootTypes(*doc_->objects[static_cast<std::size_t>(target.object)]
                                                             .instance)[static_cast<std::size_t>(target.instanceComponent)]
                                   : *doc_->components[static_cast<std::size_t>(target.component)].type;
        owner = type.name;
        const OperationInfo* op = type.findOperation(r.operation);
        if (!op) {
            ctx_->errorAt(r.operationPointer, fmt::format("{} has no operation '{}'", owner, r.operation));
            return false;
        }
        takes = op->arg;
    } else if (auto arg = gameObjectOperationArgument(r.operation)) {
        takes = *arg;
    } else {
        ctx_->errorAt(r.operationPointer, fmt::format("GameObject has no operation '{}' (add \"component\": \"<Type>\" to the "
                                                      "target to call a component's operation)",
                                                      r.operation));
        return false;
    }
    // The checks go in this order so that `argument` is known to hold a value by the time it is
    // dereferenced in the final comparison.
    if (takes == ArgKind::None) {
        if (!r.argument) return true;
        ctx_->errorAt(r.argumentPointer, fmt::format("{}.{} takes no argument", owner, r.operation));
        return false;
    }
    if (!r.argument) {
        ctx_->errorAt(r.operationPointer, fmt::format("{}.{} takes {} argument; add \"arg\": {{\"{}\": ...}}", owner, r.operation,
                                                      ParseContext::withArticle(argKindName(takes)), argKindName(takes)));
        return false;
    }
    // An int literal is fine where a float is wanted, as it would be in code.
    if (*r.argument == takes || (takes == ArgKind::Float && *r.argument == ArgKind::Int)) return true;
    // The allowance for int goes one way: an operation that takes an int still refuses a float,
    // because the fraction would have no place to go.
    ctx_->errorAt(r.argumentPointer, fmt::format("{}.{} takes {} argument, got {}", owner, r.operation,
                                                 ParseContext::withArticle(argKindName(takes)), argKindName(*r.argument)));
    return false;
}

} // namespace engine
