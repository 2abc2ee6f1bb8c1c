/*
 * Shoots a window pane loaded from a kit template and checks the whole chain from hit to particle,
 * broken-out pane and hole. Hits are passed straight to the receiver, so no bullet has to fly. The
 * spawner installed by the fixture uses the real loader, so the effect and the hole come from
 * content as well.
 */
#include "kits/weapon/BreakOnHit.h"

#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "kits/bullet/Bullet.h"
#include "kits/core/TemplateSpawner.h"
#include "kits/weapon/Breakable.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class BreakOnHitTest : public testsupport::EngineTest {
protected:
    BreakOnHitTest() {
        kits::TemplateSpawner::install(
            [](const TemplateRef& ref, Vec3 p, Quat q, Transform* parent) { return instantiate(ref, p, q, parent); });
    }

    void shoot(GameObject& pane, Vec3 at) {
        auto* bullet = GameObject::create("Bullet")->addComponent<kits::Bullet>();
        // The bullet is only an argument for OnHit. It is deactivated so that it does not fly off
        // and strike something during a later tick.
        bullet->gameObject().setActive(false);
        RaycastHit hit;
        hit.gameObject = &pane;
        hit.point = at;
        hit.normal = Vec3(0, 0, -1);
        pane.getComponent<kits::HitReceiver>()->OnHit(hit, *bullet);
    }
};

// The shipped pane, set in a window bay: the first round breaks it out where it struck and leaves
// the dark opening, as large as the pane was; a round into the opening hits the opening.
TEST_F(BreakOnHitTest, AShotPaneBreaksOutOnceAndLeavesItsHole) {
    GameObject* building = GameObject::create("Building");
    GameObject* pane =
        instantiate(std::string_view("Kit/Props/Window Pane"), Vec3(4, 5, 0), Quat(1, 0, 0, 0), &building->transform());
    ASSERT_TRUE(pane);
    // The uneven scale makes it visible later whether the hole took over the size of the pane.
    // Half the depth of 0.03 puts the face that is shot at z = -0.015.
    pane->transform().setLocalScale(Vec3(2.5f, 1.4f, 0.03f));
    ASSERT_TRUE(pane->getComponent<BoxCollider>());
    tick();

    shoot(*pane, Vec3(4.5f, 5.2f, -0.015f));
    EXPECT_FALSE(pane->activeSelf());
    // The pane is deactivated, not destroyed, so its components can still be read after it has
    // broken.
    auto* receiver = pane->getComponent<kits::HitReceiver>();
    ASSERT_TRUE(receiver->lastParticle());
    EXPECT_NEAR(glm::distance(receiver->lastParticle()->transform().position(), Vec3(4.5f, 5.2f, -0.015f)), 0.0f, 1e-4f);
    GameObject* hole = pane->getComponent<kits::Breakable>()->pieces();
    ASSERT_TRUE(hole);
    EXPECT_EQ(hole->name(), "Pane Hole");
    // The hole hangs under the building. As a child of the deactivated pane it would be inactive
    // too.
    EXPECT_EQ(hole->transform().parent(), &building->transform());
    EXPECT_EQ(hole->transform().localScale(), Vec3(2.5f, 1.4f, 0.03f));
    EXPECT_TRUE(hole->getComponent<BoxCollider>());
    // The particle system gets a tick to emit before its particles are counted.
    tick();
    auto* shards = receiver->lastParticle()->getComponent<ParticleSystem>();
    ASSERT_TRUE(shards);
    EXPECT_GT(shards->particleCount(), 0);

    GameObject* first = receiver->lastParticle();
    // A second accepted hit would leave a new particle object, so an unchanged pointer shows that
    // the hit was ignored.
    shoot(*pane, Vec3(4, 5, 0));
    EXPECT_EQ(receiver->lastParticle(), first) << "a broken pane takes no second hit";
}

} // namespace
