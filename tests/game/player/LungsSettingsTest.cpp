/*
 * Checks the breath meter: OffNoise silences the motor's noise and shows the meter, which then
 * drains with time. Running empty or deactivating the button both end the hold, and either one
 * brings the noise back, refills the meter and hides it.
 */
#include "game/player/LungsSettings.h"

#include "engine/ui/Image.h"
#include "tests/game/player/PlayerFixture.h"

using namespace engine;

namespace {

class LungsSettingsTest : public testsupport::PlayerTest {
protected:
    void build() {
        buildPlayer();
        world().beginBatch();
        auto* button = GameObject::create("BreathButton");
        meter = GameObject::create("Meter", &button->transform())->addComponent<Image>();
        lungs = button->addComponent<game::LungsSettings>();
        lungs->lungsImage = meter;
        lungs->speed = 0.5f;
        world().endBatch();
        tick();
    }
    Image* meter = nullptr;
    game::LungsSettings* lungs = nullptr;
};

TEST_F(LungsSettingsTest, SecondPressDoesNotRefillButDeactivationDoes) {
    build();
    EXPECT_TRUE(motor->noise());
    EXPECT_FALSE(meter->enabled());
    EXPECT_EQ(meter->fillAmount(), 1.0f);

    lungs->OffNoise();
    EXPECT_FALSE(motor->noise());
    EXPECT_TRUE(meter->enabled());
    runFor(1.0);
    // At a speed of 0.5 per second the full meter is down to 0.5 after one second. A second press
    // that refilled it would leave it near 1.
    EXPECT_NEAR(meter->fillAmount(), 0.5f, 1e-4f);
    lungs->OffNoise();
    tick();
    EXPECT_LT(meter->fillAmount(), 0.5f);

    lungs->gameObject().setActive(false);
    EXPECT_TRUE(motor->noise());
    EXPECT_EQ(meter->fillAmount(), 1.0f);
    EXPECT_FALSE(meter->enabled());
}

TEST_F(LungsSettingsTest, AnEmptyMeterLetsTheAimSwayAgain) {
    build();
    lungs->OffNoise();
    // The meter lasts 1 / 0.5 = 2 seconds, so 2.1 is just past empty.
    runFor(2.1);
    EXPECT_FALSE(lungs->startCounting);
    EXPECT_TRUE(motor->noise());
    EXPECT_EQ(meter->fillAmount(), 1.0f);
    EXPECT_FALSE(meter->enabled());
}

} // namespace
