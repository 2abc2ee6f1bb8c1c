/*
 * Checks an address before passing it to the opener, looks up the application identifier in the
 * engine's settings, and switches SDL's screen saver on request.
 */
#include "app/desktop/DesktopPlatform.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>

namespace app {

bool DesktopPlatform::isWebAddress(const std::string& url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        return std::equal(prefix.begin(), prefix.end(), url.begin(),
                          [](char p, char c) { return p == std::tolower(static_cast<unsigned char>(c)); });
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // Control characters and spaces have no business in an address handed to the system.
    return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

bool DesktopPlatform::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        engine::log::warn("refusing to open '{}': only http and https addresses are opened", url);
        return false;
    }
    engine::log::info("open address {}", url);
    return opener_.open(url);
}

std::string DesktopPlatform::applicationIdentifier() const {
    // Settings are reached through the current engine, so without one the default is returned.
    if (!engine::Engine::hasCurrent()) return kDefaultIdentifier;
    return engine::Engine::current().settings().get("applicationIdentifier", kDefaultIdentifier);
}

void DesktopPlatform::keepScreenAwake(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace app
