/*
 * Stores text under a key, then reads it back as a number held to a range or as an on/off switch.
 * Both readers take a default that answers for a key never set.
 */
#include "engine/runtime/Settings.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsTest, NumbersReadWithinTheirRangeAndBadOnesReadTheFallback) {
    engine::Settings s;
    const std::pair<const char*, double> cases[] = {{"0.25", 0.25}, {"7", 1.0},   {"-3", 0.0},    {"", 0.5},
                                                    {"lots", 0.5},  {"nan", 0.5}, {"1e999", 0.5}, {"0.5x", 0.5}};
    // Each round overwrites the same key. "7" is a number above the maximum and reads 1.0, but
    // "1e999" is too large for a double and reads the fallback 0.5, not the limit.
    for (auto [text, expected] : cases) {
        s.set("rate", text);
        EXPECT_DOUBLE_EQ(s.number("rate", 0.5, 0.0, 1.0), expected) << '"' << text << '"';
    }
    EXPECT_DOUBLE_EQ(s.number("absent", 0.5, 0.0, 1.0), 0.5);
}

TEST(SettingsTest, SwitchesAreOnUnlessSaidOtherwise) {
    engine::Settings s;
    EXPECT_TRUE(s.enabled("analytics"));
    EXPECT_FALSE(s.enabled("analytics", false));
    for (const char* off : {"off", "OFF", "false", "0", "no"}) {
        s.set("analytics", off);
        EXPECT_FALSE(s.enabled("analytics")) << off;
    }
    for (const char* on : {"on", "true", "1", "yes"}) {
        s.set("analytics", on);
        EXPECT_TRUE(s.enabled("analytics")) << on;
    }
}

} // namespace
