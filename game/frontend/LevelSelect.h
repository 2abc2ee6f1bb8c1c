#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/runtime/RunStatics.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/InfoDialoge.h"
#include "game/frontend/TopBarScript.h"
#include "game/mission/GameData.h"
#include "game/mission/LevelObjective.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class CharacterSelection;

enum class SelectedStory : int { StoryOne = 0, StoryTwo = 1, StoryThree = 2, Survival = 3, pvp = 4 };

// The level-selection screen: the campaign choice with survival and PVP, each campaign's pages of
// level buttons, the side bar with the selected level's objective and the play control. What is
// open comes from the profile's progress counters; playing writes the mode code and level and
// loads the mode's gameplay scene. `showLevelSelection` lives for the whole run: when set, opening
// the screen goes straight to the level list of the campaign under "Map".
class LevelSelect : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    static inline engine::RunStatic<bool> showLevelSelection{false};
    engine::AssetRef<GameData> gameData;
    engine::Ref<game::CharacterSelection> gearSelection;
    SelectedStory selectedStory = SelectedStory::StoryOne;
    engine::Ref<engine::GameObject> storySelection;
    engine::Ref<engine::GameObject> storyPanel_One;
    engine::Ref<engine::GameObject> storyPanel_Two;
    engine::Ref<engine::GameObject> storyPanel_Three;
    engine::Ref<engine::GameObject> sideBar;
    engine::Ref<LevelObjective> lvlObjective;
    std::string selectedImg; // sprite of the selected level button
    std::string defaultImg;  // sprite of the others
    Objects levelsPageStoryOne;
    Objects levelsOfStoryOne;
    Objects levelsPageStoryTwo;
    Objects levelsOfStoryTwo;
    engine::Ref<engine::GameObject> LockStoryTwo;
    engine::Ref<engine::GameObject> UnlockStoryTwo;
    Objects levelsPageStoryThree;
    Objects levelsOfStoryThree;
    engine::Ref<engine::GameObject> LockStoryThree;
    engine::Ref<engine::GameObject> UnlockStoryThree;
    engine::Ref<engine::GameObject> LockSurvivalMode;
    engine::Ref<engine::GameObject> UnlockSurvivalMode;
    engine::Ref<engine::GameObject> LockPvp;
    engine::Ref<engine::GameObject> UnlockPvp;
    engine::Ref<TopBarScript> topBar;
    engine::Ref<engine::AudioSource> buttonAudioSource;
    engine::Ref<engine::GameObject> tutorial;
    std::string storySceneName_One = "StoryOne_Levels";
    std::string storySceneName_Two = "StoryTwo_Levels";
    std::string storySceneName_Three = "StoryThree_Levels";
    std::string PVP_Mode = "PVP";
    std::string Survival = "Survival";
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::Image> loadingRadial;
    engine::Ref<engine::Text> loadingText;
    engine::Ref<InfoDialoge> infoDialoge;
    engine::Ref<engine::GameObject> viewAdMenu;
    engine::Ref<engine::Text> countdownText;
    int countdownDuration = 3;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SelectStory(int value);
    void LoadLevel(int id);
    void NextButton();
    void PreviousButton();
    void PlayLevel();
    void GetFreeCoins();
    void YesLevelSelectReward();
    void NoLevelSelectReward();
    void EnableLockedText(int mode);
    void CharacterSelection();
    void DisplayAds();
    // Hides the three level panels and the side bar (not the campaign choice).
    void HidePanels();

    void CheckLocks();
    void InitializeLevels_StoryOne();
    void InitializeLevels_StoryTwo();
    void InitializeLevels_StoryThree();
    void InitializeLevelsPage_StoryOne();
    void InitializeLevelsPage_StoryTwo();
    void InitializeLevelsPage_StoryThree();

    // The page showing a level index (five levels a page); -1 beyond the table.
    static int pageOfLevel(int index);

private:
    // One campaign's lists and counters.
    struct Campaign {
        Objects* pages;
        Objects* levels;
        int* pageCounter;
        int* levelCounter;
        int story; // 1, 2 or 3
    };
    Campaign campaign(int story);
    // 1, 2 or 3 for the campaigns; 0 for survival and PVP.
    static int storyNumber(SelectedStory story);
    void click() const;
    void initializeLevels(int story);
    void initializeLevelsPage(const Campaign& c);
    void turnPage(int step);
    // Shows the locks of one campaign's level buttons; true when its fourth level is open.
    bool checkLevelLocks(const Objects& levels, int open);
    int openLevels(int story) const;
    engine::Routine DisableThis(float seconds, int mode);
    engine::Ref<engine::GameObject>* lockOverlay(int mode);

    engine::Ref<engine::GameObject> levelSelectionScreen;
    int levelPageCounter_StoryOne = 0;
    int levelCounter_StoryOne = 0;
    int levelPageCounter_StoryTwo = 0;
    int levelCounter_StoryTwo = 0;
    int levelPageCounter_StoryThree = 0;
    int levelCounter_StoryThree = 0;
    std::shared_ptr<engine::AsyncOperation> ao;
};

} // namespace game
