/*
 * Steps through a list of page objects on a timer and records the progress in the profile.
 * Enabling shows page 0 at once and starts the coroutine, which shows the others in turn, stores
 * the type's number plus one and switches its own object off.
 */
#include "game/frontend/Tutorial.h"

#include "engine/reflect/Registry.h"
#include "game/frontend/MenuControls.h"
#include "game/profile/PlayerPrefsManager.h"

namespace game {

void Tutorial::OnEnable() {
    if (tutorials.empty()) {
        PlayerPrefsManager::SetTutorials(static_cast<int>(type));
        return;
    }
    showPage(0);
    startCoroutine(run());
}

void Tutorial::showPage(std::size_t page) {
    for (const auto& p : tutorials) setObjectActive(p, false);
    if (page < tutorials.size()) setObjectActive(tutorials[page], true);
}

engine::Routine Tutorial::run() {
    // Page 0 is already up, so the loop starts at 1; three pages of 2 seconds end after 6.
    std::size_t i = 1;
    co_await engine::waitForSeconds(waitForNextTut);
    while (i < tutorials.size()) {
        showPage(i);
        ++i;
        co_await engine::waitForSeconds(waitForNextTut);
    }
    PlayerPrefsManager::SetTutorials(static_cast<int>(type) + 1);
    gameObject().setActive(false);
}

LONGSHOT_COMPONENT(Tutorial) {
    engine::registerEnum<WhichTutorial>("WhichTutorial",
                                        {{"MainMenu", 0}, {"WeaponSelection", 1}, {"LevelSelection", 2}, {"GamePlay", 3}});
    type.field("tutorials", &Tutorial::tutorials)
        .field("waitForNextTut", &Tutorial::waitForNextTut)
        .field("type", &Tutorial::type);
}

} // namespace game
