/*
 * Checks that subscribers to the application's pause event hear about changes of state and not
 * about repeated requests.
 */
#include "engine/platform/Application.h"

#include "support/EngineFixture.h"

#include <vector>

namespace {

using ApplicationTest = testsupport::EngineTest;

TEST_F(ApplicationTest, PauseIsReportedOncePerChange) {
    std::vector<bool> seen;
    const auto id = engine::Application::onPause.subscribe([&](bool paused) { seen.push_back(paused); });
    engine::Application::setPaused(true);
    engine::Application::setPaused(true); // focus lost, then the app went to the background
    EXPECT_TRUE(engine::Application::isPaused());
    engine::Application::setPaused(false);
    // The handler refers to the local vector, so it must be removed before that vector goes out of
    // scope.
    engine::Application::onPause.unsubscribe(id);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

} // namespace
