#pragma once

#include <string>
#include <string_view>

namespace game {

// The outside pages the game links to. Every address is a build setting (content/settings.json);
// the store pages are the details-page address with an application's identifier as its "id".
struct OutsideLinks {
    // The store page of an application; an empty identifier gives the bare details page.
    static std::string storePage(std::string_view applicationId);
    // The store page of this game.
    static std::string ownStorePage();
    static std::string developerPage();
    static std::string socialPage();
    // The video channel, asking the viewer to subscribe.
    static std::string videoChannel();
    static std::string privacyPolicyPage();

    // Asks the device to open an address. The device opens only web addresses; anything else, or
    // a failure to start the browser, is logged and answered false.
    static bool open(const std::string& address);
};

} // namespace game
