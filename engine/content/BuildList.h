#pragma once

#include "engine/content/ContentError.h"
#include "engine/runtime/SceneManager.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// The scenes of the build in order, from <root>/scenes/build.json: {"scenes": ["Splash", "Menus"]}.
// Scene <Name> is the document <root>/scenes/<Name>.json.
class BuildList {
public:
    // The scene names; false with errors when the file is missing or malformed, a name is not a
    // usable content path, repeats, or names no scene document.
    static bool read(const std::filesystem::path& file, std::vector<std::string>& names, ContentErrors& errors);
    static bool parse(std::string_view text, const std::string& file, std::vector<std::string>& names, ContentErrors& errors);

    // One definition per name; each builds its scene from its document when the scene loads.
    static std::vector<SceneDefinition> definitions(const std::vector<std::string>& names);
};

// Reads the content root's build list into the engine's scene manager; false with `error` (also
// logged) when it cannot.
bool loadBuildList(Engine& engine, std::string& error);

} // namespace engine
