/*
 * Checks that breaking a prop puts one copy of its broken template in the prop's place, and that
 * the copy goes when its life time runs out. The fixture's spawner callback counts its calls, so a
 * test can tell how often a copy was made.
 */
#include "kits/weapon/Breakable.h"

#include "kits/core/TemplateSpawner.h"
#include "support/EngineFixture.h"

using namespace engine;
using kits::Breakable;
using kits::TemplateSpawner;

namespace {

class BreakableTest : public testsupport::EngineTest {
protected:
    BreakableTest() {
        // Stands in for the content loader: a template copy is an object named after its path.
        TemplateSpawner::install([this](const TemplateRef& ref, Vec3 p, Quat r, Transform* parent) {
            ++copies;
            GameObject* go = GameObject::create(ref.path, parent);
            go->transform().setPositionAndRotation(p, r);
            return go;
        });
        GameObject* shelf = GameObject::create("Shelf");
        GameObject* vase = GameObject::create("Vase", &shelf->transform());
        // A parent and a position away from the origin, so that the pieces can be seen to take
        // over both.
        vase->transform().setPosition({1, 2, 3});
        prop = vase->addComponent<Breakable>();
        prop->brokenVersion.path = "Props/VaseBroken";
    }

    Breakable* prop;
    int copies = 0;
};

TEST_F(BreakableTest, SwapsToTheBrokenVersionOnce) {
    prop->breakObject();
    // The second break must do nothing: another copy would raise the count to 2.
    prop->breakObject();
    EXPECT_EQ(copies, 1);
    ASSERT_NE(prop->pieces(), nullptr);
    EXPECT_EQ(prop->pieces()->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(prop->pieces()->transform().parent(), prop->transform().parent());
    EXPECT_FALSE(prop->gameObject().activeSelf());
}

TEST_F(BreakableTest, PiecesGoAfterTheirLifeTimeAndWithoutTemplateThePropJustGoes) {
    prop->brokenLifeTime = 1.0f;
    prop->breakObject();
    Ref<GameObject> pieces = prop->pieces();
    // At 1/30 s per frame this runs 33 frames, just past the life time of 1 s. The Ref then tests
    // false because its object is gone.
    runFor(1.1);
    EXPECT_FALSE(pieces);

    GameObject* other = GameObject::create("Crate");
    auto* crate = other->addComponent<Breakable>();
    crate->breakObject();
    EXPECT_TRUE(crate->broken());
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(crate->pieces(), nullptr);
}

} // namespace
