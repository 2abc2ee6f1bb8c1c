#pragma once

#include "app/desktop/UrlOpener.h"
#include "engine/platform/Platform.h"

#include <string>

namespace app {

// The device services of the desktop game: outside addresses open in the system browser (through
// the desktop's opener, with the address as its one argument), the screen saver is held off while
// the game asks for it, quitting closes the window.
class DesktopPlatform final : public engine::Platform {
public:
    static constexpr const char* kDefaultIdentifier = "org.longshot.game";

    bool openUrl(const std::string& url) override;
    void quit() override { quit_ = true; }
    void keepScreenAwake(bool on) override;
    // The "applicationIdentifier" build setting, read when asked, since settings load after start.
    std::string applicationIdentifier() const override;
    bool quitRequested() const override { return quit_; }

    // Only web addresses leave the game; anything else (file:, javascript:, custom schemes) is
    // refused, since the addresses come from content.
    static bool isWebAddress(const std::string& url);

private:
    bool quit_ = false;
    UrlOpener opener_;
};

} // namespace app
