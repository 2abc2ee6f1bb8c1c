/*
 * Drives the choice of campaign, page and level, and starts the matching scene. Opening the screen
 * refreshes the locks, then shows either the campaign choice or the mode stored in the profile.
 * SelectStory sets selectedStory, which LoadLevel, turnPage and PlayLevel read to find the
 * campaign they act on, so it has to be set before they run. The campaigns share their code
 * through a Campaign record that points at the lists and counters of one of them. Level indexes
 * count from 0, while the campaign numbers and the counts of open levels start at 1.
 */
#include "game/frontend/LevelSelect.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/ui/Button.h"
#include "game/frontend/CharacterSelection.h"
#include "game/frontend/FreeCoins.h"
#include "game/frontend/MenuControls.h"
#include "game/profile/ModeCodes.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/profile/SceneLoading.h"
#include "game/services/AdCountdown.h"
#include "game/services/Advertising.h"
#include "game/services/RewardedVideo.h"

#include <algorithm>

namespace game {

using engine::GameObject;
using engine::Ref;
using P = PlayerPrefsManager;

namespace {

// An empty reference, or an object with no Button, is left as it is.
void setInteractable(const Ref<GameObject>& object, bool on) {
    if (!object) return;
    if (auto* button = object->getComponent<engine::Button>()) button->interactable = on;
}

GameObject* childObject(const GameObject& parent, int index) {
    engine::Transform* child = parent.transform().child(index);
    return child ? &child->gameObject() : nullptr;
}

// A level button: its number label is the first child, its lock icon the second.
void showLevelButton(GameObject& button, int index, bool open) {
    // The index counts from 0 and the label from 1, so index 0 reads "1". A button lacking the
    // label or the lock icon still gets its other parts set.
    if (GameObject* number = childObject(button, 0))
        if (auto* label = number->getComponentInChildren<engine::Text>(true)) {
            label->text.clear();
            label->text = std::to_string(index + 1);
        }
    if (GameObject* lock = childObject(button, 1)) lock->setActive(!open);
    if (auto* b = button.getComponent<engine::Button>()) b->interactable = open;
}

// An entry of the campaign choice opens: its lock overlay goes, its button can be pressed.
void unlockEntry(const Ref<GameObject>& lock, const Ref<GameObject>& entry) {
    setObjectActive(lock, false);
    setInteractable(entry, true);
}

// All pages go off first, so at most one stays visible. A page number outside the list leaves them
// all hidden.
void showOnly(const LevelSelect::Objects& pages, int page) {
    for (const auto& p : pages) setObjectActive(p, false);
    if (page >= 0 && page < static_cast<int>(pages.size())) setObjectActive(pages[static_cast<std::size_t>(page)], true);
}

} // namespace

// Turns the enum, which starts at 0, into the campaign number, which starts at 1. The 0 for the
// other modes is the signal on which LoadLevel and turnPage stop, since those modes have no level
// list.
int LevelSelect::storyNumber(SelectedStory story) {
    switch (story) {
    case SelectedStory::StoryOne:
        return 1;
    case SelectedStory::StoryTwo:
        return 2;
    case SelectedStory::StoryThree:
        return 3;
    default:
        return 0;
    }
}

// The record holds pointers to this component's own members, so writing through it changes the
// real counters. A number other than 2 or 3 gives campaign one.
LevelSelect::Campaign LevelSelect::campaign(int story) {
    switch (story) {
    case 2:
        return {&levelsPageStoryTwo, &levelsOfStoryTwo, &levelPageCounter_StoryTwo, &levelCounter_StoryTwo, 2};
    case 3:
        return {&levelsPageStoryThree, &levelsOfStoryThree, &levelPageCounter_StoryThree, &levelCounter_StoryThree, 3};
    default:
        return {&levelsPageStoryOne, &levelsOfStoryOne, &levelPageCounter_StoryOne, &levelCounter_StoryOne, 1};
    }
}

void LevelSelect::click() const { playClick(buttonAudioSource); }

void LevelSelect::Start() { levelSelectionScreen = &gameObject(); }

// Locks are refreshed before a campaign is opened, so its buttons already show the right state
// when its panel appears.
void LevelSelect::OnEnable() {
    if (topBar) topBar->Initialization();
    CheckLocks();
    // A "Map" value the screen does not know (a damaged profile) opens the campaign choice
    // rather than a screen with nothing on it.
    const int map = P::GetMap();
    // With survival or PVP in the profile, SelectStory starts loading that mode at once, as it has
    // no level list to show.
    if (showLevelSelection && (isStoryMode(map) || map == kModeSurvival || map == kModePvp))
        SelectStory(map);
    else
        setObjectActive(storySelection, true);
    // Shows the page held in the campaign's counter. After a plain opening this brings back the
    // page last viewed; after SelectStory it repeats the page just chosen.
    switch (selectedStory) {
    case SelectedStory::StoryOne:
        InitializeLevelsPage_StoryOne();
        break;
    case SelectedStory::StoryTwo:
        InitializeLevelsPage_StoryTwo();
        break;
    case SelectedStory::StoryThree:
        InitializeLevelsPage_StoryThree();
        break;
    default:
        break;
    }
}

// The campaign panels are put away on leaving, so that the next opening can show the campaign
// choice without an old level list beside it.
void LevelSelect::OnDisable() { HidePanels(); }

void LevelSelect::HidePanels() {
    for (auto* panel : {&storyPanel_One, &storyPanel_Two, &storyPanel_Three, &sideBar}) setObjectActive(*panel, false);
}

// --- Locks -------------------------------------------------------------------------------------

// A campaign always has its first level open, and never more than it has buttons, whatever the
// profile says.
int LevelSelect::openLevels(int story) const {
    const int raw = openLevelsOfMode(story);
    const auto& levels = story == 1 ? levelsOfStoryOne : story == 2 ? levelsOfStoryTwo : levelsOfStoryThree;
    const int buttons = static_cast<int>(levels.size());
    // With 20 buttons, a stored count of 0 gives 1, 12 stays 12 and 35 gives 20. An empty list
    // sets no upper limit, so only the minimum of 1 applies.
    return std::max(1, buttons > 0 ? std::min(raw, buttons) : raw);
}

bool LevelSelect::checkLevelLocks(const Objects& levels, int open) {
    bool fourthOpen = false;
    const int count = static_cast<int>(levels.size());
    for (int i = 0; i < count; ++i) {
        // `open` is a count, not an index: with 4 open, indexes 0 to 3 pass and index 4 is locked.
        const bool isOpen = i < std::min(count, open);
        if (GameObject* button = levels[static_cast<std::size_t>(i)].get()) showLevelButton(*button, i, isOpen);
        // Index 3 is the fourth level. The test stands outside the button check, so an empty slot
        // in the list still counts, but a list of three buttons can never report a fourth level.
        if (isOpen && i >= 3) fourthOpen = true;
    }
    return fourthOpen;
}

// Four open levels of campaign one open campaign three; four of campaign three open campaign
// two, PVP and survival. Nothing locks an entry again.
void LevelSelect::CheckLocks() {
    if (checkLevelLocks(levelsOfStoryOne, openLevels(1))) unlockEntry(LockStoryThree, UnlockStoryThree);
    // The result is dropped because progress in campaign two opens no further entry; the call is
    // made for its effect on the buttons.
    checkLevelLocks(levelsOfStoryTwo, openLevels(2));
    if (checkLevelLocks(levelsOfStoryThree, openLevels(3))) {
        unlockEntry(LockStoryTwo, UnlockStoryTwo);
        unlockEntry(LockPvp, UnlockPvp);
        unlockEntry(LockSurvivalMode, UnlockSurvivalMode);
    }
}

// Returns the address of the member, so callers need two tests: one for a mode without an overlay,
// such as campaign one, and one for an overlay that is not set.
Ref<GameObject>* LevelSelect::lockOverlay(int mode) {
    switch (mode) {
    case kModeStoryTwo:
        return &LockStoryTwo;
    case kModeStoryThree:
        return &LockStoryThree;
    case kModeSurvival:
        return &LockSurvivalMode;
    case kModePvp:
        return &LockPvp;
    default:
        return nullptr;
    }
}

// The overlay's message shows for three seconds, during which the overlay cannot be pressed again.
void LevelSelect::EnableLockedText(int mode) {
    if (Ref<GameObject>* lock = lockOverlay(mode); lock && *lock) {
        setInteractable(*lock, false);
        if (GameObject* message = childObject(**lock, 0)) message->setActive(true);
    }
    // The wait starts even if no overlay was found; DisableThis makes the same tests and then does
    // nothing.
    startCoroutine(DisableThis(3.0f, mode));
}

// Reverses EnableLockedText after the wait. It carries the mode rather than the object and looks
// the overlay up again, so the reference is tested afresh once the time has passed.
engine::Routine LevelSelect::DisableThis(float seconds, int mode) {
    co_await engine::waitForSeconds(seconds);
    if (Ref<GameObject>* lock = lockOverlay(mode); lock && *lock) {
        setInteractable(*lock, true);
        if (GameObject* message = childObject(**lock, 0)) message->setActive(false);
    }
}

// --- Campaigns and levels ----------------------------------------------------------------------

void LevelSelect::SelectStory(int value) {
    // The order matters at the end: selectedStory has to be set before initializeLevels, because
    // the LoadLevel call inside it finds its campaign from selectedStory and would otherwise mark
    // a level in the previous one. The mode code in `value` also serves as the campaign number
    // there.
    auto openCampaign = [&](const Ref<GameObject>& panel, SelectedStory story) {
        P::SetSMap(value);
        setObjectActive(storySelection, false);
        setObjectActive(panel, true);
        setObjectActive(sideBar, true);
        selectedStory = story;
        initializeLevels(value);
    };
    switch (value) {
    case kModeStoryOne:
        openCampaign(storyPanel_One, SelectedStory::StoryOne);
        break;
    case kModeStoryTwo:
        openCampaign(storyPanel_Two, SelectedStory::StoryTwo);
        break;
    case kModeStoryThree:
        openCampaign(storyPanel_Three, SelectedStory::StoryThree);
        break;
    // Survival and PVP skip the level list. The selected mode is set first because PlayLevel picks
    // the level and the scene from it.
    case kModeSurvival:
        P::SetSMap(kModeSurvival);
        selectedStory = SelectedStory::Survival;
        PlayLevel();
        break;
    case kModePvp:
        P::SetSMap(kModePvp);
        selectedStory = SelectedStory::pvp;
        PlayLevel();
        break;
    // An unknown value changes neither the profile nor the screen.
    default:
        break;
    }
}

// Indexes 0 to 4 give page 0, 5 gives 1 and 29 gives 5; from 30 on the answer is -1. A negative
// index also gives page 0.
int LevelSelect::pageOfLevel(int index) {
    if (index <= 4) return 0;
    if (index >= 30) return -1;
    return index / 5;
}

// The newest open level becomes the selected one, on its page.
void LevelSelect::initializeLevels(int story) {
    Campaign c = campaign(story);
    const int n = openLevels(story);
    *c.levelCounter = n;
    // LoadLevel takes an index, so it gets one less than the count, and it overwrites the counter
    // set just above with that index. With 7 levels open, level index 6 is selected and its page
    // is 6 / 5 = 1. The call also plays the click sound.
    LoadLevel(n - 1);
    const int x = n - 1;
    // Campaign three opens on its first page wherever the newest level lies. For the others, a
    // level beyond the page table leaves the page counter as it was.
    if (story == 3) {
        *c.pageCounter = 0;
    } else if (const int page = pageOfLevel(x); page >= 0) {
        if (story == 1 && x >= 20 && x <= 24) engine::log::info("PageCounter: 4");
        // A page the list lacks is read as its last one.
        *c.pageCounter = c.pages->empty() ? 0 : std::min(page, static_cast<int>(c.pages->size()) - 1);
    }
    initializeLevelsPage(c);
}

// Only displays the counter's page; the counter itself is not corrected here, so it must already
// suit the list.
void LevelSelect::initializeLevelsPage(const Campaign& c) {
    if (c.story == 1) engine::log::info("PageCounter: {}", *c.pageCounter);
    showOnly(*c.pages, *c.pageCounter);
}

// Each of these expects its own campaign to be the selected one already, since the LoadLevel call
// they lead to acts on selectedStory and not on the number passed here.
void LevelSelect::InitializeLevels_StoryOne() { initializeLevels(1); }
void LevelSelect::InitializeLevels_StoryTwo() { initializeLevels(2); }
void LevelSelect::InitializeLevels_StoryThree() { initializeLevels(3); }
void LevelSelect::InitializeLevelsPage_StoryOne() { initializeLevelsPage(campaign(1)); }
void LevelSelect::InitializeLevelsPage_StoryTwo() { initializeLevelsPage(campaign(2)); }
void LevelSelect::InitializeLevelsPage_StoryThree() { initializeLevelsPage(campaign(3)); }

void LevelSelect::turnPage(int step) {
    click();
    const int story = storyNumber(selectedStory);
    if (story == 0) return;
    Campaign c = campaign(story);
    // With six pages the last index is 5, so a step forward from page 5 stays there, as does a
    // step back from page 0. The outer limit of 0 keeps the range valid for an empty list, where
    // clamp would otherwise get an upper bound below its lower one.
    const int last = std::max(0, static_cast<int>(c.pages->size()) - 1);
    *c.pageCounter = std::clamp(*c.pageCounter + step, 0, last);
    showOnly(*c.pages, *c.pageCounter);
}

void LevelSelect::NextButton() { turnPage(1); }
void LevelSelect::PreviousButton() { turnPage(-1); }

// Locks are not tested here: a locked button cannot be pressed.
void LevelSelect::LoadLevel(int id) {
    click();
    const int story = storyNumber(selectedStory);
    if (story == 0) return;
    Campaign c = campaign(story);
    // The whole list is gone through rather than just two buttons, so no record of the previous
    // choice is needed. An id outside the list leaves every button with the default sprite, yet it
    // is still stored as the selected level.
    for (std::size_t i = 0; i < c.levels->size(); ++i)
        if (GameObject* button = (*c.levels)[i].get())
            if (auto* image = button->getComponent<engine::Image>())
                image->sprite = static_cast<int>(i) == id ? selectedImg : defaultImg;
    *c.levelCounter = id;
    if (lvlObjective) lvlObjective->SetObjectiveIndex(id, story);
}

// Writes the chosen level to the profile before loading starts. The campaigns use the index last
// stored by LoadLevel; survival and PVP use fixed numbers. Typing of the objective text is stopped
// first.
void LevelSelect::PlayLevel() {
    if (lvlObjective) lvlObjective->StopTexting();
    std::string scene;
    switch (selectedStory) {
    case SelectedStory::StoryOne:
        P::SetCurrentLevelOfStoryOne(levelCounter_StoryOne);
        scene = storySceneName_One;
        break;
    case SelectedStory::StoryTwo:
        P::SetCurrentLevelOfStoryTwo(levelCounter_StoryTwo);
        scene = storySceneName_Two;
        break;
    case SelectedStory::StoryThree:
        P::SetCurrentLevelOfStoryThree(levelCounter_StoryThree);
        scene = storySceneName_Three;
        break;
    // Survival has no level entry of its own here: it puts a fixed 25 in campaign one's current
    // level, replacing the value stored there.
    case SelectedStory::Survival:
        engine::log::info("Prisoner Level 20");
        P::SetCurrentLevelOfStoryOne(25);
        scene = Survival;
        break;
    // PVP likewise borrows campaign three's entry, with a fixed 5.
    case SelectedStory::pvp:
        engine::log::info("pvp Level 6");
        P::SetCurrentLevelOfStoryThree(5);
        scene = PVP_Mode;
        break;
    }
    // The routine gets the address of a member, not of a local, because it can go on running after
    // this method has returned.
    startCoroutine(LoadTheLevel(&ao, scene, LoadingDisplay{Loading, loadingRadial, loadingText}, "%", true));
}

// --- Offers and routing ------------------------------------------------------------------------

void LevelSelect::GetFreeCoins() {
    click();
    // A false result means that no video was offered, and the player is told at once. Otherwise
    // the reward is left to the method passed in.
    if (!offerRewardedVideo(*this, &LevelSelect::YesLevelSelectReward)) NoLevelSelectReward();
}

void LevelSelect::YesLevelSelectReward() { FreeCoins::grant(infoDialoge.get(), topBar.get()); }

void LevelSelect::NoLevelSelectReward() { FreeCoins::noVideo(infoDialoge.get()); }

// The gear screen is given this screen's object before it is activated, so it has the reference by
// the time it opens. Without a gear screen nothing is hidden, which keeps the player from ending
// up on an empty display. Hiding this screen also puts the level panels away through OnDisable.
void LevelSelect::CharacterSelection() {
    if (!gearSelection) return;
    gearSelection->TakeMyReference(levelSelectionScreen.get());
    setObjectActive(levelSelectionScreen, false);
    gearSelection->gameObject().setActive(true);
}

// Without the advertising service the countdown is not started either.
void LevelSelect::DisplayAds() {
    if (Advertising::instance) startCoroutine(ShowInterstitialWithCountdown(viewAdMenu, countdownText, countdownDuration));
}

// The enum is registered ahead of the field that uses it. The names are plain strings, so renaming
// a member in C++ does not rename its entry. The page and level counters are left out, as is the
// run-wide showLevelSelection flag.
LONGSHOT_COMPONENT(LevelSelect) {
    engine::registerEnum<SelectedStory>("SelectedStory",
                                        {{"StoryOne", 0}, {"StoryTwo", 1}, {"StoryThree", 2}, {"Survival", 3}, {"pvp", 4}});
    type.field("gameData", &LevelSelect::gameData)
        .field("gearSelection", &LevelSelect::gearSelection)
        .field("selectedStory", &LevelSelect::selectedStory)
        .field("storySelection", &LevelSelect::storySelection)
        .field("storyPanel_One", &LevelSelect::storyPanel_One)
        .field("storyPanel_Two", &LevelSelect::storyPanel_Two)
        .field("storyPanel_Three", &LevelSelect::storyPanel_Three)
        .field("sideBar", &LevelSelect::sideBar)
        .field("lvlObjective", &LevelSelect::lvlObjective)
        .field("selectedImg", &LevelSelect::selectedImg)
        .field("defaultImg", &LevelSelect::defaultImg)
        .field("levelsPageStoryOne", &LevelSelect::levelsPageStoryOne)
        .field("levelsOfStoryOne", &LevelSelect::levelsOfStoryOne)
        .field("levelsPageStoryTwo", &LevelSelect::levelsPageStoryTwo)
        .field("levelsOfStoryTwo", &LevelSelect::levelsOfStoryTwo)
        .field("LockStoryTwo", &LevelSelect::LockStoryTwo)
        .field("UnlockStoryTwo", &LevelSelect::UnlockStoryTwo)
        .field("levelsPageStoryThree", &LevelSelect::levelsPageStoryThree)
        .field("levelsOfStoryThree", &LevelSelect::levelsOfStoryThree)
        .field("LockStoryThree", &LevelSelect::LockStoryThree)
        .field("UnlockStoryThree", &LevelSelect::UnlockStoryThree)
        .field("LockSurvivalMode", &LevelSelect::LockSurvivalMode)
        .field("UnlockSurvivalMode", &LevelSelect::UnlockSurvivalMode)
        .field("LockPvp", &LevelSelect::LockPvp)
        .field("UnlockPvp", &LevelSelect::UnlockPvp)
        .field("topBar", &LevelSelect::topBar)
        .field("buttonAudioSource", &LevelSelect::buttonAudioSource)
        .field("tutorial", &LevelSelect::tutorial)
        .field("storySceneName_One", &LevelSelect::storySceneName_One)
        .field("storySceneName_Two", &LevelSelect::storySceneName_Two)
        .field("storySceneName_Three", &LevelSelect::storySceneName_Three)
        .field("PVP_Mode", &LevelSelect::PVP_Mode)
        .field("Survival", &LevelSelect::Survival)
        .field("Loading", &LevelSelect::Loading)
        .field("loadingRadial", &LevelSelect::loadingRadial)
        .field("loadingText", &LevelSelect::loadingText)
        .field("infoDialoge", &LevelSelect::infoDialoge)
        .field("viewAdMenu", &LevelSelect::viewAdMenu)
        .field("countdownText", &LevelSelect::countdownText)
        .field("countdownDuration", &LevelSelect::countdownDuration)
        .op("SelectStory", &LevelSelect::SelectStory)
        .op("LoadLevel", &LevelSelect::LoadLevel)
        .op("NextButton", &LevelSelect::NextButton)
        .op("PreviousButton", &LevelSelect::PreviousButton)
        .op("PlayLevel", &LevelSelect::PlayLevel)
        .op("GetFreeCoins", &LevelSelect::GetFreeCoins)
        .op("YesLevelSelectReward", &LevelSelect::YesLevelSelectReward)
        .op("NoLevelSelectReward", &LevelSelect::NoLevelSelectReward)
        .op("EnableLockedText", &LevelSelect::EnableLockedText)
        .op("CharacterSelection", &LevelSelect::CharacterSelection)
        .op("DisplayAds", &LevelSelect::DisplayAds)
        .op("HidePanels", &LevelSelect::HidePanels)
        .op("CheckLocks", &LevelSelect::CheckLocks);
}

} // namespace game
