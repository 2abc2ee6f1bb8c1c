#pragma once

#include <string>
#include <vector>

namespace engine {

// What the game asks of the device it runs on. The desktop build and the headless runner each
// provide one; NullPlatform records the requests for tests.
class Platform {
public:
    virtual ~Platform() = default;
    // Hands an address to the device's browser; false when it could not be handed on.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void quit() = 0;
    virtual void keepScreenAwake(bool on) = 0;
    virtual std::string applicationIdentifier() const = 0;
    virtual bool quitRequested() const = 0;
};

class NullPlatform : public Platform {
public:
    explicit NullPlatform(std::string appId = "org.longshot.game") : appId_(std::move(appId)) {}
    bool openUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return opens;
    }
    void quit() override { quitCalled = true; }
    void keepScreenAwake(bool on) override { screenAwake = on; }
    std::string applicationIdentifier() const override { return appId_; }
    bool quitRequested() const override { return quitCalled; }

    std::vector<std::string> openedUrls;
    bool opens = true; // what openUrl answers
    bool quitCalled = false;
    bool screenAwake = false;

private:
    std::string appId_;
};

} // namespace engine
