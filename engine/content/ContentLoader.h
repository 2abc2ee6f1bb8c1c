#pragma once

#include "engine/content/ContentError.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;

struct LoadResult {
    std::vector<GameObject*> roots; // the document's top-level objects
    ContentErrors errors;
    bool ok() const { return errors.empty(); }
};

// Loads content documents into a world. A document with any error builds nothing: its errors are
// logged and returned.
class ContentLoader {
public:
    // <root>/scenes/<name>.json, into the active scene.
    static LoadResult loadScene(std::string_view name, World& world);
    // Any document file (cached by file), at the top level or under `parent`.
    static LoadResult loadFile(const std::filesystem::path& file, World& world, Transform* parent = nullptr);
    // A document held in memory (not cached); `file` names it in errors.
    static LoadResult loadText(std::string_view text, const std::string& file, World& world, Transform* parent = nullptr);
};

} // namespace engine
