/*
 * Tests building live objects from JSON templates, alone and nested in other templates. The first
 * group uses the checked-in fixtures; the second writes small documents to a TempContent, switches
 * the root to it and then instantiates them. Probe components carry the bound values and
 * references, and their countAtAwake shows what was already set when Awake ran.
 */
#include "engine/content/Instantiate.h"

#include "tests/engine/content/ContentTestTypes.h"
#include "tests/engine/content/TempContent.h"

#include <gtest/gtest.h>

using namespace engine;

namespace contenttest {
namespace {

class InstantiateTest : public ContentTest {};

// Compares each axis within 0.0001, because world positions come out of floating-point transform
// arithmetic and need not match exactly.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(InstantiateTest, CopiesAreIndependentAndPlacedWhereAsked) {
    GameObject* holder = GameObject::create("Holder");
    holder->transform().setPosition(Vec3(100, 0, 0));
    const TemplateRef ref{"Enemies/Guard"};

    GameObject* a = instantiate(ref, Vec3(1, 2, 3), fromEuler(Vec3(0, 90, 0)));
    // The holder stands at x = 100, so a world position of -5 differs from a local one, which
    // would put the copy at x = 95.
    GameObject* b = instantiate(ref, Vec3(-5, 0, 0), identityQuat(), &holder->transform());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(ContentLibrary::parseCount(), 1u); // parsed once

    expectNear(a->transform().position(), Vec3(1, 2, 3));
    EXPECT_NEAR(a->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(b->transform().parent(), &holder->transform());
    expectNear(b->transform().position(), Vec3(-5, 0, 0)); // a world position
    // Children keep their local pose under the new root.
    expectNear(b->transform().find("Eyes")->position(), Vec3(-5, 1.5f, 0));

    // Each copy's references point into that copy.
    Probe* pa = a->getComponent<Probe>();
    // The template refers to its own Eyes child and its own Probe. Each reference has to be
    // resolved again for every copy, or b would point at the objects of a.
    Probe* pb = b->getComponent<Probe>();
    EXPECT_EQ(pa->target.get(), &a->transform().find("Eyes")->gameObject());
    EXPECT_EQ(pb->target.get(), &b->transform().find("Eyes")->gameObject());
    EXPECT_EQ(pa->buddy.get(), pa);
    // The template's count was bound before Awake ran; the field starts at -1 and would still
    // differ from 1 if Awake had not run or had come too early.
    EXPECT_EQ(pa->countAtAwake, 1);
    pa->count = 50;
    EXPECT_EQ(pb->count, 1);
    // Removing one copy must leave the other's references alive, which would fail if both shared
    // the Eyes of a.
    destroy(a);
    tick();
    EXPECT_TRUE(pb->target);
}

TEST_F(InstantiateTest, WithoutAPoseTheRootKeepsTheTemplatesOwn) {
    GameObject* holder = GameObject::create("Holder");
    holder->transform().setPosition(Vec3(0, 0, 5));
    // This overload takes a parent but no position, so the template's own (10, 0, 0) is kept as a
    // local position. Under a holder at (0, 0, 5) that gives (10, 0, 5) in the world.
    GameObject* copy = instantiate("Enemies/Guard", &holder->transform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().localPosition(), Vec3(10, 0, 0));
    expectNear(copy->transform().position(), Vec3(10, 0, 5));
}

TEST_F(InstantiateTest, PackagedContentPathsKeepSpacesAndParentheses) {
    EXPECT_EQ(ContentPaths::resourceFile("Map 1/Missions/Level (3)"), fixtureRoot() / "resources/Map 1/Missions/Level (3).json");
    GameObject* level = instantiate("Map 1/Missions/Level (3)");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->getComponent<Probe>()->label, "third level");
}

TEST_F(InstantiateTest, MissingOrUnsafeTemplatesGiveNull) {
    // Counted first, so that the check at the end also catches objects left behind by an attempt
    // that returned null.
    const std::size_t before = liveObjects();
    // One path that is well formed but has no file, then a climbing, an absolute and an empty
    // path, which are refused for their form.
    for (const char* path : {"Enemies/Nobody", "../tests/fixtures/content/resources/Enemies/Guard", "/etc/passwd", ""})
        EXPECT_EQ(instantiate(path), nullptr) << path;
    EXPECT_EQ(liveObjects(), before);
}

} // namespace
} // namespace contenttest

namespace contenttest {
namespace {

// Templates used inside other documents: {"template": path} builds a copy of that template there.
class TemplateInstanceTest : public ContentTest {};

TEST_F(TemplateInstanceTest, InstancesAreCopiesWithTheirOwnNamePoseAndReferences) {
    // Destroyed at the end of the test body, while the root still names its folder; the fixture's
    // destructor then switches the root back.
    TempContent temp;
    // The id "eyes" is local to this template, so two copies in one outer document do not clash
    // over it.
    temp.write("resources/Enemies/Guard.json", R"({"objects": [{"id": "root", "name": "Guard",
        "components": [{"type": "Probe", "fields": {"target": {"ref": "eyes"}}}],
        "children": [{"id": "eyes", "name": "Eyes"}]}]})");
    // The ids "a" and "b" stand for the root objects of the two copies. A plain ref yields the
    // object, and one with "component" yields that component on it. The second copy gives no name
    // and so keeps "Guard" from its template, which is how it is found below.
    temp.write("resources/Squad.json", R"({"objects": [{"name": "Squad", "children": [
        {"id": "a", "template": "Enemies/Guard", "name": "Left", "transform": {"position": [-3, 0, 0]}},
        {"id": "b", "template": "Enemies/Guard", "active": false},
        {"name": "Leader", "components": [{"type": "Probe", "fields": {"buddy": {"ref": "a", "component": "Probe"}, "target": {"ref": "b"}}}]}
    ]}]})");
    useRoot(temp.root());
    GameObject* squad = instantiate(TemplateRef{"Squad"});
    ASSERT_TRUE(squad);
    GameObject* left = &squad->transform().find("Left")->gameObject();
    GameObject* second = &squad->transform().find("Guard")->gameObject();
    EXPECT_EQ(left->transform().localPosition(), Vec3(-3, 0, 0));
    EXPECT_FALSE(second->activeSelf());
    // References inside each copy point into that copy; the outer document reaches the copies.
    EXPECT_EQ(left->getComponent<Probe>()->target.get(), &left->transform().find("Eyes")->gameObject());
    Probe* leader = squad->transform().find("Leader")->gameObject().getComponent<Probe>();
    EXPECT_EQ(leader->buddy.get(), left->getComponent<Probe>());
    EXPECT_EQ(leader->target.get(), second);
}

// An instance sets fields of its copy's components (named by the template's ids) to values of
// the instancing document, references to its own objects included; Awake already sees them.
TEST_F(TemplateInstanceTest, OverridesSetFieldsOfTheCopyFromTheOuterDocument) {
    TempContent temp;
    // The ids "panel" and "close" sit on components rather than objects, and they are the keys by
    // which an instance addresses its overrides, even for a component on a child.
    temp.write("resources/Panel.json", R"({"objects": [{"id": "root", "name": "Panel",
        "components": [{"type": "Probe", "id": "panel", "fields": {"count": 1, "label": "own"}}],
        "children": [{"name": "Close", "components": [{"type": "Probe", "id": "close", "fields": {"count": 2}}]}]}]})");
    // The ref "menu" belongs to this document and not to Panel, so override values must be
    // resolved in the outer document. The second instance has no overrides and shows whether the
    // first one changed the shared template.
    temp.write("resources/Screen.json", R"({"objects": [{"name": "Screen", "children": [
        {"id": "menu", "name": "Menu"},
        {"id": "a", "template": "Panel", "overrides": {
            "panel": {"count": 7, "target": {"ref": "menu"}},
            "close": {"onFire": [{"target": {"ref": "menu"}, "operation": "SetActive", "arg": {"bool": false}}]}}},
        {"id": "b", "template": "Panel"}
    ]}]})");
    useRoot(temp.root());
    GameObject* screen = instantiate(TemplateRef{"Screen"});
    ASSERT_TRUE(screen);
    GameObject* menu = &screen->transform().find("Menu")->gameObject();
    // Taken by index because both copies are named "Panel"; child 0 is the menu.
    Probe* a = screen->transform().child(1)->gameObject().getComponent<Probe>();
    Probe* b = screen->transform().child(2)->gameObject().getComponent<Probe>();
    EXPECT_EQ(a->count, 7);
    EXPECT_EQ(a->countAtAwake, 7);
    EXPECT_EQ(a->label, "own"); // fields not overridden keep the template's values
    EXPECT_EQ(a->target.get(), menu);
    EXPECT_EQ(b->count, 1); // the template itself is untouched
    // Fires the event on the copy's Close child, whose overridden listener calls SetActive(false)
    // on the outer document's menu.
    a->transform().find("Close")->gameObject().getComponent<Probe>()->onFire.invoke();
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(TemplateInstanceTest, BadInstancesAreRefused) {
    TempContent temp;
    // A template that contains itself would expand without end, so the cycle has to be detected.
    temp.write("resources/Loop.json", R"({"objects": [{"name": "Loop", "children": [{"template": "Loop"}]}]})");
    temp.write("resources/Missing.json", R"({"objects": [{"name": "M", "children": [{"template": "Nowhere"}]}]})");
    temp.write("resources/Extra.json",
               R"({"objects": [{"name": "E", "children": [{"template": "Missing", "components": []}]}]})");
    temp.write("resources/Plain.json", R"({"objects": [{"name": "P", "components": [{"type": "Probe", "id": "p"}]}]})");
    // The only component id in Plain is "p", so an override for "q" has nothing to apply to.
    temp.write("resources/NoSuchId.json",
               R"({"objects": [{"name": "N", "children": [{"template": "Plain", "overrides": {"q": {"count": 1}}}]}]})");
    // The id is right but Probe has no field "cont"; a misspelt field must be an error rather than
    // be skipped silently.
    temp.write("resources/NoSuchField.json",
               R"({"objects": [{"name": "N", "children": [{"template": "Plain", "overrides": {"p": {"cont": 1}}}]}]})");
    // Overrides make sense only next to "template", so an ordinary object that has them is
    // refused.
    temp.write("resources/NotAnInstance.json", R"({"objects": [{"name": "N", "overrides": {}}]})");
    useRoot(temp.root());
    // Plain is left out because it is valid and only serves the override cases. Asking for the
    // document directly, rather than instantiating it, gives access to the errors, so a refusal
    // without a reason fails too.
    for (const char* path : {"Loop", "Missing", "Extra", "NoSuchId", "NoSuchField", "NotAnInstance"}) {
        ContentErrors errors;
        EXPECT_EQ(ContentLibrary::templateDocument(path, errors), nullptr) << path;
        EXPECT_FALSE(errors.empty()) << path;
    }
}

} // namespace
} // namespace contenttest
