/*
 * Plays out deaths and checks what they leave behind: the ragdoll or animated body, the registry's
 * enemy list, the fail screen and the components that listen for kills. Damage goes in through
 * ApplyDamage or a hit zone, and the results are read after at least one tick, because the tests
 * give the death a frame to happen. Objects expected to be destroyed during a wait are held in a
 * Ref, which then compares equal to nullptr. The waits are chosen to fall just before or just
 * after a delay, so changing a lifetime or delay in the game code means changing them here too.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidSkeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/modes/Intrectable.h"
#include "game/opponents/DestroyMe.h"
#include "game/opponents/EnemyAi.h"
#include "game/opponents/PeopleShouting.h"
#include "kits/bullet/ActionCamera.h"
#include "kits/bullet/Bullet.h"
#include "kits/bullet/HitReceiver.h"
#include "kits/core/TemplateSpawner.h"
#include "kits/weapon/Breakable.h"
#include "kits/weapon/RifleBase.h"
#include "tests/game/opponents/OpponentsFixture.h"

#include <map>

using namespace engine;
using game::DamageManager;
using game::NPCType;

namespace {

class DeathTest : public testsupport::OpponentsTest {
protected:
    // Hit particles are copied from content, as in the game.
    void copyTemplatesFromContent() {
        // The lambda captures nothing, so it stays valid however long it is installed. It forwards
        // to the engine's instantiate, which makes the hit effect a real object that the ragdoll
        // test can look up and follow.
        kits::TemplateSpawner::install(
            [](const TemplateRef& ref, Vec3 p, Quat q, Transform* parent) { return instantiate(ref, p, q, parent); });
    }

    // The object is switched off before the component is added: the bullet is only a carrier of
    // damage, force and direction for OnHit and is not meant to fly.
    kits::Bullet* bullet(int damage, int hitForce, Vec3 forward) {
        auto* go = GameObject::create("Bullet");
        go->setActive(false);
        auto* b = go->addComponent<kits::Bullet>();
        b->damage = damage;
        b->hitForce = hitForce;
        b->forward = forward;
        return b;
    }

    // Compares world poses. A quaternion and its negative are the same rotation, so the absolute
    // value of the dot product is taken; 1 means equal.
    void expectSamePose(const Transform& a, const Transform& b) {
        EXPECT_NEAR(glm::distance(a.position(), b.position()), 0.0f, 1e-4f);
        EXPECT_NEAR(std::abs(glm::dot(a.rotation(), b.rotation())), 1.0f, 1e-4f);
    }
};

// The living body is switched off at death but destroyed only a second later, and that gap is what
// lets its bones be compared with the copy's.
TEST_F(DeathTest, RagdollCopyTakesThePoseTheEffectAndTheKillingPush) {
    startMission();
    copyTemplatesFromContent();
    auto* camera = GameObject::create("ActionCamera")->addComponent<kits::ActionCamera>();
    GameObject* enemy = instantiate(std::string_view("Characters/EnemyRagdoll"), Vec3(3, 0, 5), fromEuler(Vec3(0, 30, 0)));
    ASSERT_NE(enemy, nullptr);
    auto* dm = enemy->getComponent<DamageManager>();
    dm->DeadBodyLifeTime = 2.0f;
    tick();

    // A pose no template has, every bone turned its own way, held as a kill shot holds it.
    enemy->getComponent<Animator>()->setEnabled(false);
    // The first bone gets (10, -5, 3.33) degrees and the second (17, -8.5, 5.67), so a bone that
    // is skipped or given another bone's pose shows up in the comparison.
    float angle = 10.0f;
    for (const HumanoidBone& bone : kHumanoidBones) {
        enemy->transform().find(bone.path)->setLocalEulerAngles(Vec3(angle, -angle / 2, angle / 3));
        angle += 7.0f;
    }
    // Struck in the spine by a sticky hit zone: its particle hangs under the spine as "FX".
    Transform& spine = *enemy->transform().find("Hips/Spine");
    auto* zone = spine.gameObject().getComponent<kits::HitReceiver>();
    ASSERT_NE(zone, nullptr);
    RaycastHit hit;
    hit.point = spine.position();
    hit.normal = Vec3(0, 0, -1);
    hit.gameObject = &spine.gameObject();
    // The force of 40 along +Z comes back below as the push on the copy's spine, and 500 damage is
    // enough to kill in one hit.
    zone->OnHit(hit, *bullet(500, 40, Vec3(0, 0, 1)));
    GameObject* fx = spine.find("FX") ? &spine.find("FX")->gameObject() : nullptr;
    ASSERT_NE(fx, nullptr);
    // Recorded before the tick, while the effect still hangs on the living spine, to show later
    // that changing parents did not move it.
    const Vec3 fxAt = fx->transform().position();

    tick();

    EXPECT_FALSE(enemy->activeSelf());
    GameObject* copy = world().find("Ragdoll");
    ASSERT_NE(copy, nullptr);
    for (const HumanoidBone& bone : kHumanoidBones) {
        SCOPED_TRACE(std::string(bone.name));
        Transform* living = enemy->transform().find(bone.path);
        Transform* dead = copy->transform().find(bone.path);
        ASSERT_NE(dead, nullptr);
        expectSamePose(*living, *dead);
        const float mass = dead->gameObject().getComponent<Rigidbody>()->mass;
        // Only the struck bone is pushed, and its speed is force divided by mass: a spine of mass
        // 4 would move at 10 along Z. The other bones must still be at rest in this frame.
        const Vec3 expected = bone.name == "Spine" ? Vec3(0, 0, 40) / mass : Vec3(0);
        EXPECT_NEAR(glm::distance(dead->gameObject().getComponent<Rigidbody>()->velocity(), expected), 0.0f, 1e-3f);
    }
    expectSamePose(enemy->transform(), copy->transform());
    // The pointer was taken from the living spine, so this shows that the effect object itself
    // changes parent and is not duplicated.
    EXPECT_EQ(fx->transform().parent(), copy->transform().find("Hips/Spine")) << "the hit effect stays on the body";
    EXPECT_NEAR(glm::distance(fx->transform().position(), fxAt), 0.0f, 1e-4f);
    EXPECT_EQ(camera->lookAtTarget.get(), &copy->transform().find("Hips/Spine")->gameObject());

    // The raw pointers must not be used once these objects are destroyed, so the lifetimes are
    // followed through Refs.
    Ref<GameObject> living = enemy, dead = copy;
    // At 1.1 s the living body's one second is over while the ragdoll's two are not; the further
    // second below brings the total to 2.1 s and passes both.
    runGame(1.1);
    EXPECT_EQ(living, nullptr) << "the living body goes after 1 s";
    EXPECT_NE(dead, nullptr);
    runGame(1.0);
    EXPECT_EQ(dead, nullptr) << "the ragdoll lives DeadBodyLifeTime";
}

// The dead body wears what the living one did: its clothes' colours and the pieces it carried
// (a beanie, a rifle with its muzzle flash), where they were; a piece that collides stays behind.
TEST_F(DeathTest, RagdollWearsTheLivingBodysClothesAndPieces) {
    startMission();
    GameObject* enemy = instantiate(std::string_view("Characters/EnemyRagdoll"), Vec3(3, 0, 5), fromEuler(Vec3(0, 30, 0)));
    ASSERT_NE(enemy, nullptr);
    tick();
    Transform& head = *enemy->transform().find("Hips/Spine/Head");
    Transform& spine = *enemy->transform().find("Hips/Spine");
    auto* shirt = spine.find("Mesh")->gameObject().getComponent<MeshRenderer>();
    // Coloured on the spawned enemy, not in its template, so the copy can only get this colour
    // from the living body.
    shirt->material.color = {0.7f, 0.1f, 0.1f, 1.0f};
    GameObject* beanie = GameObject::create("Beanie", &head);
    beanie->transform().setLocalPosition({0, 0.12f, 0});
    beanie->addComponent<MeshFilter>();
    beanie->addComponent<MeshRenderer>();
    // The rifle object itself has neither renderer nor collider. Only its Muzzle child has
    // something to show, and that must be enough for the whole piece to be carried over.
    GameObject* rifle = GameObject::create("Rifle", &spine);
    rifle->transform().setLocalPosition({0.14f, 0.32f, 0.3f});
    GameObject::create("Muzzle", &rifle->transform())->addComponent<ParticleSystem>()->playOnAwake = false;
    GameObject* shield = GameObject::create("Shield", &spine);
    shield->addComponent<BoxCollider>();
    const Vec3 rifleHeld = rifle->transform().localPosition();

    enemy->getComponent<DamageManager>()->ApplyDamage(500, Vec3(0, 0, 1), nullptr, 1);
    tick();

    GameObject* copy = world().find("Ragdoll");
    ASSERT_NE(copy, nullptr);
    // Pieces are moved, not cloned: the same beanie object must now hang under the bone with the
    // same path in the copy.
    EXPECT_EQ(beanie->transform().parent(), copy->transform().find("Hips/Spine/Head"));
    EXPECT_EQ(rifle->transform().parent(), copy->transform().find("Hips/Spine"));
    EXPECT_NEAR(glm::distance(rifle->transform().localPosition(), rifleHeld), 0.0f, 1e-4f) << "held where it was";
    EXPECT_EQ(copy->transform().find("Hips/Spine/Mesh")->gameObject().getComponent<MeshRenderer>()->material.color,
              shirt->material.color);
    EXPECT_EQ(shield->transform().parent(), &spine) << "a piece that collides is not carried";
}

// The shipped enemy dies by its humanoid controller's "Death" state and stays in the scene; a kill
// shot may have frozen its animator, which the death starts again.
TEST_F(DeathTest, AnimationDeathPlaysDeathAndThawsTheAnimator) {
    startMission();
    GameObject* enemy = instantiate(std::string_view("Characters/Enemy"), Vec3(0), Quat(1, 0, 0, 0));
    ASSERT_NE(enemy, nullptr);
    auto* animator = enemy->getComponent<Animator>();
    tick();
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Idle"));
    animator->setEnabled(false);
    enemy->getComponent<DamageManager>()->ApplyDamage(100, Vec3(0), nullptr, 1);
    tick();
    EXPECT_TRUE(animator->enabled());
    // Leaves the controller time to reach "Death"; the state is not checked right after the
    // killing frame.
    runGame(0.5);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Death"));
    // Unlike a ragdoll death, the body stays active, yet it has already left the enemy list.
    EXPECT_TRUE(enemy->activeSelf());
    EXPECT_TRUE(registry->currentEnemies.empty());
}

// Nothing here gives the character a ragdoll to swap to. It must still be switched off, leave the
// list and be destroyed after a second, as in the full ragdoll case.
TEST_F(DeathTest, RagdollDeathWithoutBodiesStillRemovesTheCharacter) {
    startMission();
    DamageManager* dm = character("Enemy");
    dm->deathType = DamageManager::DeathType::Ragdoll;
    tick();
    dm->ApplyDamage(100, Vec3(0), nullptr, 1);
    tick();
    // Taken while the body still exists, since dm is a component of it and cannot be used after
    // the wait.
    Ref<GameObject> body = &dm->gameObject();
    EXPECT_FALSE(body->activeSelf());
    EXPECT_TRUE(registry->currentEnemies.empty());
    runGame(1.1);
    EXPECT_EQ(body, nullptr);
}

// A dying EnemyAi warns the other EnemyAi characters around it through their reactions.
TEST_F(DeathTest, EnemyAiAlertsNeighboursOncePerColliderBeforeTheBodyGoes) {
    constexpr int kTeam = 12, kOther = 13;
    startMission();
    // Builds an enemy whose colliders sit on child objects, stacked 0.5 apart. The layer is set on
    // those children, not on the body, so the mask test depends on them.
    auto makeAi = [&](const char* name, Vec3 at, int colliders, int layer) {
        DamageManager* dm = character(name, NPCType::EnemyAi);
        dm->deathType = DamageManager::DeathType::Ragdoll;
        dm->transform().setPosition(at);
        for (int i = 0; i < colliders; ++i) {
            GameObject* part = GameObject::create("Part", &dm->transform());
            part->setLayer(layer);
            part->transform().setPosition(at + Vec3(0, 0.5f * static_cast<float>(i), 0));
            part->addComponent<SphereCollider>()->radius = 0.3f;
        }
        auto* ai = dm->gameObject().addComponent<game::EnemyAi>();
        ai->m_TankMask = 1u << kTeam;
        // With a single slot, whichever reaction is run has to be the one the listener below
        // counts.
        ai->events.resize(1);
        return std::pair{dm, ai};
    };
    auto [dying, dyingAi] = makeAi("Dying", Vec3(0), 1, kTeam);
    auto [near, nearAi] = makeAi("Near", Vec3(2, 0, 0), 2, kTeam);
    auto [far, farAi] = makeAi("Far", Vec3(20, 0, 0), 1, kTeam);
    // Masked stands closer than Near, so only its layer, 13 against a mask holding just 12, can be
    // the reason it is not alerted.
    auto [masked, maskedAi] = makeAi("Masked", Vec3(1, 0, 0), 1, kOther);
    std::map<std::string, int> alerts;
    std::vector<bool> dyingStillThere;
    for (auto [dm, ai] : {std::pair{dying, dyingAi}, {near, nearAi}, {far, farAi}, {masked, maskedAi}}) {
        const std::string name = dm->gameObject().name();
        // The name is copied because it ends with each turn of the loop, while the two result
        // containers are captured by reference and outlive the ticks.
        ai->events[0].addListener([&, name, d = dying] {
            ++alerts[name];
            // True only if the warning arrives while the dying body is still active and all four
            // enemies are still listed.
            dyingStillThere.push_back(d->gameObject().activeSelf() && registry->currentEnemies.size() == 4);
        });
    }
    tick();
    dying->ApplyDamage(100, Vec3(0), nullptr, 1);
    tick();
    // Near has two colliders and so is alerted twice. Entries appear in the map on first alert, so
    // the comparison also proves that Dying, Far and Masked got none.
    EXPECT_EQ(alerts, (std::map<std::string, int>{{"Near", 2}}));
    EXPECT_EQ(dyingStillThere, (std::vector<bool>{true, true}));
    // Three hits: one collider of its own plus the two of Near.
    EXPECT_EQ(dyingAi->enemies.size(), 3u) << "its own collider is found too, and skipped";
    EXPECT_EQ(registry->currentEnemies.size(), 3u);
}

TEST_F(DeathTest, ShotPropsRunTheirEventsAndShatterWithoutTheRegistry) {
    startMission();
    DamageManager* prop = character("Barrel", NPCType::Intrectable, 10);
    auto* events = prop->gameObject().addComponent<game::Intrectable>();
    // Slot 1 gets no listener, so the result {0, 2} shows that an empty slot does not stop the
    // ones after it.
    events->events.resize(3);
    std::vector<int> ran;
    events->events[0].addListener([&] { ran.push_back(0); });
    events->events[2].addListener([&] { ran.push_back(2); });
    auto* breakable = prop->gameObject().addComponent<kits::Breakable>();
    int enemyDeaths = 0;
    listen(game::EnemyManager::onEnemyDead, [&] { ++enemyDeaths; });
    tick();
    EXPECT_TRUE(registry->currentEnemies.empty());
    prop->ApplyDamage(10, Vec3(0), nullptr, 1);
    tick(3);
    EXPECT_EQ(ran, (std::vector<int>{0, 2}));
    EXPECT_TRUE(breakable->broken());
    EXPECT_FALSE(prop->gameObject().activeSelf());
    EXPECT_EQ(enemyDeaths, 0);
    // A broken prop never counts as dead, so isDead cannot be used to tell whether it was
    // destroyed.
    EXPECT_FALSE(prop->isDead);
}

// The removal volume reports whatever walks in as an enemy killed without a head shot.
TEST_F(DeathTest, RemovalVolumeFailsHeadshotLevelsAndStillNotifies) {
    startMission(1, game::CheckHeadshot::Yes);
    GameObject* volume = GameObject::create("DeadZone");
    // The box reaches from -1 to 1 on each axis, and the runner starts at x = 10, well outside it.
    volume->addComponent<BoxCollider>()->isTrigger = true;
    volume->getComponent<BoxCollider>()->size = Vec3(2);
    volume->addComponent<game::DestroyMe>();
    DamageManager* dm = character("Runner");
    dm->transform().setPosition(Vec3(10, 0, 0));
    // The collider is on a child, so the volume has to get from the leg it touches to the
    // character that owns it.
    GameObject* leg = GameObject::create("Leg", &dm->transform());
    leg->transform().setPosition(Vec3(10, 0, 0));
    leg->addComponent<BoxCollider>()->size = Vec3(0.5f);
    dm->gameObject().addComponent<Rigidbody>()->isKinematic = true;
    std::vector<std::size_t> listed;
    listen(game::EnemyManager::onEnemyDead, [&] { listed.push_back(registry->currentEnemies.size()); });
    tick(2);

    dm->gameObject().getComponent<Rigidbody>()->movePosition(Vec3(0));
    tick(3);
    // One entry means one notification, and its value 1 means the listener ran while the runner
    // was still listed.
    EXPECT_EQ(listed, (std::vector<std::size_t>{1}));
    EXPECT_FALSE(dm->gameObject().activeSelf());
    EXPECT_TRUE(registry->currentEnemies.empty());
    EXPECT_FALSE(active(gsm->gameplayScreen));
    // The delay began during the three ticks above, so slightly less than a second is left. A
    // screen that never shows gives -1 and fails here as well.
    EXPECT_GT(secondsUntilShown(gsm->levelFailScreen, 1.2), 0.8);
}

TEST_F(DeathTest, CrowdScreamsAfterEnemyDeathsUntilDeactivated) {
    startMission();
    auto makeCrowd = [](game::PerformActionOn on) {
        auto* ps = GameObject::create("Crowd")->addComponent<game::PeopleShouting>();
        ps->performActionOn = on;
        return ps;
    };
    auto* onDeaths = makeCrowd(game::PerformActionOn::AfterCivilianDies); // any enemy death sets it off
    auto* onShots = makeCrowd(game::PerformActionOn::WhenBulletFires);
    // Counted relative to what is already subscribed. Creating the crowds adds nothing yet; the
    // first tick adds one listener, for the crowd that waits for deaths.
    const std::size_t before = game::EnemyManager::onEnemyDead.listenerCount();
    tick();
    EXPECT_EQ(game::EnemyManager::onEnemyDead.listenerCount(), before + 1);

    registry->EnemyKilled(GameObject::create("Someone"), true);
    EXPECT_TRUE(onDeaths->isInvoking(&game::PeopleShouting::Delay));
    EXPECT_FALSE(onShots->isInvoking(&game::PeopleShouting::Delay));
    onDeaths->gameObject().setActive(false);
    EXPECT_EQ(game::EnemyManager::onEnemyDead.listenerCount(), before);
    onDeaths->gameObject().setActive(true);
    EXPECT_EQ(game::EnemyManager::onEnemyDead.listenerCount(), before) << "subscribed before the first frame only";

    // Three shots 0.2 s apart: the scream starts once, 0.4 s after the third.
    auto* scream = GameObject::create("Scream")->addComponent<engine::AudioSource>();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "scream";
    // Long enough that a scream started too early would still be playing at the first check.
    clip->length = 3.0f;
    scream->clip.asset = clip;
    onShots->audioSource = scream;
    for (int shot = 0; shot < 3; ++shot) {
        kits::RifleBase::onShot.invoke();
        runFor(0.2);
    }
    // The shots fall at 0, 0.2 and 0.4 s and it is now 0.6 s. A delay counted from the first shot
    // would have ended at 0.4 s; counted from the third it ends at 0.8 s, inside the next wait.
    EXPECT_FALSE(scream->isPlaying());
    runFor(0.25);
    EXPECT_TRUE(scream->isPlaying());
    EXPECT_FALSE(onShots->isInvoking(&game::PeopleShouting::Delay));
}

} // namespace
