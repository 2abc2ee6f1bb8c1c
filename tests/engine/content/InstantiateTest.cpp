#include "engine/content/Instantiate.h"

#include "tests/engine/content/ContentTestTypes.h"

#include <gtest/gtest.h>

using namespace engine;

namespace contenttest {
namespace {

class InstantiateTest : public ContentTest {};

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
    Probe* pb = b->getComponent<Probe>();
    EXPECT_EQ(pa->target.get(), &a->transform().find("Eyes")->gameObject());
    EXPECT_EQ(pb->target.get(), &b->transform().find("Eyes")->gameObject());
    EXPECT_EQ(pa->buddy.get(), pa);
    EXPECT_EQ(pa->countAtAwake, 1);
    pa->count = 50;
    EXPECT_EQ(pb->count, 1);
    destroy(a);
    tick();
    EXPECT_TRUE(pb->target);
}

TEST_F(InstantiateTest, WithoutAPoseTheRootKeepsTheTemplatesOwn) {
    GameObject* holder = GameObject::create("Holder");
    holder->transform().setPosition(Vec3(0, 0, 5));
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
    const std::size_t before = liveObjects();
    for (const char* path : {"Enemies/Nobody", "../tests/fixtures/content/resources/Enemies/Guard", "/etc/passwd", ""})
        EXPECT_EQ(instantiate(path), nullptr) << path;
    EXPECT_EQ(liveObjects(), before);
}

} // namespace
} // namespace contenttest
