/*
 * Builds a complete mission world in code and steps it frame by frame for the mission tests.
 * startScenes stores the mode, registers buildMission as the builder of the three gameplay scenes
 * and starts the engine on the one that fits the mode. Building a scene fills gsm, level and
 * player, so a test calls startScenes first, then moves time on with tick or runGame and looks at
 * the screens through active. The three pointers refer to objects of the current world, so they
 * have to be filled again once that world is replaced.
 */
#pragma once

#include "engine/audio/NullAudioBackend.h"
#include "engine/render/Camera.h"
#include "game/mission/GameStateManager.h"
#include "game/mission/LevelManager.h"
#include "game/profile/PlayerPrefsManager.h"
#include "kits/weapon/PlayerMotor.h"
#include "support/EngineFixture.h"

#include <memory>

namespace testsupport {

// A gameplay scene built in code: the mission controller with its screens and labels, a level
// with one player variant, and a small text table. Scenes: 0 "Menus", 1 the gameplay scene.
class MissionTest : public EngineTest {
protected:
    using GSM = game::GameStateManager;

    // Screens start hidden unless asked otherwise, so one that a test later finds active was
    // switched on while the mission ran.
    engine::GameObject* screen(const char* name, bool active = false) {
        auto* g = engine::GameObject::create(name);
        g->setActive(active);
        return g;
    }
    // Labels are visible by default, the reverse of screen; the popups pass false so that their
    // appearance can be noticed.
    engine::Text* label(const char* name, bool active = true) {
        auto* g = screen(name, active);
        return g->addComponent<engine::Text>();
    }

    // Each text carries its story and its zero-based index, so the shown string tells which list
    // and which entry was picked: "two hint 3" can only be the fourth hint of the second story.
    std::shared_ptr<game::GameData> makeData() {
        auto d = std::make_shared<game::GameData>();
        for (int i = 0; i < 26; ++i) {
            d->levelObjectives_StoryOne.push_back("one objective " + std::to_string(i));
            d->levelHints_StoryOne.push_back("one hint " + std::to_string(i));
        }
        // The second story has indices 0 to 24, one fewer than the first, which ends at 25.
        for (int i = 0; i < 25; ++i) {
            d->levelObjectives_StoryTwo.push_back("two objective " + std::to_string(i));
            d->levelHints_StoryTwo.push_back("two hint " + std::to_string(i));
        }
        for (int i = 0; i < 6; ++i) {
            d->levelObjectives_StoryThree.push_back("three objective " + std::to_string(i));
            d->levelHints_StoryThree.push_back("three hint " + std::to_string(i));
        }
        return d;
    }

    // Builds the mission scene in the current world. `level` settings are applied before Start.
    void buildMission(std::function<void(game::LevelManager&)> configure = {}) {
        // The batch stays open until every reference below is set and `configure` has run, which
        // is what keeps Start from seeing a half-wired controller.
        world().beginBatch();
        auto* go = engine::GameObject::create("GameStateManager");
        go->addComponent<engine::AudioSource>();
        gsm = go->addComponent<GSM>();
        gsm->gameData.asset = makeData();
        // The clips carry only a name and a length of one second; the distinct names let a test
        // tell which sound was asked for.
        for (auto [ref, name] : {std::pair{&gsm->alarm, "alarm"}, {&gsm->loseEffect, "lose"}, {&gsm->winEffect, "win"}}) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = name;
            clip->length = 1.0f;
            ref->asset = clip;
        }
        gsm->gameObjectiveScreen = screen("ObjectiveScreen");
        gsm->skipButton = screen("SkipButton", true);
        gsm->playButton = screen("PlayButton");
        gsm->objectiveTextTyperwithOutCutScene = label("Objective");
        gsm->hintText = label("Hint");
        gsm->hintTextGameplay = label("GameplayHint");
        gsm->timeBar = screen("TimeBar", true);
        gsm->pauseButton = screen("PauseButton", true);
        gsm->gameplayScreen = screen("Gameplay", true);
        gsm->timeText = label("Time");
        gsm->gamePauseScreen = screen("PauseScreen");
        gsm->levelFailScreen = screen("FailScreen");
        gsm->levelCompletedScreen = screen("SuccessScreen");
        gsm->timesUpText = label("TimesUp", false);
        gsm->killingInfoText = label("KillingInfo", false);
        gsm->gameRateScreen = screen("RateScreen");
        gsm->nextButton = screen("NextButton", true);
        gsm->levelCompleteText = screen("StoryFinished");
        gsm->TotalKilledText = label("TotalKilled");
        gsm->currentEarnedCash = label("CurrentCash");
        gsm->totalEarnedCash = label("TotalCash");
        gsm->PrisonerInfoBG = screen("PrisonerInfo");
        gsm->highScoreBox = screen("HighScoreBox");
        gsm->PrisonerKilledText = label("PrisonerKilled");
        gsm->highScoreText = label("HighScore");
        gsm->highScoreReward = label("HighScorePopup", false);
        gsm->RewardsPopup = label("RewardsPopup", false);
        gsm->loading = screen("Loading");
        auto* music = engine::GameObject::create("Music")->addComponent<engine::AudioSource>();
        gsm->bgMusicAudioSource = music;

        auto* levelObject = engine::GameObject::create("Level (1)");
        level = levelObject->addComponent<game::LevelManager>();
        player = engine::GameObject::create("Player", &levelObject->transform());
        // The player is switched off before its camera and motor are added, so neither is active
        // in the hierarchy until something turns the player on.
        player->setActive(false);
        auto* cam = engine::GameObject::create("MainCamera", &player->transform());
        cam->setTag("MainCamera");
        cam->addComponent<engine::Camera>();
        player->addComponent<kits::PlayerMotor>()->mainCamera = cam;
        level->player.emplace_back(player);
        level->onLevelCompleteCash = 200;
        // Runs after the defaults, so a test can replace them, for instance the 200 cash for
        // completing the level.
        if (configure) configure(*level);
        world().endBatch();
    }

    void startScenes(int mode = 1, std::function<void(game::LevelManager&)> configure = {}) {
        // Stored before the engine starts, so the scene already finds its mode when it is built.
        game::PlayerPrefsManager::SetSMap(mode);
        // The builders hold their own copy of `configure`, because they are called after the
        // argument of this function may be gone. Loading a scene again builds a new mission with
        // the same settings.
        engine().scenes().setBuildList({{"Menus", nullptr},
                                        {"StoryOne_Levels", [this, configure](engine::World&) { buildMission(configure); }},
                                        {"Survival", [this, configure](engine::World&) { buildMission(configure); }},
                                        {"PVP", [this, configure](engine::World&) { buildMission(configure); }}});
        // Mode 100 picks "Survival", 200 picks "PVP", and any other value falls to the story scene
        // at index 1.
        const int index = mode == 100 ? 2 : mode == 200 ? 3 : 1;
        engine().start(index);
        tick(); // Start: objective screen up
    }

    // Runs frames until `seconds` of game time have passed, or until a result screen has all but
    // frozen game time (a time scale of 1e-7 would take ages to get there).
    void runGame(double seconds) {
        // The end is a point in game time, not a number of frames. The 1e-9 absorbs rounding in
        // the summed frame times, which could otherwise cost one frame too many, and `guard` ends
        // the loop after a million frames if the clock does not get there. The time scale is
        // looked at after the tick, so even a call made on a result screen runs one frame.
        const double end = engine().time().gameTime + seconds;
        int guard = 0;
        while (engine().time().gameTime < end - 1e-9 && ++guard < 1000000) {
            tick();
            if (engine().time().timeScale < 1e-6f) break;
        }
    }

    // An unset or dead reference counts as not shown, and so does a screen whose parent is hidden.
    bool active(engine::Ref<engine::GameObject> g) const { return g && g->activeInHierarchy(); }

    // Null until buildMission has run.
    GSM* gsm = nullptr;
    game::LevelManager* level = nullptr;
    engine::GameObject* player = nullptr;
};

} // namespace testsupport
