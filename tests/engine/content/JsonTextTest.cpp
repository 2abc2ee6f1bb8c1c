#include "engine/content/JsonText.h"

#include "engine/content/JsonArena.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Json;
using engine::JsonText;

// nlohmann's parser is the reference: the same texts accepted and refused, the same values
// (dump() shows value types and key order too).
void expectAsReference(const std::string& text) {
    Json ours;
    std::string error;
    const bool accepted = JsonText::parse(text, ours, error, 1000) == JsonText::Result::Ok;
    Json reference;
    bool referenceAccepted = true;
    try {
        reference = Json::parse(text.begin(), text.end());
    } catch (const Json::exception&) {
        referenceAccepted = false;
    }
    ASSERT_EQ(accepted, referenceAccepted) << "[" << text << "]: " << error;
    if (accepted) {
        EXPECT_EQ(ours.dump(), reference.dump()) << "[" << text << "]";
    } else {
        EXPECT_FALSE(error.empty()) << "[" << text << "]";
    }
}

const char* const kDocument = R"({"objects": [{"id": "a", "name": "Crate \u00e9\ud83d\ude00", "transform":
  {"position": [1.5, -2, 3e2], "scale": [1, 1, 1]}, "components": [{"type": "Probe", "fields": {"count": 3,
  "flag": true, "none": null, "big": 18446744073709551615, "neg": -9223372036854775808, "text": "a\"b\\c\/d\n"}}]}]})";

TEST(JsonTextTest, AcceptsAndRefusesAsTheReferenceParser) {
    const std::vector<std::string> cases = {
        // numbers: integers that fit stay integers, the rest are floating point; overflow is refused
        "0", "-0", "01", "-", "1.", ".5", "1e", "1e+", "+1", "1E-2", "-1.5e300", "1e999", "-1e999", "1e-999", "0.1",
        "18446744073709551615", "18446744073709551616", "-9223372036854775808", "-9223372036854775809", "[0e0, 0E+0, -0.0]",
        // strings: escapes, surrogate pairs, control bytes, UTF-8 well-formedness
        "\"\\u0000\"", "\"\\ud800\"", "\"\\udc00\"", "\"\\ud83d\\ude00\"", "\"\\ud83d\\u0041\"", "\"\\uZZZZ\"", "\"\\u12\"",
        "\"\\x\"", "\"\t\"", "\"\x7f\"", "\"\xC3\xA9\"", "\"\xC0\x80\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"",
        "\"\xE0\x80\x80\"", "\"\xF0\x9F\x98\x80\"", "\"\xC3\"", "\"\xFF\"", "\"abc", "[\"\\b\\f\\n\\r\\t\\\"\\\\\\/\"]",
        // structure, literals, white space, a byte-order mark
        "", " ", "true", "tru", "truex", "nul", "null ", " [ ] ", "{}x", "[]]", "[1,]", "[1 2]", "{,}", "{\"a\"}", "{\"a\":}",
        "{\"a\":1,}", "{1:2}", "{\"\":0}", "\xEF\xBB\xBF{}", "\xEF\xBB{}", "1 2", "[--1]", "\r\n\t[\n]\n",
        // duplicate keys keep their first place and their last value
        "{\"a\":1,\"b\":2,\"a\":3}", "{\"a\":{\"x\":1},\"a\":[]}", kDocument};
    for (const std::string& text : cases) expectAsReference(text);
}

// Every shipped document reads to the same values, so the game loads the same world.
TEST(JsonTextTest, ShippedContentReadsAsWithTheReferenceParser) {
    int files = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(LONGSHOT_SOURCE_DIR) / "content")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        SCOPED_TRACE(entry.path().string());
        expectAsReference(text.str());
        ++files;
    }
    EXPECT_GT(files, 300);
}

// Damaged copies of a real document: bytes changed, dropped, added and the text cut short.
TEST(JsonTextTest, DamagedDocumentsAsTheReferenceParser) {
    const std::string alphabet = "{}[],:\"\\0123456789-+.eEtrufalsn \n\xC3\xA9\xED\xF0";
    std::mt19937 random(7);
    for (int round = 0; round < 4000; ++round) {
        std::string text = kDocument;
        for (int edit = 1 + static_cast<int>(random() % 3); edit > 0 && !text.empty(); --edit) {
            const std::size_t at = random() % text.size();
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 4) {
            case 0:
                text[at] = c;
                break;
            case 1:
                text.erase(at, 1 + random() % 3);
                break;
            case 2:
                text.insert(at, 1, c);
                break;
            default:
                text.resize(at);
            }
        }
        expectAsReference(text);
        if (HasFatalFailure()) return;
    }
}

TEST(JsonTextTest, NestingBeyondTheLimitIsTooDeep) {
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
    };
    Json out;
    std::string error;
    EXPECT_EQ(JsonText::parse(nested(96), out, error, 96), JsonText::Result::Ok);
    EXPECT_EQ(JsonText::parse(nested(97), out, error, 96), JsonText::Result::TooDeep);
    EXPECT_EQ(error, "nesting deeper than 96 levels");
    EXPECT_TRUE(out.is_null());
    EXPECT_EQ(JsonText::parse("{\"a\": [{\"b\": {}}]}", out, error, 3), JsonText::Result::TooDeep);
}

TEST(JsonTextTest, ErrorsSayLineAndColumn) {
    Json out;
    std::string error;
    EXPECT_EQ(JsonText::parse("{\n  \"a\": 1,\n  \"b\" 2\n}", out, error, 96), JsonText::Result::Invalid);
    EXPECT_EQ(error, "line 3, column 7: expected ':' after an object key");
    EXPECT_EQ(JsonText::parse("[1, 2", out, error, 96), JsonText::Result::Invalid);
    EXPECT_EQ(error, "line 1, column 6: expected ',' or ']' after an array element");
}

// Documents read inside nested arenas, values made around them and values too large for a block
// all come and go without losing or corrupting anything (the sanitizer suite watches the frees).
TEST(JsonTextTest, ValuesOutliveNothingButTheirArena) {
    const std::string longText(10000, 'x');
    Json before = Json::parse(R"({"kept": [1, 2, 3]})");
    std::string error;
    {
        engine::JsonArena outer;
        Json document;
        ASSERT_EQ(JsonText::parse(kDocument, document, error, 96), JsonText::Result::Ok);
        {
            engine::JsonArena inner;
            Json other;
            ASSERT_EQ(JsonText::parse("[\"" + longText + "\", " + std::string(3000, '[') + std::string(3000, ']') + "]", other,
                                      error, 4000),
                      JsonText::Result::Ok);
            EXPECT_EQ(other[0].get<std::string>(), longText);
            Json made = Json::array({before}); // copied inside, freed inside
            before = Json::array();            // made inside an arena, outlives it
            made.push_back(std::vector<int>(5000, 7));
            EXPECT_EQ(made.size(), 2u);
            EXPECT_EQ(made[0]["kept"].size(), 3u);
        }
        EXPECT_EQ(document.dump(), Json::parse(kDocument).dump());
    }
    EXPECT_TRUE(before.is_array());
}

} // namespace
