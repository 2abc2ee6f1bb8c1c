/*
 * Checks the sensitivity slider against a fake receiver. Enabling the settings object loads the
 * saved value, shows it rounded on the slider and passes it on unrounded. Moving the slider goes
 * through its change event, which saves the new value and passes it to the receiver. The first
 * path must not set off the second, or merely opening the screen would overwrite the saved value
 * with the rounded one.
 */
#include "game/frontend/SenstivitySettings.h"

#include "game/frontend/SensitivityReceiver.h"
#include "game/profile/PlayerPrefsManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using game::PlayerPrefsManager;

namespace {

class FakeInput : public Component, public game::SensitivityReceiver {
public:
    // Outside the slider's range of -10 to 10, so it cannot be mistaken for a value that was
    // passed on.
    float received = -100;
    void OnEnable() override { instance = this; } // as the input controller does
    void SetSensitivity(float value) override { received = value; }
};

class SenstivitySettingsTest : public testsupport::EngineTest {
protected:
    SenstivitySettingsTest() {
        input = GameObject::create("Player")->addComponent<FakeInput>();
        slider = GameObject::create("Slider")->addComponent<Slider>();
        slider->setMinValue(-10);
        slider->setMaxValue(10);
        GameObject* go = GameObject::create("Sensitivity");
        // Kept inactive while it is wired, so that enabling it in a test finds the slider and the
        // receiver in place.
        go->setActive(false);
        settings = go->addComponent<game::SenstivitySettings>();
        settings->slider = slider;
        // Connects the slider to the settings' handler by name, as a scene would. Without this
        // entry, moving the slider would not reach the settings.
        slider->onValueChanged.entries.push_back({Ref<Object>(settings), "Test", {}});
    }
    FakeInput* input;
    Slider* slider;
    game::SenstivitySettings* settings;
};

TEST_F(SenstivitySettingsTest, ShowsTheRoundedValueAndPassesTheSavedOne) {
    struct Case {
        float saved, shown;
    };
    // Halves round to the even neighbour: 4.5 shows 4, 5.5 shows 6 and -2.5 shows -2. Rounding
    // halves away from zero would give 5, 6 and -3.
    for (Case c : {Case{4.5f, 4}, {5.5f, 6}, {-2.5f, -2}, {3.2f, 3}}) {
        PlayerPrefsManager::SetSensitivity(c.saved);
        settings->gameObject().setActive(true);
        EXPECT_FLOAT_EQ(slider->value(), c.shown) << c.saved;
        EXPECT_FLOAT_EQ(input->received, c.saved) << c.saved;
        EXPECT_FLOAT_EQ(PlayerPrefsManager::GetSensitivity(), c.saved) << "showing must not save";
        // Switched off again so that the next row's activation enables it anew and reads the new
        // saved value.
        settings->gameObject().setActive(false);
    }
}

TEST_F(SenstivitySettingsTest, MovingTheSliderSavesAndPassesTheNewValue) {
    settings->gameObject().setActive(true);
    // A moved slider is not rounded: 7.25 is saved and passed on as it is.
    slider->setValue(7.25f);
    EXPECT_FLOAT_EQ(PlayerPrefsManager::GetSensitivity(), 7.25f);
    EXPECT_FLOAT_EQ(input->received, 7.25f);
}

} // namespace
