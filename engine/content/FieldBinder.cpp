/*
 * Copies checked field values into the memory of live objects. write() uses the field's kind to
 * decide which C++ type lies behind the address, and calls itself for list elements and struct
 * members. References, event targets among them, go through target(), which turns a slot number
 * into a pointer. The document's slots must therefore be resolved, and both spans must follow the
 * document's indices, before a value that holds references is written.
 */
#include "engine/content/FieldBinder.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <cstring>

namespace engine {

// The forms of a slot are tried from the most specific to the least, because an instance slot has
// its object set too. With object 2 and instanceComponent 1 the result is components()[1] of
// objects_[2], not objects_[2] itself; a root with fewer components gives null.
Object* FieldBinder::target(int slot) const {
    if (!doc_ || slot < 0 || slot >= static_cast<int>(doc_->refs.size())) return nullptr;
    const RefSlot& r = doc_->refs[static_cast<std::size_t>(slot)];
    if (r.component >= 0) return components_[static_cast<std::size_t>(r.component)];
    if (r.instanceComponent >= 0 && r.object >= 0) {
        GameObject* root = objects_[static_cast<std::size_t>(r.object)];
        const auto k = static_cast<std::size_t>(r.instanceComponent);
        return root && k < root->components().size() ? root->components()[k].get() : nullptr;
    }
    if (r.object >= 0) return objects_[static_cast<std::size_t>(r.object)];
    return nullptr;
}

void FieldBinder::write(const FieldType& type, const FieldValue& value, void* address) const {
    // A null value writes nothing, so the field keeps what it already holds.
    if (value.null) return;
    switch (type.kind) {
    case FieldKind::Int:
        *static_cast<int*>(address) = static_cast<int>(value.number);
        break;
    case FieldKind::UInt:
        *static_cast<unsigned*>(address) = static_cast<unsigned>(value.number);
        break;
    case FieldKind::Float:
        *static_cast<float*>(address) = static_cast<float>(value.number);
        break;
    case FieldKind::Bool:
        *static_cast<bool*>(address) = value.flag;
        break;
    case FieldKind::String:
        *static_cast<std::string*>(address) = value.text;
        break;
    case FieldKind::Enum: {
        // Enum fields are int-sized (checked where they are declared).
        const int n = static_cast<int>(value.number);
        // The concrete enum type is unknown here, so the bytes are copied instead of being
        // assigned through an int pointer.
        std::memcpy(address, &n, sizeof n);
        break;
    }
    case FieldKind::Vec2:
        *static_cast<Vec2*>(address) = Vec2(value.vector);
        break;
    case FieldKind::Vec3:
        *static_cast<Vec3*>(address) = Vec3(value.vector);
        break;
    case FieldKind::Vec4:
        *static_cast<Vec4*>(address) = value.vector;
        break;
    case FieldKind::Quat:
        *static_cast<Quat*>(address) = value.rotation;
        break;
    case FieldKind::ObjectRef:
        *static_cast<Ref<GameObject>*>(address) = Ref<GameObject>(dynamic_cast<GameObject*>(target(value.ref)));
        break;
    case FieldKind::ComponentRef:
        if (!type.setComponent(address, dynamic_cast<Component*>(target(value.ref))))
            log::error("content: component reference of the wrong type reached a field"); // checked when parsed
        break;
    case FieldKind::Template:
        static_cast<TemplateRef*>(address)->path = value.text;
        break;
    case FieldKind::Asset:
        if (!type.setAsset(address, value.text, value.asset))
            log::error("content: asset '{}' of the wrong type reached a field", value.text);
        break;
    case FieldKind::Events:
        writeEvents(value, *static_cast<EventList*>(address));
        break;
    case FieldKind::List:
        // The resize comes first because at() has to return the address of an existing element.
        type.resize(address, value.items.size());
        for (std::size_t i = 0; i < value.items.size(); ++i) write(*type.element, value.items[i], type.at(address, i));
        break;
    case FieldKind::Struct:
        // members[i] describes items[i]. Fields the document did not mention are absent from both
        // and keep their current values.
        for (std::size_t i = 0; i < value.members.size(); ++i)
            write(*value.members[i]->type, value.items[i], value.members[i]->address(address));
        break;
    }
}

// Replaces whatever the list held before. An event whose target is null still gets an entry, with
// an empty reference.
void FieldBinder::writeEvents(const FieldValue& value, EventList& list) const {
    list.entries.clear();
    list.entries.reserve(value.events.size());
    for (const EventCall& call : value.events) {
        EventList::Entry entry{Ref<Object>(target(call.target)), call.operation, call.argument};
        if (call.objectArgument >= 0) entry.argument = Ref<Object>(target(call.objectArgument));
        list.entries.push_back(std::move(entry));
    }
}

} // namespace engine
