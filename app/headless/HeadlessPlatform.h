#pragma once

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace app {

// The device as seen by a headless run: requests are logged, quitting ends the run.
class HeadlessPlatform final : public engine::NullPlatform {
public:
    bool openUrl(const std::string& url) override {
        engine::log::info("open address {}", url);
        return NullPlatform::openUrl(url);
    }
    void quit() override {
        engine::log::info("quit requested");
        NullPlatform::quit();
    }
};

} // namespace app
