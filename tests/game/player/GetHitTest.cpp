/*
 * Checks two timed effects of the fight with the player: the hit overlay with its delayed mission
 * failure, and the radial countdown. Both are switched on by activating their object and then
 * followed in game time.
 */
#include "game/player/GetHit.h"

#include "engine/ui/Image.h"
#include "game/player/LeveFailWaitRadial.h"
#include "tests/game/mission/MissionFixture.h"

using namespace engine;

namespace {

using GetHitTest = testsupport::MissionTest;

// The fail check fails the mission only while its outcome is still open.
TEST_F(GetHitTest, BloodOverlayStartsWithPlayAndTheFailCheckHonoursTheRegistry) {
    // A fresh engine for each pass keeps the first pass's failed mission out of the second.
    for (bool decided : {false, true}) {
        engine_ = std::make_unique<Engine>();
        startScenes(1, [](game::LevelManager& l) { l.isFightWithPlayer = true; });
        gsm->bloodEffect = screen("Blood");
        auto* image = gsm->bloodEffect->addComponent<Image>();
        image->setEnabled(false);
        gsm->OkButton();
        auto* hit = screen("GetHit")->addComponent<game::GetHit>();
        hit->delayTime = 1.0f;
        hit->failedTime = 5.0f;
        // Both times are set before the object is activated, as they count from there: the overlay
        // is checked at 1.1 s against 1, the failure at 5.2 s against 5.
        hit->gameObject().setActive(true);
        EXPECT_TRUE(active(gsm->bloodEffect));
        runGame(1.1);
        EXPECT_TRUE(image->enabled());
        if (decided) gsm->needFailed = false;
        runGame(4.1);
        EXPECT_EQ(active(gsm->levelFailScreen), !decided) << (decided ? "decided" : "open");
    }
}

// Nothing is raised at 4.9 s; at 5.9 s the event has come once and not again.
TEST_F(GetHitTest, RadialEmptiesInFiveSecondsAndRaisesOnce) {
    startScenes();
    gsm->OkButton();
    auto* radial = screen("Radial")->addComponent<game::LeveFailWaitRadial>();
    radial->radial = radial->gameObject().addComponent<Image>();
    radial->gameObject().setActive(true);
    int raised = 0;
    const auto id = game::LeveFailWaitRadial::Radial.subscribe([&] { ++raised; });
    runGame(4.9);
    EXPECT_EQ(raised, 0);
    runGame(1.0);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(radial->radial->fillAmount(), 0.0f);
    // The event is static and the listener refers to a local counter, so it must be removed before
    // the test ends.
    game::LeveFailWaitRadial::Radial.unsubscribe(id);
    // Stopping hides the ring and fills it again, ready for another countdown.
    radial->Stop();
    EXPECT_FALSE(radial->radial->enabled());
    EXPECT_EQ(radial->radial->fillAmount(), 1.0f);
}

} // namespace
