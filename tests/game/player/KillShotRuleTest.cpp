/*
 * Checks which shots fly the action bullet instead of the plain one. The verdict is read from
 * three places: the template path handed to the spawner, the target's animator and its path mover.
 * A recording spawner stands in for the real one, so the choice of bullet shows without loading
 * any content. Each row of the table gets its own engine, preferences, enemies and player, and is
 * decided by a single press of the fire button.
 */
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/EnemyManager.h"
#include "game/opponents/HitLayers.h"
#include "game/opponents/Hit_Body.h"
#include "game/opponents/Hit_Head.h"
#include "kits/core/TemplateSpawner.h"
#include "kits/path/PathMover.h"
#include "tests/game/player/PlayerFixture.h"

using namespace engine;
using game::PlayerPrefsManager;

namespace {

class KillShotRuleTest : public testsupport::PlayerTest {
protected:
    void SetUp() override { recordCopies(); }
    // In the running engine: each case runs in an engine of its own.
    void recordCopies() {
        // The rifles of the fixture carry the paths "bullets/action" and "bullets/plain", so the
        // recorded path alone tells which of the two was fired.
        kits::TemplateSpawner::install([this](const TemplateRef& ref, Vec3 p, Quat q, Transform* parent) {
            fired.push_back(ref.path);
            GameObject* g = GameObject::create(ref.path, parent);
            g->transform().setPositionAndRotation(p, q);
            return g;
        });
    }

    // An enemy standing `z` ahead of the player (off the aim line when `x` is not 0), with a
    // torso or head zone on its hit layer.
    game::DamageManager* enemy(float x, float z, int hp, bool head = false) {
        GameObject* root = GameObject::create("Enemy");
        root->transform().setPosition({x, 0, z});
        root->addComponent<Animator>();
        root->addComponent<kits::PathMover>();
        auto* dm = root->addComponent<game::DamageManager>();
        dm->hp = hp;
        GameObject* part = GameObject::create(head ? "Head" : "Spine", &root->transform());
        // Layer and hit component follow the same flag and must agree, so that the part is a head
        // or a torso in both respects.
        part->setLayer(head ? game::kHeadLayer : game::kTorsoLayer);
        part->addComponent<BoxCollider>()->size = {1, 2, 1};
        if (head)
            part->addComponent<game::Hit_Head>();
        else
            part->addComponent<game::Hit_Body>();
        return dm;
    }

    std::vector<std::string> fired;
};

TEST_F(KillShotRuleTest, OnlyTheLastUnhurtEnemyOutsideSurvivalInAnActionLevel) {
    struct Case {
        const char* name;
        int useAction;
        int mode;
        int hp;
        bool secondEnemy;
        bool head;
        bool killShot;
    };
    const Case cases[] = {
        {"last unhurt enemy", 3, 1, 100, false, false, true}, {"PVP", 3, 200, 100, false, false, true},
        {"survival", 3, 100, 100, false, false, false},       {"level without kill shots", 0, 1, 100, false, false, false},
        {"wounded", 3, 1, 99, false, false, false},           {"two enemies left", 3, 1, 100, true, false, false},
        {"head zone", 3, 1, 100, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_ = std::make_unique<Engine>();
        recordCopies();
        // `rifles` and `fired` belong to the fixture and outlive the replaced engine. Uncleared,
        // `rifles` would keep pointers into the old engine, and `fired` would hold two paths in
        // the second case.
        rifles.clear();
        fired.clear();
        PlayerPrefsManager::SetUseAction(c.useAction);
        PlayerPrefsManager::SetSMap(c.mode);
        GameObject::create("EnemyManager")->addComponent<game::EnemyManager>();
        game::DamageManager* target = enemy(0, 20, c.hp, c.head);
        // This enemy stands 30 to the side, so it counts as a second one left without being in the
        // line of fire.
        if (c.secondEnemy) enemy(30, 20, 100);
        buildPlayer();
        tick(2);

        Input::pressButton("Fire1");
        tick();
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_EQ(fired[0], c.killShot ? "bullets/action" : "bullets/plain");
        // A kill shot switches the animator off and stops the mover in the frame of the shot.
        // After any other shot the target keeps its animator, as in the "wounded" row with 99 hp.
        EXPECT_EQ(target->gameObject().getComponent<Animator>()->enabled(), !c.killShot);
        EXPECT_EQ(target->gameObject().getComponent<kits::PathMover>()->state() == kits::PathMover::State::Stopped, c.killShot);
    }
}

} // namespace
