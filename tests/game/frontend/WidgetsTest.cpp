/*
 * Exercises small front-end components on a bare engine: tutorial pages, the cash counter,
 * scrolling images, delayed switches and blinking. Components that act on activation are put on an
 * inactive object, configured, and then switched on, so they start with their fields set. Time
 * moves only through ticks, and the checks sit shortly before and after each expected change.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/Blink.h"
#include "game/frontend/CoinCounter.h"
#include "game/frontend/ImagePingPong.h"
#include "game/frontend/SetActiveHandler.h"
#include "game/frontend/Tutorial.h"
#include "game/mission/GameStateManager.h"
#include "game/profile/PlayerPrefsManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using game::PlayerPrefsManager;

namespace {

class WidgetsTest : public testsupport::EngineTest {
protected:
    GameObject* inactive(const char* name) {
        GameObject* g = GameObject::create(name);
        g->setActive(false);
        return g;
    }
    // Ticks until game time has advanced by the given seconds. The 1e-9 tolerance avoids one frame
    // too many when the summed frame times land a hair short of the end.
    void runGame(double seconds) {
        const double end = engine().time().gameTime + seconds;
        while (engine().time().gameTime < end - 1e-9) tick();
    }
};

TEST_F(WidgetsTest, ATutorialShowsEachPageForItsWaitAndHidesItself) {
    GameObject* host = inactive("Tutorial");
    auto* tutorial = host->addComponent<game::Tutorial>();
    tutorial->type = game::WhichTutorial::LevelSelection;
    std::vector<GameObject*> pages;
    for (const char* name : {"Page1", "Page2", "Page3"}) {
        pages.push_back(GameObject::create(name, &host->transform()));
        tutorial->tutorials.emplace_back(pages.back());
    }
    host->setActive(true);
    // Gives the index of the one active page, or -2 when none or several are active, so
    // overlapping pages fail just as a missing page does.
    auto shown = [&] {
        int page = -1, count = 0;
        for (int i = 0; i < 3; ++i)
            if (pages[static_cast<std::size_t>(i)]->activeSelf()) page = i, ++count;
        return count == 1 ? page : -2;
    };
    EXPECT_EQ(shown(), 0);
    // Each page lasts 2 s: at 1.95 s the first is still up, at 2.05 s the second, at 4.05 s the
    // third, and by 6.05 s the host has switched itself off.
    runGame(1.95);
    EXPECT_EQ(shown(), 0);
    runGame(0.1);
    EXPECT_EQ(shown(), 1);
    runGame(2.0);
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(host->activeSelf());
    runGame(2.0);
    EXPECT_FALSE(host->activeSelf());
    EXPECT_EQ(PlayerPrefsManager::GetTutorials(), 3);

    // A tutorial without pages still records its type, and does so during activation, as no tick
    // runs before the check.
    GameObject* empty = inactive("Empty");
    empty->addComponent<game::Tutorial>()->type = game::WhichTutorial::WeaponSelection;
    empty->setActive(true);
    EXPECT_EQ(PlayerPrefsManager::GetTutorials(), 1);
}

// The success screen counts the mission's cash up 20 a frame and ends on the cash itself.
TEST_F(WidgetsTest, TheCashCountsUpInStepsOfTwenty) {
    for (int cash : {150, 60, 0}) {
        engine_ = std::make_unique<Engine>();
        auto* mission = GameObject::create("Mission")->addComponent<game::GameStateManager>();
        mission->levelCash = cash;
        game::GameStateManager::instance = mission;
        auto* label = GameObject::create("Count")->addComponent<Text>();
        auto* counter = label->gameObject().addComponent<game::CoinCounter>();
        counter->iterationText = label;
        std::vector<std::string> shown;
        // Only changes of the text are kept. For 150 that makes nine texts, the last step being
        // cut from 160 to 150, so 12 ticks are enough and the spare ones show that the count stays
        // put.
        for (int i = 0; i < 12; ++i) {
            tick();
            if (shown.empty() || shown.back() != label->text) shown.push_back(label->text);
        }
        if (cash == 150)
            EXPECT_EQ(shown, (std::vector<std::string>{"0", "20", "40", "60", "80", "100", "120", "140", "150"}));
        else if (cash == 60)
            EXPECT_EQ(shown, (std::vector<std::string>{"0", "20", "40", "60"}));
        else
            EXPECT_EQ(shown, std::vector<std::string>{"0"});
    }
}

TEST_F(WidgetsTest, TwoScrollingImagesShareOnePhase) {
    auto* one = GameObject::create("One")->addComponent<game::ImagePingPong>();
    tick(10);
    const float alone = game::ImagePingPong::t;
    // The phase is static and outlives the first measurement, so it is zeroed here. Both
    // components then advance it on each tick, which doubles the distance over the same ten ticks.
    game::ImagePingPong::t = 0.0f;
    GameObject::create("Two")->addComponent<game::ImagePingPong>();
    tick(10);
    EXPECT_NEAR(game::ImagePingPong::t, 2 * alone, 1e-4);
    EXPECT_GT(one->value, -1.0f);
}

TEST_F(WidgetsTest, TimedSwitchesRunAfterTheirObjectHasGone) {
    GameObject* host = inactive("Host");
    auto* handler = host->addComponent<game::SetActiveHandler>();
    GameObject* shownLater = inactive("ShownLater");
    GameObject* hiddenAfterLeaving = GameObject::create("HiddenAfterLeaving");
    handler->enableOnEnableTime = 1;
    handler->enableOnEnable.emplace_back(shownLater);
    handler->disableOnDisableTime = 0.5f;
    handler->disableOnDisable.emplace_back(hiddenAfterLeaving);
    host->setActive(true);
    runGame(0.9);
    EXPECT_FALSE(shownLater->activeSelf());
    runGame(0.2);
    EXPECT_TRUE(shownLater->activeSelf());
    // The 0.5 s delay begins as the host goes inactive, so the pending switch has to run without
    // an active host.
    host->setActive(false);
    runGame(0.6);
    EXPECT_FALSE(hiddenAfterLeaving->activeSelf());
}

TEST_F(WidgetsTest, ABlinkEndsShown) {
    GameObject* host = inactive("Blinking");
    auto* image = host->addComponent<Image>();
    // Starting hidden makes the final check meaningful: the image must end up enabled even though
    // its default state is off.
    host->addComponent<game::Blink>()->defaultState = false;
    host->setActive(true);
    EXPECT_FALSE(image->enabled());
    runGame(3.0); // at most 0.5 s of wait and 2.4 s of flicker
    EXPECT_TRUE(image->enabled());
}

} // namespace
