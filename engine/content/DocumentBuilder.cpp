/*
 * Turns a checked document into live objects in two passes within one world batch. The first
 * creates objects and components and notes each at its document index; the second writes the
 * fields, which may refer to any of them. Template instances recurse through buildInto() with
 * their own document, and the component lists they hand back let the outer document write its
 * overrides last. Indices and type pointers are used as the parser left them.
 */
#include "engine/content/DocumentBuilder.h"

#include "engine/content/FieldBinder.h"
#include "engine/core/Component.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/World.h"

namespace engine {

// Values are applied only where the document gave them; otherwise the template root's own stay.
// The call to front() relies on a template having exactly one top-level object, which the parser
// enforces.
GameObject* DocumentBuilder::buildInstance(const DocumentObject& d, World& world, Transform* under,
                                           std::vector<Component*>& components) {
    // Inside the open batch: the copy wakes with the rest of this document.
    GameObject* root = buildInto(*d.instance, world, under, std::nullopt, components).front();
    if (d.nameSet) root->setName(d.name);
    // The transform counts as a whole: one that gives only a position also sets rotation and scale
    // to their defaults.
    if (d.transformSet) {
        Transform& t = root->transform();
        t.setLocalPosition(d.position);
        t.setLocalRotation(d.rotation);
        t.setLocalScale(d.scale);
    }
    if (d.activeSet) root->setActive(d.active);
    return root;
}

std::vector<GameObject*> DocumentBuilder::build(const Document& doc, World& world, Transform* parent,
                                                const std::optional<Pose>& pose) {
    std::vector<Component*> components;
    return buildInto(doc, world, parent, pose, components);
}

std::vector<GameObject*> DocumentBuilder::buildInto(const Document& doc, World& world, Transform* parent,
                                                    const std::optional<Pose>& pose, std::vector<Component*>& components) {
    std::vector<GameObject*> objects(doc.objects.size(), nullptr);
    components.assign(doc.components.size(), nullptr);
    // The components of each instance's copy, for the overrides written after this document's fields.
    std::vector<std::vector<Component*>> copies(doc.objects.size());
    std::vector<GameObject*> roots;
    roots.reserve(static_cast<std::size_t>(doc.rootCount));

    world.beginBatch();
    for (std::size_t i = 0; i < doc.objects.size(); ++i) {
        const DocumentObject& d = doc.objects[i];
        // Parents come first in the list, so the object at d.parent has been built by now; -1
        // stands for the caller's parent.
        Transform* under = d.parent < 0 ? parent : &objects[static_cast<std::size_t>(d.parent)]->transform();
        if (d.instance) {
            objects[i] = buildInstance(d, world, under, copies[i]);
            if (d.parent < 0) roots.push_back(objects[i]);
            continue;
        }
        GameObject* go = world.create(d.name, under);
        objects[i] = go;
        if (d.parent < 0) roots.push_back(go);
        go->setTag(d.tag);
        go->setLayer(d.layer);
        Transform& t = go->transform();
        t.setLocalPosition(d.position);
        t.setLocalRotation(d.rotation);
        t.setLocalScale(d.scale);
        // Before its children exist, so deactivating touches nothing else.
        if (!d.active) go->setActive(false);
        for (int c : d.components) {
            const DocumentComponent& dc = doc.components[static_cast<std::size_t>(c)];
            Component* component = go->attach(dc.type->create());
            components[static_cast<std::size_t>(c)] = component;
            if (!dc.enabled) component->setEnabled(false);
        }
    }
    // Second pass: every reference target now exists.
    const FieldBinder binder(doc, objects, components);
    // A field is located inside the class that declares it, so owner->self() leads from the
    // component to that class before address() is applied.
    for (std::size_t c = 0; c < doc.components.size(); ++c)
        for (const ComponentField& f : doc.components[c].fields)
            binder.write(*f.field->type, f.value, f.field->address(f.owner->self(components[c])));
    // The copies' own fields were written when they were built, so an override replaces the
    // template's value. o.component counts in the template's document, hence the look-up in
    // copies[i].
    for (std::size_t i = 0; i < doc.objects.size(); ++i)
        for (const InstanceOverride& o : doc.objects[i].overrides)
            for (const ComponentField& f : o.fields)
                binder.write(*f.field->type, f.value,
                             f.field->address(f.owner->self(copies[i][static_cast<std::size_t>(o.component)])));
    if (pose)
        for (GameObject* root : roots) root->transform().setPositionAndRotation(pose->position, pose->rotation);
    // Last, so that pose and overrides are in place when the objects wake.
    world.endBatch();
    return roots;
}

} // namespace engine
