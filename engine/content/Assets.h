#pragma once

#include "engine/content/ContentError.h"
#include "engine/core/Asset.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Shared, read-only assets by content path: "GameData" is <root>/assets/GameData.json, a file of
// the form {"type": "<registered asset type>", "fields": {...}}. Each path is read once per engine;
// every later load shares the same object.
class Assets {
public:
    // The asset at `path` as a T; null (logged) when missing, invalid or of another type.
    template <class T> static std::shared_ptr<T> load(std::string_view path) {
        std::string problem;
        std::shared_ptr<Asset> any = loadAny(path, &problem);
        if (!any) {
            log::error("{}", problem);
            return nullptr;
        }
        auto typed = std::dynamic_pointer_cast<T>(any);
        if (!typed) log::error("asset '{}' is not of the requested type", path);
        return typed;
    }

    // The asset at `path` whatever its type; null with `problem` saying why.
    static std::shared_ptr<Asset> loadAny(std::string_view path, std::string* problem = nullptr);

    // Reads an asset file afresh (no cache), reporting every error; the validator's entry point.
    static std::shared_ptr<Asset> parseFile(const std::filesystem::path& file, std::string path, ContentErrors& errors);
    static std::shared_ptr<Asset> parseText(std::string_view text, std::string path, const std::string& file,
                                            ContentErrors& errors);

    // Forgets every asset the running engine loaded (a changed content root).
    static void clear();
};

} // namespace engine
