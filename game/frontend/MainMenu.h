#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/frontend/InfoDialoge.h"
#include "game/frontend/Settings.h"
#include "game/frontend/TopBarScript.h"

#include <string>

namespace game {

class CharacterSelection;

// The main-menu screen: routes to the level and sniper selections, the games service's screens,
// free coins and the outside pages; the back key quits. After a mission it forwards the player
// straight to the level selection.
class MainMenu : public engine::Component {
public:
    engine::Ref<engine::AudioSource> buttonAudioSource;
    engine::Ref<engine::GameObject> mainMenuScreen;
    engine::Ref<engine::GameObject> levelSelection;
    engine::Ref<game::CharacterSelection> gearSelection;
    engine::Ref<TopBarScript> topBar;
    engine::Ref<game::Settings> settings;
    engine::Ref<engine::GameObject> exitButton;
    engine::Ref<InfoDialoge> infoDialoge;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void ShowMediationTestSuite();
    void ShowAchievements();
    void CharacterSelection();
    void ShowLeaderboard();
    void GetFreeCoins();
    void YesMainMenuReward();
    void NoMainMenuReward();
    void Exit();
    void RateUs();
    void Promotion(const std::string& s);
    void MoreGames();
    void FaceBook();
    void Youtube();
    void ToggleObject(engine::GameObject* target);
    void OpenURL(const std::string& val);

private:
    void click() const;
    void openPage(const std::string& address);
    void openLevelSelectionAfterMission();
};

} // namespace game
