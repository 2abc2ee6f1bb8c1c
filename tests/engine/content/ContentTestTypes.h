/*
 * Points the content system at the checked-in fixtures for each test and back at the default root
 * afterwards. The root and both caches are shared by the whole process, so a test that needs
 * another root should switch through useRoot.
 */
#pragma once

#include "engine/content/Assets.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPaths.h"
#include "support/EngineFixture.h"
#include "tests/engine/content/ProbeTypes.h"

#include <filesystem>

namespace contenttest {

inline std::filesystem::path fixtureRoot() { return std::filesystem::path(LONGSHOT_SOURCE_DIR) / "tests/fixtures/content"; }

// An engine with the test fixtures as content root and empty caches.
class ContentTest : public testsupport::EngineTest {
protected:
    ContentTest() { useRoot(fixtureRoot()); }
    ~ContentTest() override { useRoot(engine::ContentPaths::defaultRoot()); }

    // Sets the root and then empties both caches, so that a document read under the former root
    // cannot answer for the same path under the new one.
    static void useRoot(const std::filesystem::path& root) {
        engine::ContentPaths::setRoot(root);
        engine::ContentLibrary::clear();
        engine::Assets::clear();
    }
    // Leaves out objects that are marked destroyed but still listed by the world. Tests compare
    // the count before and after a failed load to show that nothing was left behind.
    std::size_t liveObjects() const {
        std::size_t n = 0;
        for (const auto& o : engine_->world().objects()) n += !o->destroyed();
        return n;
    }
};

} // namespace contenttest
