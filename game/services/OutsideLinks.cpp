/*
 * Builds the addresses of the outside pages and hands them to the platform to open. Addresses are
 * read from the running engine's settings on each call, with a built-in fallback for each.
 */
#include "game/services/OutsideLinks.h"

#include "engine/runtime/Engine.h"
#include "game/services/Url.h"

namespace game {

namespace {
std::string setting(std::string_view key, std::string_view fallback) {
    return engine::Engine::current().settings().get(key, fallback);
}
} // namespace

std::string OutsideLinks::storePage(std::string_view applicationId) {
    const std::string details = setting("storeDetailsAddress", "https://store.example.com/apps/details");
    // Identifier com.a.b adds ?id=com.a.b, or &id=com.a.b when the configured address already has
    // a query.
    return applicationId.empty() ? details : withQuery(details, "id", applicationId);
}

std::string OutsideLinks::ownStorePage() { return storePage(engine::Engine::current().platform().applicationIdentifier()); }

std::string OutsideLinks::developerPage() { return setting("developerPage", "https://store.example.com/apps/developer"); }

std::string OutsideLinks::socialPage() { return setting("socialPage", "https://social.example.com/longshotgames"); }

std::string OutsideLinks::videoChannel() {
    // Going through withQuery keeps the address well formed when the setting already carries a
    // query.
    return withQuery(setting("videoChannel", "https://video.example.com/@longshotgames"), "sub_confirmation", "1");
}

std::string OutsideLinks::privacyPolicyPage() { return setting("privacyPolicyPage", "https://longshot.example.com/privacy"); }

bool OutsideLinks::open(const std::string& address) { return engine::Engine::current().platform().openUrl(address); }

} // namespace game
