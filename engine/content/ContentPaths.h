#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Where content lives and how content paths map to files. The root defaults to $LONGSHOT_CONTENT,
// else the source tree's content/ folder, else ./content.
//
// Content paths are the game's own names for packaged files ("Map 1/Missions/Level (3)"): relative,
// '/'-separated, without extension, spaces and parentheses as they stand. A path taken from a
// document can never leave the root: "..", ".", empty parts, a leading '/', backslashes and NUL
// are refused rather than normalised.
class ContentPaths {
public:
    static const std::filesystem::path& root();
    static void setRoot(std::filesystem::path root);
    static std::filesystem::path defaultRoot();

    // Empty when `path` is a usable content path, else what is wrong with it.
    static std::string check(std::string_view path);

    static std::filesystem::path resourceFile(std::string_view path); // <root>/resources/<path>.json
    static std::filesystem::path assetFile(std::string_view path);    // <root>/assets/<path>.json
    static std::filesystem::path sceneFile(std::string_view name);    // <root>/scenes/<name>.json
    static std::filesystem::path buildListFile();                     // <root>/scenes/build.json

    // Empty when `file` lies inside the root once symbolic links are followed, else what is
    // wrong: content never reads through a link that leads out of the root.
    static std::string checkInside(const std::filesystem::path& file);

    // A file name as shown in messages: relative to the working directory when inside it.
    static std::string display(const std::filesystem::path& file);
};

} // namespace engine
