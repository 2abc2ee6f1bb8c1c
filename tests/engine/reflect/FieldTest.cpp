/*
 * Registers an enum, a struct and a component while the program starts, then reaches them by name
 * alone. The test goes from type name to field to field type, and from there to the member inside
 * a live object. Element types are resolved through a second registry, keyed by C++ type.
 */
#include "engine/core/Component.h"
#include "engine/reflect/Registry.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

enum class Kind { Enemy = 0, Civilian = 1 };
struct Skin {
    std::vector<std::string> meshes;
    float weight = 0;
};
// The bool is there so that its initializer runs the registration; its value is not read.
[[maybe_unused]] const bool kindRegistered = registerEnum<Kind>("Kind", {{"Enemy", 0}, {"Civilian", 1}});
[[maybe_unused]] const bool skinRegistered =
    registerStruct<Skin>("Skin", [](StructBuilder<Skin>& s) { s.field("meshes", &Skin::meshes).field("weight", &Skin::weight); });

class Declared : public Component {
public:
    int hp = 100;
    Kind kind = Kind::Enemy;
    Ref<GameObject> target;
    Ref<Declared> buddy;
    std::vector<Skin> skins;
    EventList onDeath;
    void Die() {}
};
LONGSHOT_COMPONENT(Declared) {
    type.field("hp", &Declared::hp)
        .field("kind", &Declared::kind)
        .field("target", &Declared::target)
        .field("buddy", &Declared::buddy)
        .field("skins", &Declared::skins)
        .field("onDeath", &Declared::onDeath)
        .op("Die", &Declared::Die);
}

TEST(FieldTest, DeclarationsDescribeEachKindAndReachTheMember) {
    const TypeInfo* t = Registry::instance().find("Declared");
    ASSERT_NE(t, nullptr);
    struct Case {
        const char* name;
        FieldKind kind;
    };
    // The first entry spells out Case because a braced list needs one typed element to deduce
    // from; the others convert to it.
    for (Case c : {Case{"hp", FieldKind::Int},
                   {"kind", FieldKind::Enum},
                   {"target", FieldKind::ObjectRef},
                   {"buddy", FieldKind::ComponentRef},
                   {"skins", FieldKind::List},
                   {"onDeath", FieldKind::Events}}) {
        const FieldInfo* f = t->findField(c.name);
        ASSERT_NE(f, nullptr) << c.name;
        EXPECT_EQ(f->type->kind, c.kind) << c.name;
    }
    // address() gives an untyped pointer into the object, so the cast must match the member's
    // declared type, here int for hp.
    Declared d;
    *static_cast<int*>(t->findField("hp")->address(&d)) = 7;
    EXPECT_EQ(d.hp, 7);
    const FieldType* list = t->findField("skins")->type;
    EXPECT_EQ(list->element->kind, FieldKind::Struct);
    ASSERT_NE(FieldTypes::instance().findStruct(list->element->type), nullptr);
    // Grows the vector from 0 to 2 elements through the description, without the caller naming
    // Skin.
    list->resize(&d.skins, 2);
    EXPECT_EQ(d.skins.size(), 2u);
    // Values keep the order they were registered in, so index 1 is Civilian.
    EXPECT_EQ(FieldTypes::instance().findEnum(std::type_index(typeid(Kind)))->values[1].first, "Civilian");
    // A component reference refuses a component of another type.
    class Other : public Component {
    } other;
    // Both classes derive from Component, so the refusal has to rest on the object's actual type.
    EXPECT_FALSE(t->findField("buddy")->type->setComponent(&d.buddy, &other));
    EXPECT_NE(t->create(), nullptr);
}

} // namespace
