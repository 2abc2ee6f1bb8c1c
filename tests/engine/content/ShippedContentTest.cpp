#include "engine/content/ContentPaths.h"
#include "engine/content/Validator.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Every document the game ships must load; this is `longshot validate` over the content root.
TEST(ShippedContentTest, EveryShippedDocumentIsValid) {
    const auto saved = engine::ContentPaths::root();
    engine::ContentPaths::setRoot(std::filesystem::path(LONGSHOT_SOURCE_DIR) / "content");
    std::ostringstream out;
    EXPECT_EQ(engine::validateContent({}, out), 0) << out.str();
    engine::ContentPaths::setRoot(saved);
}

} // namespace
