/*
 * Checks who gets the reward of a video offer and what the player is told when there is no video.
 * A test puts the fake service into Advertising::instance itself, makes offers for an owner object
 * and then raises the reward event by hand.
 */
#include "game/mission/RewardOffers.h"

#include "game/frontend/InfoDialoge.h"
#include "support/EngineFixture.h"
#include "tests/game/mission/FakeAdvertising.h"

using namespace engine;

namespace {

class RewardOffersTest : public testsupport::EngineTest {
protected:
    RewardOffersTest() {
        dialog = GameObject::create("Dialog")->addComponent<game::InfoDialoge>();
        dialog->infoText = GameObject::create("InfoText")->addComponent<Text>();
        owner = GameObject::create("Mission")->addComponent<Component>();
    }
    // The instance is global while the fake goes with the fixture, so the pointer is withdrawn
    // first.
    ~RewardOffersTest() override { game::Advertising::instance.clear(&ads); }

    Ref<game::InfoDialoge> dialog;
    Component* owner;
    // Made while `dialog` is still unset; the constructor body fills it later, and the failure
    // texts still reach it.
    game::RewardOffers offers{dialog};
    testsupport::FakeAdvertising ads;
};

TEST_F(RewardOffersTest, OneListenerAtATimeAndNoneOnceItsOwnerIsGone) {
    game::Advertising::instance = &ads;
    ads.watchAtOnce = false; // the reward comes later
    int doubled = 0, skipped = 0;
    EXPECT_TRUE(offers.offer(
        *owner, [&] { ++doubled; }, "unused", nullptr));
    EXPECT_TRUE(offers.offer(
        *owner, [&] { ++skipped; }, "unused", nullptr));
    // Both offers play a video, though only the second keeps its listener.
    EXPECT_EQ(ads.videosShown, 2);
    ads.rewards.invoke();
    EXPECT_EQ(doubled, 0) << "the newer offer replaced the older";
    EXPECT_EQ(skipped, 1);
    game::RewardOffers::close();
    EXPECT_EQ(ads.rewards.listenerCount(), 0u);

    offers.offer(
        *owner, [&] { ++skipped; }, "unused", nullptr);
    // The tick lets the destruction take effect before the reward is raised.
    destroy(&owner->gameObject());
    tick();
    ads.rewards.invoke(); // the reward arrives after the scene went
    EXPECT_EQ(skipped, 1);
}

TEST_F(RewardOffersTest, WithoutAVideoTheDialogSaysSoAndNothingIsShown) {
    int rewarded = 0;
    EXPECT_FALSE(offers.offer(
        *owner, [&] { ++rewarded; }, "Video Failed to load", nullptr))
        << "no advertising";
    EXPECT_EQ(dialog->infoText->text, "Video Failed to load");
    game::Advertising::instance = &ads;
    // Now the service exists but has no video, which must end the same way as having no service.
    ads.available = false;
    EXPECT_FALSE(offers.offer(
        *owner, [&] { ++rewarded; }, "Rewarded video can not loaded", nullptr));
    EXPECT_EQ(dialog->infoText->text, "Rewarded video can not loaded");
    EXPECT_EQ(ads.videosShown, 0);
    EXPECT_EQ(ads.rewards.listenerCount(), 0u);
    EXPECT_EQ(rewarded, 0);
}

} // namespace
