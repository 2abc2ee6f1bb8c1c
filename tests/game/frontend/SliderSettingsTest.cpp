/*
 * Checks that the zoom slider takes its lower bound from the selected sniper whenever the HUD
 * object becomes active, and that deactivating that object puts the slider back to its maximum and
 * clears the zoom flag. The fixture wires the slider and the component together by hand, and the
 * tests then drive them through setActive.
 */
#include "game/frontend/SliderSettings.h"

#include "game/profile/PlayerPrefsManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using game::PlayerPrefsManager;

namespace {

class SliderSettingsTest : public testsupport::EngineTest {
protected:
    SliderSettingsTest() {
        slider = GameObject::create("ZoomSlider")->addComponent<Slider>();
        slider->setMaxValue(60);
        slider->setValue(60);
        GameObject* hud = GameObject::create("Zoom");
        // Inactive before the component is added, so that activation comes only after the slider
        // reference is set and a test has chosen its sniper.
        hud->setActive(false);
        zoom = hud->addComponent<game::SliderSettings>();
        zoom->slider = slider;
        slider->onValueChanged.entries.push_back({Ref<Object>(zoom), "OnChangeFunction", {}});
    }
    Slider* slider;
    game::SliderSettings* zoom;
};

TEST_F(SliderSettingsTest, MinimumDependsOnTheSelectedSniper) {
    struct Case {
        int sniper;
        float minimum;
    };
    for (Case c : {Case{0, 6}, {1, 2}, {2, 8}, {7, 1}}) {
        PlayerPrefsManager::SetCurrentlySelectedPlayer(c.sniper);
        zoom->gameObject().setActive(true);
        EXPECT_FLOAT_EQ(slider->minValue(), c.minimum) << "sniper " << c.sniper;
        zoom->gameObject().setActive(false);
    }
}

TEST_F(SliderSettingsTest, LeavingResetsToTheMaximumAndUnzooms) {
    zoom->gameObject().setActive(true);
    // 20 is below the maximum of 60, and the change reaches the component through the listener
    // added in the fixture.
    slider->setValue(20);
    EXPECT_TRUE(zoom->shouldZoom);
    zoom->gameObject().setActive(false);
    EXPECT_FLOAT_EQ(slider->value(), 60);
    EXPECT_FALSE(zoom->shouldZoom);
}

} // namespace
