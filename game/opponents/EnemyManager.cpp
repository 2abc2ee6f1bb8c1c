/*
 * Keeps the lists of living characters and ends the mission when a death decides it. A kill
 * removes one entry; an emptied enemy list completes the level, while a civilian's death fails it.
 * With head shots required, an enemy killed in another way fails the level too, and the modes hear
 * nothing. Otherwise survival and PVP pass the kill on to the wave controller and the score
 * keeping.
 */
#include "game/opponents/EnemyManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "game/mission/GameStateManager.h"
#include "game/modes/WaveControl.h"
#include "game/opponents/EnemyDetect.h"
#include "game/profile/ModeCodes.h"
#include "game/profile/PlayerPrefsManager.h"

#include <algorithm>

namespace game {

namespace {

using List = std::vector<engine::Ref<engine::GameObject>>;

// Takes out one occurrence; a character registered twice stays listed once.
void removeOne(List& list, engine::GameObject* human) {
    // Null must stop here, since it would match an empty entry in the list.
    if (!human) return;
    auto it =
        std::find_if(list.begin(), list.end(), [human](const engine::Ref<engine::GameObject>& r) { return r.get() == human; });
    if (it != list.end()) list.erase(it);
}

GameStateManager* mission() {
    GameStateManager* gsm = GameStateManager::instance.get();
    if (!gsm) engine::log::warn("kill registry: no mission controller to report to");
    return gsm;
}

} // namespace

void EnemyManager::Awake() { instance = this; }

void EnemyManager::AddEnemy(engine::GameObject* human) { currentEnemies.emplace_back(human); }

void EnemyManager::AddCivilian(engine::GameObject* human) { currentCivilians.emplace_back(human); }

void EnemyManager::EnemyKilled(engine::GameObject* human, bool isHeadshot) {
    // Listeners run before the lists change: they still see the dying enemy.
    onEnemyDead.invoke();
    // The removal comes before the empty tests below, so the last enemy's own death completes the
    // mission.
    removeOne(currentEnemies, human);

    if (checkHeadshot == CheckHeadshot::Yes) {
        // Head-shot-only levels never reach the mode forwarding.
        if (isHeadshot) {
            if (currentEnemies.empty()) completeMission();
        } else if (GameStateManager* gsm = mission()) {
            // One kill without a head shot fails the level, even if it emptied the list.
            gsm->needFailed = false;
            gsm->HideGameplay();
            gsm->LevelFailed(1.0f);
        }
        return;
    }

    // Tested before the forwarding, so in survival and PVP the wave controller hears of the last
    // kill after completion was requested.
    if (currentEnemies.empty()) completeMission();
    forwardToMode(human);
}

void EnemyManager::CivilianKilled(engine::GameObject* human) {
    // Here the list changes first, so listeners to a civilian's death no longer find the victim in
    // it.
    removeOne(currentCivilians, human);
    onCivilianDead.invoke();
    if (GameStateManager* gsm = mission()) {
        gsm->HideGameplay();
        gsm->SetKillingInfo();
        gsm->LevelFailed(3.0f);
    }
}

void EnemyManager::completeMission() {
    GameStateManager* gsm = mission();
    if (!gsm) return;
    // Once the registry has decided, a later hit on the player no longer fails the mission.
    gsm->needFailed = false;
    gsm->LevelCompleted(4.0f);
}

void EnemyManager::forwardToMode(engine::GameObject* human) {
    const int mode = PlayerPrefsManager::GetMap();
    if (mode != kModeSurvival && mode != kModePvp) return;
    // A missing controller is only logged: the score keeping below still hears of the kill.
    WaveControl* waves = WaveControl::instance.get();
    if (!waves)
        engine::log::warn("kill registry: no wave controller in this {} scene", mode == kModeSurvival ? "survival" : "PVP");

    if (mode == kModeSurvival) {
        EnemyDetect* detect = human ? human->getComponent<EnemyDetect>() : nullptr;
        if (detect)
            CurrentlyEnemyDead = detect->enemyNumber;
        else
            engine::log::warn("kill registry: killed enemy '{}' has no enemy number", human ? human->name() : "");
        // An enemy without a number is reported with the last stored one: after a kill of number
        // 4, it goes out as 4 again.
        if (waves) waves->EnemyDefeated(CurrentlyEnemyDead, human);
        if (GameStateManager* gsm = mission()) gsm->PrisonerKilled(CurrentlyEnemyDead);
        return;
    }
    // PVP passes the stored number, which only survival updates.
    if (GameStateManager* gsm = mission()) gsm->PrisonerKilled(0);
    if (waves) waves->EnemyDefeated(CurrentlyEnemyDead, human);
}

[[maybe_unused]] static const bool checkHeadshotNames =
    engine::registerEnum<CheckHeadshot>("CheckHeadshot", {{"No", 0}, {"Yes", 1}});

LONGSHOT_COMPONENT(EnemyManager) {
    type.field("checkHeadshot", &EnemyManager::checkHeadshot)
        .field("currentEnemies", &EnemyManager::currentEnemies)
        .field("currentCivilians", &EnemyManager::currentCivilians)
        .field("CurrentlyEnemyDead", &EnemyManager::CurrentlyEnemyDead)
        .op("AddEnemy", &EnemyManager::AddEnemy)
        .op("AddCivilian", &EnemyManager::AddCivilian)
        .op("CivilianKilled", &EnemyManager::CivilianKilled);
}

} // namespace game
