/*
 * Chooses the profile's path from environment values; it only builds the string and creates no
 * folder.
 */
#include "engine/prefs/ProfilePath.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

std::string profilePathFor(const char* xdgDataHome, const char* home) {
    namespace fs = std::filesystem;
    // Relative XDG_DATA_HOME values are invalid and must be ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') return (fs::path(xdgDataHome) / "longshot" / "profile.db").string();
    // With XDG_DATA_HOME "data" and HOME "/home/p", this gives
    // "/home/p/.local/share/longshot/profile.db".
    if (home && home[0] != '\0') return (fs::path(home) / ".local" / "share" / "longshot" / "profile.db").string();
    return "./longshot-profile.db";
}

// getenv returns null for an unset variable, as profilePathFor expects.
std::string defaultProfilePath() { return profilePathFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

} // namespace engine
