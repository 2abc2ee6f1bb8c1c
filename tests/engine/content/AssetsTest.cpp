/*
 * Feeds asset files with faults to the asset loader and the document parser and checks where each
 * fault is reported and in which words. Some tests parse text directly; others write files into a
 * temporary content root and reach them by name, either through Assets or through a Probe field in
 * a scene document.
 */
#include "engine/content/DocumentParser.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/engine/content/TempContent.h"

#include <gtest/gtest.h>

using namespace engine;

namespace contenttest {
namespace {

class AssetsTest : public ContentTest {
protected:
    // Members are constructed before this body runs, so the temporary root exists by the time it
    // becomes the content root.
    AssetsTest() { useRoot(temp_.root()); }
    TempContent temp_;
};

TEST_F(AssetsTest, BadAssetFilesNameTheFault) {
    struct Case {
        const char* text;
        std::string pointer;
        std::string message;
    };
    const Case cases[] = {
        {R"({"type": "Tabel"})", "/type", "unknown asset type 'Tabel'"},
        {R"({"type": "TestTable", "fields": {"price": "free"}})", "/fields/price", "expected int, got string"},
        {R"({"type": "TestTable", "fields": {"colour": 1}})", "/fields/colour", "TestTable has no field 'colour'"},
        {R"({"type": "TestTable", "fields": {"next": "Tables/None"}})", "/fields/next", "asset 'Tables/None' not found"},
        {R"({"fields": {}})", "", "missing \"type\""},
        {R"({"type": "TestTable", "extra": 1})", "/extra", "unknown key 'extra'"},
    };
    // Each text holds one fault and must give exactly one error. An empty pointer means the
    // document as a whole, as for a missing "type", which has no place of its own to point to.
    for (const Case& c : cases) {
        ContentErrors errors;
        EXPECT_EQ(Assets::parseText(c.text, "X", "x.json", errors), nullptr) << c.text;
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0].pointer, c.pointer) << c.text;
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
    }
}

TEST_F(AssetsTest, CyclesAndWrongTypesAreRefused) {
    temp_.write("assets/A.json", R"({"type": "TestTable", "fields": {"next": "B"}})");
    temp_.write("assets/B.json", R"({"type": "TestTable", "fields": {"next": "A"}})");
    temp_.write("assets/Other.json", R"({"type": "OtherTable"})");
    std::string problem;
    // Loading A needs B, and B needs A while A is still unfinished; the load must end with a
    // message instead of recursing forever.
    EXPECT_EQ(Assets::loadAny("A", &problem), nullptr);
    EXPECT_NE(problem.find("'A' refers back to itself"), std::string::npos) << problem;

    ContentErrors errors;
    // The asset itself is valid here. The fault is that the field wants a TestTable, so it is the
    // referring document that fails.
    const std::string doc = R"({"objects": [{"components": [{"type": "Probe", "fields": {"table": "Other"}}]}]})";
    EXPECT_EQ(DocumentParser::parse(doc, "case.json", DocumentKind::Scene, errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "expected a TestTable asset, 'Other' is an OtherTable");
}

TEST_F(AssetsTest, ADocumentNamesTheAssetThatFailed) {
    temp_.write("assets/Broken.json", R"({"type": "TestTable", "fields": {"price": []}})");
    ContentErrors errors;
    const std::string doc = R"({"objects": [{"components": [{"type": "Probe", "fields": {"table": "Broken"}}]}]})";
    DocumentParser::parse(doc, "case.json", DocumentKind::Scene, errors);
    ASSERT_EQ(errors.size(), 1u);
    // The pointer gives the place in the scene that names the asset, while the position inside the
    // asset file travels in the message text.
    EXPECT_EQ(errors[0].pointer, "/objects/0/components/0/fields/table");
    EXPECT_NE(errors[0].message.find("asset 'Broken' is invalid: "), std::string::npos) << errors[0].message;
    EXPECT_NE(errors[0].message.find("/fields/price: expected int, got array"), std::string::npos) << errors[0].message;
}

} // namespace
} // namespace contenttest
