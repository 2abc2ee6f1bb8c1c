#include "engine/core/Log.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::log::printable;

// What a player types (or a damaged profile holds) reaches the terminal as text, never as a
// control sequence: C0 controls, DEL, C1 controls and broken UTF-8 are written as \xNN.
TEST(LogTest, NonPrintableBytesAreEscaped) {
    struct Case {
        std::string raw, shown;
    } cases[] = {
        {"Kestrelwick", "Kestrelwick"},
        {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
        {"two\nlines\r", "two\\x0alines\\x0d"},
        {"tab\there", "tab\\x09here"},
        {"del\x7f", "del\\x7f"},
        {"Zoë Łukasz 狙击", "Zoë Łukasz 狙击"}, // printable UTF-8 stays
        {"c1\xc2\x9b"
         "31m",
         "c1\\xc2\\x9b31m"}, // U+009B, a CSI for some terminals
        {"raw\x9b", "raw\\x9b"},
        {"cut\xe2\x82", "cut\\xe2\\x82"},
        {"overlong\xc0\xaf", "overlong\\xc0\\xaf"},
        {std::string("nul\0x", 5), "nul\\x00x"},
    };
    for (const Case& c : cases) EXPECT_EQ(printable(c.raw), c.shown) << c.shown;
}

class LogLinesTest : public testsupport::EngineTest {};

TEST_F(LogLinesTest, LinesAreWrittenPrintable) {
    engine::log::setCapture(true);
    engine::log::info("name {}", "\x1b[31mred");
    ASSERT_EQ(engine::log::captured().size(), 1u);
    EXPECT_EQ(engine::log::captured()[0], "name \\x1b[31mred");
}

} // namespace
