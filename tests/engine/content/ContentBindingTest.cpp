/*
 * Loads one fixture scene into the world and checks that what it says arrives in live objects:
 * plain values, hierarchy, references, shared assets and event bindings. The constructor loads the
 * scene for each test anew, and the tests read it through hero(), guard() and the list of roots.
 * Expected numbers mirror the fixture document, so a change there must be matched here.
 */
#include "engine/content/ContentLoader.h"
#include "tests/engine/content/ContentTestTypes.h"

#include <gtest/gtest.h>

using namespace engine;

namespace contenttest {
namespace {

class ContentBindingTest : public ContentTest {
protected:
    ContentBindingTest() {
        result_ = ContentLoader::loadFile(fixtureRoot() / "scenes/Bindings.json", world());
        // EXPECT is used because googletest's fatal assertions cannot be used in a constructor. A
        // missing object is named here before hero() or guard() would dereference a null pointer.
        for (const char* name : {"Hero", "Guard", "Lamp"}) EXPECT_NE(world().find(name), nullptr) << name;
    }
    Probe& hero() { return *world().find("Hero")->getComponent<Probe>(); }
    Probe& guard() { return *world().find("Guard")->getComponent<Probe>(); }

    LoadResult result_;
};

TEST_F(ContentBindingTest, ValuesOfEveryKindReachTheirFields) {
    ASSERT_TRUE(result_.ok()) << result_.errors.front().format();
    const Probe& p = hero();
    EXPECT_EQ(p.count, 7);
    EXPECT_FLOAT_EQ(p.speed, 2.5f);
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.label, "sniper");
    EXPECT_EQ(p.mood, Mood::Angry);
    EXPECT_EQ(guard().mood, Mood::Calm); // by number
    EXPECT_EQ(p.size, Vec2(3, 4));
    EXPECT_EQ(p.offset, Vec3(1, 2, 3));
    EXPECT_EQ(p.colour, Vec4(1, 0.5f, 0.25f, 1));
    // Compared with a tolerance because the angle is recovered from a rotation by floating-point
    // trigonometry.
    EXPECT_NEAR(toEuler(p.turn).y, 90.0f, 1e-3f);
    // Layers 0, 8 and 9 each set the bit of their number: 1 + 256 + 512 = 769.
    EXPECT_EQ(p.mask, (1u << 0) | (1u << 8) | (1u << 9));
    EXPECT_EQ(guard().mask, 5u);
    EXPECT_EQ(p.numbers, (std::vector<int>{3, 1, 4}));
    ASSERT_EQ(p.loot.size(), 2u);
    EXPECT_EQ(p.loot[0].item, "ammo");
    EXPECT_EQ(p.loot[0].count, 30);
    EXPECT_EQ(p.loot[1].weights, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(p.best.item, "scope");
    EXPECT_EQ(p.spawn.path, "Enemies/Guard");
}

TEST_F(ContentBindingTest, ObjectPropertiesAndHierarchyComeFromTheDocument) {
    GameObject* hero = world().find("Hero");
    EXPECT_EQ(hero->layer(), 8);
    EXPECT_EQ(hero->tag(), "Player");
    EXPECT_EQ(hero->transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(hero->transform().localScale(), Vec3(2, 2, 2));
    ASSERT_EQ(hero->transform().childCount(), 1);
    EXPECT_EQ(hero->transform().child(0)->gameObject().name(), "Scope");
    // Only top-level objects count as roots; Scope, being a child of Hero, is reached through its
    // parent. Tests below pick roots by index, so reordering the fixture's top-level objects
    // breaks them.
    EXPECT_EQ(result_.roots.size(), 5u);

    GameObject* sleeper = result_.roots[3];
    EXPECT_FALSE(sleeper->activeSelf());
    // Still -1, the mark that Awake has not run and so has not copied the count.
    EXPECT_EQ(sleeper->getComponent<Probe>()->countAtAwake, -1); // inactive: not woken yet
    Probe* off = result_.roots[4]->getComponent<Probe>();
    EXPECT_FALSE(off->enabled());
    EXPECT_EQ(off->countAtAwake, 3); // a disabled component still wakes
}

TEST_F(ContentBindingTest, ReferencesResolveToTheRightObjectsAndComponents) {
    Probe& p = hero();
    EXPECT_EQ(p.target.get(), world().find("Lamp"));
    EXPECT_EQ(p.buddy.get(), &guard());
    // Asked for a Marker on "guard": its SpecialMarker, which declares Marker as its base.
    EXPECT_EQ(p.marker.get(), world().find("Guard")->getComponent<SpecialMarker>());
    EXPECT_EQ(guard().target.get(), world().find("Hero"));
    // An object id alone: the first component on it that fits the field.
    EXPECT_EQ(guard().marker.get(), p.marker.get());
    EXPECT_FALSE(guard().buddy); // null stays null
}

TEST_F(ContentBindingTest, FieldsAreBoundBeforeAwake) {
    // The hero's buddy is an object later in the document, so it only exists once all are built.
    EXPECT_EQ(hero().countAtAwake, 7);
    EXPECT_EQ(hero().targetAtAwake, "Lamp");
    EXPECT_TRUE(hero().buddyAtAwake);
    EXPECT_EQ(guard().targetAtAwake, "Hero");
}

TEST_F(ContentBindingTest, AssetsAreLoadedOnceAndShared) {
    Probe& p = hero();
    ASSERT_TRUE(p.table);
    EXPECT_EQ(p.table.path, "Tables/Loot");
    EXPECT_EQ(p.table->lines, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(p.table->price, 250);
    ASSERT_TRUE(p.table->next);
    EXPECT_EQ(p.table->next->price, 900);
    // Compares pointers, not contents: a second load by path must return the very object the field
    // holds.
    EXPECT_EQ(Assets::load<TestTable>("Tables/Loot"), p.table.asset);
    EXPECT_EQ(Assets::load<OtherTable>("Tables/Loot"), nullptr); // another type
}

TEST_F(ContentBindingTest, EventListCallsTheBoundOperationsWithTheirArguments) {
    // One invoke runs the whole list. The calls land on the guard and on the third root, so the
    // results are read from those and not from the hero.
    hero().onFire.invoke();
    const Probe& g = guard();
    EXPECT_EQ(g.total, 3);
    EXPECT_FLOAT_EQ(g.scaled, 1.5f);
    EXPECT_EQ(g.said, "halt");
    EXPECT_TRUE(g.toggled);
    // The reference argument still points at the object even though another entry in the same list
    // deactivates it.
    EXPECT_EQ(g.pointed, result_.roots[2]);
    EXPECT_EQ(g.pings, 1);
    EXPECT_FALSE(result_.roots[2]->activeSelf()); // GameObject.SetActive(false)
}

} // namespace
} // namespace contenttest
