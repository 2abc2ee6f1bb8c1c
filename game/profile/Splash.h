#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/runtime/Providers.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/SceneLoading.h"

#include <memory>

namespace game {

// Controller of the start-up scene: normal speed, screen kept awake, the first-run profile, the
// run-long advertising and games-service controllers, then a loading screen and the menus.
class Splash : public engine::Component {
public:
    static inline engine::Instance<Splash> instance; // while the start-up scene runs
    bool deleteAllWhenStart = false;
    int startDelay = 3;
    int startingScore = 100;
    engine::TemplateRef adsTemplate;
    engine::TemplateRef playServices;
    std::shared_ptr<engine::AsyncOperation> ao;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::Image> loadingRadial;
    engine::Ref<engine::Text> loadingText;

    void Awake() override;

    void ContinueLoading();
    engine::Routine Method();
    engine::Routine LoadTheLevel(int a);
    void DownloadLink();
    void Quit();

    // The profile of a new player, written once, in this order; cash grows by `startingScore`.
    static void writeFirstRunProfile(int startingScore);

private:
    LoadingDisplay display() const { return {loadingScreen, loadingRadial, loadingText}; }
};

} // namespace game
