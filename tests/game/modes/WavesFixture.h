#pragma once

#include "engine/content/Assets.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "game/modes/SurvivalModeM.h"
#include "game/opponents/EnemyDetect.h"
#include "kits/path/PathMover.h"
#include "kits/path/WaypointPath.h"
#include "tests/game/opponents/OpponentsFixture.h"

#include <filesystem>
#include <string>

namespace testsupport {

// A survival or PVP mission with a wave controller whose templates come from the test fixtures
// (Waves/Prisoner (n): enemy number n with a path mover; Waves/Rival: a body to dress).
class WavesTest : public OpponentsTest {
protected:
    WavesTest() { useRoot(std::filesystem::path(LONGSHOT_SOURCE_DIR) / "tests/fixtures/content"); }
    ~WavesTest() override { useRoot(engine::ContentPaths::defaultRoot()); }

    static void useRoot(const std::filesystem::path& root) {
        engine::ContentPaths::setRoot(root);
        engine::ContentLibrary::clear();
        engine::Assets::clear();
    }

    // `points` spawn points at x = 10 × index; in survival each number also gets its template and
    // a path that starts there.
    game::SurvivalModeM* makeWaves(bool pvp, int points, int total) {
        auto* w = engine::GameObject::create("Waves")->addComponent<game::SurvivalModeM>();
        w->pvpMode = pvp;
        w->totalEnemy = total;
        for (int i = 0; i < points; ++i) {
            auto* point = engine::GameObject::create("Spawn " + std::to_string(i));
            point->transform().setPosition(spot(i));
            w->enemySpawnPoints.emplace_back(point);
            if (pvp) continue;
            w->enemyPrefab.push_back({prisonerTemplate(i)});
            auto* path = engine::GameObject::create("Path " + std::to_string(i))->addComponent<kits::WaypointPath>();
            path->points = {spot(i), spot(i) + engine::Vec3(0, 0, 50)};
            w->EnemyPaths.emplace_back(path);
        }
        if (pvp) w->enemyPrefab.push_back({"Waves/Rival"});
        return w;
    }

    static std::string prisonerTemplate(int n) { return "Waves/Prisoner (" + std::to_string(n) + ")"; }
    static engine::Vec3 spot(int i) { return engine::Vec3(10.0f * static_cast<float>(i), 0.0f, 0.0f); }
    // The spawn point an enemy stands on (its x / 10), before it moves.
    static int pointOf(const engine::GameObject& g) { return static_cast<int>(g.transform().position().x / 10.0f + 0.5f); }

    // A survival enemy of number `n` placed in the scene (the first wave); registers next frame.
    game::DamageManager* prisoner(int n) {
        engine::GameObject* g = engine::instantiate(prisonerTemplate(n % 6), spot(n), engine::identityQuat());
        g->getComponent<game::EnemyDetect>()->enemyNumber = n;
        return g->getComponent<game::DamageManager>();
    }

    // The living enemies the registry holds.
    std::vector<engine::GameObject*> living() const {
        std::vector<engine::GameObject*> out;
        for (const auto& e : registry->currentEnemies)
            if (e) out.push_back(e.get());
        return out;
    }

    void kill(engine::GameObject* enemy) {
        enemy->getComponent<game::DamageManager>()->isDead = true;
        registry->EnemyKilled(enemy, true);
    }
};

} // namespace testsupport
