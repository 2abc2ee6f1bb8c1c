#include "engine/content/ContentPaths.h"
#include "engine/content/Validator.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Every document the game ships must load: scenes, level content, templates and assets.
TEST(ShippedContentTest, EveryShippedDocumentValidates) {
    const auto previous = engine::ContentPaths::root();
    engine::ContentPaths::setRoot(std::string(LONGSHOT_SOURCE_DIR) + "/content");
    std::ostringstream report;
    EXPECT_EQ(engine::validateContent({}, report), 0) << report.str();
    engine::ContentPaths::setRoot(previous);
}

} // namespace
