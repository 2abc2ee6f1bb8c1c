#include "app/GameSetup.h"

#include "engine/core/Log.h"
#include "engine/prefs/ProfilePath.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/Splash.h"

namespace app {

std::string contentRoot() {
    if (const char* env = std::getenv("LONGSHOT_CONTENT"); env && *env) return env;
    return std::string(LONGSHOT_SOURCE_DIR) + "/content";
}

namespace {

void buildStartup(engine::World&) {
    using engine::GameObject;
    GameObject* canvas = GameObject::create("Canvas");
    GameObject* screen = GameObject::create("LoadingScreen", &canvas->transform());
    auto* radial = GameObject::create("LoadingRadial", &screen->transform())->addComponent<engine::Image>();
    auto* percent = GameObject::create("LoadingText", &screen->transform())->addComponent<engine::Text>();
    screen->setActive(false);
    auto* splash = GameObject::create("Splash")->addComponent<game::Splash>();
    splash->loadingScreen = screen;
    splash->loadingRadial = radial;
    splash->loadingText = percent;
}

void buildMenus(engine::World&) {
    using engine::GameObject;
    GameObject* canvas = GameObject::create("Canvas");
    GameObject::create("MainMenu", &canvas->transform());
}

} // namespace

std::vector<engine::SceneDefinition> gameBuildList() {
    return {{"Splash", buildStartup}, {"Menus", buildMenus}};
}

std::unique_ptr<engine::Engine> createGame(const Options& options, std::unique_ptr<engine::Platform> platform) {
    engine::EngineConfig config;
    config.seed = options.seed;
    const std::string profile = options.profile ? *options.profile : engine::defaultProfilePath();
    config.prefs = engine::SqlitePreferenceStore::open(profile);
    config.platform = std::move(platform);
    auto game = std::make_unique<engine::Engine>(std::move(config));
    engine::log::info("profile {}", profile);
    game->settings().loadFile(contentRoot() + "/settings.json");
    game->scenes().setBuildList(gameBuildList());
    return game;
}

} // namespace app
