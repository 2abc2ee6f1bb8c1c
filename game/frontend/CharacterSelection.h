#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/frontend/InfoDialoge.h"
#include "game/frontend/TopBarScript.h"
#include "game/mission/GameData.h"

#include <string>
#include <vector>

namespace game {

// The sniper-selection screen: one rifle at a time under an orbiting view camera, its four stat
// texts and, while locked, its price. The player browses, buys with cash and selects; only
// selecting changes the saved sniper.
class CharacterSelection : public engine::Component {
public:
    engine::TemplateRef gunCamera;                // view camera with an orbit controller
    engine::Ref<engine::GameObject> gunsRoot;     // what the view camera orbits
    engine::Ref<engine::GameObject> gunCameraIns; // where the view camera is created
    std::vector<engine::Ref<engine::GameObject>> guns;
    engine::Ref<engine::GameObject> gesture; // may be absent
    engine::AssetRef<GameData> gameData;
    engine::Ref<engine::GameObject> lockImageOfChar;
    engine::Ref<engine::GameObject> selectCharacterButton;
    engine::Ref<engine::GameObject> purchaseCharacterButton;
    engine::Ref<engine::Text> damageImg;
    engine::Ref<engine::Text> accuracyImg;
    engine::Ref<engine::Text> rangeImg;
    engine::Ref<engine::Text> ammoImg;
    engine::Ref<TopBarScript> topBar;
    engine::Ref<engine::Text> gunPriceText; // its parent is the price tag
    engine::Ref<engine::AudioSource> buttonAudioSource;
    engine::Ref<engine::GameObject> needCashDialoge;
    engine::Ref<InfoDialoge> infoDialoge;
    engine::Ref<engine::GameObject> selectedTag; // over the rifle the player plays with; may be absent
    engine::Ref<engine::Text> gunNameText;       // the shown rifle's name; may be absent
    std::vector<std::string> gunNames;           // by rifle index

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void NextCharacter();
    void PreviousCharacter();
    void SelectCharacterByIndex(int i);
    void SelectCharacter();
    void BuyCharacter();
    void GetFreeCoins();
    void YesCharacterSelectionReward();
    void NoCharacterSelectionReward();
    void TakeMyReference(engine::GameObject* reference);
    void GoToPreviousScreen();
    void CheckForLocks();
    void SetCharacterStats(int gunID);
    void HideGesture();

    int shownIndex() const { return currentCharacterIndex; }
    engine::GameObject* viewCamera() const { return cam.get(); }

private:
    void click() const;
    void show(int index);
    void refreshViewCamera();
    int price(int index) const;

    int currentCharacterIndex = 0;
    engine::Ref<engine::GameObject> cam;
    engine::Ref<engine::GameObject> previousScreen;
    engine::Ref<engine::GameObject> characterSelectionScreen;
};

} // namespace game
