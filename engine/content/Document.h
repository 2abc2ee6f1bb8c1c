#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/reflect/Field.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct TypeInfo;
struct Document;

// Marks the id of a component whose type could not be made (already reported).
inline constexpr int kBrokenComponent = -2;

// A reference resolved inside its document: an object, a component, or neither (null).
struct RefSlot {
    int object = -1;
    int component = -1;
    int instanceComponent = -1; // a component of a template instance's root, by position
};

// One configured entry of an event list: target and object argument index Document::refs.
struct EventCall {
    int target = -1;
    std::string operation;
    Value argument; // literal arguments; Ref<Object> arguments come from objectArgument
    int objectArgument = -1;
};

// A field value checked against its field's type, ready to be written into any number of copies.
struct FieldValue {
    bool null = false; // a null reference: the field keeps its default
    double number = 0; // Int, UInt, Float, Enum
    bool flag = false; // Bool
    std::string text;  // String; the path of a Template or Asset
    Vec4 vector{0.0f}; // Vec2, Vec3, Vec4
    Quat rotation{1, 0, 0, 0};
    int ref = -1; // ObjectRef, ComponentRef: index into Document::refs
    std::shared_ptr<Asset> asset;
    std::vector<EventCall> events;
    std::vector<FieldValue> items;         // List elements; Struct member values
    std::vector<const FieldInfo*> members; // Struct: the member each item is written to
};

struct ComponentField {
    const FieldInfo* field = nullptr;
    const TypeInfo* owner = nullptr; // the class that declares it (the type or one of its bases)
    FieldValue value;
};

struct DocumentComponent {
    const TypeInfo* type = nullptr;
    std::string id;
    int object = -1;
    bool enabled = true;
    std::vector<ComponentField> fields;
};

// Field values an instance sets on one component of its template, named by the template's own id.
struct InstanceOverride {
    int component = -1; // index into the template document's components
    std::vector<ComponentField> fields;
};

struct DocumentObject {
    std::string id;
    std::string name = "GameObject";
    std::string tag = "Untagged";
    bool active = true;
    int layer = 0;
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1.0f};
    int parent = -1;             // index of the parent object; -1 for a top-level object
    std::vector<int> components; // indices into Document::components, in order
    // An instance of a template ({"template": "<path>"}): built as a copy of that document's root,
    // with this object's name, active flag and transform where the document gives them.
    std::shared_ptr<const Document> instance;
    std::vector<InstanceOverride> overrides; // written after the copy's own fields
    bool nameSet = false, activeSet = false, transformSet = false;
};

// A parsed, fully checked document. Objects are stored parents first (depth-first, in document
// order), so building them in order needs no lookups. Immutable once parsed, and shared by every
// copy made from it.
struct Document {
    std::string file;
    std::vector<DocumentObject> objects;
    std::vector<DocumentComponent> components;
    std::vector<RefSlot> refs;
    int rootCount = 0;
};

// The component types of a template instance's root, in order.
inline std::vector<const TypeInfo*> instanceRootTypes(const Document& instance) {
    std::vector<const TypeInfo*> out;
    if (instance.objects.empty()) return out;
    for (int c : instance.objects.front().components) out.push_back(instance.components[static_cast<std::size_t>(c)].type);
    return out;
}

} // namespace engine
