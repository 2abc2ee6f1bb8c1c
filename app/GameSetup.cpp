#include "app/GameSetup.h"

#include "engine/core/Log.h"
#include "engine/prefs/ProfilePath.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/ModeCodes.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/profile/Splash.h"

namespace app {

namespace {

std::string contentRoot() {
    if (const char* env = std::getenv("LONGSHOT_CONTENT"); env && *env) return env;
    return std::string(LONGSHOT_SOURCE_DIR) + "/content";
}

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

int startSceneIndex(engine::Engine& game, const Options& options) {
    if (!options.scene) return 0;
    static const std::pair<const char*, int> modes[] = {{"StoryOne_Levels", game::kModeStoryOne},
                                                        {"StoryTwo_Levels", game::kModeStoryTwo},
                                                        {"StoryThree_Levels", game::kModeStoryThree},
                                                        {"Survival", game::kModeSurvival},
                                                        {"PVP", game::kModePvp}};
    int mode = 0;
    for (auto [name, code] : modes)
        if (*options.scene == name) mode = code;
    const int index = game.scenes().buildIndexOf(*options.scene);
    if (mode == 0 || index < 0) {
        engine::log::error("--scene {}: not a gameplay scene (StoryOne_Levels, StoryTwo_Levels, StoryThree_Levels, Survival, PVP)",
                           *options.scene);
        return -1;
    }
    game::PlayerPrefsManager::SetSMap(mode);
    // Survival and PVP play the fixed text rows the level selection would have chosen.
    if (mode == game::kModeSurvival) game::PlayerPrefsManager::SetCurrentLevelOfStoryOne(25);
    else if (mode == game::kModePvp) game::PlayerPrefsManager::SetCurrentLevelOfStoryThree(5);
    else if (options.level) game::setLevelIndexOfMode(mode, *options.level - 1);
    return index;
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
