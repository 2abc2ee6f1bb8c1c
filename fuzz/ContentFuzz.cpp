// libFuzzer target: arbitrary bytes read as a scene document, a template, an asset and a build
// list; documents that pass are built into a world (template instances and the game's own
// components included), run for two frames, their event lists fired, and torn down again.
// Any crash, sanitizer report or exception caught inside the loader is a finding.

#include "engine/content/AssetTypes.h"
#include "engine/content/Assets.h"
#include "engine/content/BuildList.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/content/DocumentParser.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/content/ProbeTypes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

using namespace engine;

// FUZZ_VERBOSE=1 prints why inputs were refused (to check that seeds get past the parser).
void checkNoInternalError(const ContentErrors& errors) {
    static const bool verbose = std::getenv("FUZZ_VERBOSE") != nullptr;
    for (const ContentError& e : errors) {
        if (verbose) std::fprintf(stderr, "  %s\n", e.format().c_str());
        if (e.message.starts_with(ParseContext::kInternalError)) {
            std::fprintf(stderr, "%s\n", e.format().c_str());
            std::abort();
        }
    }
}

// Built objects wake (the game's controllers among them), run two frames, fire the probes' event
// lists and are torn down again.
void buildAndTearDown(const Document& doc, Engine& engine, bool placed) {
    World& world = engine.world();
    std::optional<DocumentBuilder::Pose> pose;
    if (placed) pose = DocumentBuilder::Pose{Vec3(1, 2, 3), fromEuler(Vec3(0, 90, 0))};
    DocumentBuilder::build(doc, world, nullptr, pose);
    for (int frame = 0; frame < 2; ++frame) engine.tick(1.0 / 30.0);
    for (auto* p : world.findAll<contenttest::Probe>(true)) p->onFire.invoke();
    // Everything goes, including what the controllers made or kept across loads.
    for (const auto& object : world.objects())
        if (!object->transform().parent()) world.destroy(*object);
    world.flushDestroyed();
}

} // namespace fuzz

namespace fuzz {

// The shipped content with the test fixtures added where they do not clash, copied into a
// directory of this process: seeds from either find the templates and assets they name.
std::filesystem::path mergedContentRoot() {
    namespace fs = std::filesystem;
    const fs::path source(LONGSHOT_SOURCE_DIR);
    static const fs::path root = fs::temp_directory_path() / ("longshot-fuzz-content-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const auto options = fs::copy_options::recursive | fs::copy_options::skip_existing;
    fs::copy(source / "content", root, options);
    fs::copy(source / "tests/fixtures/content", root, options);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(root, ec);
    });
    return root;
}

} // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setLevel(engine::log::Level::Off);
    // FUZZ_CONTENT_ROOT points the references of fuzzed documents at another content tree.
    const char* root = std::getenv("FUZZ_CONTENT_ROOT");
    engine::ContentPaths::setRoot(root && *root ? std::filesystem::path(root) : fuzz::mergedContentRoot());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine* engine = new engine::Engine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (engine::DocumentKind kind : {engine::DocumentKind::Scene, engine::DocumentKind::Template}) {
        engine::ContentErrors errors;
        auto doc = engine::DocumentParser::parse(text, "fuzz.json", kind, errors);
        fuzz::checkNoInternalError(errors);
        if (doc) fuzz::buildAndTearDown(*doc, *engine, kind == engine::DocumentKind::Template);
    }
    engine::ContentErrors errors;
    engine::Assets::parseText(text, "Fuzz", "fuzz.json", errors);
    std::vector<std::string> names;
    engine::BuildList::parse(text, "build.json", names, errors);
    fuzz::checkNoInternalError(errors);
    return 0;
}
