#pragma once

#include "engine/content/Document.h"

#include <span>

namespace engine {

class Component;
class GameObject;

// Writes checked field values into fields. References resolve through the objects and components
// built from the document, by index; a binder without them (assets) has no references to write.
class FieldBinder {
public:
    FieldBinder() = default;
    FieldBinder(const Document& doc, std::span<GameObject* const> objects, std::span<Component* const> components)
        : doc_(&doc), objects_(objects), components_(components) {}

    void write(const FieldType& type, const FieldValue& value, void* address) const;
    // The live object or component of a resolved reference (null for a null reference).
    Object* target(int slot) const;

private:
    void writeEvents(const FieldValue& value, EventList& list) const;

    const Document* doc_ = nullptr;
    std::span<GameObject* const> objects_;
    std::span<Component* const> components_;
};

} // namespace engine
