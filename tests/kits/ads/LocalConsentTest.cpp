/*
 * Checks when the local consent service shows its form, what an answer stores, and how a missing
 * form is reported, by setting the stored value or answering through the service and reading the
 * callback.
 */
#include "kits/ads/LocalConsent.h"

#include "support/EngineFixture.h"
#include "tests/support/LocalAds.h"

using namespace engine;

namespace {

class LocalConsentTest : public testsupport::EngineTest {};

// The form shows until answered; the answer is the profile's, and a value the service does not
// know counts as no answer.
TEST_F(LocalConsentTest, TheFormAsksUntilAnsweredAndTheAnswerIsKept) {
    // Pairs of stored value and whether the form must appear: 1 and 2 are answers, while 0, 7 and
    // -1 are not.
    const std::pair<int, bool> stored[] = {{0, true}, {1, false}, {2, false}, {7, true}, {-1, true}};
    for (auto [value, asks] : stored) {
        engine_ = std::make_unique<Engine>();
        engine().prefs().setInt("GDPRValue", value);
        auto ads = testsupport::buildLocalAds();
        int done = 0;
        // An error adds 100 and a success 1, so a total of exactly 1 means one call without an
        // error.
        ads.consent->loadAndShowFormIfRequired([&](const kits::AdError* e) { done += e ? 100 : 1; });
        EXPECT_EQ(ads.consent->form->activeSelf(), asks) << value;
        EXPECT_EQ(done, asks ? 0 : 1) << value;
        EXPECT_EQ(ads.consent->canRequestAds(), !asks) << value;
    }
    engine_ = std::make_unique<Engine>();
    auto ads = testsupport::buildLocalAds();
    int done = 0;
    ads.consent->loadAndShowFormIfRequired([&](const kits::AdError*) { ++done; });
    ads.consent->Deny();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ads.consent->form->activeSelf());
    EXPECT_EQ(engine().prefs().getInt("GDPRValue"), kits::LocalConsent::kDenied);
    // Refusing turns off personalised advertisements, not advertisements as such.
    EXPECT_TRUE(ads.consent->canRequestAds());
    EXPECT_FALSE(ads.consent->personalisedAds());
}

TEST_F(LocalConsentTest, WithoutAFormTheStepReportsAnError) {
    auto ads = testsupport::buildLocalAds();
    // Nothing is stored, so a form is required; the callback must still run, or a caller would
    // wait forever.
    ads.consent->form = nullptr;
    std::string error;
    ads.consent->loadAndShowFormIfRequired([&](const kits::AdError* e) { error = e ? e->message : "none"; });
    EXPECT_EQ(error, "There is no consent form to show.");
}

} // namespace
