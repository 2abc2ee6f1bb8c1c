/*
 * Gives the document parser and loader faulty texts and checks that each fault is reported with
 * its file, a pointer to the exact spot and a message saying what was expected. Most texts come
 * from probeDoc, which keeps the surrounding document valid so that the fault under test is the
 * only one. The table covers single faults, and the later tests cover the printed form, several
 * faults in one document, and the rule that a document with errors leaves no objects behind.
 */
#include "engine/content/ContentLoader.h"
#include "engine/content/DocumentParser.h"
#include "tests/engine/content/ContentTestTypes.h"

#include <gtest/gtest.h>

using namespace engine;

namespace contenttest {
namespace {

// One Probe on one object, with `fields` and `extra` spliced in; a Marker object "m" beside it.
std::string probeDoc(const std::string& fields, const std::string& extra = "") {
    // The text in fields lands between the braces of the Probe's "fields", so it is a bare list of
    // members and may be empty. The text in extra follows the second object and must bring its own
    // leading comma: passing a comma and {"id": "m"} adds a third object, whose id is then
    // reported at /objects/2/id. The ids p and m name objects, pc and mc name components, and the
    // reference cases rely on that difference.
    return R"({"objects": [{"id": "p", "components": [{"type": "Probe", "id": "pc", "fields": {)" + fields +
           R"(}}]}, {"id": "m", "components": [{"type": "Marker", "id": "mc"}]})" + extra + "]}";
}

// The kind comes last with a default, so only a row about templates has to name it.
struct Case {
    const char* what;
    std::string text;
    std::string pointer;
    std::string message; // a fragment of the message
    DocumentKind kind = DocumentKind::Scene;
};

// Pointer to the Probe that probeDoc writes; rows append the field path, such as /fields/colour/2
// for the third element of a vector.
const std::string kProbe = "/objects/0/components/0";

class ContentErrorsTest : public ContentTest {};

TEST_F(ContentErrorsTest, EachFaultIsNamedByFilePointerAndExpectation) {
    // A row must contain exactly one fault, because the loop demands exactly one error. The
    // pointer goes as deep as the fault allows: a bad element gives its index, while a vector of
    // the wrong length gives the field itself. A missing argument is reported at the operation,
    // since there is no "arg" to point to, whereas a superfluous one is reported at "arg". Text
    // that cannot be read as JSON, or is nested too deeply, has an empty pointer.
    const Case cases[] = {
        {"unknown component type", R"({"objects": [{"components": [{"type": "Sniperr"}]}]})", kProbe + "/type",
         "unknown component type 'Sniperr'"},
        {"unknown field", probeDoc(R"("cuont": 1)"), kProbe + "/fields/cuont", "Probe has no field 'cuont'"},
        {"wrong type", probeDoc(R"("count": "three")"), kProbe + "/fields/count", "expected int, got string"},
        {"fraction for an int", probeDoc(R"("count": 2.5)"), kProbe + "/fields/count", "expected int, got 2.5"},
        {"huge number", probeDoc(R"("count": 123456789012345)"), kProbe + "/fields/count", "out of range"},
        {"float overflow", probeDoc(R"("speed": 1e300)"), kProbe + "/fields/speed", "got 1e+300 (out of range)"},
        {"float beyond any content quantity", probeDoc(R"("speed": -1e38)"), kProbe + "/fields/speed",
         "expected a number from -1e6 to 1e6, got -1e+38"},
        {"outside the field's range", probeDoc(R"("share": 1.5)"), kProbe + "/fields/share",
         "expected a number from 0 to 1, got 1.5"},
        {"short vector", probeDoc(R"("offset": [1, 2])"), kProbe + "/fields/offset",
         "expected an array of 3 numbers [x, y, z], got 2 elements"},
        {"bad vector element", probeDoc(R"("colour": [1, 1, "red", 1])"), kProbe + "/fields/colour/2",
         "expected number, got string"},
        {"layer outside 0..31", probeDoc(R"("mask": [3, 40])"), kProbe + "/fields/mask/1",
         "expected a layer number 0..31, got 40"},
        {"list element", probeDoc(R"("numbers": [1, "2"])"), kProbe + "/fields/numbers/1", "expected int, got string"},
        {"record field", probeDoc(R"("best": {"itme": "x"})"), kProbe + "/fields/best/itme", "Loot has no field 'itme'"},
        {"enum name not declared", probeDoc(R"("mood": "Sleepy")"), kProbe + "/fields/mood",
         "'Sleepy' is not a value of Mood (expected one of Calm, Angry)"},
        {"enum number not declared", probeDoc(R"("mood": 7)"), kProbe + "/fields/mood", "7 is not a value of Mood"},
        {"dangling reference", probeDoc(R"("target": {"ref": "ghost"})"), kProbe + "/fields/target/ref",
         "no object or component with id 'ghost' in this document"},
        {"object reference to a component", probeDoc(R"("target": {"ref": "mc"})"), kProbe + "/fields/target/ref",
         "expected the id of an object, 'mc' is a Marker component"},
        {"component reference of the wrong type", probeDoc(R"("buddy": {"ref": "mc"})"), kProbe + "/fields/buddy/ref",
         "expected a reference to a Probe component, 'mc' is a Marker component"},
        {"object without such a component", probeDoc(R"("buddy": {"ref": "m"})"), kProbe + "/fields/buddy/ref",
         "object 'm' has no Probe component"},
        {"named component of the wrong type", probeDoc(R"("buddy": {"ref": "m", "component": "Marker"})"),
         kProbe + "/fields/buddy/component", "expected a reference to a Probe component, Marker is not one"},
        {"reference shape", probeDoc(R"("target": "m")"), kProbe + "/fields/target",
         "expected a reference {\"ref\": \"<id>\"} or null"},
        {"missing template", probeDoc(R"("spawn": "Enemies/Sniper")"), kProbe + "/fields/spawn",
         "template 'Enemies/Sniper' not found (expected "},
        {"missing asset", probeDoc(R"("table": "Tables/Nothing")"), kProbe + "/fields/table", "asset 'Tables/Nothing' not found"},
        {"path leaving the root", probeDoc(R"("spawn": "Enemies/../../secret")"), kProbe + "/fields/spawn",
         "content path must not contain '.' or '..'"},
        {"unknown operation", probeDoc(R"("onFire": [{"target": {"ref": "pc"}, "operation": "Explode"}])"),
         kProbe + "/fields/onFire/0/operation", "Probe has no operation 'Explode'"},
        {"unknown GameObject operation", probeDoc(R"("onFire": [{"target": {"ref": "m"}, "operation": "Explode"}])"),
         kProbe + "/fields/onFire/0/operation", "GameObject has no operation 'Explode'"},
        {"argument of the wrong kind",
         probeDoc(R"("onFire": [{"target": {"ref": "m"}, "operation": "SetActive", "arg": {"int": 1}}])"),
         kProbe + "/fields/onFire/0/arg", "GameObject.SetActive takes a bool argument, got int"},
        {"missing argument", probeDoc(R"("onFire": [{"target": {"ref": "pc"}, "operation": "Add"}])"),
         kProbe + "/fields/onFire/0/operation", "Probe.Add takes an int argument"},
        {"argument to an operation without one",
         probeDoc(R"("onFire": [{"target": {"ref": "pc"}, "operation": "Ping", "arg": {"bool": true}}])"),
         kProbe + "/fields/onFire/0/arg", "Probe.Ping takes no argument"},
        {"argument value", probeDoc(R"("onFire": [{"target": {"ref": "pc"}, "operation": "Add", "arg": {"int": "x"}}])"),
         kProbe + "/fields/onFire/0/arg/int", "expected int, got string"},
        {"duplicate id", probeDoc("", R"(, {"id": "m"})"), "/objects/2/id", "id 'm' is used twice"},
        {"misspelt object key", R"({"objects": [{"compnents": []}]})", "/objects/0/compnents",
         "unknown key 'compnents' in an object"},
        {"layer out of range", R"({"objects": [{"layer": 32}]})", "/objects/0/layer", "expected a layer number 0..31, got 32"},
        {"two roots in a template", R"({"objects": [{}, {}]})", "/objects",
         "a template holds exactly one top-level object (its root), found 2", DocumentKind::Template},
        {"not JSON", "{\"objects\": [", "", "not valid JSON"},
        {"too deep", std::string(200, '[') + std::string(200, ']'), "", "nesting deeper than"},
    };
    // The loop checks the result, the number of errors, then file, pointer and message, with the
    // row's label in each failure so that the row can be found.
    for (const Case& c : cases) {
        ContentErrors errors;
        // As `longshot validate` reads them: a number outside its field's range is a fault, not a clamp.
        EXPECT_EQ(DocumentParser::parse(c.text, "case.json", c.kind, errors, ParseContext::RangeFaults::Refuse), nullptr)
            << c.what;
        // Fatal, because the lines below index the first error. The count can also be wrong by
        // being zero, so the failure text tests for an empty list before it calls back().
        ASSERT_EQ(errors.size(), 1u) << c.what << ": " << (errors.empty() ? "" : errors.back().format());
        EXPECT_EQ(errors[0].file, "case.json") << c.what;
        EXPECT_EQ(errors[0].pointer, c.pointer) << c.what << ": " << errors[0].message;
        // Only a fragment has to match, so wording around it may change without touching the
        // table.
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << c.what << ": " << errors[0].message;
    }
}

TEST_F(ContentErrorsTest, ErrorsReadAsFilePointerMessage) {
    ContentErrors errors;
    // The range mode is left at its default: a wrong type is an error either way, and only the
    // printed form matters here.
    DocumentParser::parse(probeDoc(R"("count": "three")"), "content/scenes/Menus.json", DocumentKind::Scene, errors);
    ASSERT_EQ(errors.size(), 1u);
    // Compared whole, unlike the fragments in the table, so it pins the order of the parts and the
    // separators between them.
    EXPECT_EQ(errors[0].format(), "content/scenes/Menus.json: /objects/0/components/0/fields/count: expected int, got string");
}

TEST_F(ContentErrorsTest, EveryErrorOfADocumentIsReported) {
    ContentErrors errors;
    // Two values of the wrong type and one reference to an unknown id. A count of 3 shows that
    // parsing goes on after the first fault and that references are still checked when values have
    // already failed.
    DocumentParser::parse(probeDoc(R"("count": "x", "speed": "y", "target": {"ref": "ghost"})"), "case.json", DocumentKind::Scene,
                          errors);
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(ContentErrorsTest, ADocumentWithErrorsBuildsNothing) {
    // Counted before loading so that the comparison at the end covers objects left anywhere, not
    // just those listed in the result.
    const std::size_t before = liveObjects();
    // Fine apart from the last field of the last object.
    LoadResult result =
        ContentLoader::loadText(probeDoc(R"("count": 4)", R"(, {"name": "x", "layer": "high"})"), "case.json", world());
    // The first two objects are valid and the fault sits in the third. A loader that built objects
    // while reading would already have made two by then, and the final count would reveal any it
    // left alive.
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.roots.empty());
    EXPECT_EQ(liveObjects(), before);
}

} // namespace
} // namespace contenttest
