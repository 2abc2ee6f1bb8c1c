/*
 * Checks the settings panel: choosing a quality level, and switching sound and music on or off.
 * The fixture builds the panel from separate objects, stores both audio settings as on, and
 * activates the panel last. Tests then call the settings directly or flip toggles that are bound
 * to its handlers by name. Results are read from the profile, the quality level, the state of the
 * two audio sources and the calls logged by the null audio backend.
 */
#include "game/frontend/Settings.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/ToggleGroup.h"
#include "game/profile/PlayerPrefsManager.h"
#include "support/EngineFixture.h"

#include <array>

using namespace engine;
using game::PlayerPrefsManager;
using Kind = NullAudioBackend::Kind;

namespace {

// The name matters beyond identification, since the tests count logged play calls by it.
AssetRef<AudioClip> clip(const char* name) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = 0.2f;
    return {name, c};
}

// The menu's settings panel: its toggles, the quality group, the click and music sources.
class SettingsTest : public testsupport::EngineTest {
protected:
    SettingsTest() {
        // Stored before the panel is activated, because that is when the toggles take their state
        // from the profile. Here 3 reads as on, and switching off stores 0.
        PlayerPrefsManager::SetAmbientSound(3);
        PlayerPrefsManager::SetAmbientMusic(3);
        GameObject* panel = GameObject::create("Settings");
        // Inactive until its fields are assigned, since activating it uses the toggles and audio
        // sources.
        panel->setActive(false);
        settings = panel->addComponent<game::Settings>();
        settings->AmbientSound = toggle();
        settings->AmbientMusic = toggle();
        settings->amplifyColor = toggle();
        auto* group = GameObject::create("Quality")->addComponent<ToggleGroup>();
        // A reference to the pointer, so that the new toggle is written into the array and not
        // into a loop copy.
        for (Toggle*& t : quality) {
            t = toggle();
            t->setGroup(group);
        }
        settings->lowQualityToggle = quality[0];
        settings->midQualityToggle = quality[1];
        settings->highQualityToggle = quality[2];
        settings->loadingQuality = GameObject::create("LoadingQuality");
        settings->loadingQuality->setActive(false);
        settings->buttonAudioSource = source("click", false);
        settings->bgMusicAudioSource = source("music", true);
        panel->setActive(true);
    }

    Toggle* toggle() { return GameObject::create("Toggle")->addComponent<Toggle>(); }
    AudioSource* source(const char* name, bool music) {
        GameObject* go = GameObject::create(name);
        go->setActive(false); // set up first, as a scene is
        auto* s = go->addComponent<AudioSource>();
        // The music source starts as soon as its object is activated, while the click source waits
        // to be played.
        s->playOnAwake = music;
        s->setLoop(music);
        s->clip = clip(name);
        go->setActive(true);
        return s;
    }
    // Called by a test after the panel is shown, so setting the toggles from the profile has
    // already happened by the time a handler is attached.
    void bind(Toggle* t, const char* handler) { t->onValueChanged.entries.push_back({Ref<Object>(settings), handler, {}}); }
    // A reference cast throws std::bad_cast if the engine runs on another backend, so a wrong
    // setup fails here at once.
    NullAudioBackend& audio() { return dynamic_cast<NullAudioBackend&>(engine().audio()); }
    // Gives the index of the toggle that is on if there is exactly one. None or several give -2,
    // which no row expects, so a broken group fails the comparison.
    int onIndex() const {
        int on = -1, count = 0;
        for (int i = 0; i < 3; ++i)
            if (quality[i]->isOn()) on = i, ++count;
        return count == 1 ? on : -2;
    }

    game::Settings* settings;
    std::array<Toggle*, 3> quality{};
};

TEST_F(SettingsTest, SavedQualityMovesTheTogglesOnlyForTheOfferedLevels) {
    struct Case {
        int saved, startOn, expectOn, level;
    };
    // Saved levels 0, 3 and 5 belong to toggles 0, 1 and 2. Level 1 has no toggle, so toggle 2
    // stays on while level 1 is still applied. 9 also leaves its toggle alone, and the quality
    // level ends at 5.
    for (Case c : {Case{0, 2, 0, 0}, {3, 0, 1, 3}, {5, 0, 2, 5}, {1, 2, 2, 1}, {9, 1, 1, 5}}) {
        // Sets the starting toggle without its change event, so what follows is the work of
        // Initialization alone.
        quality[c.startOn]->setIsOnWithoutNotify(true);
        PlayerPrefsManager::SetQuality(c.saved);
        settings->Initialization();
        EXPECT_EQ(onIndex(), c.expectOn) << "saved " << c.saved;
        EXPECT_EQ(QualitySettings::qualityLevel(), c.level) << "saved " << c.saved;
    }
}

TEST_F(SettingsTest, ChoosingAQualitySavesItAndShowsTheOverlayForTwoSeconds) {
    // Called directly with no handler bound, so the toggle for level 3 has to be moved by the
    // settings themselves.
    settings->SetQualityLevel(3);
    EXPECT_EQ(PlayerPrefsManager::GetQuality(), 3);
    EXPECT_EQ(onIndex(), 1);
    EXPECT_EQ(QualitySettings::qualityLevel(), 3);
    EXPECT_TRUE(settings->loadingQuality->activeSelf());
    runFor(1.9);
    EXPECT_TRUE(settings->loadingQuality->activeSelf());
    runFor(0.2);
    EXPECT_FALSE(settings->loadingQuality->activeSelf());
}

TEST_F(SettingsTest, HandlersSaveThenApplyThenClick) {
    bind(settings->AmbientSound, "Set_AmbientSound");
    bind(settings->AmbientMusic, "Set_AmbientMusic");
    EXPECT_TRUE(settings->AmbientSound->isOn());
    EXPECT_TRUE(settings->buttonAudioSource->gameObject().activeSelf());
    EXPECT_TRUE(settings->bgMusicAudioSource->isPlaying());
    EXPECT_EQ(audio().count(Kind::Play, "click"), 0u); // showing the settings is silent
    // Drops the calls logged during setup. The counts below then start at zero and add up from
    // step to step.
    audio().clear();

    // The order of the handler decides what is heard. Its setting is applied before the click, so
    // switching off has already deactivated the click source and nothing plays, while switching on
    // has reactivated it in time.
    settings->AmbientSound->setIsOn(false); // switching sound off is silent
    EXPECT_EQ(PlayerPrefsManager::GetAmbientSound(), 0);
    EXPECT_FALSE(settings->buttonAudioSource->gameObject().activeSelf());
    EXPECT_EQ(audio().count(Kind::Play, "click"), 0u);

    settings->AmbientSound->setIsOn(true); // switching it on clicks
    EXPECT_EQ(PlayerPrefsManager::GetAmbientSound(), 3);
    EXPECT_EQ(audio().count(Kind::Play, "click"), 1u);

    // Sound is still on, so this press clicks as well and brings the total to 2. The one logged
    // stop is that of the music.
    settings->AmbientMusic->setIsOn(false);
    EXPECT_EQ(PlayerPrefsManager::GetAmbientMusic(), 0);
    EXPECT_FALSE(settings->bgMusicAudioSource->isPlaying());
    EXPECT_EQ(audio().count(Kind::Stop), 1u);
    EXPECT_EQ(audio().count(Kind::Play, "click"), 2u);
}

} // namespace
