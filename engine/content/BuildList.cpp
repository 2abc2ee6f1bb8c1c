/*
 * Reads the JSON list of scene names and hands the engine a definition for each. loadBuildList()
 * runs the whole path: read() fetches the text, parse() checks the names, and definitions() wraps
 * each in a function that loads the scene when called. The engine's list is replaced only if there
 * were no errors.
 */
#include "engine/content/BuildList.h"

#include "engine/content/ContentLoader.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ParseContext.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

bool BuildList::read(const std::filesystem::path& file, std::vector<std::string>& names, ContentErrors& errors) {
    const std::string shown = ContentPaths::display(file);
    ParseContext ctx(shown, errors);
    std::string text;
    if (!ctx.readFile(file.string(), text)) return false;
    return parse(text, shown, names, errors);
}

bool BuildList::parse(std::string_view text, const std::string& file, std::vector<std::string>& names, ContentErrors& errors) {
    ParseContext ctx(file, errors);
    JsonArena arena;
    Json doc;
    if (!ctx.parseJson(text, doc)) return false;
    // The size test refuses extra keys, and contains() ensures that the lookup below finds an
    // existing entry.
    if (!doc.is_object() || !doc.contains("scenes") || doc.size() != 1)
        return ctx.failExpected("a build list {\"scenes\": [names]}", doc);
    auto scope = ctx.at("scenes");
    const Json& scenes = doc["scenes"];
    if (!scenes.is_array() || scenes.empty()) return ctx.failExpected("a non-empty array of scene names", scenes);
    // Cleared only once the shape is right; earlier failures leave the caller's names untouched.
    names.clear();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        auto item = ctx.at(i);
        if (!scenes[i].is_string()) {
            ctx.expected("a scene name", scenes[i]);
            // Carry on after a bad entry so that the rest are checked in the same pass.
            continue;
        }
        const std::string name = scenes[i].get<std::string>();
        std::error_code ec;
        // The first failing test ends the chain, so each entry gives at most one error, and
        // sceneFile() is given only names that passed check().
        if (std::string problem = ContentPaths::check(name); !problem.empty())
            ctx.error(fmt::format("{}: '{}'", problem, name));
        else if (std::find(names.begin(), names.end(), name) != names.end())
            ctx.error(fmt::format("scene '{}' is listed twice", name));
        else if (!std::filesystem::is_regular_file(ContentPaths::sceneFile(name), ec))
            ctx.error(
                fmt::format("scene '{}' not found (expected {})", name, ContentPaths::display(ContentPaths::sceneFile(name))));
        else if (std::string outside = ContentPaths::checkInside(ContentPaths::sceneFile(name)); !outside.empty())
            ctx.error(fmt::format("scene '{}': {}", name, outside));
        // Added even after an error: a missing scene listed twice is reported first as not found,
        // then as a duplicate. The names are therefore fit for use only when this returns true.
        names.push_back(name);
    }
    return ctx.errorCount() == 0;
}

std::vector<SceneDefinition> BuildList::definitions(const std::vector<std::string>& names) {
    std::vector<SceneDefinition> out;
    out.reserve(names.size());
    // The name is captured by value because the function may run long after the list of names is
    // gone.
    for (const std::string& name : names) out.push_back({name, [name](World& world) { ContentLoader::loadScene(name, world); }});
    return out;
}

bool loadBuildList(Engine& engine, std::string& error) {
    ContentErrors errors;
    std::vector<std::string> names;
    if (!BuildList::read(ContentPaths::buildListFile(), names, errors)) {
        logContentErrors(errors);
        // The log gets every error; the caller gets the first and a count of the others. The empty
        // case is tested because front() needs an element.
        error = errors.empty() ? "cannot read the build list" : errors.front().format();
        if (errors.size() > 1) error += fmt::format(" (and {} more)", errors.size() - 1);
        return false;
    }
    engine.scenes().setBuildList(BuildList::definitions(names));
    return true;
}

} // namespace engine
