/*
 * Checks what the player sees when a shot lands: a marker and a leaning body for a hit, a puff or
 * broken glass for a miss. The tests raise the bullet's static struck event by hand, so no bullet
 * has to fly. A spawner installed by the fixture records which effect was asked for and keeps the
 * last one for its colours and look to be read.
 */
#include "game/player/HitFeedback.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "game/frontend/HudPalette.h"
#include "game/opponents/DamageManager.h"
#include "kits/bullet/HitReceiver.h"
#include "kits/core/TemplateSpawner.h"
#include "tests/game/player/PlayerFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The player's shots against a body and against the scene, struck by hand as a bullet would.
class HitFeedbackTest : public testsupport::PlayerTest {
protected:
    void SetUp() override {
        buildPlayer();
        GameObject* hud = GameObject::create("Hud");
        marker = GameObject::create("HitMarker", &hud->transform())->addComponent<Image>();
        // The marker starts hidden, so seeing it enabled means that a hit was reported.
        marker->setEnabled(false);
        feedback = hud->addComponent<game::HitFeedback>();
        feedback->marker = marker;
        feedback->missEffect.path = "Player/MissPuff";
        feedback->glassEffect.path = "Effects/GlassBreak";
        body = GameObject::create("Guard");
        damage = body->addComponent<game::DamageManager>();
        // The tests strike the spine, two levels below the body that carries the damage
        // controller, so the hit has to be traced up to its owner.
        spine = GameObject::create("Spine", &GameObject::create("Hips", &body->transform())->transform());
        kits::TemplateSpawner::install([this](const TemplateRef& ref, Vec3 p, Quat, Transform*) {
            spawned.push_back(ref.path);
            GameObject* g = GameObject::create(ref.path);
            g->transform().setPosition(p);
            lastPuff = g->addComponent<ParticleSystem>();
            return g;
        });
        shot = GameObject::create("Bullet")->addComponent<kits::Bullet>();
        // The shooter decides whose shot it is; one test later swaps in the guard to make it an
        // enemy's.
        shot->shooter = player;
        shot->forward = {0, 0, 1};
        tick();
    }
    // The spawner is shared by the whole program and its function refers to this fixture, so it
    // must not outlive the test.
    void TearDown() override { kits::TemplateSpawner::install(nullptr); }

    // The normal points back along the bullet's +z flight, as on a surface hit head-on. The
    // receiver stays null unless the surface has one of its own.
    void strike(GameObject& at, kits::HitReceiver* receiver = nullptr) {
        RaycastHit hit;
        hit.gameObject = &at;
        hit.point = {0, 1, 10};
        hit.normal = {0, 0, -1};
        kits::Bullet::anyStruck.invoke(hit, receiver, *shot);
    }

    Image* marker = nullptr;
    game::HitFeedback* feedback = nullptr;
    GameObject* body = nullptr;
    GameObject* spine = nullptr;
    game::DamageManager* damage = nullptr;
    kits::Bullet* shot = nullptr;
    std::vector<std::string> spawned;
    ParticleSystem* lastPuff = nullptr;
};

// For unit quaternions the dot product is the cosine of half the angle between them, and its
// absolute value is used because q and -q are the same rotation. Below 0.9999 means a lean of more
// than about 1.6 degrees; above 0.99999 means upright to within about half a degree.
TEST_F(HitFeedbackTest, AHitShowsTheMarkerAndTheBodyLeansAwayThenStandsAgain) {
    const Quat upright = spine->transform().rotation();
    strike(*spine);
    EXPECT_TRUE(marker->enabled());
    EXPECT_EQ(marker->color, game::HudPalette::colour(game::HudPalette::Role::Hit));
    tick(3);
    EXPECT_LT(std::abs(glm::dot(spine->transform().rotation(), upright)), 0.9999f) << "the body leans";
    runFor(0.5);
    EXPECT_FALSE(marker->enabled());
    EXPECT_GT(std::abs(glm::dot(spine->transform().rotation(), upright)), 0.99999f) << "and stands straight again";
    // A struck body spawns no miss effect.
    EXPECT_TRUE(spawned.empty());
}

TEST_F(HitFeedbackTest, AKillShowsTheKillColourAndAMissPuffsOnlyWhereNothingElseMarksIt) {
    // The health is set to zero by hand, so the strike finds a body that is already out of health
    // and counts as a kill.
    damage->hp = 0;
    strike(*spine);
    EXPECT_EQ(marker->color, game::HudPalette::colour(game::HudPalette::Role::Kill));

    GameObject* wall = GameObject::create("Wall");
    strike(*wall);
    EXPECT_EQ(spawned, std::vector<std::string>{"Player/MissPuff"});
    auto* ownMark = wall->addComponent<kits::HitReceiver>();
    strike(*wall, ownMark);
    EXPECT_EQ(spawned.size(), 1u) << "a surface with a receiver leaves its own mark";

    // Gives the marker from the kill time to go out, so that finding it hidden below speaks for
    // the enemy's shots alone.
    runFor(0.5);
    shot->shooter = body; // an enemy's bullet shows the player nothing
    strike(*spine);
    strike(*wall);
    EXPECT_FALSE(marker->enabled());
    EXPECT_EQ(spawned.size(), 1u);
}

// A miss raises what it struck: a red-brown dust off brick, pale powder off concrete, orange sparks
// (falling fast, streaking) off metal, splinters off wood, a splash off water.
TEST_F(HitFeedbackTest, AMissPuffTakesAfterTheSurfaceItStruck) {
    using Look = ParticleSystem::Look;
    struct Case {
        Surface surface;
        Vec4 colour;
        bool warm, pale, falls;
        Look look;
    };
    // Some colours are chosen to differ from the expected puff. The metal is bluish, yet its
    // sparks must be warm; the concrete adds up to 1.78 and the water to 0.72, yet their puffs
    // must exceed 2.
    const Case cases[] = {
        {Surface::Brick, {0.55f, 0.3f, 0.24f, 1}, true, false, false, Look::Soft},
        {Surface::Concrete, {0.6f, 0.6f, 0.58f, 1}, false, true, false, Look::Soft},
        {Surface::Metal, {0.26f, 0.38f, 0.52f, 1}, true, true, true, Look::Streak},
        {Surface::Wood, {0.5f, 0.36f, 0.22f, 1}, true, false, false, Look::Shard},
        {Surface::Water, {0.12f, 0.26f, 0.34f, 1}, false, true, true, Look::Soft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.surface));
        GameObject* wall = GameObject::create("Wall");
        auto* r = wall->addComponent<MeshRenderer>();
        r->material.surface = c.surface;
        r->material.color = c.colour;
        strike(*wall);
        ASSERT_NE(lastPuff, nullptr);
        const Vec4 puff = lastPuff->startColor;
        // Warm means red above blue by more than 0.15, pale means the three channels add up to
        // more than 2 of a possible 3, and falling means a gravity above 3.
        EXPECT_EQ(puff.r > puff.b + 0.15f, c.warm);
        EXPECT_EQ(puff.r + puff.g + puff.b > 2.0f, c.pale);
        EXPECT_EQ(lastPuff->gravity > 3.0f, c.falls);
        // Whatever the surface, the puff fades out to fully transparent.
        EXPECT_EQ(lastPuff->endColor.a, 0.0f);
        EXPECT_EQ(lastPuff->look, c.look);
    }
}

// Glass shatters with an effect of its own, left as it was made (its shards and the crack that
// stays), and for longer than a puff.
TEST_F(HitFeedbackTest, AShotIntoGlassShattersItInsteadOfRaisingAPuff) {
    GameObject* pane = GameObject::create("Pane");
    auto* r = pane->addComponent<MeshRenderer>();
    r->material.surface = Surface::Glass;
    strike(*pane);
    ASSERT_EQ(spawned, std::vector<std::string>{"Effects/GlassBreak"});
    const Vec4 asMade = lastPuff->startColor;
    // The Ref turns false if the object is destroyed, so it is tested before the particle system
    // is read again.
    const Ref<GameObject> shards = &lastPuff->gameObject();
    // Half a second past a puff's life, when an effect removed on the puff's schedule would be
    // gone.
    runFor(feedback->missEffectLife + 0.5);
    ASSERT_TRUE(shards) << "the crack outlasts a puff";
    EXPECT_EQ(lastPuff->startColor, asMade);

    // An empty reference stands for content that supplies no glass effect; the same pane then
    // falls back to the ordinary puff.
    feedback->glassEffect = {};
    strike(*pane);
    EXPECT_EQ(spawned.back(), "Player/MissPuff") << "without a glass effect, glass puffs like the rest";
}

} // namespace
