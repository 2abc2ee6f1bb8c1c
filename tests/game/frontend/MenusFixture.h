#pragma once

#include "engine/content/BuildList.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/LevelSelect.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/profile/Splash.h"
#include "game/services/Advertising.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>

namespace testsupport {

// An advertising service whose rewarded video is shown until the test says it was watched.
class PendingVideos final : public game::Advertising {
public:
    bool available = true;
    int shown = 0;
    void LoadBannerAd() override {}
    void DestroyBannerAd() override {}
    bool canShowInterstitial() const override { return false; }
    void ShowInterstitialAd() override {}
    bool canShowRewardedVideo() const override { return available; }
    void ShowRewardedAd() override { ++shown; }
    engine::EventList& OnUserEarnedRewardEvent() override { return rewards; }
    void watched() { rewards.invoke(); }

    engine::EventList rewards;
};

// The shipped menu scene on a new player's profile, opened directly (the start-up is skipped).
class MenusTest : public EngineTest {
protected:
    MenusTest() { game::LevelSelect::showLevelSelection = false; }

    // `profile` runs after the first-run profile is written, before the menus load.
    void openMenus(const std::function<void()>& profile = {}) {
        std::string error;
        ASSERT_TRUE(engine::loadBuildList(engine(), error)) << error;
        game::Splash::writeFirstRunProfile(100);
        if (profile) profile();
        ASSERT_TRUE(engine().start(engine().scenes().buildIndexOf("Menus")));
        tick();
    }

    // An object of the scene by name, active or not.
    engine::GameObject* find(const std::string& name) const {
        for (const auto& o : engine_->world().objects())
            if (!o->destroyed() && o->name() == name) return o.get();
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    template <class T> T* component(const std::string& name) const {
        engine::GameObject* o = find(name);
        return o ? o->getComponentInChildren<T>(true) : nullptr;
    }
    bool active(const std::string& name) const {
        engine::GameObject* o = find(name);
        return o && o->activeInHierarchy();
    }
    // Presses a button as a player would: nothing happens unless it can be pressed.
    void click(const std::string& name) {
        engine::GameObject* o = find(name);
        ASSERT_TRUE(o);
        auto* b = o->getComponent<engine::Button>();
        ASSERT_TRUE(b) << name << " is not a button";
        b->click();
        tick();
    }
    // Whether the button takes presses once its page shows.
    bool interactable(const std::string& name) const {
        auto* b = find(name)->getComponent<engine::Button>();
        return b && b->interactable;
    }
    bool pressable(const std::string& name) const {
        auto* b = find(name)->getComponent<engine::Button>();
        return b && b->isInteractable();
    }
    std::string text(const std::string& name) const {
        auto* t = component<engine::Text>(name);
        return t ? t->text : "<no label>";
    }
    std::string sprite(const std::string& name) const { return find(name)->getComponent<engine::Image>()->sprite; }
    engine::NullPlatform& platform() { return static_cast<engine::NullPlatform&>(engine().platform()); }
    void runFor(double seconds) {
        const double end = engine().time().gameTime + seconds;
        while (engine().time().gameTime < end - 1e-9) tick();
    }
};

} // namespace testsupport
