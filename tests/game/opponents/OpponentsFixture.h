#pragma once

#include "engine/runtime/RunStatics.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/EnemyManager.h"
#include "tests/game/mission/MissionFixture.h"

#include <vector>

namespace testsupport {

// A mission in play (time scale 1) with a kill registry; characters are added with character().
// Subscriptions made through listen() end with the test, since the notifications are static.
class OpponentsTest : public MissionTest {
protected:
    ~OpponentsTest() override {
        for (auto [event, id] : subscriptions_) event->unsubscribe(id);
    }

    void startMission(int mode = 1, game::CheckHeadshot check = game::CheckHeadshot::No) {
        startScenes(mode);
        registry = engine::GameObject::create("EnemyManager")->addComponent<game::EnemyManager>();
        registry->checkHeadshot = check;
        gsm->OkButton();
    }

    // A character root carrying its damage controller; it registers at its Start (next frame).
    game::DamageManager* character(const char* name, game::NPCType type = game::NPCType::Enemy, int hp = 100) {
        auto* dm = engine::GameObject::create(name)->addComponent<game::DamageManager>();
        dm->npcType = type;
        dm->hp = hp;
        return dm;
    }

    void listen(engine::RunEvent<>& event, std::function<void()> fn) {
        subscriptions_.emplace_back(&event, event.subscribe(std::move(fn)));
    }

    // Game seconds until `screen` shows, counted from now; -1 when it does not within `limit`
    // (or within as many frames, since a result screen all but stops game time).
    double secondsUntilShown(engine::Ref<engine::GameObject> screen, double limit = 8.0) {
        const double start = engine().time().gameTime;
        for (int frame = 0; frame < limit / kFrame + 2 && engine().time().gameTime - start < limit; ++frame) {
            tick();
            if (active(screen)) return engine().time().gameTime - start;
        }
        return -1.0;
    }

    static constexpr double kFrame = 1.0 / 30.0;

    game::EnemyManager* registry = nullptr;

private:
    std::vector<std::pair<engine::RunEvent<>*, engine::RunEvent<>::Id>> subscriptions_;
};

} // namespace testsupport
